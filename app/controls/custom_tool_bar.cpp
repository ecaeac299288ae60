// The toolbar base: its creation, its button pictures, hiding buttons and the controls on separators.
#include "app/controls/custom_tool_bar.h"

#include <algorithm>

#include "core/devices/gdiplus_helpers.h"
#include "platform/mfc/combo_box.h"
#include "platform/mfc/edit.h"
#include "platform/mfc/image_resource.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/progress_ctrl.h"
#include "platform/mfc/resources.h"
#include "platform/mfc/static_ctrl.h"
#include "platform/mfc/win_app.h"
#include "platform/mfc/window_dc.h"
#include "platform/res/resources.h"

// Builds a bar window that holds a toolbar control and edits that control's button records. A
// derived bar is made through CreateWithButtons, which creates both windows before SetupButtons
// adds the buttons. The Place functions come after that, because they look up an existing
// separator by id, widen it and create a child control on it with the same id. Hiding an entry
// shifts what follows it, so the spring and the carried controls are laid out again, while clicks
// on buttons are passed on to the parent.
VZ_IMPLEMENT_DYNAMIC(CCustomToolBar, CControlBar)

const CMessageMap* CCustomToolBar::GetThisMessageMap() {
  static const CMessageMap map{CControlBar::GetThisMessageMap(),
                               {msgmap::Size(&CCustomToolBar::OnSize), msgmap::Paint(&CCustomToolBar::OnPaint),
                                msgmap::EraseBkgnd(&CCustomToolBar::OnEraseBkgnd)}};
  return &map;
}

DWORD CCustomToolBar::s_dwComCtlVersion = 0;
int CCustomToolBar::s_nDropDownWidth = 0;

namespace {

constexpr COLORREF kMask = RGB(255, 0, 255);
constexpr DWORD kBarStyles = CBRS_TOP | CBRS_BOTTOM | CBRS_BORDER_TOP | CBRS_BORDER_BOTTOM | CBRS_TOOLTIPS |
                             CBRS_FLYBY | CBRS_SIZE_DYNAMIC;
// There is no common-controls library to ask, which answers as one without a version entry point does.
constexpr DWORD kCommonControlsVersion = 0x40000;

// This compares the whole style, so a separator with further style bits does not count, whereas
// CalcButtonsSize tests the separator bit alone.
bool IsSeparatorButton(const TBBUTTON& b) { return b.fsStyle == TBSTYLE_SEP; }

// The bitmap resource, or else the picture in the raw-data resource of that id.
bool LoadStrip(UINT id, CBitmap& strip) {
  const wchar_t* name = MAKEINTRESOURCEW(id);
  if (CCustomToolBar::LoadBitmap(name, strip)) return true;
  return CGdiPlus::LoadFileAsDIB(nullptr, &strip, AfxGetInstanceHandle(), name) != 0;
}

}  // namespace

CCustomToolBar::CCustomToolBar() {
  // The version and the arrow width are shared by all bars; a nonzero version marks them as
  // computed, so later bars leave at once.
  if (s_dwComCtlVersion) return;
  s_dwComCtlVersion = kCommonControlsVersion;
  s_nDropDownWidth = CToolBarCtrl::DropDownArrowWidth();
}

// For a separator iBitmap is a width. The spring starts at 0 and gets its real width from
// UpdateSpring.
TBBUTTON CCustomToolBar::MakeSpring() { return {0, kSpringId, TBSTATE_ENABLED, TBSTYLE_SEP, {}, 0, 0}; }

TBBUTTON CCustomToolBar::MakeSpacer(int width) { return {width, kSpacerId, TBSTATE_ENABLED, TBSTYLE_SEP, {}, 0, 0}; }

BOOL CCustomToolBar::LoadBitmap(const wchar_t* name, CBitmap& bitmap) {
  // The zero sizes keep the resource's own dimensions, and a DIB section keeps its own colour
  // format, so the magenta mask colour is not converted to the display's. A null name fails
  // without a load.
  HBITMAP loaded = name ? LoadImage(AfxGetInstanceHandle(), name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION) : nullptr;
  return loaded && bitmap.Attach(loaded);
}

