// The list view on the toolkit's list control, and its events as list-view notifications.
#include "platform/mfc/list_ctrl.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>

#include <wx/imaglist.h>
#include <wx/listctrl.h>

#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_object.h"
#include "platform/mfc/control_notify.h"
#include "platform/mfc/image_list.h"
#include "platform/mfc/tool_tips.h"
#include "platform/mfc/wnd_private.h"
#include "platform/wxgdi/window_dc.h"
#include "platform/wxui/wx_text.h"

// Runs a list view on the toolkit's list control, which holds the columns, items and item data.
// Calls from the program check the window and the index, then read or change the control; events
// come back through BindNotifications and BindItemWindow as notification records for the owner or
// as messages for the list's own map. Painting goes to OwnerDraw, to CustomDraw or to the toolkit.
// Two pixel systems meet throughout: the list's, and those of its inner item window, which differ
// by that window's position. Members keep what the control is not asked for, such as the drop
// highlight, the last press and the picture copies.
VZ_IMPLEMENT_DYNAMIC(CListCtrl, CCommonControl)

struct CListCtrl::Pictures {
  // The control only points at the lists given to SetImageList, so these copies must stay in place
  // for as long as it uses them.
  wxImageList normal, small;
};

namespace {

// The cast is unchecked: wnd must hold a live wxListCtrl. The public calls test m_hWnd before they
// come here.
wxListCtrl* List(const CWnd& wnd) { return static_cast<wxListCtrl*>(wnd.GetWx()); }

// The view types are values of one field, not separate bits: LVS_LIST is 3, LVS_REPORT 1 and
// LVS_SMALLICON 2. A bit test would take a list view for a report, hence the mask and the switch.
// The icon view, value 0, is the default.
long ViewStyle(DWORD style) {
  switch (style & LVS_TYPEMASK) {
    case LVS_REPORT: return wxLC_REPORT;
    case LVS_SMALLICON: return wxLC_SMALL_ICON;
    case LVS_LIST: return wxLC_LIST;
    default: return wxLC_ICON;
  }
}

// The object that holds the list's window now: the one that made it, or the program's class that took
// a template's list over (SubclassDlgItem); the events go to that one.
CListCtrl* Holder(wxWindow* list) { return dynamic_cast<CListCtrl*>(mfc_detail::Lookup(list)); }

// With three items the valid indices are 0 to 2; in an empty list no index is valid, nor is -1
// ever.
bool ValidItem(const CListCtrl& list, int item) { return item >= 0 && item < list.GetItemCount(); }

// The toolkit's virtual list, whose texts the owner answers as they are shown.
class OwnerDataList : public wxListCtrl {
 public:
  using wxListCtrl::wxListCtrl;

  // Runs each time the toolkit needs a cell's text. The request starts zeroed and offers no
  // buffer, so the owner answers by pointing pszText at text of its own, which must stay valid
  // until it is converted here. A pointer left null shows as an empty cell.
  wxString OnGetItemText(long item, long column) const override {
    CListCtrl* self = Holder(const_cast<OwnerDataList*>(this));
    if (!self) return wxString();
    NMLVDISPINFOW request{};
    request.item.mask = LVIF_TEXT;
    request.item.iItem = static_cast<int>(item);
    request.item.iSubItem = static_cast<int>(column);
    mfc_detail::SendNotify(*self, request.hdr, LVN_GETDISPINFOW);
    return wxui::ToWx(request.item.pszText ? request.item.pszText : L"");
  }
};

// Reads back the wxLC_VIRTUAL flag that CreateControl sets for LVS_OWNERDATA. InsertItem and
// SetItemText refuse such a list, and SetItemCount acts only on one.
bool OwnsNoItems(const CListCtrl& list) { return list.GetWx() && list.GetWx()->HasFlag(wxLC_VIRTUAL); }
bool ValidColumn(const CListCtrl& list, int column) { return column >= 0 && column < list.GetColumnCount(); }

// The window that paints the items and takes their clicks; the list itself when it has made none.
wxWindow* ItemWindow(const CWnd& wnd) {
  wxWindow* list = wnd.GetWx();
  return list->GetChildren().empty() ? list : list->GetChildren().front();
}

// The release of Ctrl or Shift matters to a list's owner (it may end a drag held by the key).
UINT ModifierOrVirtualKey(int code) {
  switch (code) {
    case WXK_CONTROL: return VK_CONTROL;
    case WXK_SHIFT: return VK_SHIFT;
    default: return mfc_detail::VirtualKey(code);
  }
}

// Image i of the source becomes image i of the copy, which matters because items name their
// picture by index. Pictures added to the source later do not show until SetImageList copies it
// again.
void Copy(const CImageList& from, wxImageList& to) {
  int cx = 0, cy = 0;
  from.GetIconSize(&cx, &cy);
  to.Create(cx, cy, true, from.GetImageCount());
  for (int i = 0; i < from.GetImageCount(); ++i) to.Add(from.ToWx(i));
}

}  // namespace

// The control is made to drop both lists before they are deleted. Without a window, or if
// SetImageList was never called, there is nothing to drop.
CListCtrl::~CListCtrl() {
  // The window may outlive this object for a moment; it must not keep the pictures going away here.
  if (m_hWnd && m_pPictures) {
    List(*this)->SetImageList(nullptr, wxIMAGE_LIST_NORMAL);
    List(*this)->SetImageList(nullptr, wxIMAGE_LIST_SMALL);
  }
  delete m_pPictures;
}

