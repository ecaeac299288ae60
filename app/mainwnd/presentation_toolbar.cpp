// CPresentationToolBar's creation, buttons, menus, buffers, painting and the state the view sets.
#include "app/mainwnd/presentation_toolbar.h"

#include "app/mainwnd/base_chart_view.h"
#include "app/resources/resource_ids.h"
#include "core/devices/bmp_painter.h"
#include "core/devices/gdiplus_helpers.h"
#include "platform/gdi/dc.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/win_app.h"
#include "platform/res/resources.h"

namespace {

constexpr COLORREF kToolbarKey = RGB(255, 0, 255);
constexpr int kButtonTop = 2;

// One row per button. Width and height are not given here, since CreateButtons takes them from the
// normal picture.
struct ButtonTemplate {
  int x;
  UINT normal, hot, pressed;
  bool enabled;
};
// A row's position is the index that EnableButton and IsButtonEnabled take, so the order of the
// rows matters. The last two buttons start disabled and stay so until EnableButton turns them on.
const ButtonTemplate kToolbarButtons[CPresentationToolBar::kButtonCount] = {
    {5, IDR_PRESENT_MENU, IDR_PRESENT_MENU_HOT, IDR_PRESENT_MENU_PRESSED, true},
    {465, IDR_PRESENT_ZOOM_IN, IDR_PRESENT_ZOOM_IN_HOT, IDR_PRESENT_ZOOM_IN_PRESSED, true},
    {487, IDR_PRESENT_ZOOM_OUT, IDR_PRESENT_ZOOM_OUT_HOT, IDR_PRESENT_ZOOM_OUT_PRESSED, true},
    {548, IDR_PRESENT_BACK, IDR_PRESENT_BACK_HOT, IDR_PRESENT_BACK_PRESSED, false},
    {568, IDR_PRESENT_FORWARD, IDR_PRESENT_FORWARD_HOT, IDR_PRESENT_FORWARD_PRESSED, false},
};

// A 32-bit copy of the picture, which can be drawn on and thrown away.
void CopyToolbarPicture(CBitmap& copy, CBitmap& original) {
  BITMAP size{};
  // With no picture loaded the copy is left without a bitmap.
  if (!original.GetSafeHandle() || !original.GetBitmap(&size)) return;
  BmpPainter::Create32BitDIBSection(copy, size.bmWidth, size.bmHeight);
  CDC from, to;
  from.CreateCompatibleDC(nullptr);
  to.CreateCompatibleDC(nullptr);
  CBitmap* oldFrom = from.SelectObject(&original);
  CBitmap* oldTo = to.SelectObject(&copy);
  to.BitBlt(0, 0, size.bmWidth, size.bmHeight, &from, 0, 0, SRCCOPY);
  // Both bitmaps must leave their contexts before the caller uses them again: GDI lets a bitmap be
  // selected into only one context at a time.
  from.SelectObject(oldFrom);
  to.SelectObject(oldTo);
}

}  // namespace

VZ_IMPLEMENT_DYNAMIC(CPresentationToolBar, CWnd)

const CMessageMap* CPresentationToolBar::GetThisMessageMap() {
  static const CMessageMap map{CWnd::GetThisMessageMap(),
                               {
                                   msgmap::Create(&CPresentationToolBar::OnCreate),
                                   msgmap::Size(&CPresentationToolBar::OnSize),
                                   msgmap::Paint(&CPresentationToolBar::OnPaint),
                                   msgmap::EraseBkgnd(&CPresentationToolBar::OnEraseBkgnd),
                                   msgmap::Mouse(WM_LBUTTONDOWN, &CPresentationToolBar::OnLButtonDown),
                                   msgmap::Mouse(WM_LBUTTONUP, &CPresentationToolBar::OnLButtonUp),
                                   msgmap::Mouse(WM_MOUSEMOVE, &CPresentationToolBar::OnMouseMove),
                               }};
  return &map;
}

CPresentationToolBar::CPresentationToolBar() : m_hArrowCursor(LoadCursor(nullptr, IDC_ARROW)) {}

CPresentationToolBar::~CPresentationToolBar() {
  m_chartMenu.DestroyMenu();
  m_menu.DestroyMenu();
}

