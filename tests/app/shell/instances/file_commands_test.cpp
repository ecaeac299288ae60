// The application's file commands: a file opened beside a document with events goes to a new
// instance, an empty document is replaced (asking first when it has changes), a ".zrw" chosen to open
// is imported into a new document, and the recent-file menu and the paths it shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/shell/yarnlog_app.h"
#include "platform/io/private_profile.h"
#include "platform/mfc/cmd_ui.h"
#include "platform/mfc/menu.h"
#include "platform/mfc/message_ids.h"
#include "platform/mfc/recent_file_list.h"
#include "platform/proc/start_program.h"
#include "platform/text/encoding.h"
#include "libs/pagequilt/printer_settings.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/page_setup_dialog.h"
#include "platform/ui/print_dialog.h"
#include "platform/ui/printers.h"
#include "platform/ui/scripted_printers.h"
#include "tests/support/small_printer.h"
#include "tests/app/shell/instances/instance_frame_fixture.h"
#include "tests/platform/mfc/toolkit.h"

namespace {

namespace fs = std::filesystem;

// The tests run the application's open, new, recent-file and printer setup commands on a started
// instance and check what each leaves behind. Files that a command line or dialog will name are
// put in the scratch folder, then Start brings up the application and its frame. Scripted dialogs,
// recorded message boxes and recorded program starts stand in for the user and the system, so they
// must be in place before the command that needs them. The document's path name then tells whether
// a file was opened here. The last test calls the path helpers directly, without an application.
class FileCommandsTest : public instances_test::InstanceFrameTest {
 protected:
  // copy_file throws when the target exists, so a name can be used once per scratch folder.
  std::wstring CopyOfSample(const std::string& name) {
    fs::copy_file(text::ToUtf8(frametest::SamplePath()), m_home.Scratch().Native(name));
    return m_home.Scratch().Wide(name);
  }
  // The menu and printer tests write and read settings behind the application's back through this
  // path, so it must stay the one the application itself uses.
  std::wstring Ini() const { return text::FromUtf8((m_home.Config() / "Brackwell/VKEP/Vuruzudo.INI").string()); }
};

TEST_F(FileCommandsTest, AFileOpenedBesideADocumentWithEventsStartsAnInstanceForIt) {
  const std::wstring shown = CopyOfSample("shown.kcxp"), other = CopyOfSample("other.kcxp");
  Start({shown, L"/NOSPLASH"});
  // Guards the premise: with no events in the document, the file would replace it and no instance
  // would start.
  ASSERT_GT(Doc()->m_events.Length(), 0);
  proc::RecordedPrograms started;
  EXPECT_TRUE(m_app->OpenOrImportFile(other.c_str(), false));
  ASSERT_EQ(started.Started().size(), 1u);
  // The arguments are compared one by one and in order: the program itself, the file, then the
  // switch that keeps the splash screen away.
  const std::vector<std::string> expected{text::ToUtf8(m_app->m_pszExeName.str()), text::ToUtf8(other), "/NOSPLASH"};
  EXPECT_EQ(started.Started()[0], expected);
  EXPECT_EQ(Doc()->GetPathName(), CString(shown.c_str()));
}

TEST_F(FileCommandsTest, AnEmptyDocumentIsReplacedAskingFirstOnlyWhenItHasChanges) {
  const std::wstring file = CopyOfSample("case.kcxp");
  Start({L"/NOSPLASH"});
  proc::RecordedPrograms started;
  // The document still has no events, so the question comes from the modified flag alone.
  Doc()->SetModifiedFlag(TRUE);
  m_boxes.Answer(IDCANCEL);
  EXPECT_FALSE(m_app->OpenOrImportFile(file.c_str(), false));
  ASSERT_EQ(m_boxes.Shown().size(), 1u);  // the save question, cancelled
  EXPECT_EQ(Doc()->GetPathName(), CString(L"Untitled1.kcxp"));

  Doc()->SetModifiedFlag(FALSE);
  EXPECT_TRUE(m_app->OpenOrImportFile(file.c_str(), false));
  EXPECT_EQ(m_boxes.Shown().size(), 1u);  // no question for an unchanged one
  EXPECT_EQ(Doc()->GetPathName(), CString(file.c_str()));
  // The recorder has been alive since before the first call, so this covers both the cancelled and
  // the completed open.
  EXPECT_TRUE(started.Started().empty());
}

TEST_F(FileCommandsTest, FileNewStartsAnotherInstanceAndLeavesThisDocumentAlone) {
  Start({L"/NOSPLASH"});
  proc::RecordedPrograms started;
  // Sent through the frame as a menu choice would be, so the command routing is tested along with
  // the handler.
  Frame().SendMessage(WM_COMMAND, ID_FILE_NEW);
  ASSERT_EQ(started.Started().size(), 1u);
  const std::vector<std::string> expected{text::ToUtf8(m_app->m_pszExeName.str()), "/NOSPLASH"};
  EXPECT_EQ(started.Started()[0], expected);
  EXPECT_EQ(Doc()->GetPathName(), CString(L"Untitled1.kcxp"));
}

TEST_F(FileCommandsTest, APackageIsCheckedBeforeItIsUnpacked) {
  m_home.Scratch().Put("broken.kcxz", "not a package");
  Start({L"/NOSPLASH"});
  EXPECT_FALSE(m_app->OpenOrImportFile(m_home.Scratch().Wide("broken.kcxz").c_str(), false));
  ASSERT_EQ(m_boxes.Shown().size(), 1u);
  // The mask keeps just the icon bits. Testing with MB_ICONERROR (0x10) alone would also accept a
  // warning, whose icon value 0x30 contains that bit.
  EXPECT_EQ(m_boxes.Shown()[0].type & 0xF0u, static_cast<UINT>(MB_ICONERROR));
  EXPECT_NE(Doc()->GetPathName(), CString(m_home.Scratch().Wide("broken.kcxz").c_str()));  // nothing opened
}

TEST_F(FileCommandsTest, AZrwChosenToOpenIsImportedIntoANewDocument) {
  // The upper-case extension shows that the choice between import and open ignores case.
  m_home.Scratch().Put("export.ZRW", "\"Event\"\n");
  Start({L"/NOSPLASH"});
  ui::ScriptedFileDialog dialog;
  dialog.Choose(m_home.Scratch().Wide("export.ZRW"));
  m_app->OnFileOpen();
  ASSERT_EQ(dialog.Requests().size(), 1u);
  // Imported straight into the new document, not opened (which would hand it over to this instance).
  EXPECT_EQ(Doc()->GetPathName(), CString(L"Untitled1.kcxp"));
  // An interval of 0 means no timer with this id is running, so no open is waiting to happen after
  // the checks.
  EXPECT_EQ(m_frame->GetTimerInterval(g_nFileOpenMessage), 0u);
  EXPECT_TRUE(m_boxes.Shown().empty());
}

TEST_F(FileCommandsTest, TheRecentFileMenuShowsWhatAnyInstanceWroteNumberedAndShortened) {
  Start({L"/NOSPLASH"});
  // Another instance wrote the list.
  const wchar_t* entries[] = {L"/home/a/b/c/case.kcxp", L"/x/R&D.kcxp", L"/y.kcxp", L"/1/2/4.kcxp", L"/5.kcxp", L"/6.kcxp"};
  // Written after Start, so the entries can reach the menu only if the update reads the file
  // again.
  for (int i = 0; i < 6; ++i) {
    const std::wstring key = L"File" + std::to_wstring(i + 1);
    WritePrivateProfileStringW(L"Recent File List", key.c_str(), entries[i], Ini().c_str());
  }
  CMenu menu;
  menu.CreatePopupMenu();
  menu.AppendMenu(MF_STRING, ID_FILE_MRU_FILE1, L"Recent File");
  menu.AppendMenu(MF_STRING, ID_APP_EXIT, L"E&xit");
  CCmdUI item;
  item.m_pMenu = &menu;
  item.m_nID = ID_FILE_MRU_FILE1;
  for (int pass = 0; pass < 2; ++pass) {  // a second pass replaces the items of the first
    m_app->OnUpdateRecentFileMenu(&item);
    // Six files and Exit make seven; items left over from the first pass would raise the count.
    ASSERT_EQ(menu.GetMenuItemCount(), 7) << pass;
    EXPECT_EQ(menu.GetMenuString(ID_FILE_MRU_FILE1), CString(L"&1 /.../c/case.kcxp"));
    // The ampersand in the name is doubled so that the menu shows it instead of underlining the D;
    // the single one makes the digit the access key.
    EXPECT_EQ(menu.GetMenuString(ID_FILE_MRU_FILE1 + 1), CString(L"&2 /x/R&&D.kcxp"));
    EXPECT_EQ(menu.GetMenuString(ID_FILE_MRU_FILE1 + 2), CString(L"&3 /y.kcxp"));
    EXPECT_EQ(menu.GetMenuString(ID_FILE_MRU_FILE1 + 5), CString(L"&6 /6.kcxp"));
    EXPECT_EQ(menu.GetMenuItemID(6), static_cast<UINT>(ID_APP_EXIT));
  }
}

TEST_F(FileCommandsTest, ARecentFileThatNoLongerOpensLeavesTheListOfAnEmptyInstance) {
  Start({L"/NOSPLASH"});
  const std::wstring gone = m_home.Scratch().Wide("gone.kcxp");
  m_app->m_pRecentFileList->Add(gone.c_str());
  ASSERT_EQ(m_app->m_pRecentFileList->GetSize(), 1);
  // The result is true although the file does not open: the id named an entry. Only an id past the
  // list gives false.
  EXPECT_TRUE(m_app->OnOpenRecentFile(ID_FILE_MRU_FILE1));
  EXPECT_EQ(m_app->m_pRecentFileList->GetSize(), 0);
  EXPECT_FALSE(m_app->OnOpenRecentFile(ID_FILE_MRU_FILE1 + 3));  // past the list
}

TEST_F(FileCommandsTest, PageAndPrintSetupKeepThePrinterInTheIniFileAndLetTheDocumentsPrinterGo) {
  ui::ScriptedPrinters printers;
  printers.Add(testing_support::SmallPrinter());
  Start({L"/NOSPLASH"});
  HGLOBAL mode = nullptr, names = nullptr;
  ASSERT_TRUE(ui::MakePrinterHandles(L"Small Sheet", mode, names));
  // Both handles have the same type, and the order here is the reverse of MakePrinterHandles, so
  // the compiler would not notice a swap.
  m_app->SelectPrinter(names, mode);
  // The unary plus turns each lambda into a plain function pointer; without it the two would have
  // different types and could not share one list.
  const auto setUps = {+[](ui::ScriptedPageSetupDialog& page, ui::ScriptedPrintDialog&, CYarnlogApp& app) {
                         page.Choose({{L"Small Sheet", DMORIENT_PORTRAIT}, RECT{250, 500, 750, 1000}});
                         app.OnFilePageSetup();
                       },
                       +[](ui::ScriptedPageSetupDialog&, ui::ScriptedPrintDialog& print, CYarnlogApp& app) {
                         print.Choose({0, 0, 1, {L"Small Sheet", DMORIENT_LANDSCAPE}});
                         app.OnFilePrintSetup();
                       }};
  for (const auto& setUp : setUps) {
    // Each round needs a live printer context, or the null check below would prove nothing.
    ASSERT_TRUE(m_app->CreatePrinterDC(Doc()->m_printerDC));
    ui::ScriptedPageSetupDialog page;
    ui::ScriptedPrintDialog print;
    // A null value deletes the key, so the second round cannot pass on what the first one stored.
    WritePrivateProfileStringW(pagequilt::kSettingsSection, L"DeviceString", nullptr, Ini().c_str());
    setUp(page, print, *m_app);
    EXPECT_EQ(page.Requests().size() + print.Requests().size(), 1u);
    EXPECT_EQ(io::ReadProfileValue(Ini(), pagequilt::kSettingsSection, L"DeviceString"), L"Small Sheet");
    EXPECT_EQ(Doc()->m_printerDC.GetSafeHdc(), nullptr);  // made again with the new settings
    EXPECT_FALSE(Doc()->m_bShowingPrinterDialog);
  }
}

TEST(AbbreviateRecentPath, KeepsTheLastFolderOfDeepPathsWithEitherSeparator) {
  // Folders are dropped only when there are two or more, and even if the result is longer:
  // "C:\x\y\case.kcxp" gains two characters, while "C:\x\case.kcxp" stays as it is.
  const struct {
    const wchar_t* path;
    const wchar_t* shown;
  } cases[] = {
      {L"/home/a/b/c/case.kcxp", L"/.../c/case.kcxp"},
      {L"/a/case.kcxp", L"/a/case.kcxp"},
      {L"/case.kcxp", L"/case.kcxp"},
      {L"C:\\x\\y\\case.kcxp", L"C:\\...\\y\\case.kcxp"},
      {L"C:\\x\\case.kcxp", L"C:\\x\\case.kcxp"},
      {L"C:\\case.kcxp", L"C:\\case.kcxp"},
      {L"/a/b\\case.kcxp", L"/.../b\\case.kcxp"},
      {L"case.kcxp", L"case.kcxp"},
  };
  for (const auto& c : cases) EXPECT_EQ(AbbreviateRecentPath(c.path), CString(c.shown)) << c.path;
  const wchar_t text[] = L"abcabc";
  // The letter stands at 0 and 3. With 0 as the last argument the whole text is searched and 3 is
  // found; with 3 that match is out of reach and 0 remains.
  EXPECT_EQ(FindLastChar(text, L'a', 0), text + 3);
  EXPECT_EQ(FindLastChar(text, L'a', 3), text);
  EXPECT_EQ(FindLastChar(text, L'z', 0), nullptr);
}

}  // namespace
