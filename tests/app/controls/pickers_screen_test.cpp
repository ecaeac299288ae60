// The pickers together on the screen: the style picker's list dropped down, the width picker and a
// colour swatch beside it, then the colour pop-up over them.
#include <wx/combo.h>

#include "app/controls/color_static.h"
#include "app/controls/huechooser_window.h"
#include "app/controls/pen_style_picker.h"
#include "app/controls/pen_width_picker.h"
#include "platform/win/system_metrics.h"
#include "tests/app/controls/control_frame_fixture.h"
#include "tests/platform/mfc/dialog_fixtures.h"
#include "tests/platform/mfc/toolkit.h"

namespace {

class PickersScreen : public controltest::ControlFrame {
 protected:
  void SetUp() override {
    ControlFrame::SetUp();
    if (IsSkipped()) return;
    m_frame->MoveWindow(0, 0, 500, 300);
    constexpr DWORD kPicker = WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED;
    ASSERT_TRUE(m_host.Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 500, 260), m_frame, 700));
    ASSERT_TRUE(m_style.Create(kPicker, CRect(10, 10, 170, 200), &m_host, 701));
    ASSERT_TRUE(m_width.Create(kPicker, CRect(190, 10, 350, 200), &m_host, 702));
    ASSERT_TRUE(m_swatch.Create(L"", WS_CHILD | WS_VISIBLE, CRect(370, 10, 410, 34), &m_host, 703));
    m_style.SelectStyle(1);
    m_width.SelectWidth(2.0);
    m_swatch.SetColor(RGB(0, 128, 128));
    mfctest::Pump(150);
  }
  CWnd m_host;
  CPenStylePicker m_style;
  CPenWidthPicker m_width;
  CColorStatic m_swatch;
};

TEST_F(PickersScreen, TheDroppedStyleListAndTheColourPopupShowTheirOwnDrawing) {
  auto* list = dynamic_cast<wxComboCtrl*>(m_style.GetWx());
  ASSERT_NE(list, nullptr);
  list->Popup();
  mfctest::Pump(300);
  EXPECT_TRUE(list->IsPopupShown());
  mfctest::Screenshot("pickers_style_dropped.png");
  // Below the closed box the open list shows the first item, "No Line", on the window colour.
  CRect box;
  m_style.GetWindowRect(&box);
  const wxImage shown = mfctest::ScreenImage();
  const COLORREF window = GetSysColor(COLOR_WINDOW);
  const int x = box.left + 100, y = box.bottom + 4;
  EXPECT_EQ(RGB(shown.GetRed(x, y), shown.GetGreen(x, y), shown.GetBlue(x, y)), window);
  list->Dismiss();
  mfctest::Pump(150);

  CHuechooserWindow colours;
  bool open = false;
  mfctest::WhenModal([&] {
    mfctest::Pump(200);
    open = colours.IsWindow();
    mfctest::Screenshot("pickers_colour_popup.png");
    if (colours.IsWindow()) colours.SendMessage(WM_CLOSE);
  });
  EXPECT_FALSE(colours.Show(&m_swatch, m_swatch.GetColor()));
  EXPECT_TRUE(open);
}

}  // namespace
