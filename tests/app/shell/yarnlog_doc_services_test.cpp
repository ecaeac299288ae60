// Small document services: absolute paths, opening linked files, the examples shortcut, the menu font
// and the view-switch commands.
#include <chrono>
#include <filesystem>

#include <gtest/gtest.h>

#include <wx/app.h>

#include "app/dialogs/add_event_dlg.h"
#include "app/resources/resource_ids.h"
#include "platform/mfc/control_messages.h"
#include "app/dialogs/event_merl_dlg.h"
#include "app/shell/path_names.h"
#include "app/shell/program_folders.h"
#include "app/shell/shortcut.h"
#include "app/shell/user_folders.h"
#include "core/foundations/path_helpers.h"
#include "platform/mfc/cmd_ui.h"
#include "platform/text/encoding.h"
#include "platform/win/logfont.h"
#include "tests/app/shell/document_fixture.h"
#include "tests/platform/mfc/toolkit.h"

namespace {

using doc_test::DocumentTest;

// A drive letter, a leading double backslash or a leading slash makes a path absolute, and it
// stays as it is. A relative path is put after the reference's text up to its last separator, of
// either kind: files\x.doc against D:\docs\case.kcxp gives D:\docs\files\x.doc. An empty path
// stays empty, and an empty reference adds nothing.
TEST(MakePathAbsolute, OnlyARelativePathTakesTheReferencesFolder) {
  const struct {
    const wchar_t* path;
    const wchar_t* reference;
    const wchar_t* expected;
  } cases[] = {
      {L"C:\\cases\\x.doc", L"D:\\docs\\case.kcxp", L"C:\\cases\\x.doc"},
      {L"\\\\server\\share\\x.doc", L"D:\\docs\\case.kcxp", L"\\\\server\\share\\x.doc"},
      {L"/home/ann/x.doc", L"D:\\docs\\case.kcxp", L"/home/ann/x.doc"},
      {L"files\\x.doc", L"D:\\docs\\case.kcxp", L"D:\\docs\\files\\x.doc"},
      {L"notes/memo.txt", L"/cases/case.kcxp", L"/cases/notes/memo.txt"},
      {L"files\\x.doc", L"case.kcxp", L"case.kcxpfiles\\x.doc"},
      {L"files\\x.doc", L"", L"files\\x.doc"},
      {L"", L"D:\\docs\\case.kcxp", L""},
  };
  for (const auto& c : cases) {
    // The call edits its argument in place, so each case works on its own copy.
    CString path = c.path;
    MakePathAbsolute(path, c.reference);
    EXPECT_EQ(path, CString(c.expected)) << c.path << " against " << c.reference;
  }
}

using DocumentServices = DocumentTest;

TEST_F(DocumentServices, AMissingLinkedFileSaysItCannotBeOpened) {
  // The folder does not exist, so the relative link resolves to a file that cannot be there.
  m_doc->SetDocumentFilePath(L"/nowhere/at/all/case.kcxp");
  m_doc->OpenLinkedFile(L"files\\missing.doc");
  ASSERT_EQ(m_boxes.Shown().size(), 1u);
  EXPECT_EQ(m_boxes.Shown()[0].text, L"Cannot open the specified file");
  // With no path to open, whether empty or null, the call reports failure instead of opening the
  // document's folder.
  EXPECT_FALSE(ShellOpenRelative(L"", L"/x/case.kcxp"));
  EXPECT_FALSE(ShellOpenRelative(nullptr, L"/x/case.kcxp"));
}

TEST_F(DocumentServices, TheExamplesShortcutIsLeftWhileItResolvesAndRemadeWhenItPointsNowhere) {
  // The examples beside the suite's program, made for the test when the build has none.
  const std::filesystem::path beside = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "Examples";
  // True only when this call made the folder. The removal at the end depends on it, so an Examples
  // folder that the build supplied is kept.
  const bool made = std::filesystem::create_directory(beside);
  // Asked for only after the folder is there, since the test needs a path that is not empty.
  const CString examples = GetProgramExamplesFolder();
  ASSERT_FALSE(examples.IsEmpty());
  ASSERT_TRUE(CreateExamplesShortcut());
  const CString shortcut = AppendPathComponent(GetMyVuvazovasFolder(false), L"Examples.lnk");
  // The array starts zeroed and one less than its length is passed, which leaves room for the
  // terminating null.
  wchar_t target[260] = {};
  ASSERT_TRUE(ResolveShortcut(shortcut, target, 259));
  EXPECT_EQ(CString(target), examples);
  // One that still resolves is not written again.
  const std::filesystem::path file = text::ToUtf8(std::wstring(shortcut.GetString()));
  // Set back a whole hour, so that a rewrite within the same clock tick would still show as a
  // changed time.
  const auto old = std::filesystem::last_write_time(file) - std::chrono::hours(1);
  std::filesystem::last_write_time(file, old);
  ASSERT_TRUE(CreateExamplesShortcut());
  EXPECT_EQ(std::filesystem::last_write_time(file), old);
  // A shortcut to a folder that is gone is made again.
  ASSERT_TRUE(CreateShortcut(L"/nowhere/at/all", shortcut, L"Sample Vuvazovas"));
  ASSERT_TRUE(CreateExamplesShortcut());
  ASSERT_TRUE(ResolveShortcut(shortcut, target, 259));
  EXPECT_EQ(CString(target), examples);
  if (made) std::filesystem::remove(beside);
}

TEST(SystemMenuFont, IsTheStandardSchemesMenuFont) {
  LOGFONTW font{};
  // Only the face name is compared, so a change of size or weight would not fail here.
  ASSERT_TRUE(GetSystemMenuFont(font));
  EXPECT_EQ(GetFaceName(font), L"Tahoma");
}

// Records what an update pass asked of one command.
class RecordedCmdUI : public CCmdUI {
 public:
  void Enable(BOOL on) override { m_enabled = on; }
  void SetCheck(int check) override { m_checked = check; }
  // Starts as FALSE, so a command that the update pass never enables reads as disabled.
  BOOL m_enabled = FALSE;
  int m_checked = -1;
};

TEST_F(DocumentServices, WithoutASelectedChartOnlyTheEventEntryViewCanBeSwitchedTo) {
  const struct {
    UINT id;
    // The expected state of each command with a chart selected and with none. Only 12786 stays
    // enabled in both.
    bool withChart, withoutChart;
  } cases[] = {{12786, true, true}, {13282, true, false}, {12945, true, false}};
  for (const auto& c : cases) {
    RecordedCmdUI ui;
    ui.m_nID = c.id;
    m_doc->UpdateViewSwitchCommand(&ui, 12786);
    EXPECT_EQ(ui.m_enabled != 0, c.withChart) << c.id;
  }
  // An index of -1 leaves no chart selected. The loop above relies on the fixture's document
  // starting with one.
  m_doc->SetCurrentChartIndex(-1);
  for (const auto& c : cases) {
    RecordedCmdUI ui;
    ui.m_nID = c.id;
    m_doc->UpdateViewSwitchCommand(&ui, 12786);
    EXPECT_EQ(ui.m_enabled != 0, c.withoutChart) << c.id;
  }
}

}  // namespace

