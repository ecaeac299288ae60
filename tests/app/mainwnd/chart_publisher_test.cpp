// The chart publisher: each extension of the table written in its format and depth whatever its case,
// others refused with nothing written, and the HTML page beside its JPEG picture.
#include "app/mainwnd/chart_publisher.h"

#include "core/devices/free_image.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "core/docio/library_entry.h"
#include "core/engine/report_engine.h"
#include "platform/gdi/dc.h"
#include "platform/text/encoding.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// A 2 by 1 inch chart: light blue with a red square at (0.5, 0.25) inches, drawn as the painter asks.
class SquareChart : public CReportEngine {
 public:
  SquareChart() : CReportEngine(KcxTypes::KCX_CGVuvaZova, nullptr, KcxTypes::KCX_TIMELINE) {}
  CTRect<double> GetChartRect() override { return CTRect<double>(0, 0, 2, 1); }
  // Coordinates are relative to the visible area, so its top-left is subtracted. At 96 pixels to
  // the inch the 2 by 1 inch chart is 192 by 96 pixels, the size the picture test expects.
  void PaintBackground(CDC* dc, CRect*, CRect* visible) override {
    dc->FillSolidRect(-visible->left, -visible->top, 192, 96, RGB(200, 220, 255));
  }
  void PaintForeground(CDC* dc, CRect*, CRect* visible) override {
    dc->FillSolidRect(48 - visible->left, 24 - visible->top, 48, 48, RGB(255, 0, 0));
  }
};

class ChartPublishing : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(StartUp(nullptr), 1); }
  void TearDown() override { ShutDown(); }
  // Makes a new chart and publisher for each file, so one publication cannot influence the next,
  // and hands back the publisher's answer.
  int Publish(const std::string& name) {
    SquareChart chart;
    ChartPublisher publisher(&chart, nullptr);
    return publisher.Publish(m_folder.Wide(name).c_str());
  }
  testing_support::ScratchFolder m_folder;
};

struct ReadBack {
  FREE_IMAGE_FORMAT format;
  unsigned bits, width, height;
  RGBQUAD centre;
};

// The format is recognised from the file's content, so a wrong format under the right extension
// shows up. When loading fails, the depth and sizes stay 0 and the caller's checks fail.
ReadBack Read(const std::string& path) {
  ReadBack seen{FreeImage_GetFileType(path.c_str(), 0), 0, 0, 0, {}};
  if (FIBITMAP* picture = FreeImage_Load(seen.format, path.c_str(), 0)) {
    seen.bits = FreeImage_GetBPP(picture);
    seen.width = FreeImage_GetWidth(picture);
    seen.height = FreeImage_GetHeight(picture);
    // Rows count from the bottom: (72, 48) from the top lies in the square.
    FreeImage_GetPixelColor(picture, 72, seen.height - 1 - 48, &seen.centre);
    // An 8-bit picture stores palette indices, and FreeImage_GetPixelColor does not serve such
    // pictures, so the colour is looked up through the palette.
    if (seen.bits == 8) {
      BYTE index = 0;
      FreeImage_GetPixelIndex(picture, 72, seen.height - 1 - 48, &index);
      seen.centre = FreeImage_GetPalette(picture)[index];
    }
    FreeImage_Unload(picture);
  }
  return seen;
}

TEST_F(ChartPublishing, EachPictureExtensionWritesItsFormatAndDepthWhateverItsCase) {
  struct Case {
    const char* name;
    FREE_IMAGE_FORMAT format;
    unsigned bits;
  } cases[] = {
      {"chart.bmp", FIF_BMP, 32}, {"chart.PnG", FIF_PNG, 24}, {"chart.JPG", FIF_JPEG, 24},
      {"chart.gif", FIF_GIF, 8},  {"chart.tif", FIF_TIFF, 32},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(Publish(c.name), ChartPublisher::kPublished) << c.name;
    const ReadBack seen = Read(m_folder.Native(c.name).string());
    EXPECT_EQ(seen.format, c.format) << c.name;
    EXPECT_EQ(seen.bits, c.bits) << c.name;
    EXPECT_EQ(seen.width, 192u) << c.name;
    EXPECT_EQ(seen.height, 96u) << c.name;
    // The limits leave room for JPEG loss and the GIF's reduced palette. The background, (200,
    // 220, 255), would fail both: its red is not above 200 and its green is not below 60.
    EXPECT_GT(seen.centre.rgbRed, 200) << c.name;
    EXPECT_LT(seen.centre.rgbGreen, 60) << c.name;
  }
}

