// The Edit Category Names dialog driven through its page's buttons, with the name prompt, the question
// before a deletion and the file dialog answered by script.
#include "app/dialogs/edit_categories.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <wx/toplevel.h>

#include "app/dialogs/add_event_dlg.h"
#include "app/resources/program_resources.h"
#include "app/resources/resource_ids.h"
#include "platform/mfc/wnd_private.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/message_box.h"
#include "tests/platform/mfc/dialog_fixtures.h"
#include "tests/platform/mfc/toolkit.h"
#include "tests/support/reference.h"
#include "tests/support/scratch_folder.h"

namespace {

using Names = std::vector<std::wstring>;

// Answers the next category name prompt with the name, and keeps the caption and name it showed.
void AnswerPrompt(const std::wstring& name, std::wstring* caption = nullptr, std::wstring* shown = nullptr) {
  // Call this before the press that opens the prompt, since that press returns only once the
  // prompt is closed. The name is copied into the script, but caption and shown are copied as
  // pointers, so what they point to must outlive the prompt.
  mfctest::WhenModal([=] {
    for (wxWindow* window : wxTopLevelWindows)
      if (auto* prompt = dynamic_cast<CCategoryNewRename*>(CWnd::FromHandlePermanent(HandleOf(window)))) {
        // Caption and name are read before the new name is typed over them.
        if (caption) *caption = prompt->GetWindowTextString().GetString();
        if (shown) *shown = prompt->GetDlgItem(IDC_CATEGORY_NAME)->GetWindowTextString().GetString();
        prompt->SetDlgItemText(IDC_CATEGORY_NAME, name.c_str());
        mfctest::Click(*prompt, IDOK);
      }
  });
}

// Each test starts with the entries Court, Filing and Hearing at indexes 0, 1 and 2. Run opens the
// dialog and carries out a script on its page; message boxes take their answers from m_boxes,
// queued before the press that raises them. Edits go straight into m_Entries, so the tests can
// read them after the dialog has closed, even by Cancel.
class EditCategories : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    yarnlog::RegisterProgramResources();
    for (const wchar_t* name : {L"Court", L"Filing", L"Hearing"}) {
      CategoryEditEntry entry;
      entry.name = name;
      m_dialog.m_Entries.Insert(entry);
    }
  }
  void TearDown() override { mfctest::Pump(10); }

  INT_PTR Run(const std::function<void()>& script, INT_PTR end = IDCANCEL) {
    return mfctest::RunModal(m_dialog, [&] {
      // A fatal assertion inside the script returns only from the script, so EndDialog is still
      // reached and the modal run ends.
      script();
      m_dialog.EndDialog(static_cast<int>(end));
    });
  }
  CPropPageEditCategories& Page() { return *m_dialog.Page(); }
  // Reads the names from the list box itself, so it shows what the user sees and not what
  // m_Entries holds; deleted entries are missing here.
  Names Listed() {
    Names names;
    for (int i = 0; i < Page().m_List.GetCount(); ++i) {
      CString text;
      Page().m_List.GetText(i, text);
      names.emplace_back(text.GetString());
    }
    return names;
  }
  void Select(int item) {
    Page().m_List.SetCurSel(item);
    // Setting the selection from code sends no notification, so the one a user's click would cause
    // is sent by hand: the control's id and the code in wParam, its window in lParam.
    Page().SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CATEGORY_LIST, LBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(Page().m_List.m_hWnd));
  }
  void Press(UINT id) { mfctest::Click(Page(), static_cast<int>(id)); }
  // True only when both are enabled; false does not tell which one is off.
  bool ButtonsEnabled() { return Page().m_Rename.IsWindowEnabled() && Page().m_Delete.IsWindowEnabled(); }

  CEditCategories m_dialog;
  ui::ScriptedMessageBoxes m_boxes;
};

TEST_F(EditCategories, FiveCategoriesWithOneSelectedLookAsTheyShould) {
  m_dialog.m_strCaption = L"Edit Category Names";
  for (const wchar_t* name : {L"Appeal", L"Settlement"}) {
    CategoryEditEntry entry;
    entry.name = name;
    m_dialog.m_Entries.Insert(entry);
  }
  Run([&] {
    ASSERT_EQ(Listed().size(), 5u);
    Select(1);
    // Gives the window time to paint before its picture is taken.
    mfctest::Pump(200);
    CRect client;
    m_dialog.GetClientRect(&client);
    // The limit of 0.03 lets small drawing differences pass, so the picture need not match the
    // reference to the pixel.
    EXPECT_LT(testing_support::DifferenceFromReference(*mfctest::ClientPicture(m_dialog, client),
                                                       "edit_categories_five.png", "dialogs"),
              0.03);
  });
}

