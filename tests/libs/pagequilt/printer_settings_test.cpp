// The "Printer Settings" section of the host's INI file: written and read back, its keys and their
// form, the stored values each field takes, and the cases where nothing is read.
#include <sstream>
#include <vector>

#include "libs/pagequilt/printer_settings.h"
#include "platform/io/private_profile.h"
#include "platform/ui/printers.h"
#include "tests/libs/pagequilt/pagequilt_fixture.h"

namespace pagequilt_test {
namespace {

// Checks how a printer choice travels through the INI file: a setup structure is written, the file
// is read back into a fresh one, and handles, fields or raw lines are compared. PageSetupOn makes
// the structure to write, while Put stores single keys directly for values a test wants to choose
// itself. The tests share the application object and the scripted printers, and both matter to a
// read: success makes the new handles the application's, and a changed default printer discards
// the stored choice. Blocks the application has taken must therefore not be freed by the test as
// well.
class PrinterSettingsTest : public PrintersTest {
 protected:
  // A page setup on the device with the driver's settings, then the given changes.
  PAGESETUPDLG PageSetupOn(const std::wstring& device, SHORT orientation, SHORT paper, RECT margins) {
    PAGESETUPDLG psd{};
    EXPECT_TRUE(ui::MakePrinterHandles(device, psd.hDevMode, psd.hDevNames));
    if (GlobalLocked<DEVMODEW> dm(psd.hDevMode); dm) {
      dm->dmOrientation = orientation;
      // Both stay 0 unless StandardPaper fills them in; for A4 it gives 2970 and 2100, in tenths
      // of a millimetre. A test that needs a custom size sets it on the result.
      SHORT length = 0, width = 0;
      ui::StandardPaper(paper, length, width);
      dm->dmPaperSize = paper;
      dm->dmPaperLength = length;
      dm->dmPaperWidth = width;
    }
    psd.rtMargin = margins;
    psd.Flags = PSD_MARGINS;
    return psd;
  }
  // The handles keep their old values after this, so the structure has to be refilled before it is
  // used again. Call it just for blocks the application does not hold.
  void Free(PAGESETUPDLG& psd) {
    GlobalFree(psd.hDevMode);
    GlobalFree(psd.hDevNames);
  }
  // A null value removes the key, whereas an empty string keeps it with nothing after the equals
  // sign. Other keys in the section stay as they were.
  void Put(const wchar_t* key, const wchar_t* value) {
    WritePrivateProfileStringW(pagequilt::kSettingsSection, key, value, Ini().c_str());
  }
  // The section's lines in the file's order.
  std::vector<std::string> SectionLines() const {
    // Header lines are dropped without looking at their names, so this relies on the file holding
    // no other section.
    std::istringstream in(m_folder.Get("host.ini"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
      // getline splits at the line feed alone. The carriage return goes first so that a blank line
      // ending in both is seen as empty by the next test.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!line.empty() && line[0] != '[') lines.push_back(line);
    }
    return lines;
  }

  TestPreview m_api;
};

TEST_F(PrinterSettingsTest, AWrittenSectionReadsBackTheSamePrinter) {
  struct Case {
    const wchar_t* device;
    SHORT orientation, paper;
    RECT margins;
  };
  const Case cases[] = {
      {L"Equal Margins", DMORIENT_PORTRAIT, DMPAPER_LETTER, {1000, 750, 500, 250}},
      {L"Unequal Margins", DMORIENT_LANDSCAPE, DMPAPER_A4, {0, 0, 0, 0}},
      {L"Small Sheet", DMORIENT_LANDSCAPE, DMPAPER_LEGAL, {125, 250, 375, 500}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "paper " << c.paper);
    PAGESETUPDLG written = PageSetupOn(c.device, c.orientation, c.paper, c.margins);
    TestPreview::WritePrinterSettings(Ini().c_str(), written);
    PAGESETUPDLG read{};
    TestPreview::ReadPrinterSettings(Ini().c_str(), read);
    EXPECT_EQ(DeviceOf(read.hDevNames), c.device);
    const DEVMODEW dm = DevModeOf(read.hDevMode);
    EXPECT_EQ(dm.dmOrientation, c.orientation);
    EXPECT_EQ(dm.dmPaperSize, c.paper);
    EXPECT_EQ(CRect(read.rtMargin), CRect(c.margins));
    EXPECT_TRUE(read.Flags & PSD_MARGINS);
    // Both handles became the application's printer.
    EXPECT_EQ(m_app.m_hDevMode, read.hDevMode);
    EXPECT_EQ(m_app.m_hDevNames, read.hDevNames);
    // Just the written blocks are freed; the ones read belong to the application by now.
    Free(written);
  }
}

TEST_F(PrinterSettingsTest, KeysInTheirOrderAndNumbersInDecimal) {
  // The margins are in RECT order, left, top, right, bottom, but the file lists left, right, top,
  // bottom: 1000 therefore comes before 250. The Default lines name the system's default printer,
  // not the one being written.
  PAGESETUPDLG psd = PageSetupOn(L"Unequal Margins", DMORIENT_LANDSCAPE, DMPAPER_A4, {500, 250, 1000, 750});
  TestPreview::WritePrinterSettings(Ini().c_str(), psd);
  const std::vector<std::string> expected = {
      "DefaultDriverString=Equal Driver", "DefaultDeviceString=Equal Margins", "DefaultOutputString=LPT1:",
      "DriverString=Unequal Driver",      "DeviceString=Unequal Margins",      "OutputString=USB001",
      "SpecVersion=1025",                 "DriverVersion=256",                 "Orientation=2",
      "PaperSize=9",                      "PaperLength=2970",                  "PaperWidth=2100",
      "LeftMargin=500",                   "RightMargin=1000",                  "TopMaring=250",
      "BottomMargin=750",
  };
  EXPECT_EQ(SectionLines(), expected);
  Free(psd);
}

// Fields whose flag is clear are written empty; an unreadable device mode writes a zeroed one, and
// missing names are written empty.
TEST_F(PrinterSettingsTest, UnsetFieldsAndMissingBlocksAreWrittenEmpty) {
  PRINTDLG pd;
  ZeroPrintDlg(pd);
  ASSERT_TRUE(ui::MakePrinterHandles(L"Small Sheet", pd.hDevMode, pd.hDevNames));
  // An assignment, not an added flag: orientation, length and width keep their values in the block
  // but lose their flags.
  if (GlobalLocked<DEVMODEW> dm(pd.hDevMode); dm) dm->dmFields = DM_PAPERSIZE;
  TestPreview::WritePrinterSettings(Ini().c_str(), pd);
  std::vector<std::string> lines = SectionLines();
  // A print setup has no margins, which leaves 16 - 4 = 12 lines. The first eight are three for
  // the default printer, three for the chosen one and two versions.
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 8, lines.end()),
            (std::vector<std::string>{"Orientation=", "PaperSize=256", "PaperLength=", "PaperWidth="}));
  GlobalFree(pd.hDevMode);
  GlobalFree(pd.hDevNames);

