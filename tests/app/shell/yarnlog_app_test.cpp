// The application object: its message boxes, the order of start-up and shut-down, the exit mutex, a
// start that cannot open its journal, and the empty main frame of a plain start.
#include "app/shell/yarnlog_app.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/toplevel.h>

#include "app/mainwnd/main_frame.h"
#include "app/shell/doc_manager_ex.h"
#include "app/shell/yarnlog_doc.h"
#include "core/docio/library_entry.h"
#include "core/foundations/kcx_object.h"
#include "platform/mfc/wnd.h"
#include "platform/proc/named_mutex.h"
#include "platform/text/encoding.h"
#include "platform/ui/message_box.h"
#include "tests/platform/mfc/toolkit.h"
#include "tests/support/holder_process.h"
#include "tests/support/user_folders.h"

namespace {

namespace fs = std::filesystem;
// Must be the name the application itself uses, since the tests probe this mutex and hold it from
// another process to make the exit wait.
constexpr const wchar_t* kExitMutex = L"KCX_EXIT_MUTEX_011820061003";

// Whether nobody (this process included) holds the exit mutex now.
bool ExitMutexFree() {
  // A wait of zero only tries the mutex and returns at once, so the probe cannot hang when
  // somebody holds it.
  proc::NamedMutex probe(kExitMutex);
  return probe.Wait(std::chrono::milliseconds(0));
}

// Logs each library call of start-up and shut-down, then makes it.
class LoggedApp : public CYarnlogApp {
 public:
  // Filled by the overrides below in the order the application calls them. Each one logs before it
  // calls the base class, so the log also shows a step whose real call then fails.
  std::vector<std::string> m_log;

 protected:
  int StartCoreLibrary(const wchar_t* folder) override {
    m_log.push_back("StartUp " + text::ToUtf8(folder ? folder : L""));
    return CYarnlogApp::StartCoreLibrary(folder);
  }
  void StartPackageLibrary() override {
    m_log.push_back("KCXPACK_Startup");
    CYarnlogApp::StartPackageLibrary();
  }
  void SetUndoDepth(int depth) override {
    m_log.push_back("undo depth " + std::to_string(depth));
    CYarnlogApp::SetUndoDepth(depth);
  }
  bool OpenJournal(const wchar_t* path) override {
    // Taken before the journal is opened, so the entry tells what the user could see at that
    // moment. A null main window counts as not shown.
    const bool shown = m_pMainWnd && m_pMainWnd->IsWindowVisible();
    m_log.push_back(std::string("jopen") + (shown ? " after the window shows" : " with no window shown"));
    return CYarnlogApp::OpenJournal(path);
  }
  void PostStartScreen() override {
    m_log.push_back("start screen");
    CYarnlogApp::PostStartScreen();
  }
  void StopCoreLibrary() override {
    m_log.push_back("ShutDown");
    CYarnlogApp::StopCoreLibrary();
  }
  void CloseJournal() override {
    m_log.push_back("jclose");
    CYarnlogApp::CloseJournal();
  }
  int RunFrameworkExit() override {
    // Tries the mutex at the moment the exit work runs, which is the only time its state shows
    // whether that work is protected.
    m_log.push_back(ExitMutexFree() ? "exit work without the mutex" : "exit work under the mutex");
    return CYarnlogApp::RunFrameworkExit();
  }
};

class YarnlogAppTest : public testing::Test {
 protected:
  // Leads the temporary folder into the test's own scratch folder, so journals and work files land
  // there. It must run before an application object starts, and the folder has to exist to be
  // taken as a candidate.
  void SetUp() override {
    m_home.Environment().Set("TEMP", m_home.Scratch().Native("temp").string());
    m_home.Environment().Set("TMPDIR", m_home.Scratch().Native("temp").string());
    fs::create_directories(m_home.Scratch().Native("temp"));
  }
  // The number has four digits, so 1 gives undoredo_0001.tlj. Journals lie in VKEP, beside the
  // Vuruzudo work folder and not in it.
  fs::path Journal(int n) const {
    char name[32];
    std::snprintf(name, sizeof name, "undoredo_%04d.tlj", n);
    return m_home.Scratch().Native("temp/Brackwell/VKEP") / name;
  }
  std::string Work() const { return m_home.Scratch().Native("temp/Brackwell/Vuruzudo").string(); }
  // As the user closes it.
  void CloseMainWindow(CYarnlogApp& app) {
    // A start that failed may have left no main window, and then there is nothing to close.
    // Otherwise the messages must run after the close, as the window is expected to be gone before
    // ExitInstance is called.
    if (app.m_pMainWnd) app.m_pMainWnd->SendMessage(WM_CLOSE);
    mfctest::Pump(20);
    // In a helper an ASSERT only ends the helper: the calling test is marked as failed but goes on
    // to ExitInstance.
    ASSERT_EQ(app.m_pMainWnd, nullptr);
  }

