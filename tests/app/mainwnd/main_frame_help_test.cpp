// The Help menu and the update check on the main window: the menu pruned once its state is updated,
// the help commands only with the help file beside the program, the web pages at their addresses, the
// About box, and the update check's refusal with two instances, its save prompt, its exact command line
// and its end by the update program's exit code.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <wx/menu.h>
#include <wx/toplevel.h>

#include <cwchar>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/dialogs/about_dlg.h"
#include "app/resources/resource_ids.h"
#include "app/shell/program_folders.h"
#include "platform/mfc/cmd_ui.h"
#include "platform/mfc/menu.h"
#include "platform/proc/start_program.h"
#include "platform/text/encoding.h"
#include "platform/ui/message_box.h"
#include "platform/wxui/wx_handles.h"
#include "tests/app/mainwnd/main_frame_fixture.h"
#include "tests/app/mainwnd/stand_in_instances.h"
#include "tests/platform/mfc/dialog_fixtures.h"
#include "tests/platform/mfc/toolkit.h"

namespace frametest {
namespace {

namespace fs = std::filesystem;

fs::path BesideTestProgram(const char* name) { return fs::path(text::ToUtf8(GetProgramFolder().str())) / name; }

// A file beside the test program for the length of a test.
class FileBesideProgram {
 public:
  FileBesideProgram(const char* name, const std::string& content, bool executable) : m_path(BesideTestProgram(name)) {
    std::ofstream(m_path, std::ios::binary) << content;
    if (executable) fs::permissions(m_path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
  }
  ~FileBesideProgram() { fs::remove(m_path); }
  FileBesideProgram(const FileBesideProgram&) = delete;
  FileBesideProgram& operator=(const FileBesideProgram&) = delete;
  const fs::path& path() const { return m_path; }

 private:
  fs::path m_path;
};

class MainFrameHelp : public MainFrameTest {
 protected:
  CMenu& HelpMenu() { return *Frame().GetMenu()->GetSubMenu(9); }
  std::vector<std::wstring> HelpLabels() {
    std::vector<std::wstring> labels;
    for (wxMenuItem* item : HelpMenu().GetWx()->GetMenuItems()) labels.push_back(item->GetItemLabel().ToStdWstring());
    return labels;
  }
};

TEST_F(MainFrameHelp, OnceItsStateIsUpdatedTheHelpMenuNoLongerOffersThePrunedCommands) {
  Start({SamplePath()});
  const std::vector<std::wstring> pruned{L"Take the Tour", L"Frequently Asked &Questions", L"Check for &Updates...",
                                         L"Quick Start &Guide", L"PowerPoint\u00AE How to"};
  std::vector<std::wstring> before = HelpLabels();
  for (const std::wstring& label : pruned) EXPECT_NE(std::find(before.begin(), before.end(), label), before.end());
  for (int update = 0; update < 2; ++update) {
    Frame().SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(&HelpMenu()), MAKELPARAM(9, 0));
    const std::vector<std::wstring> expected{L"&Contents... F1", L"&Kestrane Online", L"", L"&About Kestrane..."};
    EXPECT_EQ(HelpLabels(), expected) << "the first separator goes with them";
  }
  // The commands stay: only their items went.
  proc::RecordedPrograms started(0);
  Frame().SendMessage(WM_COMMAND, ID_HELP_FAQ);
  EXPECT_EQ(started.Started().size(), 1u);
}

// The help file beside the program belongs to this one test: tests of the suite run side by side. With
// the file the help commands are enabled and each of them, and the help message, opens the file itself
// with the desktop's program; without it they are greyed.
TEST_F(MainFrameHelp, TheHelpCommandsAreEnabledOnlyWithTheHelpFileAndOpenIt) {
  Start({SamplePath()});
  fs::remove(BesideTestProgram("VKEP.chm"));
  for (bool present : {false, true, false}) {
    SCOPED_TRACE(present);
    std::unique_ptr<FileBesideProgram> help;
    if (present) help = std::make_unique<FileBesideProgram>("VKEP.chm", "ITSF", false);
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, ID_HELP_CONTENTS, L"&Contents...");
    menu.AppendMenu(MF_STRING, ID_HELP_QUICK_START, L"Quick Start &Guide");
    UpdateMenuItems(menu, Frame());
    EXPECT_EQ(menu.GetMenuState(ID_HELP_CONTENTS, MF_BYCOMMAND) & MF_GRAYED, present ? 0u : MF_GRAYED);
    EXPECT_EQ(menu.GetMenuState(ID_HELP_QUICK_START, MF_BYCOMMAND) & MF_GRAYED, present ? 0u : MF_GRAYED);
    if (!present) continue;
    proc::RecordedPrograms started(0);
    for (UINT command : {ID_HELP_CONTENTS, ID_HELP_QUICK_START, ID_HELP_POWERPOINT}) Frame().SendMessage(WM_COMMAND, command);
    EXPECT_EQ(Frame().SendMessage(WM_HELP), TRUE);
    const std::vector<std::string> open{"xdg-open", help->path().string()};
    EXPECT_EQ(started.Started(), std::vector<std::vector<std::string>>(4, open));
  }
}

TEST_F(MainFrameHelp, TheWebCommandsOpenTheirAddresses) {
  Start({SamplePath()});
  struct Case {
    UINT command;
    const char* address;
  };
  for (const Case& c : {Case{ID_HELP_FAQ, "https://www.kestrane.invalid/faq"}, Case{ID_HELP_WEB_PAGE, "https://www.kestrane.invalid/"},
                        Case{ID_HELP_TOUR, "https://www.kestrane.invalid/tour"}}) {
    proc::RecordedPrograms started(0);
    Frame().SendMessage(WM_COMMAND, c.command);
    EXPECT_EQ(started.Started(), (std::vector<std::vector<std::string>>{{"xdg-open", c.address}})) << c.command;
  }
}

TEST_F(MainFrameHelp, WithTwoInstancesTheUpdateCheckOnlySaysHowManyRun) {
  StandInInstances other({L"/zz/other.kcxp"});
  ASSERT_TRUE(other.AllStarted());
  Start({SamplePath()});
  proc::RecordedPrograms started(0);
  Frame().SendMessage(WM_COMMAND, ID_CHECK_FOR_UPDATES);
  ASSERT_EQ(m_boxes.Shown().size(), 1u);
  EXPECT_EQ(m_boxes.Shown()[0].text, L"2 Kestrane windows open.\nClose all open Kestrane files");
  EXPECT_TRUE(started.Started().empty());
}

// The save prompt of a changed document: Cancel starts nothing and keeps the change; No goes on and
// leaves the document unchanged in the program's eyes.
TEST_F(MainFrameHelp, TheUpdateCheckAsksToSaveAndCancelStartsNothing) {
  Start({SamplePath()});
  struct Case {
    int answer;
    size_t started;
    bool modifiedAfter;
  };
  for (const Case& c : {Case{IDCANCEL, 0, true}, Case{IDNO, 1, false}}) {
    SCOPED_TRACE(c.answer);
    Doc()->SetModifiedFlag(TRUE);
    m_boxes.Answer(c.answer);
    proc::RecordedPrograms started(ENOENT);  // a start that fails leaves the program running
    const size_t shown = m_boxes.Shown().size();
    Frame().SendMessage(WM_COMMAND, ID_CHECK_FOR_UPDATES);
    EXPECT_EQ(m_boxes.Shown().size(), shown + 1) << "the save prompt";
    EXPECT_EQ(started.Started().size(), c.started);
    EXPECT_EQ(Doc()->IsModified() != FALSE, c.modifiedAfter);
  }
}

// The update program's words, put together as the update program's command line reads them, are the
// command line's format filled with this test's values.
TEST_F(MainFrameHelp, AboutIsEnabledAndOpensTheAboutBox) {
  Start({SamplePath()});
  CMenu menu;
  menu.CreatePopupMenu();
  menu.AppendMenu(MF_STRING, ID_APP_ABOUT, L"&About Kestrane...");
  UpdateMenuItems(menu, Frame());
  EXPECT_EQ(menu.GetMenuState(ID_APP_ABOUT, MF_BYCOMMAND) & MF_GRAYED, 0u);
  int shown = 0;
  mfctest::WhenModal([&] {
    for (wxWindow* window : wxTopLevelWindows)
      if (auto* about = dynamic_cast<CAboutDlg*>(CWnd::FromHandlePermanent(HandleOf(window)))) {
        ++shown;
        about->EndDialog(IDOK);
      }
  });
  Frame().SendMessage(WM_COMMAND, ID_APP_ABOUT);  // as the Help menu sends it
  EXPECT_EQ(shown, 1);
}

TEST_F(MainFrameHelp, TheUpdateProgramGetsTheCommandLineCharacterForCharacter) {
  Start({SamplePath()});
  const fs::path work = m_home.Scratch().Native("temp") / "Brackwell/Vuruzudo";
  fs::remove_all(work);
  proc::RecordedPrograms started(ENOENT);
  Frame().SendMessage(WM_COMMAND, ID_CHECK_FOR_UPDATES);
  ASSERT_EQ(started.Started().size(), 1u);
  const std::vector<std::string>& argv = started.Started()[0];
  EXPECT_EQ(argv[0], BesideTestProgram("patchwarden").string());
  ASSERT_EQ(argv.size(), 21u);
  std::wstring line;
  for (size_t i = 1; i + 1 < argv.size(); i += 2) {
    if (!line.empty()) line += L' ';
    line += text::FromUtf8(argv[i]) + L" \"" + text::FromUtf8(argv[i + 1]) + L"\"";
  }
  wchar_t expected[4096];
  std::swprintf(expected, std::size(expected),
                L"/product \"%ls\" /app \"%ls\" /server \"%ls\" /serverpath \"%ls\" /revs \"%ls\" /temp \"%ls\" "
                L"/flipper \"%ls\" /whatsnew \"%ls\" /procid \"%08X\" /threadid \"%08X\"",
                L"Kestrane", text::FromUtf8(BesideTestProgram("Vuruzudo").string()).c_str(), L"updates.kestrane.invalid/kcx",
                L"autoupdateKCXpro", L"snoisrevPro.txt", text::FromUtf8(work.string()).c_str(), L"KCXProupdater",
                L"https://www.kestrane.invalid/whatsnew", static_cast<unsigned>(::getpid()), static_cast<unsigned>(::gettid()));
  EXPECT_EQ(line, expected);
  EXPECT_TRUE(fs::is_directory(work));
  EXPECT_NE(m_app->m_pMainWnd, nullptr);
  EXPECT_TRUE(Frame().IsWindowEnabled());
}

// A stub update program beside the program notes where and with what it ran and ends with the code:
// 0 closes the program through Exit, anything else leaves it running and usable.
TEST_F(MainFrameHelp, TheUpdateProgramsExitCodeDecidesWhetherTheProgramCloses) {
  for (int code : {3, 0}) {
    SCOPED_TRACE(code);
    const fs::path log = m_home.Scratch().Native("patchwarden.log");
    m_home.Environment().Set("PATCHWARDEN_LOG", log.string());
    FileBesideProgram stub("patchwarden",
                           "#!/bin/sh\nprintf '%s\\n' \"$PWD\" \"$@\" > \"$PATCHWARDEN_LOG\"\nexit " + std::to_string(code) + "\n",
                           true);
    Start({SamplePath()});
    Frame().SendMessage(WM_COMMAND, ID_CHECK_FOR_UPDATES);
    std::ifstream ran(log);
    std::string folder, first;
    std::getline(ran, folder);
    std::getline(ran, first);
    EXPECT_EQ(fs::path(folder), stub.path().parent_path());
    EXPECT_EQ(first, "/product");
    mfctest::Pump(200);
    if (code == 0) {
      EXPECT_EQ(m_app->m_pMainWnd, nullptr) << "closed";
    } else {
      ASSERT_NE(m_app->m_pMainWnd, nullptr);
      EXPECT_TRUE(Frame().IsWindowEnabled());
    }
    Stop();
  }
}

}  // namespace
}  // namespace frametest
