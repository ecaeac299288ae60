// CPropPageEditCategories: the "Categories" page of the Edit Category Names dialog: the list of the
// entries' names, and adding, renaming and deleting names and exchanging them through category files.
#pragma once

#include <string>

#include "app/controls/property_page_ux.h"
#include "app/dialogs/category_edit_entry.h"
#include "app/dialogs/program_file_dialog.h"
#include "core/foundations/array.h"
#include "platform/mfc/button.h"
#include "platform/mfc/list_box.h"

class CPropPageEditCategories : public CPropertyPageUx {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  CPropPageEditCategories();

  // The dialog's entries, set before the page's window is made; not owned.
  ARRAY<CategoryEditEntry>* m_pEntries = nullptr;
  CListBox m_List;
  CButton m_New;
  CButton m_Delete;
  CButton m_Rename;

  BOOL OnInitDialog() override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  // Lists the entry under its name (the item of that name, whatever its letter case, or a new one at the
  // end), binds the item to it and selects it.
  void Show(int32_t entry);
  void UpdateButtons();
  // The entry of that name, whatever its letter case, or a new one, no longer marked deleted and shown.
  void AddName(const std::wstring& name);
  // The entry the selected item stands for; -1 without a selection or with an item bound to none.
  int32_t SelectedEntry() const;
  void OnNew();
  void OnRename();
  void OnDelete();
  void OnOpen();
  void OnSave();
  // The file dialog set up for category files in the categories folder.
  void PrepareFileDialog();

  _CFileDialog m_FileDialog;
  std::wstring m_strFolder;
};
