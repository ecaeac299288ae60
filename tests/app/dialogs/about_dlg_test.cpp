// The About box: its version line as a table, the box opened by the application's About command with
// the line in bold and the banner in its picture control, and a box whose banner is missing.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>

#include <wx/toplevel.h>

#include "app/dialogs/about_dlg.h"
#include "app/resources/program_pictures.h"
#include "app/resources/program_resources.h"
#include "app/resources/resource_ids.h"
#include "app/shell/program_folders.h"
#include "app/shell/yarnlog_app.h"
#include "platform/gdi/objects.h"
#include "platform/mfc/control_messages.h"
#include "platform/mfc/image_resource.h"
#include "platform/mfc/message_ids.h"
#include "platform/mfc/win_app.h"
#include "platform/res/resources.h"
#include "platform/text/encoding.h"
#include "platform/ui/message_box.h"
#include "platform/wxui/wx_handles.h"
#include "tests/platform/mfc/dialog_fixtures.h"
#include "tests/platform/mfc/toolkit.h"
#include "tests/support/reference.h"
#include "tests/support/user_folders.h"
#include "utility/version_info.h"

namespace {

// Checks the version text first as a plain function over a table, then in the real box, run
// modally on a display. The fixture registers the program's resources and makes sure a program
// file exists, because the box takes its date from that file. While a box is open, a callback
// reads its controls into locals and presses OK; most checks follow once the modal run has
// returned. One test swaps in an empty resource table, so the teardown registers the pictures
// again.
TEST(AboutVersionText, NameVersionBitnessAndTheFileDate) {
  // SYSTEMTIME holds the weekday between month and day, so {2024, 3, 2, 5, 14, 7} is Tuesday 5
  // March 2024, 14:07.
  const SYSTEMTIME march{2024, 3, 2, 5, 14, 7, 0, 0}, newYearsEve{2025, 12, 3, 31, 9, 5, 0, 0};
  struct Case {
    const char* what;
    bool known;
    const SYSTEMTIME* date;
    const wchar_t* expected;
  } cases[] = {
      {"both", true, &march, L"Kestrane Version 3.2.0.8 (64-bit)\n2024-03-05  14:07"},
      {"no version", false, &march, L"2024-03-05  14:07"},
      {"no date", true, nullptr, L"Kestrane Version 3.2.0.8 (64-bit)\n"},
      {"two-digit fields", false, &newYearsEve, L"2025-12-31  09:05"},
  };
  // Major 3 and minor 2 are passed in, while ".0.8" comes from the formatter. An unknown version
  // drops the whole first line with its line break; a null date keeps the break and ends there.
  for (const Case& c : cases)
    EXPECT_EQ(std::wstring(CAboutDlg::FormatVersionText(L"Kestrane", c.known, 3, 2, c.date).GetString()), c.expected)
        << c.what;
}

class AboutBox : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    yarnlog::RegisterProgramResources();
    PutProgramFile();
  }
  void TearDown() override {
    // A test may have registered a table that lived on its own stack, so the real pictures go back
    // even if that test stopped early.
    yarnlog::RegisterProgramPictures();
    // Teardown also runs after a skipped SetUp; the flag is then false, and a program file that
    // was there before is never removed.
    if (m_bPutProgramFile) std::filesystem::remove(ProgramFile());
    mfctest::Pump(10);
  }

  static std::filesystem::path ProgramFile() { return text::ToUtf8(GetProgramExePath().GetString()); }
  // The program file whose date the box shows, where the suite has none: dated 5 March 2024, 14:07.
  void PutProgramFile() {
    if (std::filesystem::exists(ProgramFile())) return;
    // The temporary stream creates an empty file and closes it within this statement, so no later
    // close can disturb the times set below.
    std::ofstream{ProgramFile()};
    std::tm march{};
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 2 mean March 2024. The -1 leaves it
    // to mktime to decide on daylight saving.
    march.tm_year = 124, march.tm_mon = 2, march.tm_mday = 5, march.tm_hour = 14, march.tm_min = 7, march.tm_isdst = -1;
    // The first entry is the access time and the second the modification time, which ExpectedLine
    // reads.
    const timespec times[2] = {{std::mktime(&march), 0}, {std::mktime(&march), 0}};
    utimensat(AT_FDCWD, ProgramFile().c_str(), times, 0);
    m_bPutProgramFile = true;
  }

  static CAboutDlg* ShownAboutBox() {
    // Only windows that already have a permanent CWnd can match; for others the cast gives null
    // and the search goes on. Null is returned when no About box is open.
    for (wxWindow* window : wxTopLevelWindows)
      if (auto* about = dynamic_cast<CAboutDlg*>(CWnd::FromHandlePermanent(HandleOf(window)))) return about;
    return nullptr;
  }
  static HBITMAP Shown(CAboutDlg& about) {
    return reinterpret_cast<HBITMAP>(about.SendDlgItemMessage(IDC_ABOUT_PICTURE, STM_GETIMAGE, IMAGE_BITMAP));
  }
  // The line the box should show, its date read from the program file apart from the code under test.
  static std::wstring ExpectedLine() {
    std::wstring line;
    DWORD major = 0, minor = 0, build = 0;
    if (GetModuleVersion(&major, &minor, &build))
      line = L"Kestrane Version " + std::to_wstring(major) + L"." + std::to_wstring(minor) + L".0.8 (64-bit)\n";
    struct stat status {};
    // Without a readable file the line ends after the version, as in the "no date" row of the
    // table above.
    if (stat(text::ToUtf8(GetProgramExePath().GetString()).c_str(), &status) != 0) return line;
    std::tm local{};
    localtime_r(&status.st_mtime, &local);
    // A date such as "2024-03-05  14:07" takes 17 characters and the terminator, well within 32.
    wchar_t date[32];
    std::wcsftime(date, std::size(date), L"%Y-%m-%d  %H:%M", &local);
    return line + date;
  }

  testing_support::UserFolders m_home;
  bool m_bPutProgramFile = false;
};