// The view type and the single-selection, no-header and owner-data styles are settled here, as
// toolkit flags. Owner drawing is not: the paint handler reads it from m_dwStyle at each paint.
wxWindow* CListCtrl::CreateControl(wxWindow* parent, DWORD style, const CRect& rect, int wxId) {
  long listStyle = ViewStyle(style);
  if (style & LVS_SINGLESEL) listStyle |= wxLC_SINGLE_SEL;
  if (style & LVS_NOCOLUMNHEADER) listStyle |= wxLC_NO_HEADER;
  const wxPoint at(rect.left, rect.top);
  const wxSize size(rect.Width(), rect.Height());
  // Only this class answers OnGetItemText, so the virtual flag and OwnerDataList belong together.
  if (style & LVS_OWNERDATA) return new OwnerDataList(parent, wxId, at, size, listStyle | wxLC_VIRTUAL);
  return new wxListCtrl(parent, wxId, at, size, listStyle);
}

// The handlers capture the toolkit window and look up its holder at each event instead of
// capturing this, because another object may take the window over after they are bound. An event
// that finds no CListCtrl holding the window is not sent on.
void CListCtrl::BindNotifications() {
  wxWindow* list = GetWx();
  // Selection events become LVN_ITEMCHANGED with the state before and after: selecting sends new
  // LVIS_SELECTED and old 0, deselecting the reverse.
  auto changed = [list](wxListEvent& e, UINT newState, UINT oldState) {
    CListCtrl* self = Holder(list);
    if (!self) return;
    NMLISTVIEW change{};
    change.iItem = static_cast<int>(e.GetIndex());
    change.uChanged = LVIF_STATE;
    change.uNewState = newState;
    change.uOldState = oldState;
    // GetItemData answers 0 for an index outside the list, so the record is well formed even then.
    change.lParam = static_cast<LPARAM>(self->GetItemData(change.iItem));
    mfc_detail::SendNotify(*self, change.hdr, LVN_ITEMCHANGED);
  };
  // Builds a handler for the events that differ only in their notification code; item, column and
  // point come from the event as they are.
  auto item = [list](UINT code) {
    return [list, code](wxListEvent& e) {
      CListCtrl* self = Holder(list);
      if (!self) return;
      NMLISTVIEW record{};
      record.iItem = static_cast<int>(e.GetIndex());
      record.iSubItem = e.GetColumn();
      record.ptAction = {e.GetPoint().x, e.GetPoint().y};
      mfc_detail::SendNotify(*self, record.hdr, code);
    };
  };
  // The items are painted by the list's inner window, the first child it makes (the report view's
  // header comes after it).
  if (!list->GetChildren().empty()) BindItemWindow(list->GetChildren().front());
  // A list that captured the mouse for a drag hears it on its own window, in its own pixels.
  auto own = [list](UINT message) {
    return [list, message](wxMouseEvent& e) {
      // The toolkit still gets the event, whatever the list's map does with it.
      e.Skip();
      LRESULT result = 0;
      if (CListCtrl* self = Holder(list))
        self->OnWndMsg(message, e.LeftIsDown() ? MK_LBUTTON : 0, MAKELPARAM(e.GetX(), e.GetY()), &result);
    };
  };
  list->Bind(wxEVT_MOTION, own(WM_MOUSEMOVE));
  list->Bind(wxEVT_LEFT_UP, own(WM_LBUTTONUP));
  list->Bind(wxEVT_LIST_ITEM_SELECTED, [changed](wxListEvent& e) { changed(e, LVIS_SELECTED, 0); });
  list->Bind(wxEVT_LIST_ITEM_DESELECTED, [changed](wxListEvent& e) { changed(e, 0, LVIS_SELECTED); });
  list->Bind(wxEVT_LIST_ITEM_ACTIVATED, [list](wxListEvent& e) {
    CListCtrl* self = Holder(list);
    if (!self) return;
    NMITEMACTIVATE click{};
    click.iItem = static_cast<int>(e.GetIndex());
    // The record takes the point kept at the last left press, already in list pixels, in place of
    // one from the event.
    click.ptAction = self->m_ptLastClick;
    mfc_detail::SendNotify(*self, click.hdr, NM_DBLCLK);
  });
  list->Bind(wxEVT_LIST_ITEM_RIGHT_CLICK, item(NM_RCLICK));
  list->Bind(wxEVT_LIST_BEGIN_DRAG, item(LVN_BEGINDRAG));
  list->Bind(wxEVT_LIST_COL_CLICK, item(LVN_COLUMNCLICK));
  list->Bind(wxEVT_LIST_KEY_DOWN, [list](wxListEvent& e) {
    CListCtrl* self = Holder(list);
    if (!self) return;
    NMLVKEYDOWN key{};
    // The program's handlers compare virtual keys, which the toolkit's codes of the keys that move are not.
    key.wVKey = static_cast<WORD>(mfc_detail::VirtualKey(e.GetKeyCode()));
    mfc_detail::SendNotify(*self, key.hdr, LVN_KEYDOWN);
  });
}

