// CListCtrl: a list view over wxListCtrl, in icon, small-icon, list or report view, with its items'
// states and data; selection, clicks, drags, column clicks and keys reach the program as LVN_ and NM_
// notifications (NM_CLICK once a press is released over the list, NM_SETFOCUS and NM_KILLFOCUS as the
// focus comes and goes), mouse buttons and key releases pass PreTranslateMessage and WM_KEYUP, and painting asks NM_CUSTOMDRAW so the program may draw the items itself; an
// owner-drawn list (LVS_OWNERDRAWFIXED) has each item painted through WM_DRAWITEM instead. An owner-data
// list (LVS_OWNERDATA) holds no items: SetItemCount says how many there are, and only the texts shown
// are asked of the owner (LVN_GETDISPINFOW), so a list of a million rows costs no more than a screenful.
#pragma once

#include <functional>

#include "platform/mfc/common_control.h"
#include "platform/mfc/control_notify.h"
#include "platform/mfc/tool_info.h"
#include "platform/win/cstring.h"

class CDC;
class CImageList;
class wxMouseEvent;
class wxPoint;

inline constexpr DWORD LVS_ICON = 0x0, LVS_REPORT = 0x1, LVS_SMALLICON = 0x2, LVS_LIST = 0x3, LVS_TYPEMASK = 0x3,
                       LVS_SINGLESEL = 0x4, LVS_SHOWSELALWAYS = 0x8, LVS_OWNERDRAWFIXED = 0x400, LVS_OWNERDATA = 0x1000,
                       LVS_NOCOLUMNHEADER = 0x4000, LVS_NOSORTHEADER = 0x8000;
inline constexpr UINT LVIS_FOCUSED = 0x1, LVIS_SELECTED = 0x2, LVIS_DROPHILITED = 0x8;
// The fields of an item record that count.
inline constexpr UINT LVIF_TEXT = 0x1, LVIF_IMAGE = 0x2, LVIF_PARAM = 0x4, LVIF_STATE = 0x8;
// Parts of an item's rectangle, and where a hit test lands.
inline constexpr UINT LVIR_BOUNDS = 0, LVIR_ICON = 1, LVIR_LABEL = 2;
inline constexpr UINT LVHT_NOWHERE = 0x1, LVHT_ONITEMICON = 0x2, LVHT_ONITEMLABEL = 0x4, LVHT_ONITEMSTATEICON = 0x8,
                      LVHT_ABOVE = 0x8, LVHT_BELOW = 0x10, LVHT_TORIGHT = 0x20, LVHT_TOLEFT = 0x40;
inline constexpr int LVNI_ALL = 0x0, LVNI_FOCUSED = 0x1, LVNI_SELECTED = 0x2;
inline constexpr int LVSIL_NORMAL = 0, LVSIL_SMALL = 1;
inline constexpr int LVCFMT_LEFT = 0, LVCFMT_RIGHT = 1, LVCFMT_CENTER = 2;

// An item (or, for SetItem, a subitem's text) as a record; mask says which fields count.
struct LVITEMW {
  UINT mask = 0;
  int iItem = 0;
  int iSubItem = 0;
  UINT state = 0;
  UINT stateMask = 0;
  const wchar_t* pszText = nullptr;
  int iImage = -1;
  LPARAM lParam = 0;
};

// LVN_GETDISPINFOW of an owner-data list: the owner points item.pszText at the text of item.iItem's
// cell item.iSubItem; the list copies it before the owner's next change.
struct NMLVDISPINFOW {
  NMHDR hdr;
  LVITEMW item;
};

class CListCtrl : public CCommonControl {
  VZ_DECLARE_DYNAMIC(CListCtrl)

 public:
  static constexpr const wchar_t* kClassName = L"SysListView32";
  static CWnd* CreateFromTable(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateControlFromTable<CListCtrl>(style, rect, parent, id);
  }
  ~CListCtrl() override;

