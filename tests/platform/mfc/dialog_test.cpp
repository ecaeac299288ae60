// Dialogs from control tables: dialog units, the size a template gives, data exchange both ways,
// refused entries, the default and cancel keys, modeless dialogs and the tab order.
#include <gtest/gtest.h>

#include <wx/frame.h>

#include "platform/mfc/control_messages.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/dialog_units.h"
#include "platform/text/encoding.h"
#include "platform/ui/message_box.h"
#include "tests/platform/mfc/dialog_fixtures.h"
#include "tests/platform/mfc/toolkit.h"

namespace {

using mfctest::COrderDlg;
using mfctest::IDC_BOTH;
using mfctest::IDC_COLLATE;
using mfctest::IDC_COPIES;
using mfctest::IDC_LANDSCAPE;
using mfctest::IDC_NAME;
using mfctest::IDC_PAPER;
using mfctest::IDC_PORTRAIT;

// Checks dialogs made from templates against fixed pixels, ids and event lists. Apart from the
// unit conversion, the tests share a fixture that skips without a display and registers the order
// form first. A modal test hands RunModal a lambda that runs inside the modal wait, works on the
// live controls and has to end the dialog, or DoModal would not return. What it sees there is
// mostly copied into locals and compared once the window is gone. The modeless and plain-window
// tests create and destroy their windows themselves.
TEST(DialogUnits, BaseUnitsFollowTheFontSizeAndConvertRoundingHalfAway) {
  EXPECT_EQ(BaseUnitsOfFont(8), (DialogBaseUnits{6, 13}));
  EXPECT_EQ(BaseUnitsOfFont(9), (DialogBaseUnits{7, 15}));
  EXPECT_EQ(BaseUnitsOfFont(10), (DialogBaseUnits{8, 16}));
  EXPECT_EQ(BaseUnitsOfFont(0), BaseUnitsOfFont(8)) << "a template without a size has the dialog font's";
  struct Case {
    RECT units;
    DialogBaseUnits base;
    RECT pixels;
  };
  // Horizontal values are units * cx / 4 and vertical ones units * cy / 8. In the last row 10 * 7
  // / 4 = 17.5 gives 18, 10 * 15 / 8 = 18.75 gives 19 and 20 * 15 / 8 = 37.5 gives 38.
  const Case cases[] = {
      {{0, 0, 4, 8}, {6, 13}, {0, 0, 6, 13}},             // one base unit each way
      {{196, 79, 246, 93}, {6, 13}, {294, 128, 369, 151}},  // 79 * 13 / 8 = 128.375, 93 * 13 / 8 = 151.125
      {{1, 1, 3, 3}, {6, 13}, {2, 2, 5, 5}},              // 1.5 and 1.625 round up, 4.5 and 4.875 too
      {{-2, -4, 0, 0}, {6, 13}, {-3, -7, 0, 0}},          // half away from zero below it as well
      {{10, 10, 20, 20}, {7, 15}, {18, 19, 35, 38}},
  };
  for (const Case& c : cases) {
    const CRect got = DialogUnitsToPixels(c.units, c.base);
    EXPECT_EQ(got, CRect(c.pixels)) << c.units.left << "," << c.units.top << " at " << c.base.cx << "x" << c.base.cy;
  }
}

class Dialog : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    mfctest::RegisterOrderTemplate();
  }
  // Lets events left over from the closed dialog run while m_dlg still exists, so they do not
  // spill into the next test.
  void TearDown() override { mfctest::Pump(10); }

  // The control's rectangle in the dialog's client pixels.
  static CRect PlaceOf(CWnd& dialog, int id) {
    CRect r;
    dialog.GetDlgItem(id)->GetWindowRect(&r);
    // Only the corner is converted; the size is carried over, since a change of origin leaves
    // width and height alone.
    CPoint topLeft(r.left, r.top);
    dialog.ScreenToClient(&topLeft);
    return CRect(topLeft.x, topLeft.y, topLeft.x + r.Width(), topLeft.y + r.Height());
  }

  // Made anew for each test, so members and recorded events start from their defaults.
  COrderDlg m_dlg;
};

