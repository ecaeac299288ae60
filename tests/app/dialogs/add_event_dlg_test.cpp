// The Insert Event dialog: the date pair checked as the focus leaves a date (and only then), OK checking
// the dates the fields finally show, the category preselected, the collapsed and expanded layout, the
// edit mode's texts; and the category name prompt.
#include <gtest/gtest.h>

#include <string>

#include "app/dialogs/add_event_dlg.h"
#include "app/resources/program_resources.h"
#include "app/resources/resource_ids.h"
#include "core/styles/category_list.h"
#include "platform/mfc/control_messages.h"
#include "platform/mfc/message_ids.h"
#include "platform/ui/message_box.h"
#include "tests/platform/mfc/dialog_fixtures.h"
#include "tests/platform/mfc/toolkit.h"

namespace {

// Drives the event dialog as a user would, by setting fields, moving the focus and pressing
// buttons inside a modal run, while scripted message boxes record each complaint and supply its
// answer. The date pair is checked at two moments: when the focus leaves the dates for another
// field, and when OK is pressed. A pair that passes becomes the one Cancel in the message box
// restores. The remaining tests cover the category list, the collapsed and expanded layout, and
// the separate category name prompt.
constexpr const wchar_t* kEndBeforeStart = L"End Date cannot be before Start Date.";
constexpr const wchar_t* kInvalidDate = L"You must enter a valid date that specifies at least a four digit year.\n"
                                        L"Click on Help to see examples of valid date formats.";

// Opens with a valid pair, 1 and 2 January 2000. The dialog is a member, so a test that runs it
// several times carries its strings from one run to the next.
class AddEventDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    yarnlog::RegisterProgramResources();
    m_dialog.m_strStart = L"1 Jan 2000";
    m_dialog.m_strEnd = L"2 Jan 2000";
  }
  void TearDown() override { mfctest::Pump(10); }

  // Works only while the dialog is open, since the controls exist just for that time; callers use
  // it inside the modal callback.
  CString Text(int id) { return m_dialog.GetDlgItem(id)->GetWindowTextString(); }
  // Moves the focus as a click or Tab would and lets the field's notice of the loss arrive.
  void FocusTo(int id) {
    m_dialog.GetDlgItem(id)->SetFocus();
    mfctest::Pump(30);
  }

  // Declared before the dialog, which is given its address, so the list is built first and
  // destroyed last.
  CCategoryList m_categories;
  cAddEventDlg m_dialog{&m_categories};
};