TEST_F(AboutBox, TheAboutCommandShowsTheLineInBoldUnderTheBanner) {
  CYarnlogApp app;
  CString line, caption;
  LONG weight = 0;
  BITMAP banner{};
  CRect picture;
  // The callback is set up before the command is sent, because the command returns only after the
  // box has closed.
  mfctest::WhenModal([&] {
    mfctest::Pump(200);
    CAboutDlg* about = ShownAboutBox();
    ASSERT_NE(about, nullptr);
    about->GetWindowText(caption);
    CWnd* version = about->GetDlgItem(IDC_ABOUT_VERSION);
    version->GetWindowText(line);
    LOGFONTW font{};
    version->GetFont()->GetLogFont(&font);
    weight = font.lfWeight;
    // Copies the bitmap's dimensions out while the box is open, so they can be compared after it
    // has gone.
    GetObjectW(Shown(*about), sizeof banner, &banner);
    about->GetDlgItem(IDC_ABOUT_PICTURE)->GetWindowRect(&picture);
    CRect inside;
    about->GetClientRect(&inside);
    EXPECT_LT(testing_support::DifferenceFromReference(*mfctest::ClientPicture(*about, inside), "about_box.png",
                                                       "dialogs"),
              0.03);
    mfctest::Click(*about, IDOK);
  });
  EXPECT_TRUE(app.OnCmdMsg(ID_APP_ABOUT, 0, nullptr));  // as Help > "&About Kestrane..." sends it
  EXPECT_EQ(std::wstring(caption.GetString()), L"About Kestrane");
  EXPECT_EQ(std::wstring(line.GetString()), ExpectedLine());
  EXPECT_EQ(weight, FW_BOLD);
  EXPECT_EQ(banner.bmWidth, 677);
  EXPECT_EQ(banner.bmHeight, 105);
  EXPECT_EQ(picture.Size(), CSize(677, 105)) << "the control takes the banner's size";
}

TEST_F(AboutBox, WithoutItsBannerTheBoxOpensEmptyAndTakesTheBannerOnceItIsThere) {
  res::ResourceTable nothing;
  res::RegisterResources(AfxGetInstanceHandle(), &nothing);
  CAboutDlg about;
  // Both start at the opposite of what is expected, so a callback that never ran would fail the
  // checks at the end.
  HBITMAP missing = reinterpret_cast<HBITMAP>(1), later = nullptr;
  const INT_PTR result = mfctest::RunModal(about, [&] {
    mfctest::Pump(200);
    missing = Shown(about);
    EXPECT_EQ(about.m_bBannerLoaded, 0);
    // The next colour request loads it, and the next paint shows it.
    yarnlog::RegisterProgramPictures();
    about.Invalidate();
    mfctest::Pump(200);
    later = Shown(about);
    mfctest::Click(about, IDOK);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(missing, nullptr);
  EXPECT_NE(later, nullptr);
  // The control shows the dialog's own bitmap rather than a copy of it.
  EXPECT_EQ(later, about.m_banner.m_hObject);
}

}  // namespace