namespace {

class EditingInTheDialog : public doc_test::DocumentTest {
 protected:
  void TearDown() override {
    // A handler set by a test captures that test's local variables, which are gone by now, so it
    // is cleared before the base class tears the document down. This also covers a test that ended
    // early.
    SetStandInAnswer(nullptr);
    DocumentTest::TearDown();
  }
};

// The edit dialog itself runs: its fields show the event, and what is typed there reaches the event on
// Change only.
TEST_F(EditingInTheDialog, ChangeReplacesTheEventWithTheFieldsTextsAndCancelChangesNothing) {
  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  AddEvent(L"Filed", L"1/2/2020", L"1/3/2020");
  m_doc->m_events.SetCategory(m_doc->m_events[0], L"Court");
  // Cancel goes first: it must leave the event untouched, because the second round expects to read
  // the same name and category in the fields again.
  for (int button : {IDCANCEL, IDOK}) {
    SCOPED_TRACE(button);
    CString caption, name, category;
    // Cleared in each round, so the flag checked at the end tells of this round alone.
    m_doc->SetModifiedFlag(FALSE);
    // Queued before the dialog opens, because EditEventInDialog does not return until it closes;
    // the dialog's own message loop then runs this. The captured locals outlive it for the same
    // reason.
    wxTheApp->CallAfter([&] {
      CWnd* focus = CWnd::GetFocus();
      ASSERT_NE(focus, nullptr);
      CWnd* dialog = focus->GetParent();
      caption = dialog->GetWindowTextString();
      name = dialog->GetDlgItem(IDC_EVENT_NAME)->GetWindowTextString();
      category = dialog->GetDlgItem(IDC_EVENT_CATEGORY)->GetWindowTextString();
      dialog->SetDlgItemText(IDC_EVENT_START, L"5 Mar 2021");
      dialog->SetDlgItemText(IDC_EVENT_END, L"9 Mar 2021");
      dialog->SetDlgItemText(IDC_EVENT_NAME, L"Heard");
      dialog->SetDlgItemText(IDC_EVENT_NOTES, L"in chambers");
      dialog->SetDlgItemText(IDC_EVENT_CATEGORY, L"Hearing");
      // Must come last, since the click closes the dialog whose fields are filled in above.
      dialog->SendDlgItemMessage(button, BM_CLICK);
    });
    m_doc->EditEventInDialog(m_doc->m_events[0]);
    EXPECT_EQ(caption, CString(L"Edit Event"));
    EXPECT_EQ(name, CString(L"Filed"));
    EXPECT_EQ(category, CString(L"Court"));
    const cEVENT& event = m_doc->m_events[0];
    const bool changed = button == IDOK;
    EXPECT_EQ(event.Extractor(KcxTypes::EP_NAME), changed ? L"Heard" : L"Filed");
    EXPECT_EQ(event.Extractor(KcxTypes::EP_NOTES), changed ? L"in chambers" : L"");
    EXPECT_EQ(event.GetCategoryDesc(), CString(changed ? L"Hearing" : L"Court"));
    CFuzzyDateTime start;
    // The expected text goes through the date parser, so dates are compared and not their
    // spelling.
    start.Parse(changed ? L"5 Mar 2021" : L"1/2/2020", nullptr, nullptr, nullptr);
    EXPECT_TRUE(event.GetStartDate() == start);
    EXPECT_EQ(m_doc->IsModified() != FALSE, changed);
  }
}

TEST_F(EditingInTheDialog, TheLinkedFilesDialogReportsAChangeOnlyWhenClosedWithOne) {
  AddEvent(L"Filed", L"1/2/2020", L"1/3/2020");
  m_doc->SetDocumentFilePath(L"/x/case.kcxp");
  const struct {
    INT_PTR result;
    bool changed, reported;
  } cases[] = {{IDOK, true, true}, {IDCANCEL, true, true}, {IDOK, false, false}, {-1, true, false}};
  for (const auto& c : cases) {
    SetStandInAnswer([&](UINT, CStandInDialog& dialog) -> INT_PTR {
      auto& linked = dynamic_cast<CEventMERLdlg&>(dialog);
      // The dialog must hold the address of the document's own event, not of a copy, or its
      // changes would not reach the document.
      EXPECT_EQ(linked.m_pEvent, &m_doc->m_events[0]);
      EXPECT_EQ(linked.m_strDocumentPath, CString(L"/x/case.kcxp"));
      linked.m_bChanged = c.changed;
      return c.result;
    });
    EXPECT_EQ(m_doc->ShowLinkedFilesDialog(m_doc->m_events[0]), c.reported) << c.result << c.changed;
  }
}

}  // namespace