TEST_F(Dialog, OpensAtTheSizeItsDialogUnitsGive) {
  CRect client, collate;
  std::vector<std::pair<int, CRect>> places;
  const INT_PTR result = mfctest::RunModal(m_dlg, [&] {
    m_dlg.GetClientRect(&client);
    for (int id : {IDC_NAME, IDOK}) places.emplace_back(id, PlaceOf(m_dlg, id));
    collate = PlaceOf(m_dlg, IDC_COLLATE);
    // Cancel's place in dialog units, with right = 143 + 50 and bottom = 24 + 14. At 6 x 13, 143 *
    // 6 / 4 = 214.5 gives 215 and 38 * 13 / 8 = 61.75 gives 62.
    CRect mapped(143, 24, 193, 38);
    m_dlg.MapDialogRect(&mapped);
    places.emplace_back(IDCANCEL, mapped);
    m_dlg.EndDialog(IDCANCEL);
  });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(client, CRect(0, 0, 300, 163));  // 200 x 100 units at 6 x 13 (162.5 rounds up)
  const std::vector<std::pair<int, CRect>> expected = {
      {IDC_NAME, CRect(60, 11, 210, 31)},     // 40,7 100 x 12
      {IDOK, CRect(215, 11, 290, 34)},        // 143,7 50 x 14
      {IDCANCEL, CRect(215, 39, 290, 62)},    // 143,24 50 x 14, through MapDialogRect
  };
  EXPECT_EQ(places, expected);
  // 7,40 60 x 10: a check box may be taller for its mark, about the same centre line.
  EXPECT_EQ(collate.left, 11);
  // The edges are rounded, not the width: 7 * 6 / 4 = 10.5 gives 11 and 67 * 6 / 4 = 100.5 gives
  // 101, which leaves 90.
  EXPECT_EQ(collate.Width(), 90);
  EXPECT_GE(collate.Height(), 16);
  // The template's top is 40 * 13 / 8 = 65 and its bottom 50 * 13 / 8 = 81.25, so 81; the middle
  // is (65 + 81) / 2 = 73. The tolerance of 1 allows for integer division when the box is taller.
  EXPECT_NEAR((collate.top + collate.bottom) / 2, 73, 1);
  // The events live in the dialog object, not in its window, so they can still be read here; each
  // must have come exactly once.
  EXPECT_EQ(m_dlg.m_events, (std::vector<std::string>{"init", "destroy"}));
  EXPECT_FALSE(m_dlg.IsWindow());
}

// Lays itself out in WM_INITDIALOG, before its window is shown: it reads where its OK button is and ends
// its window just below it.
class CShrinkingDlg : public COrderDlg {
 public:
  BOOL OnInitDialog() override {
    COrderDlg::OnInitDialog();
    GetWindowRect(&m_window);
    GetDlgItem(IDOK)->GetWindowRect(&m_ok);
    // The client origin in screen pixels gives the test a second way to work out where the button
    // lies, besides ScreenToClient.
    m_clientOrigin = CPoint(0, 0);
    ClientToScreen(&m_clientOrigin);
    m_okInClient = m_ok.TopLeft();
    ScreenToClient(&m_okInClient);
    // Both rectangles are in screen pixels, so the difference is a full window height, caption
    // included, that ends 4 pixels below the button.
    MoveWindow(m_window.left, m_window.top, m_window.Width(), m_ok.bottom + 4 - m_window.top);
    return TRUE;
  }
  CRect m_window, m_ok;
  CPoint m_clientOrigin, m_okInClient;
};

TEST_F(Dialog, BeforeItIsShownItKnowsItsControlsScreenPlacesAndKeepsTheSmallerSizeItTakes) {
  CShrinkingDlg dlg;
  CRect shown, ok;
  mfctest::RunModal(dlg, [&] {
    dlg.GetWindowRect(&shown);
    dlg.GetDlgItem(IDOK)->GetWindowRect(&ok);
    dlg.EndDialog(IDCANCEL);
  });
  EXPECT_TRUE(dlg.m_window.PtInRect(dlg.m_clientOrigin)) << "the client area lies in the window";
  // The same offset is reached by subtracting screen points and, on the next line, by
  // ScreenToClient. Both must agree with the template: 143 * 6 / 4 = 214.5 gives 215 and 7 * 13 /
  // 8 = 11.375 gives 11.
  EXPECT_EQ(dlg.m_ok.TopLeft() - dlg.m_clientOrigin, CSize(215, 11));
  EXPECT_EQ(dlg.m_okInClient, CPoint(215, 11));
  EXPECT_EQ(shown.Height(), dlg.m_ok.bottom + 4 - dlg.m_window.top) << "shown, it keeps the height it took";
  // Measured again after showing, so a window that kept its height but moved its controls would
  // fail here.
  EXPECT_EQ(ok.bottom + 4, shown.bottom);
}