void CCustomToolBar::FillImageList(CImageList& images, CBitmap& strip, CSize picture, int grow) {
  // The old list is freed first so that the same object can be filled again. Add works out the
  // number of pictures from the strip's width: 160 pixels with pictures 16 wide give ten.
  images.DeleteImageList();
  images.Create(picture.cx, picture.cy, ILC_COLOR32 | ILC_MASK, 0, grow);
  images.Add(&strip, kMask);
}

BOOL CCustomToolBar::Create(CWnd* parent, DWORD style, UINT id) {
  return CreateEx(parent, TBSTYLE_FLAT, style, CRect(), id);
}

BOOL CCustomToolBar::CreateEx(CWnd* parent, DWORD ctrlStyle, DWORD style, CRect, UINT id) {
  if (!parent || !parent->m_hWnd) return FALSE;
  // The colours are looked at here, so they must be set before creation to make the control
  // transparent; SetBackgroundColors afterwards repaints but does not change the style.
  if (!m_theme.IsLoaded() && HasBothColors()) ctrlStyle |= TBSTYLE_TRANSPARENT;
  // Of the caller's style the window takes just WS_VISIBLE. The border and docking bits go to
  // m_dwBarStyle, from which the layout derives its margins.
  if (!CWnd::Create(nullptr, nullptr, WS_CHILD | (style & WS_VISIBLE), CRect(), parent, id)) return FALSE;
  m_dwBarStyle = style & kBarStyles;
  if (!m_ctrl.Create(WS_CHILD | WS_VISIBLE | ctrlStyle, CRect(), this, id)) {
    // A bar without its button control is not left behind: its window goes too, and the caller
    // sees one failure.
    DestroyWindow();
    return FALSE;
  }
  JoinFrame(parent);
  return TRUE;
}

BOOL CCustomToolBar::CreateWithButtons(CWnd* parent, DWORD ctrlStyle, DWORD style, CRect borders, UINT id) {
  // The qualified call bypasses virtual dispatch, so a derived CreateEx that itself calls
  // CreateWithButtons does not recurse.
  if (!CCustomToolBar::CreateEx(parent, ctrlStyle, style, borders, id)) return FALSE;
  SetExtendedStyle(GetExtendedStyle() | TBSTYLE_EX_DRAWDDARROWS);
  // The control must exist by now, since buttons are added to it. m_font is created just below, so
  // it is not ready while SetupButtons runs.
  SetupButtons();
  LOGFONTW font{};
  if (::GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof(font), &font)) m_font.CreateFontIndirect(&font);
  return TRUE;
}

BOOL CCustomToolBar::OnCommand(WPARAM wParam, LPARAM lParam) {
  // The buttons' clicks go on to the frame, which routes them as menu commands.
  if (lParam != 0 && lParam == reinterpret_cast<LPARAM>(m_ctrl.m_hWnd)) {
    OnForward(wParam, lParam);
    return TRUE;
  }
  return CControlBar::OnCommand(wParam, lParam);
}

LRESULT CCustomToolBar::OnForward(WPARAM wParam, LPARAM) {
  // The zero lParam makes the command look like one from a menu instead of a control's
  // notification.
  if (CWnd* parent = GetParent()) parent->SendMessage(WM_COMMAND, wParam, 0);
  return 0;
}

void CCustomToolBar::SetBackgroundColors(COLORREF start, COLORREF end) {
  m_crBackStart = start;
  m_crBackEnd = end;
  Invalidate();
}