  testing_support::UserFolders m_home;
};

TEST_F(YarnlogAppTest, MessageBoxesWithoutAnIconOfTheFourKindsShowTheExclamation) {
  // Each pair is the type given and the type shown. OK, OK/Cancel, Yes/No and Yes/No/Cancel boxes
  // without an icon gain the exclamation, and other bits such as the default button stay. The
  // abort and retry kinds are left as they are, and so is a box that brings its own icon.
  const std::pair<UINT, UINT> cases[] = {
      {MB_OK, MB_OK | MB_ICONWARNING},
      {MB_OKCANCEL, MB_OKCANCEL | MB_ICONWARNING},
      {MB_YESNOCANCEL | MB_DEFBUTTON2, MB_YESNOCANCEL | MB_DEFBUTTON2 | MB_ICONWARNING},
      {MB_YESNO, MB_YESNO | MB_ICONWARNING},
      {MB_ABORTRETRYIGNORE, MB_ABORTRETRYIGNORE},
      {MB_RETRYCANCEL, MB_RETRYCANCEL},
      {MB_YESNO | MB_ICONQUESTION, MB_YESNO | MB_ICONQUESTION},
      {MB_OK | MB_ICONERROR, MB_OK | MB_ICONERROR},
  };
  CYarnlogApp app;
  ui::ScriptedMessageBoxes boxes;
  for (const auto& [given, shown] : cases) app.DoMessageBox(L"text", given, 0);
  app.DoMessageBox(L"with help", MB_OK, 7);
  ASSERT_EQ(boxes.Shown().size(), std::size(cases) + 1);
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(boxes.Shown()[i].type, cases[i].second) << i;
    EXPECT_EQ(boxes.Shown()[i].caption, L"Kestrane");
    EXPECT_EQ(boxes.Shown()[i].helpTopic, 0u);
  }
  // A prompt id becomes a help topic by adding 0x30000, so 7 gives 0x30007. The boxes above were
  // given id 0 and have no topic.
  EXPECT_EQ(boxes.Shown().back().helpTopic, 0x30007u);
}

TEST_F(YarnlogAppTest, StartsAndStopsInOrderWithTheJournalLivingBetween) {
  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  LoggedApp app;
  ASSERT_TRUE(app.InitInstance());
  EXPECT_FALSE(app.IsBusy());
  EXPECT_TRUE(cKCXobject::isOpen());
  // No journal exists in the fresh scratch folder, so the first number is taken.
  EXPECT_EQ(text::ToUtf8(app.m_strJournalPath.str()), Journal(0).string());
  EXPECT_TRUE(fs::exists(Journal(0)));
  EXPECT_EQ(app.m_pszProfileName.str(), text::FromUtf8((m_home.Config() / "Brackwell/VKEP/Vuruzudo.INI").string()));
  EXPECT_TRUE(fs::exists(m_home.Config() / "Brackwell/VKEP/SSCE.INI"));
  // The window goes first and ExitInstance follows, the order in which a run of the program ends;
  // the log compared below depends on it.
  CloseMainWindow(app);
  EXPECT_EQ(app.ExitInstance(), 0);
  const std::vector<std::string> expected = {
      "StartUp " + Work(), "KCXPACK_Startup", "undo depth 20", "jopen after the window shows", "start screen",
      "ShutDown",          "jclose",          "exit work under the mutex",
  };
  // The journal is opened only once the window shows, and the core library is stopped before the
  // journal is closed. The framework's exit work comes last, still under the exit mutex.
  EXPECT_EQ(app.m_log, expected);
  EXPECT_FALSE(cKCXobject::isOpen());
  EXPECT_FALSE(fs::exists(Journal(0)));
  // The mutex was held during the exit work, as the log shows, and has been let go by the time
  // ExitInstance returns.
  EXPECT_TRUE(ExitMutexFree());
  EXPECT_EQ(StartUp(nullptr), 1);  // the core library was stopped again
  // Undoes the StartUp in the check above, so the next test finds the core library stopped.
  ShutDown();
}

