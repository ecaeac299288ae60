// The host's main window hears of every device mode before it is used and of every one that becomes
// the application's printer; a settings lock held by another process makes a read give up in time.
#include <chrono>
#include <vector>

#include "libs/pagequilt/printer_settings.h"
#include "libs/pagequilt/tpp_messages.h"
#include "platform/io/private_profile.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/wnd.h"
#include "platform/proc/named_mutex.h"
#include "tests/libs/pagequilt/pagequilt_fixture.h"
#include "tests/support/holder_process.h"

namespace pagequilt_test {
namespace {

// The host's main window: it turns every offered device mode to landscape and records the updates.
class HostWindow : public CWnd {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  LRESULT OnOverride(WPARAM, LPARAM lParam) {
    auto* dm = reinterpret_cast<DEVMODEW*>(lParam);
    m_offered.push_back(*dm);
    dm->dmOrientation = DMORIENT_LANDSCAPE;
    dm->dmFields |= DM_ORIENTATION;
    return 0;
  }
  LRESULT OnUserUpdated(WPARAM, LPARAM lParam) {
    m_updated.push_back(*reinterpret_cast<const DEVMODEW*>(lParam));
    return 0;
  }

  std::vector<DEVMODEW> m_offered, m_updated;
};

const CMessageMap* HostWindow::GetThisMessageMap() {
  static const CMessageMap map{CWnd::GetThisMessageMap(),
                               {
                                   msgmap::Registered(__TPP_DEVMODE_OVERRIDE, &HostWindow::OnOverride),
                                   msgmap::Registered(__TPP_DEVMODE_USERUPDATED, &HostWindow::OnUserUpdated),
                               }};
  return &map;
}

class DeviceMessagesTest : public PrintersTest {
 protected:
  DeviceMessagesTest() { m_app.m_pMainWnd = &m_host; }
  ~DeviceMessagesTest() override { m_app.m_pMainWnd = nullptr; }

  void StorePrinter(const wchar_t* device) {
    PAGESETUPDLG psd{};
    ASSERT_TRUE(ui::MakePrinterHandles(device, psd.hDevMode, psd.hDevNames));
    TestPreview::WritePrinterSettings(Ini().c_str(), psd);
    GlobalFree(psd.hDevMode);
    GlobalFree(psd.hDevNames);
  }