CSize CCustomToolBar::LoadButtonImages(UINT normalId, UINT disabledId, UINT hotId, int count) {
  // The count divides the strip's width below, so zero or less must leave here.
  if (count <= 0) return m_ctrl.GetButtonSize();
  CSize picture;
  auto fill = [&](UINT id, CImageList& images) {
    CBitmap strip;
    BITMAP info{};
    if (!id || !LoadStrip(id, strip) || !strip.GetBitmap(&info)) return false;
    // With ten pictures a strip of 160 by 16 gives 16 by 16, and the button size below becomes 19
    // by 18. The last strip that loads decides the size, so the three strips should share one
    // picture size.
    picture = CSize(info.bmWidth / count, info.bmHeight);
    FillImageList(images, strip, picture, count);
    return true;
  };
  if (fill(normalId, m_normalImages)) m_ctrl.SetImageList(&m_normalImages);
  if (fill(disabledId, m_disabledImages)) m_ctrl.SetDisabledImageList(&m_disabledImages);
  if (fill(hotId, m_hotImages)) m_ctrl.SetHotImageList(&m_hotImages);
  if (picture.cx > 0 && picture.cy > 0) m_ctrl.SetButtonSize(CSize(picture.cx + 3, picture.cy + 2));
  m_ctrl.AutoSize();
  return m_ctrl.GetButtonSize();
}

BOOL CCustomToolBar::HideButton(UINT id, BOOL hide) {
  // Id 0 names every ordinary separator, so it names none.
  const int index = id ? m_ctrl.CommandToIndex(id) : -1;
  return index < 0 ? FALSE : HideEntry(index, hide);
}

BOOL CCustomToolBar::HideButtonAt(int index, BOOL hide) {
  TBBUTTON button{};
  if (!m_ctrl.GetButton(index, &button)) return FALSE;
  // An entry its id names goes through the derived bar's hiding; spacers share their id, so only the
  // first of them is named by it.
  const UINT id = static_cast<UINT>(button.idCommand);
  if (id && m_ctrl.CommandToIndex(id) == index) return HideButton(id, hide);
  return HideEntry(index, hide);
}

BOOL CCustomToolBar::HideEntry(int index, BOOL hide) {
  TBBUTTON button{};
  if (!m_ctrl.GetButton(index, &button)) return FALSE;
  BOOL result = FALSE;
  // Separators are changed through their record because the control's HideButton goes by command
  // id, which several separators can share. They answer FALSE even when their state changed, so
  // FALSE does not mean failure for them.
  if (IsSeparatorButton(button)) {
    // Both sides are reduced to true or false first, as hide may be any nonzero value.
    if (((button.fsState & TBSTATE_HIDDEN) != 0) != (hide != FALSE)) {
      button.fsState = static_cast<BYTE>(hide ? button.fsState | TBSTATE_HIDDEN : button.fsState & ~TBSTATE_HIDDEN);
      RewriteButton(index, button);
    }
  } else if (!(result = m_ctrl.HideButton(button.idCommand, hide))) {
    return FALSE;
  }
  UpdateSpring();
  // The spring comes first because its width moves the entries after it. UpdateSpring places the
  // controls itself only if the spring's width changed, so they are placed here as well.
  PlaceCarriedControls();
  return result;
}

BOOL CCustomToolBar::IsButtonHidden(int index) const {
  TBBUTTON button{};
  return m_ctrl.GetButton(index, &button) && (button.fsState & TBSTATE_HIDDEN) != 0;
}

BOOL CCustomToolBar::IsAnyButtonVisible(UINT first, UINT last) const {
  for (int i = 0; i < m_ctrl.GetButtonCount(); ++i) {
    TBBUTTON b{};
    m_ctrl.GetButton(i, &b);
    const UINT id = static_cast<UINT>(b.idCommand);
    // As unsigned numbers the spring's and spacers' negative ids are huge, so a range of ordinary
    // command ids leaves them out. A carrier whose id lies in the range does count.
    if (id >= first && id <= last && !(b.fsState & TBSTATE_HIDDEN)) return TRUE;
  }
  return FALSE;
}

BOOL CCustomToolBar::IsComboDropped(UINT id) const {
  const auto* combo = dynamic_cast<const CComboBox*>(m_ctrl.GetDlgItem(static_cast<int>(id)));
  return combo && combo->GetDroppedState();
}