TEST_F(YarnlogAppTest, AnotherInstancesJournalIsKeptAndTheNextNumberTaken) {
  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  fs::create_directories(Journal(0).parent_path());
  const std::wstring live = text::FromUtf8(Journal(0).string());
  // A second process keeps journal 0 open with sharing denied, as a running instance does.
  // Journals 1 and 2 are plain files that nobody holds.
  testing_support::HolderProcess instance(live, L"w+b", _SH_DENYRW);
  ASSERT_TRUE(instance.opened());
  std::ofstream(Journal(1)) << "left by an ended instance";
  std::ofstream(Journal(2)) << "left by an ended instance";
  CYarnlogApp app;
  ASSERT_TRUE(app.InitInstance());
  // Number 0 is passed over because it is in use. The files of ended instances are cleared away at
  // the start, so 1 is free to be used again and 2 is gone.
  EXPECT_EQ(text::ToUtf8(app.m_strJournalPath.str()), Journal(1).string());
  EXPECT_FALSE(fs::exists(Journal(2)));
  CloseMainWindow(app);
  app.ExitInstance();
  // The exit deletes the journal this instance opened and leaves the one in use elsewhere.
  EXPECT_TRUE(fs::exists(Journal(0)));
  EXPECT_FALSE(fs::exists(Journal(1)));
}

TEST_F(YarnlogAppTest, ShutDownWaitsForTheExitMutexThenGoesOnWithoutIt) {
  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  // Runs in the other process. The mutex object is deliberately never deleted, so it stays held
  // after the function returns, for as long as that process lives.
  testing_support::HolderProcess other([] { return (new proc::NamedMutex(kExitMutex))->Wait(std::chrono::seconds(5)); });
  ASSERT_TRUE(other.opened());
  LoggedApp app;
  ASSERT_TRUE(app.InitInstance());
  CloseMainWindow(app);
  // Shortens the wait for this test. It can be set after the start because only the exit waits for
  // the mutex.
  app.m_exitMutexTimeout = std::chrono::milliseconds(300);
  const auto start = std::chrono::steady_clock::now();
  app.ExitInstance();
  // The time passed shows that the exit did wait for the full limit and did not skip the mutex at
  // once.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
  // Only the beginning of the entry is compared. The other process still holds the mutex, so the
  // probe would report it as held although this instance does not own it.
  EXPECT_EQ(app.m_log.back().rfind("exit work", 0), 0u);  // ran all the same
}

TEST_F(YarnlogAppTest, AStartThatCannotOpenItsJournalSaysSoAndExitsNonZero) {
  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  fs::create_directories(m_home.Scratch().Native("temp/Brackwell"));
  // With a file in the place of the VKEP folder, no journal can be made below it and the start
  // must fail.
  std::ofstream(m_home.Scratch().Native("temp/Brackwell/VKEP")) << "a file where the folder should be";
  ui::ScriptedMessageBoxes boxes;
  CYarnlogApp app;
  // RunInstance covers the start and the exit in one call, so the clean-up after a failed start is
  // tested as well.
  EXPECT_NE(app.RunInstance(), 0);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, L"Unable to open temporary work file " + text::FromUtf8(Journal(0).string()));
  EXPECT_EQ(boxes.Shown()[0].type, UINT{MB_OK | MB_ICONWARNING}) << "a plain OK box, which takes the exclamation";
  EXPECT_EQ(StartUp(nullptr), 1);  // ExitInstance stopped the core library
  ShutDown();
  // Top-level windows are destroyed once messages run, so the list of them is only looked at after
  // that. An entry left in it would be a window that the failed start did not take down.
  mfctest::Pump(20);
  EXPECT_TRUE(wxTopLevelWindows.empty());
}

// Another instance that starts at the same moment takes the chosen name before this one opens it.
class BeatenToTheJournal : public CYarnlogApp {
 protected:
  bool OpenJournal(const wchar_t* path) override {
    // Puts a file at the chosen path and then reports failure, so at exit the path names an
    // existing journal that this instance never opened.
    std::ofstream(text::ToUtf8(path)) << "the other instance's records";
    return false;
  }
};

TEST_F(YarnlogAppTest, AJournalThisInstanceNeverOpenedIsNotDeletedAtExit) {
  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  ui::ScriptedMessageBoxes boxes;
  BeatenToTheJournal app;
  EXPECT_NE(app.RunInstance(), 0);
  // The exit must go by whether the journal was opened and not by the path alone, or it would
  // delete the records of the other instance.
  EXPECT_TRUE(fs::exists(Journal(0)));
}