// Binds paint, mouse, key-up and focus on the window that really gets them. Mouse positions arrive
// in that window's pixels and are moved to the list's before a handler of the program sees them.
void CListCtrl::BindItemWindow(wxWindow* items) {
  wxWindow* list = GetWx();
  // Exactly one painter acts on the choice made here: OwnerDraw for an owner-drawn report, else
  // CustomDraw, and the toolkit through Skip when there is no holder or CustomDraw answers false.
  items->Bind(wxEVT_PAINT, [list, items](wxPaintEvent& e) {
    CListCtrl* self = Holder(list);
    // Owner drawing is a report view's; the other views ask custom drawing whatever the style says.
    if (self && (self->m_dwStyle & LVS_OWNERDRAWFIXED) && (self->m_dwStyle & LVS_TYPEMASK) == LVS_REPORT)
      self->OwnerDraw(items);
    else if (!self || !self->CustomDraw(items)) e.Skip();
  });
  // A click is a press and a release both over the items; a release after a press elsewhere is none.
  auto pressed = std::make_shared<bool>(false);
  // The filter sees the press first. If it takes it, neither the toolkit nor the click flag hears
  // of it, and the last click point stays as it was.
  items->Bind(wxEVT_LEFT_DOWN, [list, items, pressed](wxMouseEvent& e) {
    CListCtrl* self = Holder(list);
    if (self && self->SwallowsButton(WM_LBUTTONDOWN, items, e)) return;
    *pressed = true;
    // The item window's position is its offset in the list: with a header 24 pixels high, a press
    // at y 6 in the items is at y 30 in the list.
    const wxPoint inList = e.GetPosition() + items->GetPosition();
    if (self) self->m_ptLastClick = {inList.x, inList.y};
    e.Skip();
  });
  // A list that takes mouse messages itself (a drag it runs) hears moves and releases in its pixels.
  auto forward = [items](CListCtrl& self, UINT message, const wxMouseEvent& e) {
    const wxPoint inList = e.GetPosition() + items->GetPosition();
    LRESULT result = 0;
    self.OnWndMsg(message, e.LeftIsDown() ? MK_LBUTTON : 0, MAKELPARAM(inList.x, inList.y), &result);
  };
  // Moves go to the toolkit, then to the list's map, and last to the tip, which follows the item
  // under the mouse.
  items->Bind(wxEVT_MOTION, [list, items, forward](wxMouseEvent& e) {
    e.Skip();
    CListCtrl* self = Holder(list);
    if (!self) return;
    forward(*self, WM_MOUSEMOVE, e);
    const wxPoint inList = e.GetPosition() + items->GetPosition();
    self->ShowTipAt(items, POINT{inList.x, inList.y});
  });
  // The order is fixed: the filter may stop the release, then the map gets WM_LBUTTONUP, and only
  // then does a completed click send NM_CLICK.
  items->Bind(wxEVT_LEFT_UP, [list, items, pressed, forward](wxMouseEvent& e) {
    CListCtrl* self = Holder(list);
    if (self && self->SwallowsButton(WM_LBUTTONUP, items, e)) return;
    e.Skip();
    if (!self) return;
    forward(*self, WM_LBUTTONUP, e);
    if (!*pressed) return;
    *pressed = false;
    self->NotifyClick(items, e);
  });
  const std::pair<wxEventTypeTag<wxMouseEvent>, UINT> buttons[] = {
      {wxEVT_LEFT_DCLICK, WM_LBUTTONDBLCLK}, {wxEVT_RIGHT_DOWN, WM_RBUTTONDOWN},   {wxEVT_RIGHT_UP, WM_RBUTTONUP},
      {wxEVT_RIGHT_DCLICK, WM_RBUTTONDBLCLK}, {wxEVT_MIDDLE_DOWN, WM_MBUTTONDOWN}, {wxEVT_MIDDLE_UP, WM_MBUTTONUP},
      {wxEVT_MIDDLE_DCLICK, WM_MBUTTONDBLCLK}};
  for (const auto& button : buttons) {
    // The message is copied into the handler, since the table is gone once this function returns.
    // A message the filter takes is not skipped, so the toolkit never acts on that button.
    items->Bind(button.first, [list, items, message = button.second](wxMouseEvent& e) {
      CListCtrl* self = Holder(list);
      if (!self || !self->SwallowsButton(message, items, e)) e.Skip();
    });
  }
  items->Bind(wxEVT_KEY_UP, [list](wxKeyEvent& e) {
    e.Skip();
    CListCtrl* self = Holder(list);
    const UINT key = ModifierOrVirtualKey(e.GetKeyCode());
    // A key without a virtual key code gives 0 and is not reported.
    if (!self || !key) return;
    LRESULT result = 0;
    self->OnWndMsg(WM_KEYUP, key, 0, &result);
  });
  auto focus = [list](UINT code) {
    return [list, code](wxFocusEvent& e) {
      e.Skip();
      NMHDR header{};
      if (CListCtrl* self = Holder(list)) mfc_detail::SendNotify(*self, header, code);
    };
  };
  items->Bind(wxEVT_SET_FOCUS, focus(NM_SETFOCUS));
  items->Bind(wxEVT_KILL_FOCUS, focus(NM_KILLFOCUS));
}

// Puts the button event in the form of a queued message, in list pixels, and offers it to
// PreTranslateMessage. True means the filter took it, and the caller must then not let the toolkit
// have it.
bool CListCtrl::SwallowsButton(UINT message, wxWindow* items, const wxMouseEvent& e) {
  // A drag the list runs ends wherever the button comes up.
  if (GetCapture() == this) return false;
  const wxPoint inList = e.GetPosition() + items->GetPosition();
  MSG msg{m_hWnd, message, e.LeftIsDown() ? MK_LBUTTON : 0u, MAKELPARAM(inList.x, inList.y)};
  return PreTranslateMessage(&msg) != FALSE;
}

