// The main window's page container: pages of panes placed by their attachments, one page shown at a time,
// and panes with title bars that collapse to their title on one side and expand again.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/mainwnd/form_geometry.h"
#include "app/mainwnd/form_title.h"
#include "core/foundations/array.h"
#include "platform/mfc/wnd.h"

// Flags of a pane.
inline constexpr UINT kFormPaneCollapsed = 2, kFormPanePlaced = 4, kFormPaneCollapseAgain = 8;

// Toggles a pane: wParam the page index, lParam the pane index.
inline constexpr UINT WM_FORM_TOGGLE_PANE = WM_USER + 1;

// One laid-out window of a page.
struct FormPane {
  CFormRect m_SavedRect;  // the attachments saved before a collapse
  int32_t m_nPrevSide = 0, m_nSide = 0;  // where the title bar sat before and sits now; 0 none
  CFormTitle* m_pTitle = nullptr;  // not owned: the layout window owns the titles it makes
  FormPane* m_pTitlePane = nullptr;  // the page's entry that lays out the title, null while detached
  CFormRect m_Rect;  // places the pane's window
  UINT m_nFlags = 0;

  // By m_Rect, then the title pane, then the flags.
  bool operator==(const FormPane& other) const;
  bool operator<(const FormPane& other) const;
};

// A placed pane whose window is attached to the page rectangle on all four sides.
FormPane FullPagePane(CWnd* window, CFormRect& page);

// The ordered panes of one page. Entries never move, so attachments and title panes may point at them.
class FormPage {
 public:
  int GetCount() const { return m_Panes.Length(); }
  FormPane& GetPane(int index) { return m_Panes[index]; }
  // The first equal pane, -1 when none.
  int IndexOf(const FormPane& pane) const;
  // The index of an equal pane already here, else of the copy appended.
  int AddPane(const FormPane& pane);
  // -1 when out of range.
  int RemoveAt(int index);
  // Whether the window is a pane's window or a descendant of one. Only this process's live windows are
  // compared: any other handle answers false and is never looked through.
  bool ContainsWindow(HWND window) const;
  void ShowPanes(bool show);
  // The first pane placing that window, -1 when none.
  int IndexOfWindow(const CWnd* window) const;
  // The pane and its title pane take their saved attachments back; the title shows expanded.
  void RestoreSaved(FormPane& pane);

  // Lays the title bar along a side of the pane (which must be in this page): the title gets a pane of
  // its own, the pane gives up that side to it, and the neighbours that followed that side follow the
  // title. The title pane's index, -1 when the pane is not here.
  int AttachTitle(CFormTitle* title, FormPane& pane, int side);
  // Gives the pane its side back from its title pane, which leaves the page; the title is hidden and
  // returned. Null when the pane has no title pane here.
  CFormTitle* DetachTitle(FormPane& pane);
  // Every attachment targeting `from` that faces side c targets `to` instead.
  void RetargetAttachments(int side, CFormRect* from, CFormRect* to);
  // Whether the pane is an entry of this page (by identity).
  bool Holds(const FormPane& pane) const { return m_Panes.Offset(&pane) >= 0; }

 private:
  ARRAY<FormPane> m_Panes;
};

// The thickness of a title bar across its side: the height of "ABC123" in its font, plus 4.
int FormTitleThickness(CFormTitle& title);

class CDynFormWnd : public CWnd {
  VZ_DECLARE_DYNCREATE(CDynFormWnd)
  VZ_DECLARE_MESSAGE_MAP()

 public:
  CDynFormWnd() = default;
  ~CDynFormWnd() override;

  int AddPage();
  FormPage& GetPage(int index) { return m_Pages[index]; }
  // Null when no page is shown.
  FormPage* GetActivePage();
  // Hides the old page's windows, shows the new one's and lays them out; -1 when out of range.
  int SetActivePage(int index);
  // Gives the pane a title bar at its top that collapses toward collapseSide; the title pane's index, -1
  // when the page or pane is out of range or the title cannot be made.
  int AddTitle(const wchar_t* text, int collapseSide, int page, int pane);
  void TogglePane(int page, int pane);
  bool IsPaneCollapsed(int page, int pane);
  // Places the windows of the shown page, all in one pass once every rectangle is resolved.
  void RecalcLayout();
  bool HasFocusInActivePage();
  // Collapses the pane (of the shown page) toward a side, with the panes stacked on it; without title the
  // pane keeps no strip and its title stays hidden.
  void CollapsePane(FormPane& pane, int side, bool withoutTitle);
  void ExpandPane(FormPane& pane);

  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  // Tab and Shift+Tab move the focus between the shown page's pane windows.
  BOOL PreTranslateMessage(MSG* msg) override;

 private:
  void OnSize(UINT type, int cx, int cy);
  LRESULT OnSetFocus(WPARAM, LPARAM);
  void OnLButtonDblClk(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);
  void OnMouseMove(UINT flags, CPoint point);
  LRESULT OnTogglePane(WPARAM page, LPARAM pane);

  // Calls back with every shown, attached title of every page, with its page and pane index, until the
  // callback answers true.
  template <class F>
  bool ForEachTitle(F&& f);
  CRect TitleRectHere(CFormTitle& title);
  bool OnButton(CFormTitle& title, CPoint point);
  void Hover(CFormTitle* title);
  void EndHover();

  bool m_bToggling = false;
  CFormTitle* m_pHoverTitle = nullptr;  // this window holds the capture while it is set
  bool m_bInLayout = false;
  ARRAY<FormPage> m_Pages;
  int m_nActivePage = -1;
  std::vector<std::unique_ptr<CFormTitle>> m_titles;
  std::vector<const FormPane*> m_collapsing;  // panes whose collapse is running, never taken down twice
};
