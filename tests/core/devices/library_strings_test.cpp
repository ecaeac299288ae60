// The library's own strings, found before the host's, the copyright text, and a printer's page metrics.
#include "core/devices/library_strings.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/devices/page_metrics.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/image_target.h"
#include "platform/gdi/printer_target.h"
#include "platform/ui/string_table.h"

namespace {

// The scripted host holds one id the library also has and one it lacks, so a single table tests
// both halves of the lookup order.
TEST(LibraryStrings, TheLibrarysOwnComeBeforeTheHostsAndTheHostsFillTheRest) {
  ui::ScriptedStrings host({{IDS_END_DATE_BEFORE_START, L"the host's own text"}, {5000, L"host only"}});
  EXPECT_EQ(LoadResString(IDS_END_DATE_BEFORE_START), L"End Date cannot be before Start Date.");
  EXPECT_EQ(LoadResString(IDS_INVALID_START_DATE), L"Invalid start date.\nAll dates should be entered as 'dd mmm yyyy'.");
  EXPECT_EQ(LoadResString(5000), L"host only");
  // An id that neither side has gives an empty string.
  EXPECT_EQ(LoadResString(5001), L"");
  std::wstring text;
  EXPECT_TRUE(ui::LoadString(host.Module(), IDS_COPYRIGHT, text));  // the host reaches the library's strings
  EXPECT_EQ(text, L"Produced on @TODAY");
}

TEST(LibraryStrings, TheCopyrightIsLeftForTheTextBoxesToExpand) {
  EXPECT_EQ(GenerateCopyright(L"Vuruzudo"), L"Produced on @TODAY");
  // The argument leaves the text unchanged, and null is accepted like a name.
  EXPECT_EQ(GenerateCopyright(nullptr), L"Produced on @TODAY");
}

TEST(PageMetrics, ComeFromTheDevicesCapabilities) {
  gdi::ImageTarget paper(10, 10);
  gdi::DeviceCaps caps;
  caps.width = 4800;
  caps.height = 6000;
  caps.physicalWidth = 5100;
  caps.physicalHeight = 6600;
  // At 600 dots per inch the sheet is 8.5 x 11 inches and its printable part 8 x 10.
  caps.dpiX = caps.dpiY = 600;
  caps.printer = true;
  CDC dc;
  dc.CreateOnTarget(std::make_shared<gdi::PrinterTarget>(paper.Context(), caps, 600));
  EXPECT_EQ(page_area(&dc), CRect(0, 0, 5100, 6600));
  EXPECT_EQ(printable_area(&dc), CRect(0, 0, 4800, 6000));
  // The true sizes are the printable ones less 150 pixels, a quarter of an inch: 4800 - 150 = 4650
  // and 6000 - 150 = 5850.
  EXPECT_EQ(true_width(&dc), 4650);
  EXPECT_EQ(true_height(&dc), 5850);
}

}  // namespace