// Sends NM_CLICK even when the click hits no item; iItem is then -1 and the item data stays 0.
void CListCtrl::NotifyClick(wxWindow* items, const wxMouseEvent& e) {
  NMITEMACTIVATE click{};
  int where = 0;
  // This hit test takes the item window's own pixels, so the event's position goes in unchanged.
  click.iItem = static_cast<int>(List(*this)->HitTest(e.GetPosition(), where));
  // The toolkit's hit test names no column; the cells' rectangles (list pixels) do.
  const wxPoint inList = e.GetPosition() + items->GetPosition();
  // The search starts at column 1 because iSubItem is already 0: a click in the first column
  // matches no other cell and keeps it.
  for (int column = 1; click.iItem >= 0 && column < List(*this)->GetColumnCount(); ++column) {
    wxRect cell;
    if (List(*this)->GetSubItemRect(click.iItem, column, cell) && cell.Contains(inList)) click.iSubItem = column;
  }
  click.ptAction = {inList.x, inList.y};
  if (click.iItem >= 0) click.lParam = static_cast<LPARAM>(GetItemData(click.iItem));
  click.uKeyFlags = (e.AltDown() ? LVKF_ALT : 0) | (e.ControlDown() ? LVKF_CONTROL : 0) | (e.ShiftDown() ? LVKF_SHIFT : 0);
  mfc_detail::SendNotify(*this, click.hdr, NM_CLICK);
}

// Called on every mouse move, so it acts only when the hit differs from the last one, kept in
// m_nTipHit; the tip is left alone while the mouse stays on the same tool.
void CListCtrl::ShowTipAt(wxWindow* items, POINT point) {
  TOOLINFO tool;
  const INT_PTR hit = OnToolHitTest(CPoint(point), &tool);
  if (hit == m_nTipHit) return;
  m_nTipHit = hit;
  CString tip;
  // A hit of -1 is no tool, and the record is then not read. A tool marked LPSTR_TEXTCALLBACK has
  // its text asked for now; otherwise the record carries it.
  if (hit != -1) tip = tool.lpszText == LPSTR_TEXTCALLBACK ? RequestTipText(tool.uId) : tool.text;
  if (tip.IsEmpty()) items->UnsetToolTip();
  else items->SetToolTip(wxui::ToWx(tip.GetString()));
}

CString CListCtrl::RequestTipText(UINT_PTR tool) { return mfc_detail::RequestToolTipText(*this, tool, 0); }

// Follows the custom-draw dialogue: one question for the whole paint, one for each visible item,
// and one for each cell if wanted. It answers false, having drawn nothing itself, when the owner
// does not ask for item notifications.
bool CListCtrl::CustomDraw(wxWindow* items) {
  wxgdi::PaintDC paint(items);
  NMLVCUSTOMDRAW draw{};
  // A reference into the larger record, so what is set through stage is what the owner reads in
  // the list-view form.
  NMCUSTOMDRAW& stage = draw.nmcd;
  stage.hdc = paint->m_hDC;
  stage.dwDrawStage = CDDS_PREPAINT;
  const wxSize size = items->GetClientSize();
  stage.rc = {0, 0, size.x, size.y};
  const LRESULT wants = mfc_detail::SendNotify(*this, stage.hdr, NM_CUSTOMDRAW);
  if (!(wants & CDRF_NOTIFYITEMDRAW)) return false;
  // The toolkit will not paint this time, so the background has to be laid here before the items.
  paint->FillSolidRect(&stage.rc, RGB(255, 255, 255));
  const wxPoint origin = items->GetPosition();
  ForVisibleItems(items, [&](int i, const RECT& place) {
    stage.dwDrawStage = CDDS_ITEMPREPAINT;
    stage.dwItemSpec = static_cast<DWORD_PTR>(i);
    stage.rc = place;
    const UINT state = GetItemState(i, LVIS_SELECTED | LVIS_FOCUSED);
    stage.uItemState = (state & LVIS_SELECTED ? CDIS_SELECTED : 0) | (state & LVIS_FOCUSED ? CDIS_FOCUS : 0);
    stage.lItemlParam = static_cast<LPARAM>(GetItemData(i));
    // DrawItemCells leaves the last column's number, stage and rectangle in the shared record, so
    // each item sets them afresh.
    draw.iSubItem = 0;
    const LRESULT answer = mfc_detail::SendNotify(*this, stage.hdr, NM_CUSTOMDRAW);
    const bool cells = (answer & CDRF_NOTIFYSUBITEMDRAW) && (m_dwStyle & LVS_TYPEMASK) == LVS_REPORT;
    // A request for cell notifications wins over CDRF_SKIPDEFAULT. Without that request,
    // CDRF_SKIPDEFAULT means the owner has drawn the whole item.
    if (cells || !(answer & CDRF_SKIPDEFAULT)) DrawItemCells(paint.dc(), draw, origin, cells);
  });
  if (wants & CDRF_NOTIFYPOSTPAINT) {
    stage.dwDrawStage = CDDS_POSTPAINT;
    // The items have overwritten the rectangle, so the whole area is put back for the closing
    // stage.
    stage.rc = {0, 0, size.x, size.y};
    mfc_detail::SendNotify(*this, stage.hdr, NM_CUSTOMDRAW);
  }
  return true;
}

