// The driver's paper numbers against the toolkit's papers: each number names
// the sheet it means, both ways.
#include "platform/wxui/paper_ids.h"

#include <gtest/gtest.h>
#include <wx/paper.h>

#include "platform/win/print_flags.h"
#include "platform/wxui/printers.h"
#include "tests/platform/wxui/toolkit.h"

namespace {

// Checks the mapping between driver paper numbers and the toolkit's paper ids in both directions,
// then follows A4 through page measuring and merging. Each table row pairs a number with the
// sheet's dimensions, so a number mapped to the wrong paper shows up as a wrong size. Tests that
// use the paper database or a printer skip when the toolkit is not ready.
struct DriverPaperCase {
  const char* what;
  SHORT dmPaper;      // the driver's number for the sheet
  int width, height;  // the sheet, tenths of a millimetre
};

// The sheets by their driver numbers, sizes from the papers' own definitions.
const DriverPaperCase kDriverPapers[] = {
    {"Letter", 1, 2159, 2794},
    {"Tabloid", 3, 2794, 4318},
    {"Ledger", 4, 4318, 2794},
    {"Legal", 5, 2159, 3556},
    {"Executive", 7, 1841, 2667},
    {"A3", 8, 2970, 4200},
    {"A4", 9, 2100, 2970},
    {"A5", 11, 1480, 2100},
    {"B4", 12, 2500, 3540},
    {"B5", 13, 1820, 2570},
    {"#10 envelope", 20, 1048, 2413},
    {"DL envelope", 27, 1100, 2200},
    {"C5 envelope", 28, 1620, 2290},
    {"Monarch envelope", 37, 984, 1905},
};

TEST(PaperIds, EachDriverNumberNamesItsSheetBothWays) {
  if (!wxuitest::ToolkitReady()) GTEST_SKIP() << "no display";
  for (const DriverPaperCase& c : kDriverPapers) {
    const wxPaperSize paper = wxui::PaperIdOfDevMode(c.dmPaper);
    ASSERT_NE(paper, wxPAPER_NONE) << c.what;
    const wxSize tenths = wxThePrintPaperDatabase->GetSize(paper);
    // Sheets defined in inches do not fall on whole tenths of a millimetre: 7.25 inches is 1841.5,
    // so either neighbour is accepted.
    EXPECT_NEAR(tenths.x, c.width, 2) << c.what;
    EXPECT_NEAR(tenths.y, c.height, 2) << c.what;
    EXPECT_EQ(wxui::DevModePaperOf(paper), c.dmPaper) << c.what;
  }
}

TEST(PaperIds, NumbersWithoutASheetGoByTheirOwnSize) {
  for (SHORT unknown : {SHORT(0), SHORT(-3), DMPAPER_USER, SHORT(300)})
    EXPECT_EQ(wxui::PaperIdOfDevMode(unknown), wxPAPER_NONE) << unknown;
  EXPECT_EQ(wxui::DevModePaperOf(wxPAPER_NONE), 0);
}

TEST(PaperIds, AnA4DeviceModeMeasuresAnA4PageAndComesBackA4) {
  if (!wxuitest::ToolkitReady()) GTEST_SKIP() << "no display";
  DEVMODEW dm{};
  dm.dmSize = sizeof dm;
  // Only the paper number and orientation are marked as set; width and length stay zero until
  // MergeDevMode fills them in.
  dm.dmFields = DM_PAPERSIZE | DM_ORIENTATION;
  dm.dmPaperSize = DMPAPER_A4;
  dm.dmOrientation = DMORIENT_PORTRAIT;
  wxui::WxPrinters printers;
  const std::wstring device = printers.DefaultPrinter()->device;
  const std::optional<ui::PageMetrics> page = printers.Metrics(device, &dm);
  ASSERT_TRUE(page);
  // The integer division rounds down: 2100 * 600 / 254 gives 4960 pixels, and 2970 gives 7015.
  EXPECT_EQ(page->physicalWidth, 2100 * 600 / 254);
  EXPECT_EQ(page->physicalHeight, 2970 * 600 / 254);

  ASSERT_TRUE(printers.MergeDevMode(device, dm));
  EXPECT_EQ(dm.dmPaperSize, DMPAPER_A4);
  EXPECT_EQ(dm.dmPaperWidth, 2100);
  EXPECT_EQ(dm.dmPaperLength, 2970);
}

}  // namespace
