// The document's page settings: a new block is landscape and nothing else, copies of given blocks,
// and the printable area with a printer and without one.
#include <cstdlib>
#include <cstring>

#include <unistd.h>

#include <gtest/gtest.h>

#include "app/shell/devmode_blocks.h"
#include "app/shell/yarnlog_doc.h"
#include "platform/mfc/win_app.h"
#include "platform/ui/scripted_printers.h"
#include "platform/win/print_flags.h"
#include "tests/support/small_printer.h"
#include "tests/support/user_folders.h"

namespace {

// Counts how often anyone asks the system for its default printer: each try at a printer DC does.
class CountedPrinters : public ui::ScriptedPrinters {
 public:
  std::optional<DeviceNames> DefaultPrinter() override {
    ++m_asked;
    return ScriptedPrinters::DefaultPrinter();
  }
  int m_asked = 0;
};

class PageSettingsTest : public testing::Test {
 protected:
  testing_support::UserFolders m_home;
  CountedPrinters m_printers;
  CWinApp m_app{L"Page settings test"};
};

TEST_F(PageSettingsTest, ANewDocumentsSettingsAreLandscapeWithNoOtherFieldSet) {
  CYarnlogDoc doc;
  EXPECT_EQ(doc.m_pDevMode, nullptr);
  DEVMODEW* block = doc.EnsureDevMode();
  ASSERT_NE(block, nullptr);
  DEVMODEW expected;
  std::memset(&expected, 0, sizeof expected);
  expected.dmFields = DM_ORIENTATION;
  expected.dmOrientation = DMORIENT_LANDSCAPE;
  EXPECT_EQ(std::memcmp(block, &expected, sizeof expected), 0);
  // Made once, then reset in place.
  block->dmPaperSize = DMPAPER_A4;
  EXPECT_EQ(doc.EnsureDevMode(), block);
  EXPECT_EQ(std::memcmp(block, &expected, sizeof expected), 0);
}

TEST_F(PageSettingsTest, GivenSettingsAreCopiedWithTheDriversBytesAndTheDocumentsOwnAreKept) {
  struct Block {
    DEVMODEW dm;
    unsigned char extra[16];
  } given{};
  given.dm.dmSize = sizeof(DEVMODEW);
  given.dm.dmDriverExtra = 16;
  given.dm.dmOrientation = DMORIENT_PORTRAIT;
  for (int i = 0; i < 16; ++i) given.extra[i] = static_cast<unsigned char>(0xA0 + i);
  CYarnlogDoc doc;
  doc.EnsureDevMode();
  doc.SetDevMode(&given.dm, false);
  ASSERT_NE(doc.m_pDevMode, &given.dm);
  EXPECT_EQ(std::memcmp(doc.m_pDevMode, &given, sizeof given), 0);
  DEVMODEW* own = doc.m_pDevMode;
  doc.SetDevMode(own, false);
  EXPECT_EQ(doc.m_pDevMode, own);

  // A block whose size field was cleared still copies whole.
  DEVMODEW cleared{};
  cleared.dmFields = DM_ORIENTATION;
  cleared.dmOrientation = DMORIENT_LANDSCAPE;
  DEVMODEW* copy = CopyDevMode(cleared);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->dmOrientation, DMORIENT_LANDSCAPE);
  std::free(copy);
  DEVMODEW* fresh = NewDevMode();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->dmSize, sizeof(DEVMODEW));
  EXPECT_EQ(fresh->dmFields, 0u);
  std::free(fresh);
}

TEST_F(PageSettingsTest, ThePrintableAreaIsThePrintersPageLessItsUnprintableFrame) {
  m_printers.Add(testing_support::SmallPrinter());
  CYarnlogDoc doc;
  EXPECT_TRUE(doc.CanPrint());
  EXPECT_EQ(doc.m_printerDC.GetSafeHdc(), nullptr) << "the probe's DC is not kept";
  double width = 0, height = 0;
  doc.GetPrintableAreaInches(width, height);
  // 8 by 10 inches less 0.4 + 0.25 (room for the crop marks) inch on every side.
  EXPECT_DOUBLE_EQ(width, 6.7);
  EXPECT_DOUBLE_EQ(height, 8.7);
  EXPECT_NE(doc.m_printerDC.GetSafeHdc(), nullptr);
  doc.EnsureDevMode();
  doc.SetDevMode(doc.m_pDevMode, false);
  EXPECT_EQ(doc.m_printerDC.GetSafeHdc(), nullptr) << "new settings drop the DC";
  doc.SetDevMode(doc.m_pDevMode, true);
  EXPECT_NE(doc.m_printerDC.GetSafeHdc(), nullptr) << "and a recomputation makes it again";
}

// Three areas and a print test on a machine without printers: whether all gave the fallback and only
// the first area asked for the default printer.
bool AllFallBackAfterOneTry(const CountedPrinters& printers) {
  CYarnlogDoc doc;
  bool fallback = true;
  int askedFirst = 0;
  for (int i = 0; i < 3; ++i) {
    double width = 0, height = 0;
    doc.GetPrintableAreaInches(width, height);
    fallback = fallback && width == 7.5 && height == 10.0;
    if (i == 0) askedFirst = printers.m_asked;
  }
  const bool printable = doc.CanPrint();
  return fallback && askedFirst > 0 && printers.m_asked == askedFirst && !printable;
}

// The failure is remembered for the process, so this runs in a process of its own.
TEST_F(PageSettingsTest, WithoutAPrinterEveryAreaIsTheFallbackAndOnlyTheFirstCallTries) {
  EXPECT_EXIT(_exit(AllFallBackAfterOneTry(m_printers) ? 0 : 1), testing::ExitedWithCode(0), "");
}

}  // namespace