// The toolbar is a rectangle inside the view, so it sends itself the creation and size messages a
// window would get. The view and rectangle are stored first because the handlers read m_rcInView.
// FALSE comes back when OnCreate could not make the main menu.
BOOL CPresentationToolBar::CreateInView(CWnd* view, const CRect& rect) {
  m_pView = view;
  m_rcInView = rect;
  CREATESTRUCT create{};
  create.cx = rect.Width();
  create.cy = rect.Height();
  create.x = rect.left;
  create.y = rect.top;
  create.style = WS_CHILD | WS_VISIBLE;
  if (SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) return FALSE;
  SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(rect.Width(), rect.Height()));
  return TRUE;
}

// The rectangle is stored before WM_SIZE goes out, since OnSize ignores its arguments and sizes
// the buffers from m_rcInView. Nothing is invalidated here; repainting the old and new places is
// left to the caller.
void CPresentationToolBar::MoveInView(const CRect& rect) {
  m_rcInView = rect;
  SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(rect.Width(), rect.Height()));
}

int CPresentationToolBar::OnCreate(LPCREATESTRUCT) {
  CreateButtons();
  if (!BuildMenus()) return -1;
  RecreateBuffers();
  return 0;
}

void CPresentationToolBar::OnSize(UINT, int, int) { RecreateBuffers(); }

// Starts over from the table, so earlier enabled flags and states are lost. The pictures are
// pushed in the order normal, hot, pressed, which makes a button's state (0, 1 or 2) the index of
// its picture.
void CPresentationToolBar::CreateButtons() {
  m_buttons.clear();
  for (const ButtonTemplate& made : kToolbarButtons) {
    auto button = std::make_unique<Button>();
    for (const UINT id : {made.normal, made.hot, made.pressed}) {
      auto image = std::make_unique<CBitmap>();
      CGdiPlus::LoadFileAsDIB(nullptr, image.get(), AfxGetInstanceHandle(), MAKEINTRESOURCEW(id));
      button->images.push_back({std::move(image), id});
    }
    // Zeroed so that a picture that failed to load gives its button an empty rectangle.
    BITMAP size{};
    button->images[0].bitmap->GetBitmap(&size);
    // In toolbar pixels: a picture 20 wide and 18 high at x 465 covers 465 to 485 across and 2 to
    // 20 down.
    button->rect = CRect(made.x, kButtonTop, made.x + size.bmWidth, kButtonTop + size.bmHeight);
    button->enabled = made.enabled;
    m_buttons.push_back(std::move(button));
  }
}

// Rebuilds both menus from the current flags and chart names. Only a failure to make the main menu
// counts; without the chart menu, the "Go to Chart" entry is just left out.
bool CPresentationToolBar::BuildMenus() {
  m_chartMenu.DestroyMenu();
  m_menu.DestroyMenu();
  if (!m_menu.CreatePopupMenu()) return false;
  m_menu.AppendMenu(MF_STRING, kEndPresentation, L"End Presentation");
  m_menu.AppendMenu(MF_STRING, kRestartPresentation, L"Restart Presentation");
  m_menu.AppendMenu(MF_STRING | (m_bAutoHide ? MF_CHECKED : MF_UNCHECKED), kAutoHideToolbar, L"Auto Hide Toolbar");
  m_menu.AppendMenu(MF_STRING | (m_bHideScrollBarsCheck ? MF_CHECKED : MF_UNCHECKED), kHideScrollbars,
                    L"Hide Scrollbars");
  if (m_chartMenu.CreatePopupMenu()) {
    // The command number carries the chart's index: the third name has i = 2 and the command
    // kFirstChart + 2.
    for (int32_t i = 0; i < m_ChartNames.Length(); ++i)
      m_chartMenu.AppendMenu(MF_STRING, kFirstChart + static_cast<UINT>(i), m_ChartNames[i]);
    // By position, so m_nCurrentChart counts from 0 as the names do; an index beyond the list
    // checks nothing.
    m_chartMenu.CheckMenuItem(static_cast<UINT>(m_nCurrentChart), MF_BYPOSITION | MF_CHECKED);
    m_menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(&m_chartMenu), L"Go to Chart");
  }
  return true;
}

