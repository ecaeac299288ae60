// CSearchDlg: the Search dialog, which edits the criterion of a search over events and says which of
// its criteria the search is to use.
#pragma once

#include <cstdint>

#include "app/dialogs/stand_in_dialog.h"
#include "core/events/event_search.h"

class CCategoryList;
class CWnd;
class CYarnlogDoc;

class CSearchDlg : public CStandInDialog {
 public:
  static constexpr UINT IDD = 265;
  // The document's categories and the dialog's owner; neither owned.
  CSearchDlg(CCategoryList* categories, CWnd* parent) : CStandInDialog(IDD), m_pCategories(categories), m_pParent(parent) {}

  CCategoryList* m_pCategories;
  CWnd* m_pParent;
  // The document's own criterion, edited in place so that the next search offers it again; not owned.
  CCriterion* m_pCriterion = nullptr;
  // The dialog's own two criteria: they keep what the user typed between tries of one search.
  CCriterion m_SimpleCriterion;
  CCriterion m_DateCriterion;
  // With mode 0: the simple criterion applies rather than the document's.
  int32_t m_bUseSimple = 1;
  // The counts the scope choices show: the events searched and the events selected.
  int32_t m_nEventCount = 0;
  int32_t m_nSelectedCount = 0;
  CYarnlogDoc* m_pDocument = nullptr;  // not owned
  // After OK: 0 the document's or the simple criterion, 1 the date criterion.
  int32_t m_nMode = 0;
};
