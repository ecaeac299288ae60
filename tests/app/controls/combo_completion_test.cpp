// The completing combo box, typed into with real keys: the first item that begins with the text fills
// the edit with the rest selected, Backspace stops that until the next other key, and a text no item
// begins with stays as typed; and the combo box's own list calls.
#include "app/controls/combo_completion.h"

#include <gtest/gtest.h>
#include <wx/uiaction.h>
#include <wx/window.h>

#include "platform/mfc/dialog.h"
#include "platform/mfc/dialog_template.h"
#include "platform/text/encoding.h"
#include "tests/platform/mfc/toolkit.h"

namespace {

// Each test gets a fresh dialog, built from a template registered in code, whose single combo box
// is subclassed by the class under test. SetUp fills the list, then puts the pointer and the focus
// on the combo box, because simulated keys go to whichever window has the focus. Type sends one
// key and pumps, so the control has handled it before Shown reads the text and the selection back
// as one comparable value.
inline constexpr UINT IDD_COMPLETION = 4340;
inline constexpr int IDC_COMPLETION_COMBO = 1830;

void RegisterCompletionTemplate() {
  DialogTemplate t;
  t.caption = L"Repeat";
  t.style = WS_POPUP | WS_CAPTION | WS_VISIBLE;
  t.cx = 160;
  t.cy = 60;
  t.items = {{kComboBoxClass, IDC_COMPLETION_COMBO, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWN, 7, 7, 100, 60}};
  RegisterDialogResource(IDD_COMPLETION, t);
}

class ComboCompletion : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    RegisterCompletionTemplate();
    ASSERT_TRUE(m_dlg.Create(IDD_COMPLETION));
    ASSERT_TRUE(m_combo.SubclassDlgItem(IDC_COMPLETION_COMBO, &m_dlg));
    // Without a sort style the items keep this order, so their indexes are 0, 1 and 2. Daily comes
    // before Days, so it wins for "D" and "Da".
    for (const wchar_t* item : {L"Daily", L"Days", L"Weekly"}) m_combo.AddString(item);
    m_dlg.GetWx()->Raise();
    mfctest::Pump(100);
    CRect box;
    m_combo.GetWindowRect(&box);
    m_keys.MouseMove(box.left + 20, box.CenterPoint().y);
    mfctest::Pump(50);
    m_combo.SetFocus();
    mfctest::Pump(50);
  }
  void TearDown() override {
    if (m_dlg.m_hWnd) m_dlg.DestroyWindow();
    mfctest::Pump(20);
  }
  void Type(int key) {
    m_keys.Char(key);
    mfctest::Pump(80);
  }
  // The edit's text and selection.
  std::pair<CString, std::pair<int, int>> Shown() const {
    // The low word is the start and the high word the end; when both are equal nothing is selected
    // and they give the caret.
    const DWORD selection = m_combo.GetEditSel();
    return {m_combo.GetWindowTextString(), {LOWORD(selection), HIWORD(selection)}};
  }

  CDialog m_dlg{IDD_COMPLETION};
  CComboCompletion m_combo;
  wxUIActionSimulator m_keys;
};

using ShownEdit = std::pair<CString, std::pair<int, int>>;

TEST_F(ComboCompletion, TypingCompletesAndBackspaceWaitsForTheNextKey) {
  // Each step works on the edit the one before left. Typing 'a' over the selected "aily" gives
  // "Da", which completes to Daily again with 2 to 5 selected. After Backspace, 'y' makes "Day",
  // which Daily does not begin with, so Days is filled in.
  struct Step {
    int key;
    ShownEdit shown;
  } steps[] = {
      {'D', {L"Daily", {1, 5}}},
      {'a', {L"Daily", {2, 5}}},
      {WXK_BACK, {L"Da", {2, 2}}},  // the selected rest is deleted and nothing completes
      {'y', {L"Days", {3, 4}}},
      {WXK_DELETE, {L"Day", {3, 3}}},  // Delete as well
  };
  for (const Step& s : steps) {
    Type(s.key);
    EXPECT_EQ(Shown(), s.shown) << s.key;
  }
}

TEST_F(ComboCompletion, ATextNoItemBeginsWithStaysAsTypedWithTheCaretAfterIt) {
  Type('D');
  // The x replaces the selected "aily", which is why the text is "Dx".
  Type('x');
  EXPECT_EQ(Shown(), (ShownEdit{L"Dx", {2, 2}}));
  EXPECT_EQ(m_combo.GetCount(), 3);
  CString text;
  m_combo.GetLBText(2, text);
  EXPECT_EQ(text, CString(L"Weekly"));
}

TEST_F(ComboCompletion, TheListIsSearchedFromAfterTheStartAndKeepsItsData) {
  // A search begins at the item after start, ignores case and wraps past the end: "Da" from 0
  // meets Days first, "daily" from 2 comes round to 0, and "DAYS" from 1 finds item 1 itself last.
  const struct {
    int start;
    const wchar_t* text;
    int prefix, exact;
  } searches[] = {
      {-1, L"da", 0, CB_ERR}, {0, L"Da", 1, CB_ERR}, {1, L"DAYS", 1, 1},
      {-1, L"week", 2, CB_ERR}, {2, L"daily", 0, 0}, {-1, L"x", CB_ERR, CB_ERR},
  };
  for (const auto& s : searches) {
    EXPECT_EQ(m_combo.FindString(s.start, s.text), s.prefix) << s.start << text::ToUtf8(s.text);
    EXPECT_EQ(m_combo.FindStringExact(s.start, s.text), s.exact) << s.start << text::ToUtf8(s.text);
  }
  // Annual pushes Weekly from 2 to 3, where it gets the 42. Deleting Annual returns the 3 items
  // left and brings Weekly back to 2.
  EXPECT_EQ(m_combo.InsertString(0, L"Annual"), 0);
  EXPECT_EQ(m_combo.SetItemData(3, 42), 0);
  EXPECT_EQ(m_combo.DeleteString(0), 3);
  EXPECT_EQ(m_combo.GetItemData(2), 42u) << "the data moves with its item";

  EXPECT_EQ(m_combo.SelectString(-1, L"We"), 2);
  EXPECT_EQ(m_combo.GetCurSel(), 2);
  EXPECT_EQ(m_combo.GetWindowTextString(), CString(L"Weekly"));
  EXPECT_TRUE(m_combo.SetEditSel(1, 3));
  EXPECT_EQ(Shown(), (ShownEdit{L"Weekly", {1, 3}})) << "selecting from code completes nothing";
  EXPECT_EQ(m_combo.SetDroppedWidth(220), 220);
  EXPECT_EQ(m_combo.GetDroppedWidth(), 220);
  EXPECT_FALSE(m_combo.GetDroppedState());
  m_combo.ResetContent();
  EXPECT_EQ(m_combo.GetCount(), 0);
  EXPECT_EQ(m_combo.GetCurSel(), CB_ERR);
}

}  // namespace