// Draws the texts of the item named in the record. Outside the report view there is one label, in
// the record's rectangle, which is already in item window pixels.
void CListCtrl::DrawItemCells(CDC& dc, NMLVCUSTOMDRAW& draw, const wxPoint& origin, bool askEachCell) {
  const int item = static_cast<int>(draw.nmcd.dwItemSpec);
  constexpr UINT kFormat = DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS;
  if ((m_dwStyle & LVS_TYPEMASK) != LVS_REPORT) {
    RECT label = draw.nmcd.rc;
    dc.DrawText(GetItemText(item, 0), &label, kFormat);
    return;
  }
  // A report without columns still gets one pass, for the item's own text.
  const int columns = std::max(1, List(*this)->GetColumnCount());
  for (int column = 0; column < columns; ++column) {
    CRect cell;
    // Column 0 uses the label rectangle, because its full bounds are the whole row and would run
    // under the other cells.
    if (!GetSubItemRect(item, column, column == 0 ? LVIR_LABEL : LVIR_BOUNDS, cell)) continue;
    // Cell rectangles come in list pixels while the drawing is in the item window's: under a
    // 24-pixel header, a top of 24 becomes 0.
    cell.OffsetRect(-origin.x, -origin.y);
    if (askEachCell) {
      draw.nmcd.dwDrawStage = CDDS_ITEMPREPAINT | CDDS_SUBITEM;
      draw.nmcd.rc = cell;
      draw.iSubItem = column;
      // The owner has drawn this cell itself; the loop goes on to ask about the next one.
      if (mfc_detail::SendNotify(*this, draw.nmcd.hdr, NM_CUSTOMDRAW) & CDRF_SKIPDEFAULT) continue;
    }
    dc.DrawText(GetItemText(item, column), &cell, kFormat);
  }
}

// Walks the whole list and visits, in index order, the items that touch the visible area.
// OwnerDraw and CustomDraw share it, and the rectangles they get are in item window pixels.
void CListCtrl::ForVisibleItems(wxWindow* items, const std::function<void(int, const RECT&)>& visit) {
  // Item rectangles are the list's pixels; the items' window starts below the header.
  const wxPoint origin = items->GetPosition();
  const wxRect area(items->GetClientSize());
  for (int i = 0; i < GetItemCount(); ++i) {
    wxRect r;
    if (!List(*this)->GetItemRect(i, r)) continue;
    r.Offset(-origin);
    if (!r.Intersects(area)) continue;
    // The toolkit's right and bottom are the last pixels inside, a RECT's the first ones outside:
    // x 10 and width 50 give GetRight 59 and a right edge of 60.
    visit(i, RECT{r.x, r.y, r.GetRight() + 1, r.GetBottom() + 1});
  }
}