  pd.hDevMode = pd.hDevNames = nullptr;
  // Written over the section from the first half, so the empty values also have to replace what
  // was stored there, such as the paper size 256.
  TestPreview::WritePrinterSettings(Ini().c_str(), pd);
  lines = SectionLines();
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 3, lines.end()),
            (std::vector<std::string>{"DriverString=", "DeviceString=", "OutputString=", "SpecVersion=0",
                                      "DriverVersion=0", "Orientation=", "PaperSize=", "PaperLength=", "PaperWidth="}));
}

// A section written by hand for the Equal printer, with the stored keys the case gives.
class StoredValuesTest : public PrinterSettingsTest {
 protected:
  // Leaves out the three Default keys, so the tests built on it also show that a section without
  // them is still read.
  void StoreEqualPrinter() {
    Put(L"DriverString", L"Equal Driver");
    Put(L"DeviceString", L"Equal Margins");
    Put(L"OutputString", L"LPT1:");
  }
  // Returns a copy of the device mode. The block itself stays with the application, so callers
  // have nothing to free.
  DEVMODEW ReadBack() {
    PRINTDLG pd;
    TestPreview::ReadPrinterSettings(Ini().c_str(), pd);
    return DevModeOf(pd.hDevMode);
  }
};

// An empty "Orientation" is read as 0 with its flag set; the driver's merge then puts its own back.
TEST_F(StoredValuesTest, EmptyOrientationIsReadAsZeroAndTheDriverCorrectsIt) {
  StoreEqualPrinter();
  Put(L"Orientation", L"");
  const DEVMODEW dm = ReadBack();
  EXPECT_EQ(dm.dmOrientation, DMORIENT_PORTRAIT);
  EXPECT_TRUE(dm.dmFields & DM_ORIENTATION);
}

