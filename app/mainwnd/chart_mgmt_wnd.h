// CChartMgmtWnd: the main window's chart list pane, the chart list under its "Chart List" title bar, a
// child of the main window beside the pages. Choosing, double-clicking and the context menu hand their
// commands to the main window; it collapses to a strip as wide as its title is high, and can open by
// itself while the mouse rests on it.
#pragma once

#include "app/mainwnd/chart_list.h"
#include "app/mainwnd/form_title.h"
#include "core/foundations/geometry.h"

class CChartSlide;
class CChartStack;
class CChartView;
class CMenu;

class CChartMgmtWnd : public CWnd {
  VZ_DECLARE_DYNAMIC(CChartMgmtWnd)
  VZ_DECLARE_MESSAGE_MAP()

 public:
  static constexpr UINT kListId = 100, kTitleId = 101;
  static constexpr UINT_PTR kAutoExpandTimer = 102, kRefreshTimer = 104;
  static constexpr UINT kChartChoiceBase = 13400;

  // The text of the title bar.
  void SetCaption(const wchar_t* caption);
  // The window whose layout follows the pane's width; it gets the pane's commands. Not owned.
  void SetMainWindow(CWnd* main) { m_pMainWnd = main; }
  CWnd* GetMainWindow() const { return m_pMainWnd; }
  // Whether the pane opens while the mouse rests on it and closes when it leaves.
  void SetAutoExpand(bool on) { m_bAutoExpand = on ? 1 : 0; }

  // The document's charts (null for none; not owned).
  void SetChartStack(CChartStack* stack);
  CChartStack* GetChartStack() const { return m_list.GetChartStack(); }
  // Rebuilds the list from the stack and lays the pane out again; a selected chart still in the stack
  // stays selected.
  void RefreshList();
  // Selects the chart of a stack index above 0 without telling the main window, and scrolls it into view.
  void SelectChart(int index);
  // The stack index of the selected chart, -1 when none; its slide, null when none.
  int GetSelectedChartIndex() const;
  CChartSlide* GetSelectedSlide() const;
  void BeginRenameChart(int index);
  // Removes the view's tile; false when it has none.
  bool RemoveChartOfView(const CChartView* view);
  void RenumberCharts() { m_list.RenumberItems(); }
  void DropChartThumbnail(int index) { m_list.DropThumbnail(index); }
  CChartList& GetList() { return m_list; }

  // Expanded, the pane shows its list under the title; collapsed, only the title down its left side.
  // The main window is told to lay out again.
  void SetExpanded(bool expanded);
  bool IsExpanded() const { return m_bExpanded != 0; }
  // The width the pane takes: one tile (and the list's scroll bar) expanded, the title strip collapsed.
  int GetPaneWidth();
  // The title's text height plus 4.
  int GetTitleHeight();
  // The tile's size in inches: the thumbnail, 4 pixels round it, and room for number and name.
  static CTSize<double> TileSize();

  // The context menu for the slide; "Publish" and "Copy Chart to Clipboard" only over a chart view.
  static void BuildChartMenu(CMenu& menu, const CChartSlide& slide, bool overChartView);

 private:
  int OnCreate(LPCREATESTRUCT cs);
  void OnDestroy();
  void OnSize(UINT type, int cx, int cy);
  void OnPaint();
  void OnLButtonDblClk(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);
  void OnMouseMove(UINT flags, CPoint point);
  void OnTimer(UINT_PTR id);
  void OnListItemChanged(NMHDR* header, LRESULT* result);
  void OnListDblClk(NMHDR* header, LRESULT* result);
  void OnListKeyDown(NMHDR* header, LRESULT* result);
  void OnListRightClick(NMHDR* header, LRESULT* result);
  // The tip of a child control: the first line of the string of its control id.
  void OnToolTipText(UINT id, NMHDR* header, LRESULT* result);
  void Layout();
  CRect TitleRect();
  void OnAutoExpandTimer();
  void RefreshSelectedTile();
  bool IsPointerInside();
  bool IsOverChartView();
  void SendChoice(int index, bool post);

  CFormTitle m_title;
  CString m_strCaption;
  CChartList m_list;
  CWnd* m_pMainWnd = nullptr;
  BYTE m_bBusy = 0;               // a context menu or a delete runs
  BYTE m_bAutoExpandArmed = 0;
  BYTE m_bSelectNotifies = 1;     // a selection tells the main window, unless SelectChart makes it
  BYTE m_bExpanded = 1;
  BYTE m_bAutoExpand = 0;
};