// Clears the area, then sends the parent one WM_DRAWITEM for each visible item. Without a parent
// the area stays blank.
void CListCtrl::OwnerDraw(wxWindow* items) {
  wxgdi::PaintDC paint(items);
  const wxSize size = items->GetClientSize();
  const RECT all{0, 0, size.x, size.y};
  paint->FillSolidRect(&all, RGB(255, 255, 255));
  CWnd* parent = GetParent();
  if (!parent) return;
  ForVisibleItems(items, [&](int i, const RECT& place) {
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_LISTVIEW;
    item.CtlID = static_cast<UINT>(GetDlgCtrlID());
    item.itemID = static_cast<UINT>(i);
    item.itemAction = ODA_DRAWENTIRE;
    const UINT state = GetItemState(i, LVIS_SELECTED | LVIS_FOCUSED);
    item.itemState = (state & LVIS_SELECTED ? ODS_SELECTED : 0) | (state & LVIS_FOCUSED ? ODS_FOCUS : 0);
    item.hwndItem = m_hWnd;
    item.hDC = paint->m_hDC;
    item.rcItem = place;
    item.itemData = GetItemData(i);
    // The record lives on this stack frame, so handlers may use it only until the send returns.
    parent->SendMessage(WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
  });
}

// Takes a WM_DRAWITEM handed back to the list and draws through DrawItem. FALSE for other messages
// leaves them to the caller.
BOOL CListCtrl::OnChildNotify(UINT message, WPARAM, LPARAM lParam, LRESULT* result) {
  if (message != WM_DRAWITEM) return FALSE;
  DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
  if (result) *result = TRUE;
  return TRUE;
}

int CListCtrl::InsertColumn(int column, const wchar_t* heading, int format, int width) {
  if (!m_hWnd) return -1;
  // A format equal to neither right nor centre is left-aligned.
  const wxListColumnFormat align = format == LVCFMT_RIGHT    ? wxLIST_FORMAT_RIGHT
                                   : format == LVCFMT_CENTER ? wxLIST_FORMAT_CENTRE
                                                             : wxLIST_FORMAT_LEFT;
  return static_cast<int>(List(*this)->InsertColumn(column, wxui::ToWx(heading ? heading : L""), align, width));
}

BOOL CListCtrl::DeleteColumn(int column) {
  return m_hWnd && ValidColumn(*this, column) && List(*this)->DeleteColumn(column) ? TRUE : FALSE;
}

int CListCtrl::GetColumnCount() const { return m_hWnd ? List(*this)->GetColumnCount() : 0; }

int CListCtrl::GetColumnWidth(int column) const {
  return m_hWnd && ValidColumn(*this, column) ? List(*this)->GetColumnWidth(column) : 0;
}

BOOL CListCtrl::SetColumnWidth(int column, int width) {
  return m_hWnd && ValidColumn(*this, column) && List(*this)->SetColumnWidth(column, width) ? TRUE : FALSE;
}

CString CListCtrl::GetColumnHeading(int column) const {
  if (!m_hWnd || !ValidColumn(*this, column)) return CString();
  wxListItem info;
  info.SetMask(wxLIST_MASK_TEXT);
  return List(*this)->GetColumn(column, info) ? CString(wxui::FromWx(info.GetText())) : CString();
}

BOOL CListCtrl::SetColumnHeading(int column, const wchar_t* heading) {
  if (!m_hWnd || !ValidColumn(*this, column)) return FALSE;
  wxListItem info;
  // The mask limits the change to the text, so the column's width and alignment stay as they are.
  info.SetMask(wxLIST_MASK_TEXT);
  info.SetText(wxui::ToWx(heading ? heading : L""));
  return List(*this)->SetColumn(column, info) ? TRUE : FALSE;
}

int CListCtrl::InsertItem(int index, const wchar_t* text, int image) {
  if (!m_hWnd || OwnsNoItems(*this)) return -1;
  // An index that is negative or past the end appends: with three items, both -1 and 7 become 3.
  const long at = index < 0 || index > GetItemCount() ? GetItemCount() : index;
  return static_cast<int>(List(*this)->InsertItem(at, wxui::ToWx(text ? text : L""), image));
}

// The fields that the mask leaves out get defaults: an empty text and no picture.
int CListCtrl::InsertItem(const LVITEMW* record) {
  if (!m_hWnd || !record) return -1;
  const int item = InsertItem(record->iItem, record->mask & LVIF_TEXT ? record->pszText : L"",
                              record->mask & LVIF_IMAGE ? record->iImage : -1);
  if (item < 0) return -1;
  // Data and state go to the index the insertion answered, since iItem may have been moved to the
  // end. The data goes first, because selecting the item can raise LVN_ITEMCHANGED, which carries
  // it.
  if (record->mask & LVIF_PARAM) SetItemData(item, static_cast<DWORD_PTR>(record->lParam));
  if (record->mask & LVIF_STATE) SetItemState(item, record->state, record->stateMask);
  return item;
}

// Applies the masked fields in a fixed order and stops at the first failure; the fields set before
// it keep their new values.
BOOL CListCtrl::SetItem(const LVITEMW* record) {
  if (!m_hWnd || !record || !ValidItem(*this, record->iItem)) return FALSE;
  const int item = record->iItem;
  if ((record->mask & LVIF_TEXT) && !SetItemText(item, record->iSubItem, record->pszText)) return FALSE;
  if ((record->mask & LVIF_IMAGE) && !SetItemImage(item, record->iImage)) return FALSE;
  if ((record->mask & LVIF_PARAM) && !SetItemData(item, static_cast<DWORD_PTR>(record->lParam))) return FALSE;
  if ((record->mask & LVIF_STATE) && !SetItemState(item, record->state, record->stateMask)) return FALSE;
  return TRUE;
}

BOOL CListCtrl::SetItemText(int item, int subItem, const wchar_t* text) {
  if (!m_hWnd || OwnsNoItems(*this) || !ValidItem(*this, item)) return FALSE;
  return List(*this)->SetItem(item, subItem, wxui::ToWx(text ? text : L"")) ? TRUE : FALSE;
}

int CListCtrl::GetItemImage(int item) const {
  if (!m_hWnd || !ValidItem(*this, item)) return -1;
  wxListItem info;
  info.SetId(item);
  info.SetMask(wxLIST_MASK_IMAGE);
  return List(*this)->GetItem(info) ? info.GetImage() : -1;
}

BOOL CListCtrl::SetItemImage(int item, int image) {
  if (!m_hWnd || !ValidItem(*this, item)) return FALSE;
  return List(*this)->SetItemImage(item, image) ? TRUE : FALSE;
}

CString CListCtrl::GetItemText(int item, int subItem) const {
  if (!m_hWnd || !ValidItem(*this, item)) return CString();
  return CString(wxui::FromWx(List(*this)->GetItemText(item, subItem)));
}

int CListCtrl::GetItemCount() const { return m_hWnd ? List(*this)->GetItemCount() : 0; }

// For a list that holds its own items the count changes nothing, yet the call still succeeds.
BOOL CListCtrl::SetItemCount(int count) {
  if (!m_hWnd || count < 0) return FALSE;
  if (OwnsNoItems(*this)) List(*this)->SetItemCount(count);
  return TRUE;
}

BOOL CListCtrl::DeleteItem(int item) {
  if (!m_hWnd || !ValidItem(*this, item) || !List(*this)->DeleteItem(item)) return FALSE;
  // The highlight is kept as an index and must follow its item: with item 5 highlighted, deleting
  // item 2 makes it 4, and deleting item 5 clears it.
  if (m_nDropHilited == item) m_nDropHilited = -1;
  else if (m_nDropHilited > item) --m_nDropHilited;
  return TRUE;
}

BOOL CListCtrl::DeleteAllItems() {
  m_nDropHilited = -1;
  return m_hWnd && List(*this)->DeleteAllItems() ? TRUE : FALSE;
}

// The search begins after start, so -1 begins at the first item, and the last answer is passed
// back in to go on. It answers -1 when nothing more matches.
int CListCtrl::GetNextItem(int start, int flags) const {
  if (!m_hWnd) return -1;
  long state = wxLIST_STATE_DONTCARE;
  if (flags & LVNI_SELECTED) state = wxLIST_STATE_SELECTED;
  if (flags & LVNI_FOCUSED) state = wxLIST_STATE_FOCUSED;
  return static_cast<int>(List(*this)->GetNextItem(start, wxLIST_NEXT_ALL, state));
}

UINT CListCtrl::GetSelectedCount() const { return m_hWnd ? static_cast<UINT>(List(*this)->GetSelectedItemCount()) : 0; }

// Only states named in the mask change. Selection and focus belong to the control, while the drop
// highlight is kept in m_nDropHilited, one item at most.
BOOL CListCtrl::SetItemState(int item, UINT state, UINT mask) {
  if (!m_hWnd || !ValidItem(*this, item)) return FALSE;
  long wxState = 0, wxMask = 0;
  if (mask & LVIS_SELECTED) wxMask |= wxLIST_STATE_SELECTED;
  if (mask & LVIS_FOCUSED) wxMask |= wxLIST_STATE_FOCUSED;
  if (state & LVIS_SELECTED) wxState |= wxLIST_STATE_SELECTED;
  if (state & LVIS_FOCUSED) wxState |= wxLIST_STATE_FOCUSED;
  if (mask & LVIS_DROPHILITED) {
    // Setting the highlight moves it here from any other item. Clearing it on an item that does
    // not have it leaves the real one alone.
    if (state & LVIS_DROPHILITED) m_nDropHilited = item;
    else if (m_nDropHilited == item) m_nDropHilited = -1;
  }
  // A change of the drop highlight alone has nothing for the toolkit to do.
  if (!wxMask) return TRUE;
  return List(*this)->SetItemState(item, wxState, wxMask) ? TRUE : FALSE;
}

// Joins the control's selection and focus with the highlight index kept here, then cuts the result
// down to the mask.
UINT CListCtrl::GetItemState(int item, UINT mask) const {
  if (!m_hWnd || !ValidItem(*this, item)) return 0;
  const int wxState = List(*this)->GetItemState(item, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
  UINT state = 0;
  if (wxState & wxLIST_STATE_SELECTED) state |= LVIS_SELECTED;
  if (wxState & wxLIST_STATE_FOCUSED) state |= LVIS_FOCUSED;
  if (item == m_nDropHilited) state |= LVIS_DROPHILITED;
  return state & mask;
}

BOOL CListCtrl::SetItemData(int item, DWORD_PTR data) {
  if (!m_hWnd || !ValidItem(*this, item)) return FALSE;
  // The pointer-sized setter is used because the plain SetItemData takes a long, which on 64-bit
  // Windows would cut a pointer in half.
  return List(*this)->SetItemPtrData(item, static_cast<wxUIntPtr>(data)) ? TRUE : FALSE;
}

DWORD_PTR CListCtrl::GetItemData(int item) const {
  if (!m_hWnd || !ValidItem(*this, item)) return 0;
  return static_cast<DWORD_PTR>(List(*this)->GetItemData(item));
}

// The second argument has no effect: the item is brought into view in the same way for either
// value.
BOOL CListCtrl::EnsureVisible(int item, BOOL) {
  return m_hWnd && ValidItem(*this, item) && List(*this)->EnsureVisible(item) ? TRUE : FALSE;
}

BOOL CListCtrl::GetItemRect(int item, LPRECT rect, UINT part) const {
  if (!m_hWnd || !rect || !ValidItem(*this, item)) return FALSE;
  const int code = part == LVIR_ICON ? wxLIST_RECT_ICON : part == LVIR_LABEL ? wxLIST_RECT_LABEL : wxLIST_RECT_BOUNDS;
  wxRect r;
  if (!List(*this)->GetItemRect(item, r, code)) return FALSE;
  *rect = RECT{r.x, r.y, r.GetRight() + 1, r.GetBottom() + 1};
  return TRUE;
}

BOOL CListCtrl::GetSubItemRect(int item, int subItem, int part, CRect& rect) const {
  // At least one column is allowed for, so column 0 can be asked about in views that have none.
  if (!m_hWnd || !ValidItem(*this, item) || subItem < 0 || subItem >= std::max(1, List(*this)->GetColumnCount()))
    return FALSE;
  // Column 0 is answered by the item's own rectangle: the label alone if asked for, otherwise the
  // whole item.
  if (subItem == 0) return GetItemRect(item, &rect, part == static_cast<int>(LVIR_LABEL) ? LVIR_LABEL : LVIR_BOUNDS);
  wxRect r;
  if (!List(*this)->GetSubItemRect(item, subItem, r)) return FALSE;
  rect = CRect(r.x, r.y, r.GetRight() + 1, r.GetBottom() + 1);
  return TRUE;
}

// Takes a point in list pixels. Outside the item window it answers -1 with the sides it lies
// beyond, two of them at a corner; inside but on no item, -1 with LVHT_NOWHERE.
int CListCtrl::HitTest(POINT point, UINT* flags) const {
  if (flags) *flags = LVHT_NOWHERE;
  if (!m_hWnd) return -1;
  // Under a 24-pixel header, y 30 becomes 6, while y 10 becomes -14 and so counts as above the
  // items.
  const wxPoint inItems = wxPoint(point.x, point.y) - ItemWindow(*this)->GetPosition();
  const wxSize size = ItemWindow(*this)->GetClientSize();
  UINT outside = 0;
  if (inItems.y < 0) outside |= LVHT_ABOVE;
  if (inItems.y >= size.y) outside |= LVHT_BELOW;
  if (inItems.x < 0) outside |= LVHT_TOLEFT;
  if (inItems.x >= size.x) outside |= LVHT_TORIGHT;
  if (outside) {
    if (flags) *flags = outside;
    return -1;
  }
  int where = 0;
  const long item = List(*this)->HitTest(inItems, where);
  if (flags && item >= 0) {
    *flags = (where & wxLIST_HITTEST_ONITEMICON ? LVHT_ONITEMICON : 0) |
             (where & wxLIST_HITTEST_ONITEMLABEL ? LVHT_ONITEMLABEL : 0);
    // An item was hit, but on neither icon nor label; the flags must still not be empty for a real
    // item.
    if (!*flags) *flags = LVHT_ONITEMICON;
  }
  return static_cast<int>(item);
}

// Paints one item into a bitmap of its size and wraps it in a new image list, which the caller
// owns. It answers null for a bad item, an empty rectangle or a failed bitmap or image list.
CImageList* CListCtrl::CreateDragImage(int item, LPPOINT topLeft) {
  CRect bounds;
  if (!GetItemRect(item, &bounds, LVIR_BOUNDS) || bounds.IsRectEmpty()) return nullptr;
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  CBitmap picture;
  if (!picture.CreateCompatibleBitmap(&dc, bounds.Width(), bounds.Height())) return nullptr;
  CBitmap* old = dc.SelectObject(&picture);
  // Done before the origin moves, while the bitmap's corner is still at 0, 0.
  dc.FillSolidRect(0, 0, bounds.Width(), bounds.Height(), RGB(255, 255, 255));
  // The item paints at its place in the list; the picture starts at the item's corner.
  dc.SetViewportOrg(-bounds.left, -bounds.top);
  NMCUSTOMDRAW draw{};
  draw.hdc = dc.m_hDC;
  draw.dwDrawStage = CDDS_ITEMPREPAINT;
  draw.dwItemSpec = static_cast<DWORD_PTR>(item);
  draw.rc = bounds;
  draw.lItemlParam = static_cast<LPARAM>(GetItemData(item));
  // The owner may draw the item itself, as in CustomDraw; if it does not skip the default, the
  // first column's text is drawn.
  if (!(mfc_detail::SendNotify(*this, draw.hdr, NM_CUSTOMDRAW) & CDRF_SKIPDEFAULT)) {
    RECT label = bounds;
    dc.DrawText(GetItemText(item, 0), &label, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
  }
  // The bitmap has to leave the device context before the image list reads it and before it is
  // destroyed.
  dc.SelectObject(old);
  auto images = std::make_unique<CImageList>();
  if (!images->Create(bounds.Width(), bounds.Height(), ILC_COLOR32, 1, 1) || images->Add(&picture, 0) < 0) return nullptr;
  // The corner is in list pixels, so a caller can work out where within the picture the mouse took
  // hold.
  if (topLeft) *topLeft = bounds.TopLeft();
  return images.release();
}

BOOL CListCtrl::Scroll(SIZE size) {
  if (!m_hWnd) return FALSE;
  wxListCtrl* list = List(*this);
  if (list->ScrollList(size.cx, size.cy)) return TRUE;
  // The toolkit scrolls only its report view by pixels; the other views move by its scroll units.
  int unitX = 0, unitY = 0, x = 0, y = 0;
  list->GetScrollPixelsPerUnit(&unitX, &unitY);
  list->GetViewStart(&x, &y);
  // Whole units only: 35 pixels at 10 to a unit, from position 4, scrolls to 7. A direction with
  // no scroll unit stays where it is.
  list->Scroll(unitX > 0 ? x + size.cx / unitX : x, unitY > 0 ? y + size.cy / unitY : y);
  return TRUE;
}

// The origin is how far the view is scrolled, in pixels: three units of 10 down gives 0, 30.
BOOL CListCtrl::GetOrigin(LPPOINT origin) const {
  if (!m_hWnd || !origin) return FALSE;
  const wxPoint start = List(*this)->CalcUnscrolledPosition(wxPoint(0, 0));
  *origin = POINT{start.x, start.y};
  return TRUE;
}

BOOL CListCtrl::RedrawItems(int first, int last) {
  if (!m_hWnd || !ValidItem(*this, first)) return FALSE;
  // The end is held to the last item: with five items, a last of 9 becomes 4.
  List(*this)->RefreshItems(first, std::min(last, GetItemCount() - 1));
  return TRUE;
}

// Remembers the program's list and gives the control a copy of its pictures. The program's list is
// never deleted here, and the one set before is answered, or null the first time.
CImageList* CListCtrl::SetImageList(CImageList* images, int kind) {
  if (!m_hWnd) return nullptr;
  if (!m_pPictures) m_pPictures = new Pictures;
  // A kind other than LVSIL_NORMAL counts as the small list.
  CImageList*& slot = kind == LVSIL_NORMAL ? m_pNormal : m_pSmall;
  CImageList* previous = slot;
  slot = images;
  wxImageList& copy = kind == LVSIL_NORMAL ? m_pPictures->normal : m_pPictures->small;
  copy.RemoveAll();
  if (images) Copy(*images, copy);
  // The copy is filled before it is handed over, so the control meets it with its final picture
  // size. A null list leaves the control with an empty copy.
  List(*this)->SetImageList(&copy, kind == LVSIL_NORMAL ? wxIMAGE_LIST_NORMAL : wxIMAGE_LIST_SMALL);
  return previous;
}