TEST_F(StoredValuesTest, OnlyACustomPaperReadsItsLengthAndWidth) {
  struct Case {
    const wchar_t* size;
    SHORT paper, length, width;
  };
  // The same 1234 x 987 is stored in each case. Sizes 0 and 256 both mean a custom paper and take
  // it; 9 and 5 ignore it for the standard extents, Legal being 14 inches = 3556 by 8.5 inches =
  // 2159.
  const Case cases[] = {
      {L"0", DMPAPER_USER, 1234, 987},
      {L"256", DMPAPER_USER, 1234, 987},
      {L"9", DMPAPER_A4, 2970, 2100},
      {L"5", DMPAPER_LEGAL, 3556, 2159},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "paper size " << c.paper);
    StoreEqualPrinter();
    Put(L"PaperSize", c.size);
    Put(L"PaperLength", L"1234");
    Put(L"PaperWidth", L"987");
    const DEVMODEW dm = ReadBack();
    EXPECT_EQ(dm.dmPaperSize, c.paper);
    EXPECT_EQ(dm.dmPaperLength, c.length);
    EXPECT_EQ(dm.dmPaperWidth, c.width);
  }
}

// Tenths of a millimetre from 1 to 32767 are read unchanged; anything else leaves the driver's paper.
TEST_F(StoredValuesTest, PaperExtentsOutsideTheirRangeAreNotApplied) {
  // 32768 is one more than a SHORT holds. Cut to 16 bits, 70000 would become 70000 - 65536 = 4464,
  // a plausible length, so the range has to be checked before the value is narrowed.
  const wchar_t* const refused[] = {L"0", L"-5", L"32768", L"70000", L""};
  for (const wchar_t* length : refused) {
    SCOPED_TRACE(CString(length).str().size());
    StoreEqualPrinter();
    Put(L"PaperSize", L"256");
    Put(L"PaperLength", length);
    Put(L"PaperWidth", L"987");
    const DEVMODEW dm = ReadBack();
    // The width 987 is valid by itself, yet it is not applied either: one bad extent refuses the
    // pair.
    EXPECT_EQ(dm.dmPaperLength, 2794);  // the driver's Letter
    EXPECT_EQ(dm.dmPaperWidth, 2159);
  }
  // The paper size 256 is still in the file from the loop's last turn; without it these extents
  // would not be read.
  StoreEqualPrinter();
  Put(L"PaperLength", L"32767");
  Put(L"PaperWidth", L"1");
  const DEVMODEW dm = ReadBack();
  EXPECT_EQ(dm.dmPaperLength, 32767);
  EXPECT_EQ(dm.dmPaperWidth, 1);
}

TEST_F(PrinterSettingsTest, ACustomPaperKeepsItsSizeThroughTenRoundTrips) {
  PAGESETUPDLG psd = PageSetupOn(L"Small Sheet", DMORIENT_PORTRAIT, DMPAPER_USER, {});
  if (GlobalLocked<DEVMODEW> dm(psd.hDevMode); dm) {
    dm->dmPaperLength = 2540;
    dm->dmPaperWidth = 2032;
  }
  // A size of 10 x 8 inches goes through the file ten times, so a rounding error too small to
  // notice in one pass would add up.
  for (int round = 0; round < 10; ++round) {
    TestPreview::WritePrinterSettings(Ini().c_str(), psd);
    Free(psd);
    psd = PAGESETUPDLG{};
    TestPreview::ReadPrinterSettings(Ini().c_str(), psd);
    // The next Free releases these blocks, and the application would otherwise be left holding
    // freed handles.
    m_app.m_hDevMode = m_app.m_hDevNames = nullptr;  // the structure keeps the blocks between rounds
  }
  const DEVMODEW dm = DevModeOf(psd.hDevMode);
  EXPECT_EQ(dm.dmPaperSize, DMPAPER_USER);
  EXPECT_EQ(dm.dmPaperLength, 2540);
  EXPECT_EQ(dm.dmPaperWidth, 2032);
  Free(psd);
}

TEST_F(PrinterSettingsTest, AMissingDeviceKeyReadsNothing) {
  const wchar_t* const keys[] = {L"DeviceString", L"DriverString", L"OutputString"};
  for (const wchar_t* missing : keys) {
    SCOPED_TRACE(CString(missing).str().size());
    PAGESETUPDLG psd = PageSetupOn(L"Unequal Margins", DMORIENT_LANDSCAPE, DMPAPER_A4, {1, 2, 3, 4});
    // Writes the full section again, which also restores the key removed in the previous turn, so
    // one key at a time is missing.
    TestPreview::WritePrinterSettings(Ini().c_str(), psd);
    Free(psd);
    Put(missing, nullptr);
    PAGESETUPDLG read{};
    // Filled with values that differ from the expected zeros, to show that a failed read clears
    // the flags and margins rather than leaving them.
    read.Flags = PSD_MINMARGINS;
    read.rtMargin = {9, 9, 9, 9};
    TestPreview::ReadPrinterSettings(Ini().c_str(), read);
    EXPECT_EQ(read.hDevMode, nullptr);
    EXPECT_EQ(read.hDevNames, nullptr);
    EXPECT_EQ(read.Flags, 0u);
    EXPECT_EQ(CRect(read.rtMargin), CRect());
    EXPECT_EQ(m_app.m_hDevNames, nullptr);
  }
}

