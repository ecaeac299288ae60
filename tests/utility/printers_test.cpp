// Finding installed printers by name and driver, and the process's own default printer.
#include "utility/printers.h"

#include <gtest/gtest.h>

#include "platform/ui/print_dialog.h"
#include "platform/ui/scripted_printers.h"

namespace {

constexpr const wchar_t* kPdfPrinter = L"Brackwell Software Suite PDF Printer";

class PrintersTest : public testing::Test {
 protected:
  PrintersTest() {
    m_printers.Add({.device = L"Office", .driver = L"HP LaserJet 4"});
    m_printers.Add({.device = kPdfPrinter, .driver = L"novaPDF 8 Printer Driver"});
    m_printers.Add({.device = L"novaPDF 8", .driver = L"novaPDF 8 Printer Driver"});
    ui::SetSettingChangeBroadcaster([this] { ++m_broadcasts; });
  }
  ~PrintersTest() override { ui::SetSettingChangeBroadcaster(nullptr); }

  std::wstring DefaultName() {
    wchar_t name[64] = L"";
    DWORD size = 64;
    return GetDefaultPrinterName(name, &size) ? name : L"<none>";
  }

  ui::ScriptedPrinters m_printers;
  int m_broadcasts = 0;
};

TEST_F(PrintersTest, APrinterCountsByItsDriverAndOpensByTheCallersName) {
  struct Case {
    const wchar_t *name, *driver;
    bool found;
  };
  const Case cases[] = {
      {kPdfPrinter, L"novaPDF 8", true},
      {L"Office", L"novaPDF 8", true},       // some printer has the driver, and the named one opens
      {L"Office", L"Canon", false},          // the name exists, but no driver holds the text
      {L"Missing", L"novaPDF 8", false},     // the driver exists, but the name does not open
      {L"novaPDF 8", nullptr, true},         // no driver text: the name is sought in the driver names
      {L"Office", nullptr, false},
      {L"HP LaserJet", nullptr, false},      // in a driver name, but no printer of that name
  };
  for (const Case& c : cases) EXPECT_EQ(FindInstalledPrinter(c.name, c.driver, nullptr), c.found) << c.name;
  EXPECT_TRUE(FindInstalledPrinterNamed(L"novaPDF 8", nullptr));
  EXPECT_FALSE(FindInstalledPrinterNamed(L"Office", nullptr));
}

TEST_F(PrintersTest, TheInformationOfTheFoundPrinterIsReadIntoTheCallersBuffer) {
  alignas(8) BYTE info[kPrinterInfoCapacity];
  ASSERT_TRUE(FindInstalledPrinter(kPdfPrinter, L"novaPDF 8", info));
  const auto* printer = reinterpret_cast<const PRINTER_INFO_2W*>(info);
  EXPECT_STREQ(printer->pPrinterName, kPdfPrinter);
  EXPECT_STREQ(printer->pDriverName, L"novaPDF 8 Printer Driver");
  ASSERT_NE(printer->pDevMode, nullptr);
  EXPECT_EQ(printer->pDevMode->dmDeviceName[0], u'B');
  m_printers.Add({.device = L"Huge", .driver = L"Huge Driver", .driverExtra = 9000});
  EXPECT_FALSE(FindInstalledPrinter(L"Huge", L"Huge", info));
  EXPECT_TRUE(FindInstalledPrinter(L"Huge", L"Huge", nullptr));
}

// Counts what is asked of the scripted printers it stands in front of.
class CountingPrinters : public ui::PrinterService {
 public:
  explicit CountingPrinters(ui::PrinterService& inner) : m_inner(inner) { ui::SetPrinterService(this); }
  ~CountingPrinters() override { ui::SetPrinterService(&m_inner); }
  std::optional<DeviceNames> DefaultPrinter() override { return ++m_asked, m_inner.DefaultPrinter(); }
  std::vector<DeviceNames> LocalPrinters() override { return ++m_asked, m_inner.LocalPrinters(); }
  std::optional<DeviceNames> FindPrinter(const std::wstring& d) override { return ++m_asked, m_inner.FindPrinter(d); }
  size_t DevModeSize(const std::wstring& d) override { return ++m_asked, m_inner.DevModeSize(d); }
  bool GetDevMode(const std::wstring& d, DEVMODEW& out) override { return ++m_asked, m_inner.GetDevMode(d, out); }
  bool MergeDevMode(const std::wstring& d, DEVMODEW& dm) override { return ++m_asked, m_inner.MergeDevMode(d, dm); }
  std::optional<ui::PageMetrics> Metrics(const std::wstring& d, const DEVMODEW* dm) override {
    return ++m_asked, m_inner.Metrics(d, dm);
  }
  int m_asked = 0;

 private:
  ui::PrinterService& m_inner;
};

TEST_F(PrintersTest, ANullNameAsksTheSpoolerNothing) {
  CountingPrinters counting(m_printers);
  EXPECT_FALSE(SetDefaultPrinterName(nullptr));
  EXPECT_EQ(counting.m_asked, 0);
  EXPECT_EQ(m_broadcasts, 0);
  EXPECT_FALSE(SetDefaultPrinterName(L"Missing"));
  EXPECT_GT(counting.m_asked, 0);
  EXPECT_EQ(m_broadcasts, 0);
}

TEST_F(PrintersTest, TheDefaultChangesForThisProcessOnly) {
  EXPECT_EQ(DefaultName(), L"Office");
  EXPECT_FALSE(SetDefaultPrinterName(L"Missing"));
  EXPECT_EQ(DefaultName(), L"Office");
  EXPECT_TRUE(SetDefaultPrinterName(kPdfPrinter));
  EXPECT_EQ(m_broadcasts, 1);
  EXPECT_EQ(DefaultName(), kPdfPrinter);
  EXPECT_EQ(m_printers.DefaultPrinter()->device, L"Office");  // the machine's default is untouched
  HGLOBAL devMode = nullptr, devNames = nullptr;
  ASSERT_TRUE(ui::OpenOnDefaultPrinter(devMode, devNames));  // and this program prints to the new one
  DeviceNames names;
  ASSERT_TRUE(ReadDevNames(devNames, names));
  EXPECT_EQ(names.device, kPdfPrinter);
  GlobalFree(devMode);
  GlobalFree(devNames);
  wchar_t shortName[4];
  DWORD size = 4;
  EXPECT_FALSE(GetDefaultPrinterName(shortName, &size));
  EXPECT_EQ(size, std::wcslen(kPdfPrinter) + 1);
}

}  // namespace
