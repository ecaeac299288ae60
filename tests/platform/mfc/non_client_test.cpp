// Controls with a border of their own: the client rectangle WM_NCCALCSIZE leaves, the border painted
// through WM_NCPAINT, and the mouse over it as WM_NCHITTEST and the non-client mouse messages.
#include <gtest/gtest.h>

#include <wx/uiaction.h>

#include "platform/mfc/control_messages.h"
#include "platform/mfc/dialog.h"
#include "platform/mfc/dialog_template.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/window_dc.h"
#include "tests/platform/mfc/toolkit.h"

namespace {

// Builds a dialog of two edits from a template and makes the first one a CIconEdit, which claims a
// square strip at its left as non-client area. A frame change then makes the field answer
// WM_NCCALCSIZE, and from there on painting and hit testing of the strip run through its message
// map. The field records the mouse messages it hears and counts its border paints, while the
// dialog counts the field's text changes. The tests compare window and client rectangles, pixels
// on the display and those records. The field has to be subclassed before the frame change, or its
// handlers are not there to be asked.
inline constexpr UINT IDD_FIELDS = 4140;
inline constexpr int IDC_ICON_FIELD = 1401, IDC_NEXT = 1402;
inline constexpr COLORREF kIcon = RGB(230, 120, 0);

void RegisterFieldsTemplate() {
  constexpr DWORD kField = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER;
  DialogTemplate t;
  t.caption = L"Fields";
  t.style = WS_POPUP | WS_CAPTION | WS_VISIBLE;
  t.cx = 160;
  t.cy = 60;
  t.items = {{kEditClass, IDC_ICON_FIELD, L"", kField, 7, 7, 100, 14},
             {kEditClass, IDC_NEXT, L"", kField, 7, 30, 100, 14}};
  RegisterDialogResource(IDD_FIELDS, t);
}

// An edit with an icon square at its left inside its own border, as wide as the field is high.
class CIconEdit : public CWnd {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  struct Heard {
    UINT message;
    // The hit-test code of a non-client message; 0 for a client message, which carries none.
    UINT hit;
    // Screen pixels for the non-client messages, client pixels for WM_LBUTTONDOWN.
    CPoint at;
  };
  std::vector<Heard> m_heard;
  COLORREF m_colour = kIcon;
  int m_nPaints = 0;

 private:
  // The first rectangle comes in as the window's and goes out as the client's. Only the left edge
  // moves, by the height: a field of 180 x 30 keeps a client area of 150 x 30.
  void OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* sizes) {
    RECT& r = sizes->rgrc[0];
    r.left += r.bottom - r.top;
  }
  void OnNcPaint() {
    ++m_nPaints;
    CRect window;
    GetWindowRect(&window);
    // A window DC has its origin at the window's corner, not the client's, so the square starts at
    // (0, 0). The screen rectangle serves only for its height.
    CWindowDC dc(this);
    const CRect square(0, 0, window.Height(), window.Height());
    dc.FillSolidRect(&square, m_colour);
  }
  LRESULT OnNcHitTest(CPoint screen) {
    // The default answer comes first and stands wherever it names a part of the window. Only
    // HTNOWHERE over the strip becomes HTBORDER, so the mouse there arrives as non-client messages
    // with that code.
    const LRESULT hit = CWnd::DefWindowProc(WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
    CRect window;
    GetWindowRect(&window);
    const bool inSquare = screen.x >= window.left && screen.x < window.left + window.Height();
    return hit == HTNOWHERE && inSquare ? HTBORDER : hit;
  }
  void Note(UINT message, UINT hit, CPoint at) { m_heard.push_back({message, hit, at}); }
  void OnNcDown(UINT hit, CPoint at) { Note(WM_NCLBUTTONDOWN, hit, at); }
  void OnNcUp(UINT hit, CPoint at) { Note(WM_NCLBUTTONUP, hit, at); }
  void OnDown(UINT, CPoint at) { Note(WM_LBUTTONDOWN, 0, at); }
};

// The link to CWnd's map lets messages without an entry here go on to the base class.
const CMessageMap* CIconEdit::GetThisMessageMap() {
  static const CMessageMap map{CWnd::GetThisMessageMap(),
                               {msgmap::NcCalcSize(&CIconEdit::OnNcCalcSize), msgmap::NcPaint(&CIconEdit::OnNcPaint),
                                msgmap::NcHitTest(&CIconEdit::OnNcHitTest),
                                msgmap::Mouse(WM_NCLBUTTONDOWN, &CIconEdit::OnNcDown),
                                msgmap::Mouse(WM_NCLBUTTONUP, &CIconEdit::OnNcUp),
                                msgmap::Mouse(WM_LBUTTONDOWN, &CIconEdit::OnDown)}};
  return &map;
}

// The dialog counts the field's changes, which must still reach it through the frame.
class CFieldsDlg : public CDialog {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  CFieldsDlg() : CDialog(IDD_FIELDS) {}
  int m_nChanges = 0;