TEST_F(Dialog, ExchangesItsMembersWithTheControlsBothWays) {
  m_dlg.m_name = L"Smith";
  m_dlg.m_copies = 3;
  m_dlg.m_collate = 1;
  // Counted from IDC_PORTRAIT, so 1 is Landscape and the 2 expected after the run is Both.
  m_dlg.m_orientation = 1;
  // Six characters exceed the limit of 5, yet the dialog opens: the limit counts when entries are
  // read back, which is why the script picks another paper before OK.
  m_dlg.m_paper = L"letter";  // found without regard to case
  CString shownName, shownCopies, shownPaper;
  UINT shownCollate = 0;
  int shownRadio = 0;
  const INT_PTR result = mfctest::RunModal(m_dlg, [&] {
    m_dlg.GetDlgItemText(IDC_NAME, shownName);
    m_dlg.GetDlgItemText(IDC_COPIES, shownCopies);
    m_dlg.GetDlgItemText(IDC_PAPER, shownPaper);
    shownCollate = m_dlg.IsDlgButtonChecked(IDC_COLLATE);
    shownRadio = m_dlg.GetCheckedRadioButton(IDC_PORTRAIT, IDC_BOTH);
    m_dlg.SetDlgItemText(IDC_NAME, L"Jones");
    // The blanks around the number must be ignored when the text is converted to 12.
    m_dlg.SetDlgItemText(IDC_COPIES, L" 12 ");
    m_dlg.CheckDlgButton(IDC_COLLATE, BST_UNCHECKED);
    m_dlg.CheckRadioButton(IDC_PORTRAIT, IDC_BOTH, IDC_BOTH);
    // Indexes start at 0 in the order OnInitDialog added the papers, so 2 is Legal; a sorted list
    // would have Letter there.
    m_dlg.SendDlgItemMessage(IDC_PAPER, CB_SETCURSEL, 2);
    mfctest::Click(m_dlg, IDOK);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(shownName, CString(L"Smith"));
  EXPECT_EQ(shownCopies, CString(L"3"));
  EXPECT_EQ(shownPaper, CString(L"Letter"));
  EXPECT_EQ(shownCollate, static_cast<UINT>(BST_CHECKED));
  EXPECT_EQ(shownRadio, IDC_LANDSCAPE);
  EXPECT_EQ(m_dlg.m_name, CString(L"Jones"));
  EXPECT_EQ(m_dlg.m_copies, 12);
  EXPECT_EQ(m_dlg.m_collate, 0);
  EXPECT_EQ(m_dlg.m_orientation, 2);
  EXPECT_EQ(m_dlg.m_paper, CString(L"Legal"));
}

TEST_F(Dialog, ARadioGroupStartsUncheckedAndCanBeClearedAgain) {
  // -1 stands for no button checked, both when the dialog opens and when OK reads the group back.
  m_dlg.m_orientation = -1;
  int opened = 0, afterClearing = 0, afterCheckingAgain = 0;
  int tabAfterCollate = 0;
  mfctest::RunModal(m_dlg, [&] {
    opened = m_dlg.GetCheckedRadioButton(IDC_PORTRAIT, IDC_BOTH);
    m_dlg.CheckRadioButton(IDC_PORTRAIT, IDC_BOTH, IDC_LANDSCAPE);
    m_dlg.CheckDlgButton(IDC_LANDSCAPE, BST_UNCHECKED);
    afterClearing = m_dlg.GetCheckedRadioButton(IDC_PORTRAIT, IDC_BOTH);
    // Two buttons are checked in turn through CheckDlgButton, which names no group; the second
    // must still uncheck the first.
    m_dlg.CheckDlgButton(IDC_BOTH, BST_CHECKED);
    m_dlg.CheckDlgButton(IDC_PORTRAIT, BST_CHECKED);
    afterCheckingAgain = m_dlg.GetCheckedRadioButton(IDC_PORTRAIT, IDC_BOTH);
    // Clears the group once more, so that the tab search below and the final exchange both meet it
    // with nothing checked.
    m_dlg.CheckDlgButton(IDC_PORTRAIT, BST_UNCHECKED);
    m_dlg.GetDlgItem(IDC_COLLATE)->SetFocus();
    // No starting control is given, so the search is expected to go on from the check box that has
    // just taken the focus.
    CWnd* next = m_dlg.GetNextDlgTabItem(nullptr);
    tabAfterCollate = next ? next->GetDlgCtrlID() : 0;
    m_dlg.SetDlgItemText(IDC_NAME, L"Jones");
    mfctest::Click(m_dlg, IDOK);
  });
  EXPECT_EQ(opened, 0) << "nothing checked, as the member asked";
  EXPECT_EQ(afterClearing, 0);
  EXPECT_EQ(afterCheckingAgain, IDC_PORTRAIT) << "the group still checks one button at a time";
  EXPECT_EQ(tabAfterCollate, IDC_PORTRAIT) << "the group's hidden member is no tab stop";
  EXPECT_EQ(m_dlg.m_orientation, -1);
}

TEST_F(Dialog, CancelLeavesTheMembersAsTheyWere) {
  m_dlg.m_name = L"Smith";
  const INT_PTR result = mfctest::RunModal(m_dlg, [&] {
    m_dlg.SetDlgItemText(IDC_NAME, L"Jones");
    mfctest::Click(m_dlg, IDCANCEL);
  });
  EXPECT_EQ(result, IDCANCEL);
  // Cancel ends the dialog without reading the controls back, so the name typed over it is
  // dropped.
  EXPECT_EQ(m_dlg.m_name, CString(L"Smith"));
}

TEST_F(Dialog, RefusesAnInvalidEntryWithTheCheckMessageAndKeepsTheFieldInFocus) {
  struct Case {
    int field;
    const wchar_t* entry;
    const wchar_t* message;
    const wchar_t* mended;
  };
  // The number with eleven digits does not fit an int, so it gets the message for a non-number
  // rather than the one for the range. 0 and 100 lie just outside the range, and the mended 99
  // shows that its upper end is allowed. Letter has 6 characters against a limit of 5, Legal
  // exactly 5.
  const Case cases[] = {
      {IDC_COPIES, L"three", L"Enter a whole number.", L"7"},
      {IDC_COPIES, L"3x", L"Enter a whole number.", L"7"},
      {IDC_COPIES, L"", L"Enter a whole number.", L"7"},
      {IDC_COPIES, L"99999999999", L"Enter a whole number.", L"7"},
      {IDC_COPIES, L"0", L"Enter a whole number from 1 to 99.", L"7"},
      {IDC_COPIES, L"100", L"Enter a whole number from 1 to 99.", L"99"},
      {IDC_PAPER, L"Letter", L"Enter no more than 5 characters.", L"Legal"},
  };
  for (const Case& c : cases) {
    COrderDlg dlg;
    dlg.m_name = L"Smith";
    // In place before the dialog runs, so the refusal is recorded here instead of waiting for a
    // user to close a real box.
    ui::ScriptedMessageBoxes boxes;
    bool stayedOpen = false;
    int focused = 0;
    const INT_PTR result = mfctest::RunModal(dlg, [&] {
      dlg.SetDlgItemText(c.field, c.entry);
      mfctest::Click(dlg, IDOK);
      // Read between the two clicks, while the refused dialog should still be up; after the run
      // there is no window left to ask.
      stayedOpen = dlg.IsWindowVisible() != FALSE;
      if (CWnd* focus = CWnd::GetFocus()) focused = focus->GetDlgCtrlID();
      dlg.SetDlgItemText(c.field, c.mended);
      // The mended entry has to pass, because this click is what ends the modal run.
      mfctest::Click(dlg, IDOK);
    });
    EXPECT_EQ(result, IDOK) << text::ToUtf8(c.entry);
    EXPECT_TRUE(stayedOpen) << text::ToUtf8(c.entry);
    // Exactly one box for two clicks: the first was refused and the second went through without a
    // message.
    ASSERT_EQ(boxes.Shown().size(), 1u) << text::ToUtf8(c.entry);
    EXPECT_EQ(boxes.Shown()[0].text, c.message);
    EXPECT_EQ(focused, c.field) << text::ToUtf8(c.entry);
  }
}

TEST_F(Dialog, EnterPressesTheDefaultButtonAndEscapeCancels) {
  struct Case {
    UINT key;
    UINT defaultId;  // 0: the template's
    INT_PTR result;
  };
  // The last row makes Cancel the default button, so Enter has to follow the changed default
  // rather than a fixed OK.
  const Case cases[] = {{VK_RETURN, 0, IDOK}, {VK_ESCAPE, 0, IDCANCEL}, {VK_RETURN, IDCANCEL, IDCANCEL}};
  for (const Case& c : cases) {
    COrderDlg dlg;
    DWORD defId = 0;
    const INT_PTR result = mfctest::RunModal(dlg, [&] {
      if (c.defaultId) dlg.SendMessage(DM_SETDEFID, c.defaultId);
      defId = static_cast<DWORD>(dlg.SendMessage(DM_GETDEFID));
      // With the focus in an edit field, Enter has no focused button to press and must go to the
      // default one.
      dlg.GetDlgItem(IDC_NAME)->SetFocus();
      // The key is handed straight to the dialog's own key handling, so the test depends neither
      // on real keyboard input nor on which window is active.
      MSG key{dlg.m_hWnd, WM_KEYDOWN, c.key, 0};
      EXPECT_TRUE(dlg.IsDialogMessage(&key));
    });
    EXPECT_EQ(result, c.result) << c.key;
    // The reply packs the button's id in the low word and DC_HASDEFID in the high word.
    EXPECT_EQ(defId, static_cast<DWORD>(MAKELPARAM(c.defaultId ? c.defaultId : IDOK, DC_HASDEFID)));
  }
}

TEST_F(Dialog, TabStopsFollowTheTemplateOrderSkippingDisabledAndHiddenOnes) {
  mfctest::RunModal(m_dlg, [&] {
    auto nextId = [&](int from, BOOL previous) {
      CWnd* next = m_dlg.GetNextDlgTabItem(m_dlg.GetDlgItem(from), previous);
      return next ? next->GetDlgCtrlID() : 0;
    };
    std::vector<int> forward;
    // Each step starts from the id the last one returned. There are seven stops, so the eighth
    // step shows that the walk goes on normally after wrapping to the name.
    for (int id = IDC_NAME, i = 0; i < 8; ++i) forward.push_back(id = nextId(id, FALSE));
    // The later radio buttons carry no tab stop; the walk wraps round.
    EXPECT_EQ(forward, (std::vector<int>{IDC_COPIES, IDC_COLLATE, IDC_PORTRAIT, IDC_PAPER, IDOK, IDCANCEL, IDC_NAME, IDC_COPIES}));
    EXPECT_EQ(nextId(IDC_NAME, TRUE), IDCANCEL);
    m_dlg.GetDlgItem(IDC_COLLATE)->EnableWindow(FALSE);
    m_dlg.GetDlgItem(IDC_PORTRAIT)->ShowWindow(SW_HIDE);
    // With the check box disabled and Portrait hidden, the next stop is the paper list: the other
    // two radio buttons do not take over Portrait's tab stop. The line below checks the same gap
    // backwards.
    EXPECT_EQ(nextId(IDC_COPIES, FALSE), IDC_PAPER);
    EXPECT_EQ(nextId(IDC_PAPER, TRUE), IDC_COPIES);
    m_dlg.EndDialog(IDCANCEL);
  });
}

TEST_F(Dialog, AModelessDialogHidesOnEndAndIsDestroyedByItsOwner) {
  ASSERT_TRUE(m_dlg.Create(mfctest::IDD_ORDER));
  EXPECT_FALSE(m_dlg.IsWindowVisible()) << "the template has no WS_VISIBLE";
  m_dlg.ShowWindow(SW_SHOW);
  mfctest::Pump(20);
  mfctest::Click(m_dlg, IDCANCEL);
  // Cancel has only hidden the window; it lives on until DestroyWindow, which brings the single
  // "destroy" event.
  EXPECT_TRUE(m_dlg.IsWindow());
  EXPECT_FALSE(m_dlg.IsWindowVisible());
  m_dlg.DestroyWindow();
  EXPECT_EQ(m_dlg.m_events, (std::vector<std::string>{"init", "destroy"}));
}

TEST_F(Dialog, AMissingTemplateOrControlClassFailsTheDialog) {
  // No template is registered under this id, so the run fails before there is a window and reports
  // -1 instead of a button id.
  CDialog missing(4199);
  EXPECT_EQ(missing.DoModal(), -1);
  DialogTemplate odd;
  odd.cx = 50;
  odd.cy = 20;
  // Here the template is found but its control cannot be made. The failure must also leave no
  // half-built dialog window behind.
  odd.items = {{L"NoSuchClass32", 1, L"", WS_CHILD | WS_VISIBLE, 1, 1, 10, 10}};
  RegisterDialogResource(4198, odd);
  CDialog unknown(4198);
  EXPECT_EQ(unknown.DoModal(), -1);
  EXPECT_FALSE(unknown.IsWindow());
}

// The order form telling which field gained or lost the focus, and where the focus was then.
class CFocusDlg : public COrderDlg {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  std::vector<std::string> m_notes;

 private:
  void Note(const char* what) {
    CWnd* focus = CWnd::GetFocus();
    // Takes down the focus at the moment of the notice, which shows whether it came before or
    // after the move; 0 means no window known to CWnd had it.
    m_notes.push_back(std::string(what) + " with the focus on " + std::to_string(focus ? focus->GetDlgCtrlID() : 0));
  }
  void OnNameLost() { Note("name lost"); }
  void OnCopiesGained() { Note("copies gained"); }
  void OnPaperLost() { Note("paper lost"); }
};

const CMessageMap* CFocusDlg::GetThisMessageMap() {
  // Each entry matches one notification code from one control. Chaining to the order form's map
  // keeps its destroy handler working.
  static const CMessageMap map{COrderDlg::GetThisMessageMap(),
                               {msgmap::Control(EN_KILLFOCUS, IDC_NAME, &CFocusDlg::OnNameLost),
                                msgmap::Control(EN_SETFOCUS, IDC_COPIES, &CFocusDlg::OnCopiesGained),
                                msgmap::Control(CBN_KILLFOCUS, IDC_PAPER, &CFocusDlg::OnPaperLost)}};
  return &map;
}

TEST_F(Dialog, FieldsTellTheirParentWhenTheyGainAndLoseTheFocus) {
  CFocusDlg dlg;
  mfctest::RunModal(dlg, [&] {
    // Only three notices are mapped, so what the name gains, what the copies lose and what the
    // paper list gains leave no note.
    for (int id : {IDC_NAME, IDC_COPIES, IDC_PAPER, IDOK}) {
      dlg.GetDlgItem(id)->SetFocus();
      // Lets the notices of one move arrive before the next, or they would report a later focus.
      mfctest::Pump(30);
    }
    dlg.EndDialog(IDCANCEL);
  });
  // A field's loss is told once the focus has arrived elsewhere.
  EXPECT_EQ(dlg.m_notes, (std::vector<std::string>{"copies gained with the focus on 1002", "name lost with the focus on 1002",
                                                   "paper lost with the focus on 1"}));
}

TEST_F(Dialog, TabMovesTheFocusInAWindowThatIsNoDialog) {
  auto* host = new wxFrame(nullptr, wxID_ANY, "host", wxDefaultPosition, wxSize(300, 200));
  host->Show();
  CWnd pane, first, skipped, last;
  ASSERT_TRUE(pane.Create(nullptr, L"pane", WS_CHILD | WS_VISIBLE, CRect(0, 0, 280, 180), CWnd::FromHandle(HandleOf(host)), 10));
  ASSERT_TRUE(first.Create(nullptr, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 50, 20), &pane, 11));
  // Has no WS_TABSTOP and lies between the two that do, so a walk that ignored the style would
  // stop here.
  ASSERT_TRUE(skipped.Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 30, 50, 50), &pane, 12));
  ASSERT_TRUE(last.Create(nullptr, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(0, 60, 50, 80), &pane, 13));
  mfctest::Pump(30);
  EXPECT_EQ(pane.GetNextDlgTabItem(&first), &last);
  EXPECT_EQ(pane.GetNextDlgTabItem(&last), &first);
  // With only two stops, going back from the first wraps round to the last.
  EXPECT_EQ(pane.GetNextDlgTabItem(&first, TRUE), &last);
  first.SetFocus();
  mfctest::Pump(20);
  MSG tab{pane.m_hWnd, WM_KEYDOWN, VK_TAB, 0};
  EXPECT_TRUE(pane.IsDialogMessage(&tab));
  mfctest::Pump(20);
  EXPECT_EQ(CWnd::GetFocus(), &last);
  MSG letter{pane.m_hWnd, WM_KEYDOWN, 'A', 0};
  // A plain letter is not used up, so FALSE leaves the message to the caller, whereas Tab above
  // returned TRUE.
  EXPECT_FALSE(pane.IsDialogMessage(&letter));
  // wxWidgets frees the frame itself after Destroy, so it is not deleted here.
  host->Destroy();
}

}  // namespace