// A check needs three things: the focus leaves a date, it goes to a field that is neither the
// other date nor Cancel, and the program is still active. Each silent row with a bad date breaks
// one of these, and the last row shows that a good pair raises nothing.
TEST_F(AddEventDialog, LeavingADateChecksThePairOnlyWhereTheFocusGoesOnToOtherFields) {
  struct Case {
    const char* what;
    const wchar_t* start;
    const wchar_t* end;
    int from, to;
    bool inactive;
    const wchar_t* message;  // null: no box
  };
  const Case cases[] = {
      {"Tab from start to end", L"no date", L"2 Jan 2000", IDC_EVENT_START, IDC_EVENT_END, false, nullptr},
      {"end left for the name", L"5 Jan 2001", L"3 Jan 2001", IDC_EVENT_END, IDC_EVENT_NAME, false, kEndBeforeStart},
      {"start left for the name", L"no date", L"2 Jan 2000", IDC_EVENT_START, IDC_EVENT_NAME, false, kInvalidDate},
      {"end left for the notes", L"1 Jan 2000", L"not a day", IDC_EVENT_END, IDC_EVENT_NOTES, false, kInvalidDate},
      {"Cancel pressed", L"no date", L"2 Jan 2000", IDC_EVENT_START, IDCANCEL, false, nullptr},
      {"another program activated", L"no date", L"2 Jan 2000", IDC_EVENT_START, IDC_EVENT_NAME, true, nullptr},
      {"a valid pair", L"3 Jan 2001", L"5 Jan 2001", IDC_EVENT_END, IDC_EVENT_NAME, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ui::ScriptedMessageBoxes boxes;
    const INT_PTR result = mfctest::RunModal(m_dialog, [&] {
      // The focus must first be in the field under test, or the later move would not count as
      // leaving it.
      FocusTo(c.from);
      m_dialog.SetDlgItemText(IDC_EVENT_START, c.start);
      m_dialog.SetDlgItemText(IDC_EVENT_END, c.end);
      // Tells the dialog that another program has become active before the focus moves, so the
      // loss that follows must go unchecked.
      if (c.inactive) m_dialog.SendMessage(WM_ACTIVATEAPP, FALSE);
      FocusTo(c.to);
      mfctest::Click(m_dialog, IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    // Exactly one box is expected on a failure, so a second complaint about the same pair would
    // fail here.
    ASSERT_EQ(boxes.Shown().size(), c.message ? 1u : 0u);
    if (c.message) {
      EXPECT_EQ(boxes.Shown()[0].text, c.message);
      EXPECT_EQ(boxes.Shown()[0].helpTopic, 80u);
    }
  }
}

TEST_F(AddEventDialog, CancelInTheBoxRestoresTheLastValidPairAndOkKeepsTheTyping) {
  for (int answer : {IDCANCEL, IDOK}) {
    SCOPED_TRACE(answer);
    ui::ScriptedMessageBoxes boxes;
    // The answer is queued before the dialog runs, ready for the box that the bad end date raises.
    boxes.Answer(answer);
    CString start, end;
    bool focusWhereExpected = false;
    mfctest::RunModal(m_dialog, [&] {
      m_dialog.SetDlgItemText(IDC_EVENT_START, L"3 Jan 2001");
      FocusTo(IDC_EVENT_END);
      m_dialog.SetDlgItemText(IDC_EVENT_END, L"9 Jan 2001");
      FocusTo(IDC_EVENT_NAME);  // passes: the last valid pair
      FocusTo(IDC_EVENT_END);
      // 1 January lies before the start of 3 January, so the next move raises the box. Cancel
      // brings back 9 January and puts the focus in the start field; OK keeps 1 January and
      // returns to the end field.
      m_dialog.SetDlgItemText(IDC_EVENT_END, L"1 Jan 2001");
      FocusTo(IDC_EVENT_NAME);
      start = Text(IDC_EVENT_START);
      end = Text(IDC_EVENT_END);
      // Compared inside the callback because the focus and the controls are gone once the dialog
      // has closed.
      focusWhereExpected = CWnd::GetFocus() == m_dialog.GetDlgItem(answer == IDCANCEL ? IDC_EVENT_START : IDC_EVENT_END);
      mfctest::Click(m_dialog, IDCANCEL);
    });
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, kEndBeforeStart);
    EXPECT_EQ(start, CString(L"3 Jan 2001"));
    EXPECT_EQ(end, CString(answer == IDCANCEL ? L"9 Jan 2001" : L"1 Jan 2001"));
    EXPECT_TRUE(focusWhereExpected);
  }
}

// No pair passes a check in this run, so the only one to fall back on is the pair the fixture gave
// the dialog.
TEST_F(AddEventDialog, CancelInTheFirstBoxRestoresTheDatesTheDialogOpenedWith) {
  ui::ScriptedMessageBoxes boxes;
  boxes.Answer(IDCANCEL);
  CString start, end;
  mfctest::RunModal(m_dialog, [&] {
    m_dialog.SetDlgItemText(IDC_EVENT_START, L"5 Jan 2001");
    // Moving from start to end is not checked, so 5 January can stand until the end field is left
    // with 3 January in it.
    FocusTo(IDC_EVENT_END);
    m_dialog.SetDlgItemText(IDC_EVENT_END, L"3 Jan 2001");
    FocusTo(IDC_EVENT_NAME);
    start = Text(IDC_EVENT_START);
    end = Text(IDC_EVENT_END);
    mfctest::Click(m_dialog, IDCANCEL);
  });
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(start, CString(L"1 Jan 2000"));
  EXPECT_EQ(end, CString(L"2 Jan 2000"));
}

// OK pressed while the focus is still in the start field, as Enter does right after typing.
TEST_F(AddEventDialog, OkChecksTheDatesTheFieldsShowAndStaysOpenOnAFailure) {
  // Against an end of 5 January, the 3rd passes, the text is no date at all, and the 7th comes
  // after the end.
  const struct {
    const wchar_t* start;
    bool closes;
  } cases[] = {{L"3 Jan 2000", true}, {L"not a day", false}, {L"7 Jan 2000", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::wstring(c.start));
    ui::ScriptedMessageBoxes boxes;
    m_dialog.m_strEnd = L"5 Jan 2000";
    const INT_PTR result = mfctest::RunModal(m_dialog, [&] {
      m_dialog.SetDlgItemText(IDC_EVENT_START, c.start);
      mfctest::Click(m_dialog, IDOK);
      // After a failure the dialog is still open, and Cancel ends the run.
      if (!c.closes) mfctest::Click(m_dialog, IDCANCEL);
    });
    EXPECT_EQ(result, c.closes ? IDOK : IDCANCEL);
    EXPECT_EQ(boxes.Shown().size(), c.closes ? 0u : 1u);
    if (c.closes) EXPECT_EQ(m_dialog.m_strStart, CString(c.start));
    // The accepted row stored "3 Jan 2000" in the dialog, so the start is put back for the next
    // run to open with the same valid pair.
    m_dialog.m_strStart = L"1 Jan 2000";
  }
}

TEST_F(AddEventDialog, TheLaterOfTwoEqualCategoriesIsPreselectedAndATypedOneComesBackAsTyped) {
  for (const wchar_t* name : {L"Court", L"Filing", L"Hearing"}) {
    CCategoryList::CAttributeID id;
    const CCategory category(name);
    m_categories.Set(id, &category);
    m_categories.IncReference(id);
  }
  // The list now reads Court, Filing, Court. Entries 0 and 2 both match the preset category, and
  // the selection is expected on 2.
  m_categories[2].m_szDescription = L"Court";  // two entries of one description
  m_dialog.m_strCategory = L"Court";
  // -2 is neither an index nor the -1 of an empty selection, so it would show that the callback
  // never ran.
  int selected = -2;
  const INT_PTR result = mfctest::RunModal(m_dialog, [&] {
    selected = static_cast<int>(m_dialog.m_Category.GetCurSel());
    // "Appeal" is in no entry, so the text must come back as typed and not as a list choice.
    m_dialog.m_Category.SetWindowText(L"Appeal");
    mfctest::Click(m_dialog, IDOK);
  });
  ASSERT_EQ(result, IDOK);
  ASSERT_GE(selected, 0);
  EXPECT_EQ(selected, 2);
  EXPECT_EQ(m_dialog.m_strCategory, CString(L"Appeal"));
}

TEST_F(AddEventDialog, StartsCollapsedBetweenButtonsAndNotesAndExpandsOnceToItsFullHeight) {
  // Turning add mode off gives the "Edit Event" caption and the "Change" button checked below.
  m_dialog.m_bAddMode = false;
  mfctest::RunModal(m_dialog, [&] {
    CRect window, notes, advanced;
    m_dialog.GetWindowRect(&window);
    m_dialog.m_Notes.GetWindowRect(&notes);
    m_dialog.m_Advanced.GetWindowRect(&advanced);
    // The collapsed window ends halfway between the button and the notes: with the button's bottom
    // at 200 and the notes' top at 220, it would end at 210.
    EXPECT_EQ(window.bottom, (advanced.bottom + notes.top) / 2);
    EXPECT_EQ(Text(IDC_EVENT_ADVANCED), CString(L"Advanced >>"));
    EXPECT_EQ(m_dialog.GetWindowTextString(), CString(L"Edit Event"));
    EXPECT_EQ(Text(IDOK), CString(L"Change"));
    EXPECT_EQ(CWnd::GetFocus(), &m_dialog.m_StartDate);
    mfctest::Screenshot("add_event_collapsed.png");
    mfctest::Click(m_dialog, IDC_EVENT_ADVANCED);
    mfctest::Pump(30);
    m_dialog.GetWindowRect(&window);
    EXPECT_EQ(window.Height(), m_dialog.m_rcFullWindow.Height());
    // The button is disabled after its one use, as there is no way back to the collapsed layout,
    // and the focus moves on to the notes.
    EXPECT_FALSE(m_dialog.m_Advanced.IsWindowEnabled());
    EXPECT_EQ(CWnd::GetFocus(), &m_dialog.m_Notes);
    mfctest::Screenshot("add_event_expanded.png");
    mfctest::Click(m_dialog, IDCANCEL);
  });
}

TEST(CategoryNamePrompt, ShowsTheCallersCaptionAndNameAndHandsTheTypedNameBack) {
  // This test has no fixture, so it checks for a display and registers the resources itself.
  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  yarnlog::RegisterProgramResources();
  CCategoryNewRename prompt;
  prompt.m_strCaption = L"Rename Category";
  prompt.m_strName = L"Court";
  // Both texts are copied while the prompt is open; after the run only the member filled by OK is
  // read.
  CString caption, shown;
  const INT_PTR result = mfctest::RunModal(prompt, [&] {
    caption = prompt.GetWindowTextString();
    shown = prompt.GetDlgItem(IDC_CATEGORY_NAME)->GetWindowTextString();
    prompt.SetDlgItemText(IDC_CATEGORY_NAME, L"Hearing");
    mfctest::Click(prompt, IDOK);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(caption, CString(L"Rename Category"));
  EXPECT_EQ(shown, CString(L"Court"));
  EXPECT_EQ(prompt.m_strName, CString(L"Hearing"));
}

}  // namespace