TEST_F(EditCategories, ListsTheLiveEntriesInItsTabAndAddsANameOnlyOnce) {
  m_dialog.m_strCaption = L"Edit Category Names";
  // The deleted entry takes index 3 and the nameless one index 4, so the next name really added
  // lands at index 5.
  CategoryEditEntry gone;
  gone.name = L"Gone";
  gone.deleted = true;
  m_dialog.m_Entries.Insert(gone);
  m_dialog.m_Entries.Insert(CategoryEditEntry{});  // no name: not listed
  std::wstring caption, shown;
  Run([&] {
    EXPECT_EQ(m_dialog.GetWindowTextString(), CString(L"Edit Category Names"));
    EXPECT_EQ(Listed(), (Names{L"Court", L"Filing", L"Hearing"}));
    EXPECT_EQ(Page().m_List.GetCurSel(), 2) << "the last one shown is selected";
    CRect dialog, page, ok;
    m_dialog.GetWindowRect(&dialog);
    Page().GetWindowRect(&page);
    m_dialog.GetDlgItem(IDOK)->GetWindowRect(&ok);
    EXPECT_TRUE(Page().IsWindowVisible());
    // PtInRect leaves out the right and bottom edges, so the page's lower right corner must lie
    // strictly inside the dialog.
    EXPECT_TRUE(dialog.PtInRect(page.TopLeft()) && dialog.PtInRect(page.BottomRight()));
    EXPECT_GE(ok.top, page.bottom) << "OK below the page";
    mfctest::Screenshot("edit_categories.png");

    AnswerPrompt(L"court", &caption, &shown);
    Press(IDC_CATEGORY_NEW);
    EXPECT_EQ(Page().m_List.GetCurSel(), 0) << "the listed entry of that name, whatever its case";
    AnswerPrompt(L"Appeal");
    Press(IDC_CATEGORY_NEW);
    EXPECT_EQ(Listed(), (Names{L"Court", L"Filing", L"Hearing", L"Appeal"}));
    // An empty name confirmed with OK must add nothing; the count of entries after the run shows
    // it.
    AnswerPrompt(L"");
    Press(IDC_CATEGORY_NEW);
  });
  // Only the first prompt was given these pointers, so they describe the prompt for "court".
  EXPECT_EQ(caption, L"New Category");
  EXPECT_EQ(shown, L"");
  // Three from SetUp, the deleted one, the nameless one and Appeal make 6; "court" and the empty
  // name added none.
  ASSERT_EQ(m_dialog.m_Entries.Length(), 6);
  EXPECT_EQ(m_dialog.m_Entries[5].name, L"Appeal");
  EXPECT_FALSE(m_dialog.m_Entries[5].category.IsValid());
}

TEST_F(EditCategories, ADeletedNameAddedAgainInAnotherCaseIsTheSameEntryNoLongerDeleted) {
  Run([&] {
    Select(1);
    // The answer has to be waiting before the press, because the question comes up while the press
    // is still being handled.
    m_boxes.Answer(IDOK);
    Press(IDC_CATEGORY_DELETE);
    // Deleting only marks the entry. It keeps its index, while its item leaves the list.
    EXPECT_TRUE(m_dialog.m_Entries[1].deleted);
    EXPECT_EQ(Listed(), (Names{L"Court", L"Hearing"}));
    AnswerPrompt(L"FILING");
    Press(IDC_CATEGORY_NEW);
  });
  ASSERT_EQ(m_boxes.Shown().size(), 1u);
  EXPECT_EQ(m_boxes.Shown()[0].text, L"Delete \"Filing\"?");
  EXPECT_EQ(m_boxes.Shown()[0].caption, L"Delete Category");
  // "FILING" matched the marked entry regardless of case: the mark is cleared, no fourth entry
  // appears and the first spelling stays.
  ASSERT_EQ(m_dialog.m_Entries.Length(), 3);
  EXPECT_FALSE(m_dialog.m_Entries[1].deleted);
  EXPECT_EQ(m_dialog.m_Entries[1].name, L"Filing");
}

TEST_F(EditCategories, DeletingSelectsTheItemInItsPlaceOrTheNewLastAndAtLastNone) {
  // The steps build on one another. Deleting item 0 of three selects the item that moves up to 0;
  // deleting item 1 of two, the last, selects the new last at 0; deleting the only item leaves -1.
  const struct {
    int selected;
    Names left;
    int selectedAfter;
  } steps[] = {{0, {L"Filing", L"Hearing"}, 0}, {1, {L"Filing"}, 0}, {0, {}, -1}};
  Run([&] {
    for (const auto& s : steps) {
      SCOPED_TRACE(s.selected);
      Select(s.selected);
      m_boxes.Answer(IDOK);
      Press(IDC_CATEGORY_DELETE);
      EXPECT_EQ(Listed(), s.left);
      EXPECT_EQ(Page().m_List.GetCurSel(), s.selectedAfter);
      EXPECT_EQ(ButtonsEnabled(), s.selectedAfter >= 0);
    }
  });
  // The list is empty now, yet all three entries are still there, each marked as deleted.
  for (int32_t i = 0; i < 3; ++i) EXPECT_TRUE(m_dialog.m_Entries[i].deleted);
}

