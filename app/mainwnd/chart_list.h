// CChartList: the chart list pane's tiles, one per slide of the chart stack that shows a chart, with
// its thumbnail, presentation number and name; a tile is dragged to move its slide (one undo step)
// and renamed in place.
#pragma once

#include <memory>
#include <vector>

#include "app/controls/custom_list_ctrl.h"
#include "app/mainwnd/chart_list_edit_ctrl.h"
#include "app/mainwnd/chart_thumbnail_cache.h"
#include "core/foundations/kcx_object.h"

class CChartSlide;
class CChartStack;
class CChartView;

class CChartList : public CCustomListCtrl, public cKCXobject {
  VZ_DECLARE_DYNAMIC(CChartList)
  VZ_DECLARE_MESSAGE_MAP()

 public:
  static constexpr UINT kEditId = 1001;
  static constexpr UINT_PTR kScrollUpTimer = 1002, kScrollDownTimer = 1003;
  static constexpr UINT kDropEditMessage = WM_USER + 0x153;

  CChartList();
  ~CChartList() override;

  // The stack shown (null for none; not owned); rebuilds the list. A pointer that is no readable
  // stack is refused.
  void SetChartStack(CChartStack* stack);
  CChartStack* GetChartStack() const { return m_pChartStack; }
  void RebuildList();

  // False for an index outside the items.
  bool MoveItem(int from, int to);
  bool RemoveItem(int index);
  // Presentation numbers again in list order.
  void RenumberItems();
  // The thumbnail of the view at that stack index is rendered again at the next paint.
  void DropThumbnail(int stackIndex);
  void ClearThumbnails();
  const ChartThumbnailCache& GetThumbnails() const { return m_thumbnails; }

  // In-place renaming of the item's (the stack index's) chart; false when there is no such item.
  bool BeginRename(int item);
  bool BeginRenameAtStackIndex(int stackIndex);
  bool IsRenaming() const { return m_pEditCtrl != nullptr; }
  CChartListEditCtrl* GetEditCtrl() const { return m_pEditCtrl.get(); }

  // Null or 0 for an index outside the items.
  CChartView* GetItemView(int item) const;
  CChartSlide* GetItemSlide(int item) const;
  int GetItemNumber(int item) const;
  int GetItemStackIndex(int item) const;
  // The item showing the stack index, searched from the last; -1 when none.
  int FindItemOfStackIndex(int stackIndex) const;
  int FindItemOfView(const CChartView* view) const;
  // The item's name line (client pixels); empty for no such item.
  CRect GetItemNameRect(int item) const;

  // ---- Drawing hooks ----
  bool DrawItemContent(CDC* dc, const CRect& client, const CRect& content, int item) override;
  bool DrawItemBackground(CDC*, const CRect&, const CRect&, int) override { return true; }
  bool DrawItemSelection(CDC* dc, const CRect& client, const CRect& tile, int item) override;
  bool DrawItemDropHighlight(CDC* dc, const CRect& client, const CRect& tile, int item) override;
  bool GetItemToolTip(int item, const wchar_t* format, wchar_t* buffer, int size) override;
  void PaintItem(HDC dc, int item) override;

  // ---- Slide moves in the journal ----
  // Operation 1 with (from, from) before a move, 2 with (from, to) after it. Reading a record moves the
  // slide in the stack only; the caller rebuilds the tiles.
  virtual bool JournalSlideMove(int operation, int from, int to);
  using cKCXobject::jread;
  bool jread(JOURNAL_OPERATIONS& op) override;
  CString whoAmI() const override { return L"CChartMgmtWnd"; }

  // A drag runs from its begin notification to its drop.
  bool IsDragging() const { return m_bDragging; }

 private:
  struct Item {
    int number = 0;  // in the presentation from 1; 0 for a slide out of it
    CChartView* view = nullptr;
    CChartSlide* slide = nullptr;
  };

  Item* ItemAt(int item) const;
  bool InsertRecord(int at, std::unique_ptr<Item> record);
  // The chart a tile shows: the working copy for the selected tile, else the tile's own.
  CChartView* ShownView(int item) const;

  void OnBeginDrag(NMHDR* header, LRESULT* result);
  void OnMouseMove(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);
  void OnTimer(UINT_PTR id);
  void OnEditKillFocus();
  LRESULT OnDropEdit(WPARAM, LPARAM);
  void TrackDrag(CPoint point);
  void Drop();
  void StopScrollTimers();
  void FinishRename(bool commit);

  CChartStack* m_pChartStack = nullptr;
  std::vector<std::unique_ptr<Item>> m_items;  // in list order; each is its list item's data
  ChartThumbnailCache m_thumbnails;
  // Renaming.
  std::unique_ptr<CChartListEditCtrl> m_pEditCtrl;
  std::unique_ptr<CChartListEditCtrl> m_pRetiredEdit;  // a finished field, destroyed after its own event
  CChartView* m_pRenameView = nullptr;
  int m_nRenameItem = -1;
  // Dragging: the picture of the dragged tile follows the mouse over the list.
  bool m_bDragging = false;
  std::unique_ptr<CImageList> m_pDragImage;
  int m_nDragSource = -1;
  int m_nDropTarget = -1;
  bool m_bScrollTimer = false;
};