TEST_F(PrinterSettingsTest, AChangedDefaultPrinterDropsTheStoredChoice) {
  PAGESETUPDLG psd = PageSetupOn(L"Small Sheet", DMORIENT_PORTRAIT, DMPAPER_USER, {});
  TestPreview::WritePrinterSettings(Ini().c_str(), psd);  // the default was Equal Margins
  // The application takes the blocks here, so the test does not free them. SelectPrinter wants the
  // names first and MakePrinterHandles the mode first; both are HGLOBAL, so the compiler would not
  // notice a swap.
  m_app.SelectPrinter(psd.hDevNames, psd.hDevMode);
  // Must follow the write: the file has to record the old default for the read to find a
  // difference.
  m_printers.SetDefault(L"Unequal Margins");
  PAGESETUPDLG read{};
  TestPreview::ReadPrinterSettings(Ini().c_str(), read);
  EXPECT_EQ(read.hDevNames, nullptr);
  EXPECT_EQ(read.hDevMode, nullptr);
  EXPECT_EQ(m_app.m_hDevNames, nullptr);
  EXPECT_EQ(m_app.m_hDevMode, nullptr);
}

TEST_F(PrinterSettingsTest, AStoredPrinterThatIsGoneReadsNothingAndChangesNothing) {
  PAGESETUPDLG gone = PageSetupOn(L"Small Sheet", DMORIENT_PORTRAIT, DMPAPER_USER, {});
  TestPreview::WritePrinterSettings(Ini().c_str(), gone);
  Free(gone);
  // Removed after the write, so the file names a printer that no longer exists while the default
  // is unchanged. Unlike a changed default, this leaves the application's own choice in place.
  m_printers.Remove(L"Small Sheet");
  HGLOBAL mode = nullptr, names = nullptr;
  ASSERT_TRUE(ui::MakePrinterHandles(L"Equal Margins", mode, names));
  m_app.SelectPrinter(names, mode);
  PRINTDLG read;
  TestPreview::ReadPrinterSettings(Ini().c_str(), read);
  EXPECT_EQ(read.hDevNames, nullptr);
  EXPECT_EQ(read.hDevMode, nullptr);
  EXPECT_EQ(m_app.m_hDevMode, mode);
  EXPECT_EQ(m_app.m_hDevNames, names);
}

// "drv", "device", "port": driver at character 8, device at 8 + 3 + 1 = 12, port at 12 + 6 + 1 = 19;
// 2 x (3 + 6 + 4 + 11) = 48 bytes.
TEST(SettingsDevNames, OffsetsAndSizeByTheRule) {
  HGLOBAL block = pagequilt::MakeSettingsDevNames(L"drv", L"device", L"port");
  // The 11 in the sum is the eight leading units plus a terminator for each of the three strings.
  ASSERT_EQ(GlobalSize(block), 48u);
  GlobalLocked<char16_t> units(block);
  const char16_t expected[24] = {8, 12, 19, 0, 0, 0, 0, 0, u'd', u'r', u'v', 0, u'd', u'e', u'v', u'i', u'c', u'e', 0,
                                 u'p', u'o', u'r', u't', 0};
  // The length is given because the block contains zeros, at which a plain string comparison would
  // stop.
  EXPECT_EQ(std::u16string(units.get(), 24), std::u16string(expected, 24));
  DeviceNames names;
  ASSERT_TRUE(ReadDevNames(block, names));
  EXPECT_EQ(names.device, L"device");
  GlobalFree(block);
}

TEST(SettingsMutexName, PathSeparatorsColonsBlanksAndDotsBecomeUnderscores) {
  // Characters are replaced one for one and runs are not merged: the colon and the backslash after
  // C give two underscores.
  EXPECT_EQ(pagequilt::SettingsMutexName(L"C:\\data\\app.ini"), L"PAGEQUILT_MUTEX_C__data_app_ini");
  EXPECT_EQ(pagequilt::SettingsMutexName(L"/home/ann/my app.ini"), L"PAGEQUILT_MUTEX__home_ann_my_app_ini");
}

}  // namespace
}  // namespace pagequilt_test