TEST_F(YarnlogAppTest, APlainStartShowsTheMainFrameTitledWithTheNewDocument) {
  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  CYarnlogApp app;
  app.SetArguments({L"/nosplash"});  // the modal start screen has its own tests
  ASSERT_TRUE(app.InitInstance());
  auto* frame = dynamic_cast<CMainFrame*>(app.m_pMainWnd);
  ASSERT_NE(frame, nullptr);
  mfctest::Pump(100);
  EXPECT_TRUE(frame->IsWindowVisible());
  CString title;
  frame->GetWindowText(title);
  // The program's name, then the new document's bracketed name.
  const std::wstring shown = title.GetString();
  // The name in the brackets is left open, since only the parts around it are fixed: the search at
  // position 0 tests for a beginning.
  EXPECT_EQ(shown.rfind(L"Kestrane - [", 0), 0u) << text::ToUtf8(shown);
  EXPECT_EQ(shown.back(), L']') << text::ToUtf8(shown);
  EXPECT_EQ(app.m_nCmdShow, SW_SHOWMAXIMIZED);  // a fresh INI file
  mfctest::Screenshot("vuruzudo_plain_start.png");
  CloseMainWindow(app);
  EXPECT_EQ(app.ExitInstance(), 0);
}

// The start screen shows when SHOW_WIZARD is missing or 1. A 0 in the INI file or the /nosplash
// switch is enough to keep it away.
TEST_F(YarnlogAppTest, AStartThatOpensNoFileShowsTheStartScreenUnlessTheOptionOrTheSwitchSaysNot) {
  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  const struct {
    std::vector<std::wstring> words;
    const char* ini;
    bool shown;
  } cases[] = {
      {{}, "", true},
      {{L"/nosplash"}, "", false},
      {{}, "[APP]\r\nSHOW_WIZARD=0\r\n", false},
      {{}, "[APP]\r\nSHOW_WIZARD=1\r\n", true},
  };
  const fs::path ini = m_home.Config() / "Brackwell/VKEP/Vuruzudo.INI";
  for (const auto& c : cases) {
    fs::create_directories(ini.parent_path());
    // Replaces the whole file, so settings saved at the exit of the case before do not reach this
    // one.
    std::ofstream(ini, std::ios::binary) << c.ini;
    LoggedApp app;
    app.SetArguments(c.words);
    ASSERT_TRUE(app.InitInstance());
    // Read from the log and not from the screen: the entry is made when the application asks for
    // the start screen.
    const bool shown = std::find(app.m_log.begin(), app.m_log.end(), "start screen") != app.m_log.end();
    EXPECT_EQ(shown, c.shown) << c.ini;
    CloseMainWindow(app);
    app.ExitInstance();
  }
}

// A file that cannot be read ends the start when it was named on the command line, but when it was
// only the last used one a new document takes its place. A named file that does not exist gives an
// untitled document with the start screen, as if no file had been named.
TEST_F(YarnlogAppTest, StartUpOpensTheCommandLinesFileOrTheLastUsedOne) {
  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  const std::string sample = VZ_SAMPLES_DIR "/Dorrin Vale Employment History Sample.kcxp";
  const std::string broken = m_home.Scratch().Native("broken.kcxp").string();
  std::ofstream(broken, std::ios::binary) << "not a document";
  const std::string missing = m_home.Scratch().Native("missing.kcxp").string();
  const struct {
    std::vector<std::wstring> words;
    std::string lastUsed;  // with OPEN_LAST_USED_FILE set
    bool starts;
    const char* path;  // the document's after the start; null for an untitled one
    bool startScreen;
  } cases[] = {
      {{text::FromUtf8(sample)}, "", true, sample.c_str(), false},
      {{text::FromUtf8(broken)}, "", false, nullptr, false},
      {{text::FromUtf8(missing)}, "", true, nullptr, true},
      {{}, sample, true, sample.c_str(), false},
      {{}, broken, true, nullptr, false},  // a new document takes its place
  };
  const fs::path ini = m_home.Config() / "Brackwell/VKEP/Vuruzudo.INI";
  for (const auto& c : cases) {
    fs::create_directories(ini.parent_path());
    // Without a last used file the INI file is left empty, so the option is off and only the
    // command line decides.
    std::ofstream(ini, std::ios::binary) << (c.lastUsed.empty() ? std::string()
                                                                : "[APP]\r\nOPEN_LAST_USED_FILE=1\r\nLAST_USED_FILE=" + c.lastUsed + "\r\n");
    LoggedApp app;
    // Catches any message about a file that cannot be opened, so no box waits for an answer during
    // the test.
    ui::ScriptedMessageBoxes boxes;
    app.SetArguments(c.words);
    ASSERT_EQ(app.InitInstance() != FALSE, c.starts) << c.lastUsed;
    if (c.starts) {
      auto* frame = dynamic_cast<CFrameWnd*>(app.m_pMainWnd);
      ASSERT_NE(frame, nullptr);
      auto* doc = dynamic_cast<CYarnlogDoc*>(frame->GetActiveDocument());
      ASSERT_NE(doc, nullptr);
      if (c.path) {
        EXPECT_EQ(text::ToUtf8(doc->GetPathName().GetString()), c.path);
      } else {
        EXPECT_TRUE(doc->m_bUntitled) << c.lastUsed;
      }
      const bool shown = std::find(app.m_log.begin(), app.m_log.end(), "start screen") != app.m_log.end();
      EXPECT_EQ(shown, c.startScreen) << c.lastUsed;
    }
    // Runs after a refused start too. The helper copes with a missing main window, and
    // ExitInstance must still undo what the start had done.
    CloseMainWindow(app);
    app.ExitInstance();
  }
}