  HostWindow m_host;
};

// Both printer DCs the host can get come out landscape, so the host's rewrite was used.
TEST_F(DeviceMessagesTest, TheHostRewritesEveryDeviceModeBeforeItIsUsed) {
  StorePrinter(L"Unequal Margins");
  CDC stored;
  ASSERT_TRUE(CTilePrintPreview::GetDefaultPrinterDC(Ini().c_str(), stored));
  ASSERT_EQ(m_host.m_offered.size(), 1u);
  EXPECT_EQ(m_host.m_offered[0].dmOrientation, DMORIENT_PORTRAIT);
  EXPECT_EQ(std::u16string(m_host.m_offered[0].dmDeviceName), u"Unequal Margins");
  EXPECT_EQ(stored.GetDeviceCaps(PHYSICALWIDTH), 7015);
  EXPECT_EQ(stored.GetDeviceCaps(PHYSICALHEIGHT), 4960);
  EXPECT_EQ(DevModeOf(m_app.m_hDevMode).dmOrientation, DMORIENT_LANDSCAPE);

  // Without stored settings: the application's (here the system's default) printer.
  m_app.SelectPrinter(nullptr, nullptr);
  CDC fallback;
  ASSERT_TRUE(CTilePrintPreview::GetDefaultPrinterDC(fallback));
  ASSERT_EQ(m_host.m_offered.size(), 2u);
  EXPECT_EQ(std::u16string(m_host.m_offered[1].dmDeviceName), u"Equal Margins");
  EXPECT_EQ(fallback.GetDeviceCaps(PHYSICALWIDTH), 33000);
}

TEST_F(DeviceMessagesTest, EverySetApplicationPrinterDeviceTellsTheHost) {
  PAGESETUPDLG psd{};
  ASSERT_TRUE(ui::MakePrinterHandles(L"Small Sheet", psd.hDevMode, psd.hDevNames));
  TestPreview::SetApplicationPrinterDevice(Ini().c_str(), psd);
  PRINTDLG pd;
  ASSERT_TRUE(ui::MakePrinterHandles(L"Equal Margins", pd.hDevMode, pd.hDevNames));
  TestPreview::SetApplicationPrinterDevice(Ini().c_str(), pd);
  ASSERT_EQ(m_host.m_updated.size(), 2u);
  EXPECT_EQ(std::u16string(m_host.m_updated[0].dmDeviceName), u"Small Sheet");
  EXPECT_EQ(std::u16string(m_host.m_updated[1].dmDeviceName), u"Equal Margins");
  EXPECT_EQ(m_app.m_hDevMode, pd.hDevMode);
  EXPECT_EQ(io::ReadProfileValue(Ini(), pagequilt::kSettingsSection, L"DeviceString"), L"Equal Margins");
}

// A block shorter than a device mode is offered to nobody and merged by nobody.
TEST_F(DeviceMessagesTest, AShortBlockIsNeitherOfferedNorMerged) {
  HGLOBAL shortBlock = GlobalAlloc(GHND, 100);
  HGLOBAL names = MakeDevNames({L"Equal Driver", L"Equal Margins", L"LPT1:"});
  EXPECT_EQ(TestPreview::OverrideDevMode(names, shortBlock, nullptr), nullptr);
  EXPECT_EQ(CTilePrintPreview::MergeDevMode(L"Equal Margins", shortBlock), nullptr);
  EXPECT_TRUE(m_host.m_offered.empty());
  // A public device mode without the driver's own bytes is offered but not merged.
  HGLOBAL publicOnly = GlobalAlloc(GHND, sizeof(DEVMODEW));
  if (GlobalLocked<DEVMODEW> dm(publicOnly); dm) dm->dmSize = sizeof(DEVMODEW);
  EXPECT_EQ(TestPreview::OverrideDevMode(names, publicOnly, nullptr), nullptr);
  EXPECT_EQ(m_host.m_offered.size(), 1u);
  GlobalFree(shortBlock);
  GlobalFree(publicOnly);
  GlobalFree(names);
}

TEST_F(DeviceMessagesTest, CopiesHoldTheDriversBytesAndTheNames) {
  HGLOBAL mode = nullptr, names = nullptr, modeCopy = nullptr, namesCopy = nullptr;
  ASSERT_TRUE(ui::MakePrinterHandles(L"Unequal Margins", mode, names));
  CTilePrintPreview::CopyDevice(mode, names, modeCopy, namesCopy);
  ASSERT_EQ(GlobalSize(modeCopy), sizeof(DEVMODEW) + 16);
  {
    GlobalLocked<unsigned char> a(mode), b(modeCopy);
    EXPECT_EQ(std::memcmp(a.get(), b.get(), sizeof(DEVMODEW) + 16), 0);
  }
  EXPECT_EQ(GlobalSize(namesCopy), 2u * (14 + 15 + 6 + 11));
  EXPECT_EQ(DeviceOf(namesCopy), L"Unequal Margins");
  // Null sources leave the copies alone.
  HGLOBAL untouched = modeCopy;
  CTilePrintPreview::CopyDevice(nullptr, nullptr, untouched, namesCopy);
  EXPECT_EQ(untouched, modeCopy);
  for (HGLOBAL h : {mode, names, modeCopy, namesCopy}) GlobalFree(h);
}

// Another process holds the settings mutex: the read waits 5 seconds, then leaves the structure alone.
TEST_F(DeviceMessagesTest, AReadGivesUpWhenAnotherProcessHoldsTheLock) {
  StorePrinter(L"Unequal Margins");
  const std::wstring name = pagequilt::SettingsMutexName(Ini().c_str());
  testing_support::HolderProcess holder([&] {
    static proc::NamedMutex* held = new proc::NamedMutex(name);  // kept until the child ends
    return held->Wait(std::chrono::milliseconds(0));
  });
  ASSERT_TRUE(holder.opened());
  PAGESETUPDLG psd{};
  psd.Flags = PSD_MINMARGINS;
  psd.rtMargin = {7, 7, 7, 7};
  const auto start = std::chrono::steady_clock::now();
  TestPreview::ReadPrinterSettings(Ini().c_str(), psd);
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_GE(waited, std::chrono::milliseconds(pagequilt::kSettingsLockMilliseconds));
  EXPECT_LT(waited, std::chrono::milliseconds(pagequilt::kSettingsLockMilliseconds + 2000));
  EXPECT_EQ(psd.Flags, PSD_MINMARGINS);
  EXPECT_EQ(CRect(psd.rtMargin), CRect(7, 7, 7, 7));
  EXPECT_EQ(psd.hDevMode, nullptr);
  EXPECT_EQ(m_app.m_hDevMode, nullptr);
}

}  // namespace
}  // namespace pagequilt_test