 private:
  void OnChange() { ++m_nChanges; }
};

const CMessageMap* CFieldsDlg::GetThisMessageMap() {
  static const CMessageMap map{CDialog::GetThisMessageMap(),
                               {msgmap::Control(EN_CHANGE, IDC_ICON_FIELD, &CFieldsDlg::OnChange)}};
  return &map;
}

// The first four flags make SetWindowPos ignore the position, size and order passed with it, so
// the call does nothing but ask for the frame to be worked out again.
constexpr UINT kFrameChanged = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED;

class NonClient : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    RegisterFieldsTemplate();
    ASSERT_TRUE(m_dlg.Create(IDD_FIELDS));
    ASSERT_TRUE(m_field.SubclassDlgItem(IDC_ICON_FIELD, &m_dlg));
    m_dlg.GetWx()->Raise();
    mfctest::Pump(100);
    // Measured after the subclassing but before the frame change, so a test can show that taking
    // the border leaves the window's rectangle alone.
    m_field.GetWindowRect(&m_before);
    ASSERT_TRUE(m_field.SetWindowPos(nullptr, 0, 0, 0, 0, kFrameChanged));
    mfctest::Pump(150);
  }
  void TearDown() override {
    m_dlg.DestroyWindow();
    mfctest::Pump(20);
  }
  void ClickAtScreen(CPoint p) {
    wxUIActionSimulator input;
    input.MouseMove(p.x, p.y);
    mfctest::Pump(60);
    input.MouseClick();
    mfctest::Pump(100);
  }

  CFieldsDlg m_dlg;
  CIconEdit m_field;
  CRect m_before;
};

TEST_F(NonClient, TheBorderTakesItsStripAndTheFieldStaysInItsFamily) {
  CRect window, client;
  m_field.GetWindowRect(&window);
  m_field.GetClientRect(&client);
  EXPECT_EQ(window, m_before) << "the window keeps its place";
  EXPECT_EQ(client.Width(), window.Width() - window.Height());
  EXPECT_EQ(client.Height(), window.Height());
  // The client's corner in screen pixels must have moved right by the height and not down, as only
  // the left edge gave way.
  CPoint clientOrigin(0, 0);
  m_field.ClientToScreen(&clientOrigin);
  EXPECT_EQ(clientOrigin, CPoint(window.left + window.Height(), window.top));
  EXPECT_GT(m_field.m_nPaints, 0);
  // The square is painted in the border: left of the client area.
  EXPECT_EQ(mfctest::ScreenPixel(m_field, CPoint(-window.Height() / 2, window.Height() / 2)), kIcon);

  // The border must not disturb how the program finds the field: parent, lookup by id and tab
  // order answer as for a plain child.
  EXPECT_EQ(m_field.GetParent(), &m_dlg);
  EXPECT_EQ(m_dlg.GetDlgItem(IDC_ICON_FIELD), &m_field);
  EXPECT_EQ(m_dlg.GetNextDlgTabItem(&m_field), m_dlg.GetDlgItem(IDC_NEXT));
  m_field.SetWindowText(L"typed");
  EXPECT_EQ(m_field.GetWindowTextString(), CString(L"typed"));
  EXPECT_GT(m_dlg.m_nChanges, 0) << "its notifications pass the frame";
  // Asking again keeps the one frame.
  ASSERT_TRUE(m_field.SetWindowPos(nullptr, 0, 0, 0, 0, kFrameChanged));
  // The strip is taken from the window's rectangle anew, not from the client left by the last
  // time: the width is still W - H, not W - 2H.
  m_field.GetClientRect(&client);
  EXPECT_EQ(client.Width(), window.Width() - window.Height());
  mfctest::Screenshot("non_client.png");
}

