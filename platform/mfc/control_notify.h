// The common controls' WM_NOTIFY codes and records, and their delivery: to the control's own map first
// (reflected handlers), then to its parent.
#pragma once

#include "platform/gdi/gdi_types.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/message_ids.h"
#include "platform/win/rect.h"
#include "platform/win/system_time.h"

// Codes every control sends, and those of the list view, tab control, date-time picker and month calendar.
inline constexpr UINT NM_CLICK = 0u - 2u, NM_DBLCLK = 0u - 3u, NM_RCLICK = 0u - 5u, NM_SETFOCUS = 0u - 7u,
                      NM_KILLFOCUS = 0u - 8u, NM_CUSTOMDRAW = 0u - 12u, NM_RELEASEDCAPTURE = 0u - 16u;
inline constexpr UINT LVN_ITEMCHANGED = 0u - 101u, LVN_COLUMNCLICK = 0u - 108u, LVN_BEGINDRAG = 0u - 109u,
                      LVN_KEYDOWN = 0u - 155u;
inline constexpr UINT TCN_KEYDOWN = 0u - 550u, TCN_SELCHANGE = 0u - 551u, TCN_SELCHANGING = 0u - 552u;
inline constexpr UINT DTN_DATETIMECHANGE = 0u - 759u;
inline constexpr UINT MCN_SELECT = 0u - 746u, MCN_SELCHANGE = 0u - 749u;

// Custom drawing: the stage a notification asks about, and what the answer asks for.
inline constexpr DWORD CDDS_PREPAINT = 0x1, CDDS_POSTPAINT = 0x2, CDDS_PREERASE = 0x3, CDDS_POSTERASE = 0x4,
                       CDDS_ITEM = 0x10000, CDDS_SUBITEM = 0x20000, CDDS_ITEMPREPAINT = CDDS_ITEM | CDDS_PREPAINT,
                       CDDS_ITEMPOSTPAINT = CDDS_ITEM | CDDS_POSTPAINT;
inline constexpr LRESULT CDRF_DODEFAULT = 0x0, CDRF_SKIPDEFAULT = 0x4, CDRF_NOTIFYPOSTPAINT = 0x10,
                         CDRF_NOTIFYITEMDRAW = 0x20, CDRF_NOTIFYSUBITEMDRAW = 0x20, CDRF_NOTIFYPOSTERASE = 0x40;
// Item states of custom and owner drawing.
inline constexpr UINT CDIS_SELECTED = 0x1, CDIS_FOCUS = 0x10;
inline constexpr UINT ODS_SELECTED = 0x1, ODS_DISABLED = 0x4, ODS_CHECKED = 0x8, ODS_FOCUS = 0x10,
                      ODS_DEFAULT = 0x20;
inline constexpr UINT ODT_LISTVIEW = 102, ODT_BUTTON = 4, ODT_COMBOBOX = 3, ODA_DRAWENTIRE = 0x1;

struct NMCUSTOMDRAW {
  NMHDR hdr;
  DWORD dwDrawStage;
  HDC hdc;
  RECT rc;  // client pixels
  DWORD_PTR dwItemSpec;  // the item's index
  UINT uItemState;
  LPARAM lItemlParam;
};

// A list view's custom draw: at the subitem stage (CDDS_SUBITEM) iSubItem is the cell's column and
// nmcd.rc the cell: the first column's label, another column's whole cell; 0 and the item otherwise.
struct NMLVCUSTOMDRAW {
  NMCUSTOMDRAW nmcd;
  COLORREF clrText;
  COLORREF clrTextBk;
  int iSubItem;
};

// What an owner-drawn control's parent gets in WM_DRAWITEM (wParam the control's id).
struct DRAWITEMSTRUCT {
  UINT CtlType;
  UINT CtlID;
  UINT itemID;
  UINT itemAction;
  UINT itemState;
  HWND hwndItem;
  HDC hDC;
  RECT rcItem;
  ULONG_PTR itemData;
};
using LPDRAWITEMSTRUCT = DRAWITEMSTRUCT*;

// An owner-drawn control's item height, asked for before its items are drawn.
struct MEASUREITEMSTRUCT {
  UINT CtlType;
  UINT CtlID;
  UINT itemID;
  UINT itemWidth;
  UINT itemHeight;
  ULONG_PTR itemData;
};
using LPMEASUREITEMSTRUCT = MEASUREITEMSTRUCT*;

// Two items of a sorted owner-drawn control: negative, 0 or positive as the first sorts before, with or
// after the second.
struct COMPAREITEMSTRUCT {
  UINT CtlType;
  UINT CtlID;
  HWND hwndItem;
  UINT itemID1;
  ULONG_PTR itemData1;
  UINT itemID2;
  ULONG_PTR itemData2;
  DWORD dwLocaleId;
};
using LPCOMPAREITEMSTRUCT = COMPAREITEMSTRUCT*;

struct NMLISTVIEW {
  NMHDR hdr;
  int iItem;
  int iSubItem;
  UINT uNewState;
  UINT uOldState;
  UINT uChanged;
  POINT ptAction;
  LPARAM lParam;
};
using LPNMLISTVIEW = NMLISTVIEW*;

// NM_CLICK of a list view: the item and column under the point (-1 when none) and the keys held.
inline constexpr UINT LVKF_ALT = 0x1, LVKF_CONTROL = 0x2, LVKF_SHIFT = 0x4;
struct NMITEMACTIVATE {
  NMHDR hdr;
  int iItem;
  int iSubItem;
  UINT uNewState;
  UINT uOldState;
  UINT uChanged;
  POINT ptAction;  // the list's client pixels
  LPARAM lParam;
  UINT uKeyFlags;
};
using LPNMITEMACTIVATE = NMITEMACTIVATE*;

struct NMLVKEYDOWN {
  NMHDR hdr;
  WORD wVKey;
  UINT flags;
};

// A key released on a control: its virtual key and the release's key flags.
struct NMKEY {
  NMHDR hdr;
  UINT nVKey;
  UINT uFlags;
};

struct NMDATETIMECHANGE {
  NMHDR nmhdr;
  DWORD dwFlags;  // GDT_VALID or GDT_NONE
  SYSTEMTIME st;
};

struct NMSELCHANGE {
  NMHDR nmhdr;
  SYSTEMTIME stSelStart;
  SYSTEMTIME stSelEnd;
};

namespace mfc_detail {

// Fills the header with the control's handle and id and delivers it: the control's own map first, as
// its reflected handlers take it; then the parent's, whose answer is returned. 0 when nobody handles it.
LRESULT SendNotify(CWnd& control, NMHDR& header, UINT code);

}  // namespace mfc_detail

namespace msgmap {

// A control's handler of its own notification, seen before its parent sees it.
template <class T>
MessageMapEntry NotifyReflect(UINT code, void (T::*fn)(NMHDR*, LRESULT*)) {
  MessageMapEntry e = Notify(code, 0, fn);
  e.lastId = 0xFFFFFFFF;
  return e;
}

}  // namespace msgmap