TEST_F(YarnlogAppTest, TheProgramsDocumentManagerShowsNewDocumentsUnlessStartedToPresent) {
  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  for (const bool present : {false, true}) {
    LoggedApp app;
    app.SetArguments(present ? std::vector<std::wstring>{L"/present"} : std::vector<std::wstring>{});
    ASSERT_TRUE(app.InitInstance());
    auto* manager = dynamic_cast<CDocManagerEx*>(app.m_pDocManager);
    ASSERT_NE(manager, nullptr);
    // /present turns the flag off, and a start without it leaves it on; the other properties
    // checked here are the same in both starts.
    EXPECT_EQ(manager->m_bMakeVisible, !present);
    EXPECT_FALSE(manager->m_bDocumentsOnly);
    EXPECT_EQ(manager->Templates().size(), 1u);
    CloseMainWindow(app);
    app.ExitInstance();
  }
}

// An empty file counts as fresh and starts maximised. Once the file carries its version, the
// MAXIMIZED value decides: 1 gives the maximised state and 0 gives show command 1, the normal
// window.
TEST_F(YarnlogAppTest, TheWindowStartsMaximisedOnAFreshIniFileOrWhenItWasLeftSo) {
  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  struct Case {
    const char* ini;
    int cmdShow;
  };
  const Case cases[] = {
      {"", SW_SHOWMAXIMIZED},
      {"[VERSION]\r\nINI VERSION=12\r\n[WINDOW]\r\nMAXIMIZED=0\r\n", 1},
      {"[VERSION]\r\nINI VERSION=12\r\n[WINDOW]\r\nMAXIMIZED=1\r\n", SW_SHOWMAXIMIZED},
  };
  const fs::path ini = m_home.Config() / "Brackwell/VKEP/Vuruzudo.INI";
  for (const Case& c : cases) {
    fs::create_directories(ini.parent_path());
    std::ofstream(ini, std::ios::binary) << c.ini;
    CYarnlogApp app;
    app.SetArguments({L"/nosplash"});  // the modal start screen has its own tests
    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(app.m_nCmdShow, c.cmdShow) << c.ini;
    CloseMainWindow(app);
    app.ExitInstance();
  }
}

TEST_F(YarnlogAppTest, RecentFilesOtherInstancesWroteSurviveTheExitAfterThisOnesOwn) {
  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  CYarnlogApp app;
  app.SetArguments({L"/nosplash"});  // the modal start screen has its own tests
  ASSERT_TRUE(app.InitInstance());
  // Goes into this instance's own list. The entry of the other instance is then written to the
  // same File1 key in the INI file, so the exit has to merge the two lists and cannot simply write
  // its own over it.
  app.AddToRecentFileList(L"/cases/mine.kcxp");
  // Another instance closed meanwhile and wrote its list.
  app.WriteProfileString(L"Recent File List", L"File1", L"/cases/theirs.kcxp");
  CloseMainWindow(app);
  app.ExitInstance();
  // The file of this instance comes first and the other's moves down to File2. Had the exit not
  // read the stored list again before writing, theirs.kcxp would be lost.
  EXPECT_EQ(app.GetProfileString(L"Recent File List", L"File1"), CString(L"/cases/mine.kcxp"));
  EXPECT_EQ(app.GetProfileString(L"Recent File List", L"File2"), CString(L"/cases/theirs.kcxp"));
}

}  // namespace
