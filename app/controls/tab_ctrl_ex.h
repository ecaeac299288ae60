// CTabCtrlEx: a tab control that hosts child dialogs as its pages, one shown at a time in its display
// area, switched by the tabs and by Ctrl+PageUp and Ctrl+PageDown.
#pragma once

#include <vector>

#include "core/foundations/array.h"
#include "platform/mfc/tab_ctrl.h"

class CTabCtrlEx : public CTabCtrl {
  VZ_DECLARE_DYNAMIC(CTabCtrlEx)
  VZ_DECLARE_MESSAGE_MAP()

 public:
  // Adds a tab with the page's caption (read now: the page's window must exist), takes the caption and
  // system menu off the page (which then grows by a pixel each way) and hides it. The page is not owned
  // and not activated; answers its index.
  int AddPage(CWnd* page);
  // Hides the active page and shows this one over the display area; an index outside the pages means
  // page 0. FALSE only without pages.
  BOOL SetActivePage(int index);
  // The page of that window; page 0 when no page has it.
  BOOL SetActivePage(CWnd* page);
  // Null before a page was activated.
  CWnd* GetActivePage() const;
  // Null for an index outside the pages.
  CWnd* GetPage(int index) const;
  int GetPageCount() const { return m_nPageCount; }
  // Hides every page and forgets them and their tabs.
  void RemoveAllPages();
  // For the first page whose control id is pageId: mode 2 deletes the tab with its name, any other mode
  // puts that tab back at the page's index when it is missing. The page itself is neither shown nor
  // hidden, and page indexes stay as they are.
  void ShowPageTab(int mode, int pageId);
  // Where the focus goes from the focus window on Tab (or Shift+Tab, backwards) among parent's
  // descendants that are visible, enabled tab stops, wrapping round; null when there is none.
  static CWnd* FindTabStopWindow(CWnd* parent, BOOL backwards);

  BOOL PreTranslateMessage(MSG* msg) override;

 private:
  // The tab that shows the page: the one at its index when its text is the page's name, else the first
  // tab with that name; -1 when the page's tab is hidden.
  int TabOfPage(int page) const;
  // The page a tab shows: the page at its position when the names agree, else the first of that name.
  int PageOfTab(int tab) const;
  CString TabText(int tab) const;
  void OnSelChange(NMHDR* header, LRESULT* result);
  void OnSelChanging(NMHDR* header, LRESULT* result);

  std::vector<CWnd*> m_pages;
  ARRAY<CString> m_pageNames;
  int m_nPageCount = 0;
  int m_nActivePage = -1;
};