TEST_F(NonClient, TheMouseOverTheBorderComesAsNonClientMessages) {
  CRect window;
  m_field.GetWindowRect(&window);
  // The middle of the square, half the height in from the left and from the top.
  const CPoint square(window.left + window.Height() / 2, window.top + window.Height() / 2);
  ClickAtScreen(square);
  ASSERT_EQ(m_field.m_heard.size(), 2u);
  EXPECT_EQ(m_field.m_heard[0].message, WM_NCLBUTTONDOWN);
  EXPECT_EQ(m_field.m_heard[1].message, WM_NCLBUTTONUP);
  for (const CIconEdit::Heard& h : m_field.m_heard) {
    EXPECT_EQ(h.hit, static_cast<UINT>(HTBORDER));
    EXPECT_EQ(h.at, square) << "in screen pixels";
  }
  // In the client area the field is itself, and its object hears client messages.
  m_field.m_heard.clear();
  const CPoint text(window.right - 10, square.y);
  ClickAtScreen(text);
  ASSERT_FALSE(m_field.m_heard.empty());
  EXPECT_EQ(m_field.m_heard[0].message, WM_LBUTTONDOWN);
  CPoint inClient = text;
  // Client messages carry client pixels, so the clicked screen point is converted before it is
  // compared.
  m_field.ScreenToClient(&inClient);
  EXPECT_EQ(m_field.m_heard[0].at, inClient);
}

TEST_F(NonClient, ANewSizeAsksForTheClientAgainAndTheBorderRepaints) {
  CRect window;
  m_field.GetWindowRect(&window);
  CPoint topLeft = window.TopLeft();
  // MoveWindow takes a child's position in its parent's client pixels, while GetWindowRect gave
  // screen pixels.
  m_dlg.ScreenToClient(&topLeft);
  m_field.MoveWindow(topLeft.x, topLeft.y, 180, 30);
  // A new colour, so paint left over from before the move cannot pass for a repaint.
  m_field.m_colour = RGB(0, 90, 200);
  m_field.RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
  mfctest::Pump(150);
  CRect client;
  m_field.GetClientRect(&client);
  EXPECT_EQ(client.Width(), 180 - 30);
  EXPECT_EQ(client.Height(), 30);
  // The client starts 30 pixels into the window, so (-15, 15) from its corner is the middle of the
  // square.
  EXPECT_EQ(mfctest::ScreenPixel(m_field, CPoint(-15, 15)), RGB(0, 90, 200));
  m_field.ShowWindow(SW_HIDE);
  EXPECT_FALSE(m_field.IsWindowVisible());
  mfctest::Pump(50);
  EXPECT_NE(mfctest::ScreenPixel(m_field, CPoint(-15, 15)), RGB(0, 90, 200)) << "the border hides with the field";
}

// This edit is not a CIconEdit, so nothing takes a strip from its rectangle when the frame change
// asks.
TEST_F(NonClient, AWindowThatKeepsNoBorderGetsNoFrame) {
  CWnd* next = m_dlg.GetDlgItem(IDC_NEXT);
  CRect before;
  next->GetWindowRect(&before);
  ASSERT_TRUE(next->SetWindowPos(nullptr, 0, 0, 0, 0, kFrameChanged));
  // The toolkit's parent is still the dialog's own window: no window was put between them.
  EXPECT_EQ(next->GetWx()->GetParent(), m_dlg.GetWx());
  CRect after, client;
  next->GetWindowRect(&after);
  next->GetClientRect(&client);
  EXPECT_EQ(after, before);
  EXPECT_EQ(client.Width(), before.Width());
}

// Does its own setup, because the fixture has already given the field its border and here the
// focus must be set before that.
TEST(NonClientFocus, AFieldWithTheFocusKeepsItWhenItTakesItsBorder) {
  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  RegisterFieldsTemplate();
  CFieldsDlg dlg;
  ASSERT_TRUE(dlg.Create(IDD_FIELDS));
  CIconEdit field;
  ASSERT_TRUE(field.SubclassDlgItem(IDC_ICON_FIELD, &dlg));
  mfctest::Pump(100);
  field.SetFocus();
  mfctest::Pump(30);
  ASSERT_TRUE(field.SetWindowPos(nullptr, 0, 0, 0, 0, kFrameChanged));
  mfctest::Pump(30);
  EXPECT_EQ(CWnd::GetFocus(), &field);
  dlg.DestroyWindow();
  mfctest::Pump(20);
}

}  // namespace
