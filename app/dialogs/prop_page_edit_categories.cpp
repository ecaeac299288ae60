// The Categories page: the list of names bound to the entries, the name prompts, the question before a
// deletion and the category files.
#include "app/dialogs/prop_page_edit_categories.h"

#include <vector>

#include "app/dialogs/add_event_dlg.h"
#include "app/dialogs/category_file.h"
#include "app/resources/resource_ids.h"
#include "app/shell/user_folders.h"
#include "platform/mfc/data_exchange.h"
#include "platform/mfc/message_ids.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/win_app.h"
#include "platform/text/case_fold.h"
#include "platform/ui/message_box.h"

namespace {

// The filter is a list of pairs, a description and its pattern, with an extra null at the end. It
// has to stay an array: a string class built from it would stop at the first null. The file dialog
// keeps just the pointer, which a constant at this level outlives.
constexpr const wchar_t kCategoryFilter[] = L"Kestrane Category File (*.ctg)\0*.ctg\0\0";
constexpr const wchar_t* kCategoryExtension = L"ctg";

// The prompt's name after OK; empty after Cancel.
std::wstring AskCategoryName(CWnd* parent, const wchar_t* caption, const std::wstring& name) {
  CCategoryNewRename prompt(parent);
  prompt.m_strCaption = caption;
  prompt.m_strName = name.c_str();
  // OK with an empty name returns the same empty text as Cancel, so callers treat both as no
  // change.
  if (prompt.DoModal() != IDOK) return {};
  return prompt.m_strName.GetString();
}

}  // namespace

const CMessageMap* CPropPageEditCategories::GetThisMessageMap() {
  using T = CPropPageEditCategories;
  // The list box sends LBN_SELCHANGE for the user's own selections but not for SetCurSel, so code
  // that selects an item calls UpdateButtons itself.
  static const CMessageMap map{CPropertyPageUx::GetThisMessageMap(),
                               {msgmap::Command(IDC_CATEGORY_NEW, &T::OnNew),
                                msgmap::Command(IDC_CATEGORY_RENAME, &T::OnRename),
                                msgmap::Command(IDC_CATEGORY_DELETE, &T::OnDelete),
                                msgmap::Command(IDC_CATEGORY_OPEN, &T::OnOpen),
                                msgmap::Command(IDC_CATEGORY_SAVE, &T::OnSave),
                                msgmap::Control(LBN_SELCHANGE, IDC_CATEGORY_LIST, &T::UpdateButtons)}};
  return &map;
}

CPropPageEditCategories::CPropPageEditCategories() : CPropertyPageUx(IDD_EDIT_CATEGORIES_PAGE, 0) {}

void CPropPageEditCategories::DoDataExchange(CDataExchange* dx) {
  CPropertyPageUx::DoDataExchange(dx);
  DDX_Control(dx, IDC_CATEGORY_LIST, m_List);
  DDX_Control(dx, IDC_CATEGORY_NEW, m_New);
  DDX_Control(dx, IDC_CATEGORY_DELETE, m_Delete);
  DDX_Control(dx, IDC_CATEGORY_RENAME, m_Rename);
}

BOOL CPropPageEditCategories::OnInitDialog() {
  // The base call runs the data exchange that attaches the list and the buttons, so it must come
  // before their first use.
  CPropertyPageUx::OnInitDialog();
  m_List.ResetContent();
  if (m_pEntries)
    for (int32_t i = 0; i < m_pEntries->Length(); ++i)
      if (!(*m_pEntries)[i].deleted && !(*m_pEntries)[i].name.empty()) Show(i);
  // Show updates the buttons too, but it does not run when there is nothing to list; this call
  // then disables Rename and Delete.
  UpdateButtons();
  return TRUE;
}

void CPropPageEditCategories::Show(int32_t entry) {
  const wchar_t* name = (*m_pEntries)[entry].name.c_str();
  int item = m_List.FindStringExact(-1, name);
  if (item == LB_ERR) item = m_List.AddString(name);
  // The item keeps the entry's position, one up so that no item data means no entry: a pointer would
  // not survive the entries growing.
  m_List.SetItemData(item, static_cast<DWORD_PTR>(entry) + 1);
  m_List.SetCurSel(item);
  UpdateButtons();
}

void CPropPageEditCategories::UpdateButtons() {
  const BOOL selected = m_List.GetCurSel() != LB_ERR;
  m_Rename.EnableWindow(selected);
  m_Delete.EnableWindow(selected);
}

int32_t CPropPageEditCategories::SelectedEntry() const {
  const int item = m_List.GetCurSel();
  if (item == LB_ERR || !m_pEntries) return -1;
  const DWORD_PTR data = m_List.GetItemData(item);
  // With three entries, item data 1 to 3 gives entries 0 to 2. Zero is an unbound item, LB_ERR a
  // failed read, and a greater number lies past the entries.
  if (data == 0 || data == static_cast<DWORD_PTR>(LB_ERR) || data > static_cast<DWORD_PTR>(m_pEntries->Length()))
    return -1;
  return static_cast<int32_t>(data - 1);
}