// The old bitmaps are deleted first so that each object is free to take a new one. The composite
// has the toolbar rectangle's size, the bar its picture's own.
void CPresentationToolBar::RecreateBuffers() {
  m_bmComposite.DeleteObject();
  m_bmBar.DeleteObject();
  BmpPainter::Create32BitDIBSection(m_bmComposite, m_rcInView.Width(), m_rcInView.Height());
  CGdiPlus::LoadFileAsDIB(nullptr, &m_bmBar, AfxGetInstanceHandle(), MAKEINTRESOURCEW(IDR_PRESENT_BAR));
}

// Copies what the view has already drawn, blends the bar over it and puts the result back in one
// step, so no half-drawn bar shows. The context's origin must be the toolbar's top left corner, as
// all copying starts at (0, 0). m_bShown counts only while auto-hide is on.
void CPresentationToolBar::Paint(CDC* dc) {
  if ((m_bAutoHide && !m_bShown) || !dc || !m_bmComposite.GetSafeHandle()) return;
  const int width = m_rcInView.Width(), height = m_rcInView.Height();
  CDC composite;
  composite.CreateCompatibleDC(dc);
  CBitmap* old = composite.SelectObject(&m_bmComposite);
  composite.BitBlt(0, 0, width, height, dc, 0, 0, SRCCOPY);
  // Taken out of the context so that BlendBitmap can work on the bitmap; it is selected again for
  // the final copy.
  composite.SelectObject(old);
  // The buttons go on a fresh copy of the bar each time: a pressed button's outline must not stay on
  // the bar once the button is released.
  CBitmap bar;
  CopyToolbarPicture(bar, m_bmBar);
  for (const auto& button : m_buttons) {
    // A disabled button shows its normal picture, whatever state the mouse left it in.
    const int state = button->enabled ? button->state : 0;
    CBaseChartView::BlendBitmap(&bar, button->images[static_cast<size_t>(state)].bitmap.get(), button->rect.left,
                                button->rect.top, 255, kToolbarKey);
  }
  // The buttons went onto the bar at full strength (255), so m_nOpacity fades bar and buttons
  // together.
  CBaseChartView::BlendBitmap(&m_bmComposite, &bar, 0, 0, m_nOpacity, kToolbarKey);
  old = composite.SelectObject(&m_bmComposite);
  dc->BitBlt(0, 0, width, height, &composite, 0, 0, SRCCOPY);
  composite.SelectObject(old);
}

void CPresentationToolBar::OnPaint() {
  // The view paints the toolbar; there is nothing of its own to draw.
}

// TRUE tells the system the background is dealt with, so it does not erase what the view painted.
BOOL CPresentationToolBar::OnEraseBkgnd(CDC*) { return TRUE; }

void CPresentationToolBar::EnableStepBack(bool enable) { EnableButton(kStepBackButton, enable); }
void CPresentationToolBar::EnableStepForward(bool enable) { EnableButton(kStepForwardButton, enable); }

// Only the flag changes; the new look appears at the next Paint.
void CPresentationToolBar::EnableButton(int index, bool enable) {
  // The view keeps its buttons up to date before the toolbar's window is made too.
  if (index < static_cast<int>(m_buttons.size())) m_buttons[static_cast<size_t>(index)]->enabled = enable;
}

bool CPresentationToolBar::IsButtonEnabled(int index) const {
  return index < static_cast<int>(m_buttons.size()) && m_buttons[static_cast<size_t>(index)]->enabled;
}

// The menu keeps the old names until BuildMenus runs again, so set the names before calling
// SetCurrentChart, which rebuilds it.
void CPresentationToolBar::SetChartNames(const ARRAY<CString>& names) { m_ChartNames = names; }

void CPresentationToolBar::SetCurrentChart(int chart) {
  m_nCurrentChart = chart;
  BuildMenus();
}

// Hiding leaves m_bJustShown as it was, and neither case asks for a repaint.
void CPresentationToolBar::SetShown(bool shown) {
  m_bShown = shown;
  if (shown) m_bJustShown = true;
}

// Repaints only when some button was not in its normal state, so repeated calls cost no drawing.
void CPresentationToolBar::ClearButtonStates() {
  bool changed = false;
  for (const auto& button : m_buttons) {
    changed = changed || button->state != 0;
    button->state = 0;
  }
  if (changed) InvalidateInView(TRUE);
}

// It is the view's area that is invalidated, because the view paints the toolbar.
void CPresentationToolBar::InvalidateInView(BOOL erase) {
  if (m_pView) m_pView->InvalidateRect(&m_rcInView, erase);
}