void CCustomToolBar::RewriteButton(int index, const TBBUTTON& button) {
  TBBUTTON now{};
  if (!m_ctrl.GetButton(index, &now)) return;
  // The reserved bytes mean nothing; an unchanged record is not written, so nothing repaints.
  if (now.iBitmap == button.iBitmap && now.idCommand == button.idCommand && now.fsState == button.fsState &&
      now.fsStyle == button.fsStyle && now.dwData == button.dwData && now.iString == button.iString)
    return;
  // The control paints only later, so nobody sees it without the button; it repaints itself whole.
  m_ctrl.DeleteButton(index);
  m_ctrl.InsertButton(index, &button);
}

int CCustomToolBar::SeparatorIndex(UINT id) const {
  const int index = m_ctrl.CommandToIndex(id);
  TBBUTTON button{};
  // An unknown id gives index -1, for which GetButton fails; an ordinary button is refused too, so
  // no control is placed over one.
  return m_ctrl.GetButton(index, &button) && IsSeparatorButton(button) ? index : -1;
}

CRect CCustomToolBar::WidenSeparator(int index, int width) {
  TBBUTTON button{};
  m_ctrl.GetButton(index, &button);
  button.iBitmap = width;
  RewriteButton(index, button);
  // The rectangle is read after the rewrite, so that it has the new width. The index must come
  // from SeparatorIndex, as nothing is checked here.
  CRect place;
  m_ctrl.GetItemRect(index, &place);
  return place;
}

BOOL CCustomToolBar::PlaceStaticControl(CStatic& control, UINT id, UINT textId, CFont* font, int width) {
  const int index = SeparatorIndex(id);
  if (index < 0) return FALSE;
  CString text;
  if (textId) text = LoadStringResource(textId);
  text.Trim();
  CSize extent;
  {
    CClientDC dc(&m_ctrl);
    CFont* old = font ? dc.SelectObject(font) : nullptr;
    // A space stands in for empty text so that the control still gets the height of a line.
    extent = dc.GetTextExtent(text.IsEmpty() ? CString(L" ") : text);
    if (old) dc.SelectObject(old);
  }
  // Text 50 pixels wide without a given width makes 58; a given width of 100 makes 108 with text
  // and 104 without; neither text nor width leaves 4.
  const int controlWidth = (text.IsEmpty() ? 4 : 8) + (width ? width : (text.IsEmpty() ? 0 : extent.cx));
  CRect place = WidenSeparator(index, controlWidth);
  place.right = place.left + controlWidth;
  place.bottom = place.top + extent.cy;
  // The parent is the button control, not the bar, and the id is the separator's: PaintSeparators
  // finds the control by that pair.
  if (!control.Create(text, WS_CHILD | WS_VISIBLE, place, &m_ctrl, id)) return FALSE;
  control.SetFont(font);
  return TRUE;
}

BOOL CCustomToolBar::PlaceEditControl(CEdit& control, UINT id, int width, int height, CFont* font) {
  const int index = SeparatorIndex(id);
  if (index < 0) return FALSE;
  const CRect slot = WidenSeparator(index, width);
  const CRect place(slot.TopLeft(), CSize(width, height));
  if (!control.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, place, &m_ctrl, id)) return FALSE;
  if (font) control.SetFont(font);
  return TRUE;
}

BOOL CCustomToolBar::PlaceProgressControl(CProgressCtrl& control, UINT id, int width) {
  const int index = SeparatorIndex(id);
  if (index < 0) return FALSE;
  CRect place = WidenSeparator(index, width);
  // A slot of 100 by 22 leaves a progress bar of 92 by 12.
  place.DeflateRect(4, 4, 4, 6);
  if (!control.Create(WS_CHILD | WS_VISIBLE, place, &m_ctrl, id)) return FALSE;
  control.SetRange32(0, 100);
  control.SetPos(0);
  control.SetStep(1);
  return TRUE;
}
