// Publishing the document's chart: the publisher's result answered, and each failure shown once in an
// error box in the user's words.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "app/mainwnd/chart_publisher.h"
#include "core/engine/report_engine.h"
#include "platform/text/encoding.h"
#include "tests/app/shell/document_fixture.h"
#include "tests/support/scratch_folder.h"
#include "utility/small_texts.h"

namespace doc_test {
namespace {

namespace fs = std::filesystem;

// A chart of the given size that paints one colour.
class PlainChart : public CReportEngine {
 public:
  // The size is given by the test, so one class serves both as a chart that can be published and
  // as one too large for a picture.
  PlainChart(double width, double height)
      : CReportEngine(KcxTypes::KCX_CGVuvaZova, nullptr, KcxTypes::KCX_TIMELINE), m_Rect(0, 0, width, height) {}
  CTRect<double> GetChartRect() override { return m_Rect; }
  // The fill is a fixed 20 by 20 square whatever the chart's size, as the tests look at results
  // and files and not at pixels.
  void PaintBackground(CDC* dc, CRect*, CRect*) override { dc->FillSolidRect(0, 0, 20, 20, RGB(0, 0, 255)); }

 private:
  CTRect<double> m_Rect;
};

using PublishTest = DocumentTest;

TEST_F(PublishTest, EachFailureShowsItsMessageInAnErrorBox) {
  testing_support::ScratchFolder folder;
  PlainChart small(2, 1), huge(2000, 2000);
  struct Case {
    CReportEngine* chart;
    std::string name;
    int result;
    // An empty message marks the row that succeeds and must show no box.
    std::wstring message;
  } cases[] = {
      {&small, "chart.png", 1, L""},
      {&small, "chart.jpeg", 5, L"An unkown error has occured."},
      {nullptr, "none.png", 3, L"Could not create Device Context."},
      {&huge, "huge.png", 3, L"Could not create Device Context."},  // a picture the layer cannot make
      {&small, "missing/chart.png", 0,
       L"An error occured while exporting the chart to an image.\n\n0: " + std::wstring(GetImageErrorText(0))},
  };
  for (const Case& c : cases) {
    // The box list keeps growing over the rows, so each row compares with its own starting count.
    const size_t before = m_boxes.Shown().size();
    EXPECT_EQ(PublishEngineToFile(m_doc.get(), c.chart, folder.Wide(c.name).c_str()), c.result) << c.name;
    if (c.message.empty()) {
      EXPECT_EQ(m_boxes.Shown().size(), before) << c.name;
      continue;
    }
    // This has to stop the test on failure, because the lines below read the last box.
    ASSERT_EQ(m_boxes.Shown().size(), before + 1) << c.name;
    EXPECT_EQ(m_boxes.Shown().back().text, c.message) << c.name;
    // The mask 0xF0 keeps the icon bits of the message box type. The stop icon is 0x10, so a
    // warning, 0x30, would fail even with the right text.
    EXPECT_EQ(m_boxes.Shown().back().type & 0xF0u, 0x10u) << "the stop icon";
    EXPECT_FALSE(fs::exists(folder.Native(c.name))) << c.name;
  }
  // Checked after the loop because the successful row leaves it early, before the file check that
  // the failures go through.
  EXPECT_TRUE(fs::exists(folder.Native("chart.png")));
}

TEST(PublishMessages, EachResultHasItsWords) {
  // This test has no document fixture, so it registers the program's resources itself before
  // asking for messages.
  yarnlog::RegisterProgramResources();
  struct Case {
    int result;
    std::wstring message;
  } cases[] = {
      {2, L"Could not load system palette."},
      {3, L"Could not create Device Context."},
      {4, L"Chart is too big to be published to file.  Reduce the size of the chart before trying again."},
      {5, L"An unkown error has occured."},
      {6, L"An unkown error has occured."},
      {0, L"An error occured while exporting the chart to an image.\n\n0: " + std::wstring(GetImageErrorText(0))},
      {-9, L"An error occured while exporting the chart to an image.\n\n-9: " + std::wstring(GetImageErrorText(-9))},
  };
  // Results 5 and 6 share one text, while 0 and -9 get the export message with the number and its
  // image error text added after a blank line.
  for (const Case& c : cases) EXPECT_EQ(PublishFailureMessage(c.result).str(), c.message) << c.result;
  // Shows that the rows for 0 and -9 differ in their words and not just in the number. The wstring
  // on the left makes this a comparison of contents, not of pointers.
  EXPECT_NE(std::wstring(GetImageErrorText(-9)), GetImageErrorText(0));
}

TEST_F(PublishTest, TheDocumentPublishesItsCurrentChartAndWithoutOneNothing) {
  testing_support::ScratchFolder folder;
  ASSERT_NE(m_doc->GetCurrentChartView(), nullptr);
  EXPECT_EQ(m_doc->PublishChart(folder.Wide("current.bmp").c_str()), ChartPublisher::kPublished);
  EXPECT_TRUE(fs::exists(folder.Native("current.bmp")));
  // Just the current view is taken away, so the different result below comes from that and not
  // from the folder or the document.
  m_doc->m_pCurrentChartView = nullptr;
  const size_t before = m_boxes.Shown().size();
  EXPECT_EQ(m_doc->PublishChart(folder.Wide("nothing.bmp").c_str()), CYarnlogDoc::kNothingPublished);
  EXPECT_FALSE(fs::exists(folder.Native("nothing.bmp")));
  // Having no chart is answered by the result alone, without an error box, unlike the null engine
  // passed to PublishEngineToFile above.
  EXPECT_EQ(m_boxes.Shown().size(), before);
}

}  // namespace
}  // namespace doc_test