  int InsertColumn(int column, const wchar_t* heading, int format = LVCFMT_LEFT, int width = -1);
  BOOL DeleteColumn(int column);
  int GetColumnCount() const;
  int GetColumnWidth(int column) const;
  BOOL SetColumnWidth(int column, int width);
  // A report column's heading text; empty for a column that is not there.
  CString GetColumnHeading(int column) const;
  BOOL SetColumnHeading(int column, const wchar_t* heading);
  // The new item's index; -1 on failure.
  int InsertItem(int index, const wchar_t* text, int image = -1);
  // The record's item at its index (past the end or negative: appended) with the fields of its mask.
  int InsertItem(const LVITEMW* item);
  // The fields of the mask of an existing item; the text goes to the record's subitem.
  BOOL SetItem(const LVITEMW* item);
  BOOL SetItemText(int item, int subItem, const wchar_t* text);
  // The item's picture of the image lists; -1 for none or no such item.
  int GetItemImage(int item) const;
  BOOL SetItemImage(int item, int image);
  CString GetItemText(int item, int subItem) const;
  int GetItemCount() const;
  // An owner-data list's number of items; other lists take their items one by one and ignore it.
  BOOL SetItemCount(int count);
  BOOL DeleteItem(int item);
  BOOL DeleteAllItems();
  // The next item after start (-1: from the first) with the flags' state, -1 when there is none.
  int GetNextItem(int start, int flags) const;
  UINT GetSelectedCount() const;
  BOOL SetItemState(int item, UINT state, UINT mask);
  UINT GetItemState(int item, UINT mask) const;
  BOOL SetItemData(int item, DWORD_PTR data);
  DWORD_PTR GetItemData(int item) const;
  BOOL EnsureVisible(int item, BOOL partialOk);
  // The item's rectangle (LVIR_ part) in the list's client pixels; FALSE for no such item.
  BOOL GetItemRect(int item, LPRECT rect, UINT part) const;
  // A report view's cell in the list's client pixels: for subitem 0 the whole row (LVIR_BOUNDS) or its
  // first column's label (LVIR_LABEL), as the system answers; FALSE for no such cell.
  BOOL GetSubItemRect(int item, int subItem, int part, CRect& rect) const;
  // The item under the point (client pixels), -1 for none; flags tell where the point lies (LVHT_).
  int HitTest(POINT point, UINT* flags = nullptr) const;
  // A picture of the item as the list paints it, for dragging (the caller deletes it); its top-left
  // corner's place in the list goes to topLeft when given. Null for no such item.
  CImageList* CreateDragImage(int item, LPPOINT topLeft);
  // Scrolls the items by size pixels (positive: towards the end).
  BOOL Scroll(SIZE size);
  // The view's scroll position in pixels.
  BOOL GetOrigin(LPPOINT origin) const;
  // The list has no groups, so there is no group view to switch.
  BOOL EnableGroupView(BOOL) { return m_hWnd != nullptr; }
  // Asks the items from first to last to be painted again when the list next paints.
  BOOL RedrawItems(int first, int last);
  // The pictures (not owned; they must outlive the control) of the icon view or of the small views.
  CImageList* SetImageList(CImageList* images, int kind);
  // The pictures last handed to SetImageList for that view; nullptr for none.
  CImageList* GetImageList(int kind) const {
    return m_hWnd ? (kind == LVSIL_NORMAL ? m_pNormal : m_pSmall) : nullptr;
  }

  // The tool under the point (client pixels) and its answer, which changes when another tip is due; -1
  // for none (the base's answer). A tool with LPSTR_TEXTCALLBACK gets its text by TTN_GETDISPINFOW.
  virtual INT_PTR OnToolHitTest(CPoint point, TOOLINFO* info) const { return -1; }
  // Paints one item of an owner-drawn list on drawItem->hDC within rcItem (pixels of the items' area);
  // the base paints nothing.
  virtual void DrawItem(LPDRAWITEMSTRUCT drawItem) {}
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 protected:
  // The text of the tool (its id) as this list answers TTN_GETDISPINFOW; empty for none.
  CString RequestTipText(UINT_PTR tool);
  wxWindow* CreateControl(wxWindow* parent, DWORD style, const CRect& rect, int wxId) override;
  void BindNotifications() override;

 private:
  // Paints the items through NM_CUSTOMDRAW when the pre-paint answer asks for item drawing; false
  // leaves the painting to the toolkit. A report view's item answer may ask for each cell as well.
  bool CustomDraw(wxWindow* items);
  // The item's text as the list shows it: a report view's in each cell, which with askEachCell goes
  // through the subitem stage first; origin is the items' window's place in the list.
  void DrawItemCells(CDC& dc, NMLVCUSTOMDRAW& draw, const wxPoint& origin, bool askEachCell);
  void OwnerDraw(wxWindow* items);
  // The visible items' rectangles in the items' window, with their indexes.
  void ForVisibleItems(wxWindow* items, const std::function<void(int, const RECT&)>& visit);
  // The items' window tells of clicks and of the focus, which the list itself hands to it.
  void BindItemWindow(wxWindow* items);
  void NotifyClick(wxWindow* items, const wxMouseEvent& e);
  // The tip of the tool under the point (list pixels), or none.
  void ShowTipAt(wxWindow* items, POINT point);
  // True when PreTranslateMessage takes the button message, which the list then never sees.
  bool SwallowsButton(UINT message, wxWindow* items, const wxMouseEvent& e);

  struct Pictures;
  Pictures* m_pPictures = nullptr;  // the toolkit's copies of the image lists
  CImageList* m_pNormal = nullptr;
  CImageList* m_pSmall = nullptr;
  int m_nDropHilited = -1;  // the toolkit keeps no drop-target state, so the one such item is ours
  POINT m_ptLastClick{};    // where the last button went down on the items, for double clicks
  INT_PTR m_nTipHit = -1;   // the tool hit whose tip the items' window shows
};
