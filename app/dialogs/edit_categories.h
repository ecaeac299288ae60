// CEditCategories: the "Edit Category Names" dialog, which marks renames, additions and deletions on a
// list of entries and changes nothing in the document itself. Its one page sits in a tab control.
#pragma once

#include <memory>

#include "app/controls/tab_ctrl_ex.h"
#include "app/dialogs/category_edit_entry.h"
#include "app/dialogs/prop_page_edit_categories.h"
#include "core/foundations/array.h"
#include "platform/mfc/dialog.h"
#include "platform/mfc/static_ctrl.h"
#include "platform/win/cstring.h"

class CEditCategories : public CDialog {
 public:
  static constexpr UINT IDD = 242;
  explicit CEditCategories(CWnd* parent = nullptr);
  ~CEditCategories() override;

  // Filled by the caller before the dialog runs and read after OK.
  ARRAY<CategoryEditEntry> m_Entries;
  CString m_strCaption;  // the window's text when not empty

  BOOL OnInitDialog() override;
  CPropPageEditCategories* Page() const { return m_pPage.get(); }

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  // Grows the dialog and the tab control by what the page needs beyond the tab control's display area,
  // moving OK and Cancel with them.
  void FitToPage();

  CStatic m_Frame;
  CTabCtrlEx m_Tabs;
  std::unique_ptr<CPropPageEditCategories> m_pPage;
};
