// The edit with an icon: the square its frame takes at the left and the icon drawn there on the brush
// the parent answers for the edit's colours.
#include "app/controls/edit_plus_bitmap.h"

#include <gtest/gtest.h>
#include <wx/window.h>

#include "platform/gdi/gdi_object.h"
#include "platform/mfc/dialog.h"
#include "platform/mfc/dialog_template.h"
#include "platform/mfc/message_map.h"
#include "tests/platform/mfc/toolkit.h"

namespace {

inline constexpr UINT IDD_ICON_EDIT = 4330;
inline constexpr int IDC_ICON_EDIT = 1820;
inline constexpr COLORREF kEditBrush = RGB(0, 150, 0), kIconRed = RGB(220, 0, 0);

void RegisterIconEditTemplate() {
  DialogTemplate t;
  t.caption = L"Icon edit";
  t.style = WS_POPUP | WS_CAPTION | WS_VISIBLE;
  t.cx = 160;
  t.cy = 40;
  t.items = {{kEditClass, IDC_ICON_EDIT, L"file.txt", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 7, 7, 120, 16}};
  RegisterDialogResource(IDD_ICON_EDIT, t);
}

// Answers the edit's colour request with its own brush, when it has one.
class CIconEditHostDlg : public CDialog {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  CIconEditHostDlg() : CDialog(IDD_ICON_EDIT) {}
  CBrush m_brush;

 private:
  HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind) {
    if (kind == CTLCOLOR_EDIT && m_brush.GetSafeHandle()) return static_cast<HBRUSH>(m_brush.m_hObject);
    return CDialog::OnCtlColor(dc, control, kind);
  }
};

const CMessageMap* CIconEditHostDlg::GetThisMessageMap() {
  static const CMessageMap map{CDialog::GetThisMessageMap(), {msgmap::CtlColor(&CIconEditHostDlg::OnCtlColor)}};
  return &map;
}

// 16 x 16: transparent on its left half, red on its right half.
IconImage HalfRedIcon() {
  IconImage icon{16, 16, std::vector<uint32_t>(256, 0)};
  for (int y = 0; y < 16; ++y)
    for (int x = 8; x < 16; ++x) icon.pixels[static_cast<size_t>(y * 16 + x)] = 0xFFDC0000;
  return icon;
}

class EditPlusBitmap : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    RegisterIconEditTemplate();
  }
  void Show(bool withBrush) {
    if (withBrush) m_dlg.m_brush.CreateSolidBrush(kEditBrush);
    ASSERT_TRUE(m_dlg.Create(IDD_ICON_EDIT));
    ASSERT_TRUE(m_edit.SubclassDlgItem(IDC_ICON_EDIT, &m_dlg));
    m_edit.m_hIcon = &m_icon;
    m_dlg.GetWx()->Raise();
    mfctest::Pump(100);
    m_edit.GetWindowRect(&m_window);
    m_edit.SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    mfctest::Pump(150);
  }
  // A point of the edit's window rectangle as the screen shows it.
  COLORREF WindowPixel(int x, int y) {
    CPoint at(m_window.left + x, m_window.top + y);
    m_dlg.ScreenToClient(&at);
    return mfctest::ScreenPixel(m_dlg, at);
  }
  void TearDown() override {
    if (m_dlg.m_hWnd) m_dlg.DestroyWindow();
    mfctest::Pump(20);
  }

  IconImage m_icon = HalfRedIcon();
  CIconEditHostDlg m_dlg;
  CEditPlusBitmap m_edit;
  CRect m_window;
};

TEST_F(EditPlusBitmap, TheClientStartsAHeightRightAndTheSquareShowsTheIconOnTheParentsBrush) {
  Show(true);
  CRect window, client;
  m_edit.GetWindowRect(&window);
  m_edit.GetClientRect(&client);
  const int h = client.Height();
  EXPECT_EQ(window, m_window) << "the window keeps its place";
  EXPECT_EQ(h, window.Height());
  CPoint clientOrigin(0, 0);
  m_edit.ClientToScreen(&clientOrigin);
  EXPECT_EQ(clientOrigin, CPoint(window.left + h, window.top));
  EXPECT_EQ(m_edit.m_rcIcon, CRect(-h, 0, 0, h));
  // The icon is stretched over the square: its transparent half shows the brush, its other half is red.
  EXPECT_EQ(WindowPixel(h / 4, h / 2), kEditBrush);
  EXPECT_EQ(WindowPixel(3 * h / 4, h / 2), kIconRed);
}

TEST_F(EditPlusBitmap, WithoutAParentBrushOnlyTheIconIsDrawn) {
  Show(false);
  const int h = m_window.Height();
  EXPECT_EQ(WindowPixel(3 * h / 4, h / 2), kIconRed);
  EXPECT_NE(WindowPixel(h / 4, h / 2), kEditBrush);
}

}  // namespace