// Both extensions must give the enhanced format, even .WMF.
TEST_F(ChartPublishing, MetafileExtensionsWriteAnEnhancedMetafile) {
  for (const char* name : {"chart.emf", "chart.WMF"}) {
    ASSERT_EQ(Publish(name), ChartPublisher::kPublished) << name;
    const std::string bytes = m_folder.Get(name);
    // The signature occupies bytes 40 to 43, so the file must be longer than 44 bytes before it is
    // read.
    ASSERT_GT(bytes.size(), 44u) << name;
    EXPECT_EQ(bytes[0], '\1') << "the header record first";
    EXPECT_EQ(bytes.substr(40, 4), " EMF") << name;
  }
}

// The near misses matter here: .jpeg is not taken for .jpg, only the last extension of
// chart.png.txt counts, and a dot in a folder's name is no extension.
TEST_F(ChartPublishing, OtherExtensionsAreRefusedAndWriteNothing) {
  for (const char* name : {"chart.jpeg", "chart.pdf", "chart", "chart.png.txt", "folder.png/chart"}) {
    EXPECT_EQ(Publish(name), ChartPublisher::kUnknownExtension) << name;
    EXPECT_FALSE(fs::exists(m_folder.Native(name))) << name;
  }
  // Also catches a file written under some other name, which the check of each name would miss.
  EXPECT_TRUE(fs::is_empty(m_folder.Native("")));
}

// The picture takes the page's stem and a capital .JPG: Report.HTML goes with Report.JPG. The page
// refers to it relative to its own folder.
TEST_F(ChartPublishing, AnHtmlPageShowsItsJpegPictureBesideIt) {
  for (const char* page : {"report.htm", "Report.HTML"}) {
    ASSERT_EQ(Publish(page), ChartPublisher::kPublished) << page;
    const std::string stem = fs::path(page).stem().string();
    EXPECT_EQ(Read(m_folder.Native(stem + ".JPG").string()).format, FIF_JPEG) << page;
    const std::string html = m_folder.Get(page);
    const std::string image = "<IMG SRC=\".\\" + stem + ".JPG\">";
    const size_t at = html.find(image);
    ASSERT_NE(at, std::string::npos) << html;
    // If the page stopped right after the tag, this index would read the string's closing null,
    // which is no line end, and the check would fail.
    EXPECT_NE(std::string("\r\n").find(html[at + image.size()]), std::string::npos) << "then the line ends";
    EXPECT_NE(html.find("charset=utf-8"), std::string::npos) << html;
  }
}

TEST_F(ChartPublishing, FailuresAreAnsweredAndLeaveNoPage) {
  // A folder that does not exist takes neither the picture nor the page.
  EXPECT_LE(Publish("missing/report.htm"), 0);
  // The missing folder must not be created on the way either.
  EXPECT_FALSE(fs::exists(m_folder.Native("missing")));
  EXPECT_LE(Publish("missing/chart.png"), 0);
  ChartPublisher nothing(nullptr, nullptr);
  // A publisher without a chart has its own answer, 3, distinct from the zero or negative results
  // above, although the extension is a valid one.
  EXPECT_EQ(nothing.Publish(m_folder.Wide("chart.png").c_str()), 3);
  EXPECT_FALSE(fs::exists(m_folder.Native("chart.png")));
}

// Both kinds of slash end a folder's name, so the dot in /a.b/chart does not count. The result
// keeps its dot and its case.
TEST(ChartPublisherExtension, IsTheLastDotOfTheFileName) {
  struct Case {
    const wchar_t* path;
    const wchar_t* extension;
  } cases[] = {{L"/a/b/chart.png", L".png"}, {L"/a.b/chart", L""}, {L"c:\\x.y\\chart.Tif", L".Tif"}, {L"chart.tar.gz", L".gz"}};
  for (const Case& c : cases) EXPECT_EQ(ChartPublisher::ExtensionOf(c.path), c.extension) << text::ToUtf8(c.path);
}

}  // namespace
