// CSearchDlg: the Search dialog, which edits the criterion of a search over events and says which of
// its criteria the search is to use.
#pragma once

#include <cstdint>

#include "app/controls/tab_ctrl_ex.h"
#include "app/dialogs/search_pages.h"
#include "core/events/event_search.h"
#include "platform/mfc/button.h"
#include "platform/mfc/dialog.h"

class CCategoryList;
class CWnd;
class CYarnlogDoc;

class CSearchDlg : public CDialog {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  static constexpr UINT IDD = 265;
  enum Page : int32_t { kSimplePage, kDatePage, kAdvancedPage };

  // The document's categories and the dialog's owner; neither owned.
  CSearchDlg(CCategoryList* categories, CWnd* parent);

  CSearchSimpleDlg m_SimplePage;
  CSearchAdvancedDlg m_AdvancedPage;
  CSearchDateDlg m_DatePage;
  CCategoryList* m_pCategories;
  CWnd* m_pParent;
  // The document's own criterion, edited in place so that the next search offers it again; not owned.
  CCriterion* m_pCriterion = nullptr;
  // The dialog's own two criteria: they keep what the user typed between tries of one search.
  CCriterion m_SimpleCriterion;
  CCriterion m_DateCriterion;
  // Unless the Date page was confirmed: the simple criterion applies rather than the document's.
  int32_t m_bUseSimple = 1;
  // The counts the scope choices show: the events searched and the events selected.
  int32_t m_nEventCount = 0;
  int32_t m_nSelectedCount = 0;
  // The page shown when the dialog opens, and after OK the page confirmed.
  int32_t m_nNextPage = kSimplePage;
  CYarnlogDoc* m_pDocument = nullptr;  // not owned
  CButton m_More;
  CTabCtrlEx m_Tabs;

  BOOL OnInitDialog() override;
  void OnOK() override;
  // Fits the page shown, the tab control, the buttons and the dialog to the page's controls, and puts
  // the focus on the page's first field.
  void LayOut();
  // The page the tab control shows.
  int32_t ShownPage() const;

 private:
  void FillDatePage();
  void OnMore();
  void OnTabClick(NMHDR* header, LRESULT* result);
  void OnDestroy();
  void ShowOptions();
  // Confirms each page; false keeps the dialog open.
  void ConfirmSimple();
  bool ConfirmAdvanced();
  bool ConfirmDate();
  CString SourcesName() const;
};