TEST_F(EditCategories, RenamingToAListedNameBindsThatItemToTheRenamedEntry) {
  std::wstring caption, shown;
  Run([&] {
    Select(0);
    AnswerPrompt(L"Hearing", &caption, &shown);
    Press(IDC_CATEGORY_RENAME);
    // The item for Court goes away and the Hearing item already listed stays, so the name is shown
    // once.
    EXPECT_EQ(Listed(), (Names{L"Filing", L"Hearing"}));
    EXPECT_EQ(Page().m_List.GetCurSel(), 1);
    // Item data counts entries from one, so 1 means the entry at index 0, the one just renamed.
    EXPECT_EQ(Page().m_List.GetItemData(1), 1u) << "the first entry's item";
    m_boxes.Answer(IDOK);
    // The deletion shows which entry the item stands for: the mark lands on entry 0, and entry 2,
    // also named Hearing, stays unmarked.
    Press(IDC_CATEGORY_DELETE);
  });
  EXPECT_EQ(caption, L"Rename Category");
  EXPECT_EQ(shown, L"Court");
  ASSERT_EQ(m_dialog.m_Entries.Length(), 3);
  EXPECT_EQ(m_dialog.m_Entries[0].name, L"Hearing");
  EXPECT_TRUE(m_dialog.m_Entries[0].nameChanged);
  EXPECT_TRUE(m_dialog.m_Entries[0].deleted) << "the item stood for the renamed entry";
  EXPECT_FALSE(m_dialog.m_Entries[2].deleted);
}

TEST_F(EditCategories, SavedNamesOpenInAnotherListInReverseOrderAndBlankOrListedLinesAddNothing) {
  testing_support::ScratchFolder folder;
  const std::wstring path = folder.Wide("names.ctg");
  ui::ScriptedFileDialog files;
  files.Choose(path);
  // Marked before the dialog opens, so Filing must be missing from both the list and the saved
  // file.
  m_dialog.m_Entries[1].deleted = true;
  Run([&] { Press(IDC_CATEGORY_SAVE); });
  EXPECT_EQ(folder.Get("names.ctg"), "Hearing\r\nCourt\r\n");
  ASSERT_EQ(files.Requests().size(), 1u);
  EXPECT_TRUE(files.Requests()[0].save);
  EXPECT_EQ(files.Requests()[0].defaultExtension, L"ctg");
  EXPECT_NE(files.Requests()[0].filter.find(L"*.ctg"), std::wstring::npos);

  // Four lines, of which two add something: the blank one is passed over and "court" matches the
  // listed Court. The new names are appended in file order.
  folder.Put("names.ctg", "Hearing\r\n\r\nAppeal\r\ncourt\r\n");
  // Run and Listed work on m_dialog only, so the second dialog is driven and read out step by
  // step.
  CEditCategories other;
  CategoryEditEntry listed;
  listed.name = L"Court";
  other.m_Entries.Insert(listed);
  files.Choose(path);
  m_boxes.Answer(IDOK);
  Names shown;
  mfctest::RunModal(other, [&] {
    mfctest::Click(*other.Page(), IDC_CATEGORY_OPEN);
    // The names are collected while the dialog is open, since its list box is needed to read them.
    for (int i = 0; i < other.Page()->m_List.GetCount(); ++i) {
      CString text;
      other.Page()->m_List.GetText(i, text);
      shown.emplace_back(text.GetString());
    }
    other.EndDialog(IDCANCEL);
  });
  EXPECT_EQ(shown, (Names{L"Court", L"Hearing", L"Appeal"}));
  // Only opening asks a question; the save before it showed no box.
  ASSERT_EQ(m_boxes.Shown().size(), 1u);
  EXPECT_EQ(m_boxes.Shown()[0].caption, L"Categories to add");
  EXPECT_EQ(other.m_Entries.Length(), 3);
}

TEST_F(EditCategories, AFileThatCannotBeReadAddsNothingAndOneThatCannotBeWrittenIsNamed) {
  testing_support::ScratchFolder folder;
  ui::ScriptedFileDialog files;
  // The choices are used up in the order given, so the missing file goes to Open and the path in a
  // folder that does not exist goes to Save.
  files.Choose(folder.Wide("missing.ctg"));
  files.Choose(folder.Wide("no folder/names.ctg"));
  Run([&] {
    Press(IDC_CATEGORY_OPEN);
    Press(IDC_CATEGORY_SAVE);
  });
  ASSERT_EQ(m_boxes.Shown().size(), 2u);
  EXPECT_EQ(m_boxes.Shown()[0].text, L"There was an error while importing the category file");
  EXPECT_EQ(m_boxes.Shown()[1].text, L"The category file " + folder.Wide("no folder/names.ctg") + L" could not be written.");
  EXPECT_EQ(m_dialog.m_Entries.Length(), 3);
}

}  // namespace
