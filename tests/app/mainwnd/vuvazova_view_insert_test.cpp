// The time-line view's pictures and break highlight on the sample case: an inserted picture journaled as
// one step, a file waited for while it is written, and the highlighted span inverted on both axes.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <memory>
#include <iterator>
#include <thread>

#include <wx/dnd.h>
#include <wx/window.h>

#include "core/axis/device_axis.h"
#include "core/devices/image_layer.h"
#include "core/engine/placed_image.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/image_target.h"
#include "tests/app/mainwnd/vuvazova_view_fixture.h"
#include "tests/support/test_output.h"

namespace timeline_view {
namespace {

// Puts pictures into the chart from files and moves the cursor along the time axis, then checks
// the chart, the journal and the painted pixels. The picture tests write their own files; where
// waiting matters, a second thread writes the file in pieces while the main thread calls the view,
// and a flag set after the file is closed shows who finished first. The highlight test replaces
// the sample with a few events that leave a gap, and compares a painting made before the highlight
// with one made after it.
class TimelineInsertions : public TimelineSampleTest {
 protected:
  // A white BMP of the size in the scratch folder.
  std::wstring WritePicture(const std::string& name, int width, int height) {
    _BITMAPHANDLE bitmap{};
    // These checks are expectations because an assertion cannot be used in a function that returns
    // a value.
    EXPECT_EQ(L_CreateBitmap(&bitmap, sizeof(bitmap), 0, width, height, 24, 0), 1);
    const std::wstring path = m_folder.Wide(name);
    EXPECT_EQ(L_SaveFile(path.c_str(), &bitmap, kImageBmp, 24, 0), 1);
    L_FreeBitmap(&bitmap);
    return path;
  }
};

TEST_F(TimelineInsertions, APictureFromAFileIsPlacedAtThePointAtItsOwnSizeAsOneJournaledInsertion) {
  const std::wstring path = WritePicture("small.bmp", 100, 50);
  const int before = Chart()->GetImages().Length();
  const CPoint point(200, 150);
  CGImage* picture = m_view->InsertPictureFromFile(path.c_str(), &point);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(Chart()->GetImages().Length(), before + 1);
  // The chart measures in inches at 96 pixels each, so 100 by 50 pixels becomes about 1.042 by
  // 0.521.
  EXPECT_NEAR(picture->Width(), 100 / 96.0, 1e-6);
  EXPECT_NEAR(picture->Height(), 50 / 96.0, 1e-6);
  EXPECT_TRUE(m_doc->IsModified());
  // The insertion is one transaction holding the chart's picture list.
  {
    // Reading back moves the journal's one position: it goes back to the end for the undo below.
    const int64_t end = cKCXobject::journal()->rawTell();
    cKCXobject reader;
    uint32_t number = 0, first = 0;
    uint16_t type = 0;
    int records = 0;
    // Reads backwards from the newest record until none is left. Each record must carry the number
    // of the first one read, which makes them one transaction.
    while (reader.rewind(&number, &type)) {
      if (records++ == 0) first = number;
      EXPECT_EQ(number, first);
      EXPECT_EQ(type, KcxTypes::KCX_ImageList);
    }
    EXPECT_EQ(records, 1);
    cKCXobject::journal()->rawSeek(end, SEEK_SET);
  }

  // The base fixture gives the walker no object for picture list records, so this must be
  // registered before the undo.
  m_walker.On(KcxTypes::KCX_ImageList, [this](const cKCXobject&) -> cKCXobject* { return &Chart()->GetImages(); });
  ASSERT_TRUE(m_walker.Undo());
  EXPECT_EQ(Chart()->GetImages().Length(), before) << "one undo removes the picture";
  ASSERT_TRUE(m_walker.Redo());
  ASSERT_EQ(Chart()->GetImages().Length(), before + 1) << "redo brings it back";
  // The new picture was appended, so the old count is its index.
  EXPECT_NEAR(Chart()->GetImages()[before].Width(), 100 / 96.0, 1e-6);

  EXPECT_EQ(m_view->InsertPictureFromFile(m_folder.Wide("missing.bmp").c_str(), &point), nullptr);
  EXPECT_EQ(Chart()->GetImages().Length(), before + 1) << "a missing file adds nothing";
}

TEST(ChartViewFileReady, AFileIsReadyOnlyOnceItsWriterStops) {
  testing_support::ScratchFolder folder;
  const std::string path = folder.Native("growing.bin").string();
  std::atomic<bool> done{false};
  std::thread writer([&] {
    std::ofstream file(path, std::ios::binary);
    // Twelve pieces with a pause of 100 ms after each keep the file growing for about 1.2 seconds.
    for (int i = 0; i < 12; ++i) {
      file << std::string(100, 'x') << std::flush;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    file.close();
    done = true;
  });
  // Gives the writer time to create the file, so the wait normally starts on one that exists and
  // is still growing.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_TRUE(CBaseChartView::WaitForFileReady(folder.Wide("growing.bin").c_str()));
  EXPECT_TRUE(done) << "the wait outlasts the writer";
  // The checks above are expectations on purpose: an assertion would return with the thread
  // unjoined, and destroying such a thread ends the program.
  writer.join();
  // A file that never appears makes the wait give up and return false.
  EXPECT_FALSE(CBaseChartView::WaitForFileReady(folder.Wide("never.bin").c_str()));
}

// A picture dropped on the view while another program still writes it: the drop waits for the writer
// and then inserts the whole picture at the drop point.
TEST_F(TimelineInsertions, ADroppedFileIsInsertedAtTheDropPointOnceItsWriterEnds) {
  std::string bytes;
  {
    const std::wstring whole = WritePicture("whole.bmp", 100, 50);
    std::ifstream file(m_folder.Native("whole.bmp"), std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }
  ASSERT_GT(bytes.size(), 1000u);
  auto* target = dynamic_cast<wxFileDropTarget*>(m_view->GetWx()->GetDropTarget());
  // Asserted before the writer starts, while returning early is still harmless.
  ASSERT_NE(target, nullptr) << "the view takes dropped files";

  const std::string path = m_folder.Native("dropped.bmp").string();
  std::atomic<bool> done{false};
  std::thread writer([&] {
    std::ofstream file(path, std::ios::binary);
    constexpr int kPieces = 8;
    // Adding 1 makes up for the rounded division, so eight pieces are enough. For 15054 bytes a
    // piece is 1882, and the last one is cut to the 1880 that remain.
    const size_t piece = bytes.size() / kPieces + 1;
    for (size_t at = 0; at < bytes.size(); at += piece) {
      file.write(bytes.data() + at, static_cast<std::streamsize>(std::min(piece, bytes.size() - at))) << std::flush;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    file.close();
    done = true;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  const int before = Chart()->GetImages().Length();
  wxArrayString names;
  names.Add(wxString(m_folder.Wide("dropped.bmp")));
  EXPECT_TRUE(target->OnDropFiles(150, 120, names));
  EXPECT_TRUE(done) << "the drop waited for the writer";
  writer.join();
  ASSERT_EQ(Chart()->GetImages().Length(), before + 1);
  const CGImage& picture = Chart()->GetImages()[before];
  EXPECT_NEAR(picture.Width(), 100 / 96.0, 1e-6) << "the whole picture was read";
  const CPoint corner = m_view->ChartRectToClient(picture).TopLeft();
  // Going from pixels to chart units and back may round, hence the two pixels of tolerance.
  EXPECT_NEAR(corner.x, 150, 2);
  EXPECT_NEAR(corner.y, 120, 2);

  names.Clear();
  names.Add(wxString(m_folder.Wide("never.bmp")));
  target->OnDropFiles(150, 120, names);
  EXPECT_EQ(Chart()->GetImages().Length(), before + 1) << "a file that never appears inserts nothing";
}

// Calls the base SetUp directly and so skips opening the sample: the test needs the gap that
// AddGapEvents leaves in the time axis.
class TimelineHighlight : public TimelineInsertions {
 protected:
  void SetUp() override {
    TimelineViewTest::SetUp();
    if (IsSkipped()) return;
    AddGapEvents();
  }
};

TEST_F(TimelineHighlight, TheHighlightedSpanIsInvertedAcrossBothAxes) {
  CDeviceAxis& axis = Chart()->GetAxis();
  CRect band = m_view->ChartRectToClient(axis);
  // Puts the edges in order, as the scan below runs from left to right.
  band.NormalizeRect();
  // Without the axis selected the cursor over it shows nothing.
  m_view->OnChartMouseMove(0, band.CenterPoint());
  CTRect<double> first, second;
  ASSERT_TRUE(m_view->GetBreakHighlightRects(first, second));
  // The call succeeds even with nothing highlighted; an empty width is what says so.
  EXPECT_EQ(first.Width(), 0);

  m_view->m_Selection.SelectAxis(&axis, false);
  // Painted after the axis is selected, so the selection's own drawing is in both pictures and
  // only the highlight differs.
  const auto plain = Paint();
  CPoint at;
  // Tries every second pixel along the middle of the axis and stops at the first point that yields
  // a span, leaving that point in "at".
  for (int x = band.left + 1; x < band.right && first.Width() == 0; x += 2) {
    at = CPoint(x, band.CenterPoint().y);
    m_view->OnChartMouseMove(0, at);
    m_view->GetBreakHighlightRects(first, second);
  }
  ASSERT_GT(first.Width(), 0) << "a span was found on the axis";
  const CTRect<double> shown = first;
  m_view->OnChartMouseMove(0, at + CSize(0, 1));
  m_view->GetBreakHighlightRects(first, second);
  EXPECT_EQ(first.left, shown.left) << "moving within the span keeps it";
  EXPECT_EQ(first.right, shown.right);

  const auto lit = Paint();
  lit->WritePng(testing_support::OutputPath("mainwnd-timeline-break-highlight.png"));
  // Inside each axis's part of the span some pixels are inverted, and every changed pixel is.
  for (const CTRect<double>* across : {&first, &second}) {
    CRect area = m_view->ChartRectToClient(*across);
    area.NormalizeRect();
    // Only the part inside the 640 by 480 view was painted, so the span is clipped before its
    // pixels are read.
    area.IntersectRect(&area, CRect(0, 0, kWidth, kHeight));
    int inverted = 0, otherwise = 0;
    for (int y = area.top; y < area.bottom; ++y) {
      for (int x = area.left; x < area.right; ++x) {
        // Inverting flips every colour bit: white 0xFFFFFF turns to 0, and 0x0000C0 to 0xFFFF3F.
        // Pixels that did not change are passed over.
        const COLORREF was = plain->Pixel(x, y), now = lit->Pixel(x, y);
        if (now == was) continue;
        (now == (was ^ RGB(255, 255, 255)) ? inverted : otherwise) += 1;
      }
    }
    EXPECT_GT(inverted, 0);
    EXPECT_EQ(otherwise, 0);
  }
}

}  // namespace
}  // namespace timeline_view
