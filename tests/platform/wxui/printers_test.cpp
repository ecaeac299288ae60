// The toolkit's printer: the page it measures for a device mode, at 600 dpi with a quarter-inch margin.
#include <gtest/gtest.h>

#include "platform/win/print_flags.h"
#include "platform/wxui/printers.h"
#include "tests/platform/wxui/toolkit.h"

namespace {

TEST(ToolkitPrinter, APageOfNoNamedPaperIsLetter) {
  if (!wxuitest::ToolkitReady()) GTEST_SKIP() << "no display";
  struct PaperCase {
    const char* what;
    DWORD fields;
    SHORT orientation;
    int width, height;  // physical, in printer pixels
  } cases[] = {
      // A document's own settings name only the orientation.
      {"orientation only, portrait", DM_ORIENTATION, DMORIENT_PORTRAIT, 5100, 6600},
      {"orientation only, landscape", DM_ORIENTATION, DMORIENT_LANDSCAPE, 6600, 5100},
      {"nothing named", 0, 0, 5100, 6600},
      // 216 by 279 mm, given as a size of its own in tenths of a millimetre.
      {"own size", DM_PAPERLENGTH | DM_PAPERWIDTH, 0, 5102, 6590},
  };
  wxui::WxPrinters printers;
  const std::wstring device = printers.DefaultPrinter()->device;
  for (const PaperCase& c : cases) {
    DEVMODEW dm{};
    dm.dmSize = sizeof dm;
    dm.dmFields = c.fields;
    dm.dmOrientation = c.orientation;
    dm.dmPaperWidth = c.fields & DM_PAPERWIDTH ? 2160 : 0;
    dm.dmPaperLength = c.fields & DM_PAPERLENGTH ? 2790 : 0;
    const std::optional<ui::PageMetrics> page = printers.Metrics(device, &dm);
    ASSERT_TRUE(page) << c.what;
    EXPECT_EQ(page->physicalWidth, c.width) << c.what;
    EXPECT_EQ(page->physicalHeight, c.height) << c.what;
    EXPECT_EQ(page->printableWidth, c.width - 300) << c.what;
    EXPECT_EQ(page->printableHeight, c.height - 300) << c.what;
  }
}

}  // namespace