// The search takes in deleted entries, so adding a deleted name again revives its entry instead of
// making a second one. A revived entry keeps its own spelling: typing "Work" for a deleted "work"
// brings back "work".
void CPropPageEditCategories::AddName(const std::wstring& name) {
  if (!m_pEntries) return;
  int32_t found = -1;
  for (int32_t i = 0; i < m_pEntries->Length() && found < 0; ++i)
    if (text::EqualsNoCase((*m_pEntries)[i].name, name)) found = i;
  if (found < 0) {
    CategoryEditEntry entry;
    entry.name = name;
    found = m_pEntries->Insert(entry);
  }
  (*m_pEntries)[found].deleted = false;
  Show(found);
}

void CPropPageEditCategories::OnNew() {
  const std::wstring name = AskCategoryName(this, L"New Category", {});
  if (!name.empty()) AddName(name);
}

void CPropPageEditCategories::OnRename() {
  const int32_t entry = SelectedEntry();
  // This also covers a page without entries, for which SelectedEntry gives -1, so the indexing
  // below is reached with a valid position.
  if (entry < 0) return;
  const std::wstring name = AskCategoryName(this, L"Rename Category", (*m_pEntries)[entry].name);
  if (name.empty()) return;
  (*m_pEntries)[entry].name = name;
  (*m_pEntries)[entry].nameChanged = true;
  // A list box item's text cannot be changed in place, so the old item goes and Show lists, binds
  // and selects the new name. Without the deletion the old name would stay in the list.
  m_List.DeleteString(static_cast<UINT>(m_List.GetCurSel()));
  Show(entry);
}

// The entry is marked and stays in the array. Taking it out would shift the later entries and make
// the positions held by the other items wrong.
void CPropPageEditCategories::OnDelete() {
  const int32_t entry = SelectedEntry();
  if (entry < 0) return;
  CString question;
  question.Format(L"Delete \"%s\"?", (*m_pEntries)[entry].name.c_str());
  if (ui::ShowMessageBox(question.GetString(), L"Delete Category", MB_OKCANCEL) != IDOK) return;
  (*m_pEntries)[entry].deleted = true;
  const int item = m_List.GetCurSel();
  const int left = m_List.DeleteString(static_cast<UINT>(item));
  // The selection stays at the same place, or moves to the new last item. Of three items, deleting
  // item 0 selects 0 again and deleting item 2 selects 1. When none is left there is no selection
  // and the buttons go off.
  if (left > 0) m_List.SetCurSel(item < left ? item : left - 1);
  UpdateButtons();
}

// Opening and saving share one file dialog, and both call this first, so the categories folder is
// asked for again before each run.
void CPropPageEditCategories::PrepareFileDialog() {
  m_strFolder = GetCategoriesFolder().GetString();
  m_FileDialog.SetInitialDir(m_strFolder.c_str());
  m_FileDialog.SetFilter(kCategoryFilter);
  m_FileDialog.SetDefExt(kCategoryExtension);
}

void CPropPageEditCategories::OnOpen() {
  PrepareFileDialog();
  if (!m_FileDialog.ShowOpenDialog(m_hWnd, FALSE)) return;
  std::vector<std::wstring> names;
  if (!ReadCategoryFile(m_FileDialog.GetFirstPathName(), names)) {
    AfxMessageBox(L"There was an error while importing the category file");
    return;
  }
  // The names are shown one to a line, and the entries are untouched until the user agrees.
  std::wstring shown;
  for (const std::wstring& name : names) shown += name + L"\n";
  if (ui::ShowMessageBox(shown, L"Categories to add", MB_OKCANCEL | MB_ICONINFORMATION) != IDOK) return;
  // Going through AddName keeps a name that is already there from being added twice, and brings
  // back one that was deleted.
  for (const std::wstring& name : names) AddName(name);
}

void CPropPageEditCategories::OnSave() {
  PrepareFileDialog();
  if (!m_FileDialog.ShowSaveDialog(m_hWnd)) return;
  std::vector<std::wstring> names;
  // The names are written from the last entry to the first. Without entries the loop starts at -1
  // and the file is written with no names.
  for (int32_t i = m_pEntries ? m_pEntries->Length() - 1 : -1; i >= 0; --i)
    if (!(*m_pEntries)[i].deleted && !(*m_pEntries)[i].name.empty()) names.push_back((*m_pEntries)[i].name);
  // The path lives in the file dialog's own string. It is still good for the message below because
  // no other path is asked for in between.
  const wchar_t* path = m_FileDialog.GetFirstPathName();
  if (!WriteCategoryFile(path, names)) {
    CString message;
    message.Format(L"The category file %s could not be written.", path);
    AfxMessageBox(message);
  }
}
