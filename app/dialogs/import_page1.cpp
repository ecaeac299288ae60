// The import wizard's first step: its boxes filled once, each choice written to the shared settings,
// and the preview split again from the file.
#include "app/dialogs/import_page1.h"

#include <algorithm>

#include "app/resources/resource_ids.h"
#include "platform/mfc/data_exchange.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/property_sheet.h"

// Keeps the shared settings and the preview in step with the page's boxes. OnSetActive loads the
// boxes from the settings, filling the lists the first time, and builds the preview. The handlers
// write their choice to the settings, and those that change how lines are split call BuildPreview,
// which reads the file again. The preview list stores no text: it asks for each cell through
// OnPreviewText, which answers from m_rows.
const CMessageMap* CPage1::GetThisMessageMap() {
  static const CMessageMap map{CPropertyPage::GetThisMessageMap(),
                               {
                                   msgmap::Control(CBN_SELCHANGE, IDC_IMPORT_FILE_TYPE, &CPage1::OnFileType),
                                   msgmap::Control(CBN_SELCHANGE, IDC_IMPORT_DELIMITER, &CPage1::OnDelimiter),
                                   msgmap::Control(CBN_SELCHANGE, IDC_IMPORT_QUALIFIER, &CPage1::OnQualifier),
                                   msgmap::Command(IDC_IMPORT_FIRST_ROW, &CPage1::OnFirstRow),
                                   msgmap::Command(IDC_IMPORT_MERGE, &CPage1::OnMerge),
                                   msgmap::Notify(LVN_GETDISPINFOW, IDC_IMPORT_PREVIEW, &CPage1::OnPreviewText),
                               }};
  return &map;
}

namespace {

constexpr const wchar_t* kTabEntry = L"{tab}";

// The braced entries are names for characters that would be invisible in the box; any other entry
// is the delimiter itself. No selection gives an empty delimiter, which leaves each line as one
// field.
CString DelimiterOfEntry(const CString& entry) {
  if (entry == L"{space}") return L" ";
  if (entry == kTabEntry) return L"\t";
  return entry;
}

}  // namespace

// The page keeps the pointer and uses it unchecked, so the settings must exist and outlive the
// page.
CPage1::CPage1(ImportFileSettings* settings) : CPropertyPage(IDD_IMPORT_DELIMITERS), m_pSettings(settings) {}

void CPage1::DoDataExchange(CDataExchange* dx) {
  CPropertyPage::DoDataExchange(dx);
  DDX_Control(dx, IDC_IMPORT_FILE_TYPE, m_FileType);
  DDX_Control(dx, IDC_IMPORT_DELIMITER, m_Delimiter);
  DDX_Control(dx, IDC_IMPORT_QUALIFIER, m_Qualifier);
  DDX_Control(dx, IDC_IMPORT_ROW_DELIMITER, m_RowDelimiter);
  DDX_Control(dx, IDC_IMPORT_PREVIEW, m_Preview);
  DDX_Control(dx, IDC_IMPORT_PREVIEW_LABEL, m_PreviewLabel);
  DDX_Check(dx, IDC_IMPORT_FIRST_ROW, m_nFirstRowNames);
  DDX_Check(dx, IDC_IMPORT_MERGE, m_nMergeDelimiters);
}

BOOL CPage1::OnSetActive() {
  if (CPropertySheet* sheet = GetSheet()) sheet->SetWizardButtons(PSWIZB_NEXT);
  // The members are set before UpdateData(FALSE), which copies them to the check boxes.
  m_nMergeDelimiters = m_pSettings->mergeDelimiters ? 1 : 0;
  m_nFirstRowNames = m_pSettings->firstRowNames ? 1 : 0;
  // An empty type box marks the first activation. Later ones skip the filling, so entries are not
  // doubled and the user's selections stay.
  if (m_FileType.GetCount() == 0) FillBoxesOnce();
  UpdateData(FALSE);
  BuildPreview();
  return TRUE;
}

void CPage1::FillBoxesOnce() {
  m_FileType.AddString(L"Custom {*.txt,*.csv,*.tab,*.asc}");
  m_FileType.AddString(L"Kestrane{*.txt,*.csv,*.tab,*.asc}");
  // The box has two entries, so any non-zero type is brought to 1 before it is used as an index.
  m_pSettings->fileType = m_pSettings->fileType != 0 ? 1 : 0;
  m_FileType.SetCurSel(m_pSettings->fileType);
  for (const wchar_t* entry : {L",", L";", L"{space}", kTabEntry, L"|"}) m_Delimiter.AddString(entry);
  for (const wchar_t* entry : {L"\"", L"'", L"{none}"}) m_Qualifier.AddString(entry);
  m_Qualifier.SetCurSel(0);
  m_RowDelimiter.AddString(L"{newline}");
  m_RowDelimiter.SetCurSel(0);
  // A path containing .tab starts with the tab, others with the comma. The box is searched for the
  // entry's name, {tab}, while the settings get the character. Delimiter and qualifier replace
  // whatever the settings held before.
  const bool tabbed = m_pSettings->path.Find(L".tab") >= 0;
  m_strDelimiter = tabbed ? L"\t" : L",";
  m_Delimiter.SetCurSel(m_Delimiter.FindStringExact(-1, tabbed ? kTabEntry : L","));
  m_cQualifier = L'"';
  m_pSettings->delimiter = m_strDelimiter;
  m_pSettings->qualifier = m_cQualifier;
}

BOOL CPage1::OnKillActive() {
  if (!CPropertyPage::OnKillActive()) return FALSE;
  m_pSettings->firstRowNames = IsDlgButtonChecked(IDC_IMPORT_FIRST_ROW) == BST_CHECKED;
  return TRUE;
}

CString CPage1::SelectedText(const CComboBox& box) const {
  CString text;
  const int chosen = box.GetCurSel();
  if (chosen >= 0) box.GetLBText(chosen, text);
  return text;
}

void CPage1::OnFileType() { m_pSettings->fileType = std::max(m_FileType.GetCurSel(), 0); }

void CPage1::OnDelimiter() {
  m_strDelimiter = DelimiterOfEntry(SelectedText(m_Delimiter));
  m_pSettings->delimiter = m_strDelimiter;
  BuildPreview();
}

void CPage1::OnQualifier() {
  const CString entry = SelectedText(m_Qualifier);
  // The empty case also keeps entry[0] from being read when nothing is selected.
  m_cQualifier = entry == L"{none}" || entry.IsEmpty() ? kNoQualifier : entry[0];
  m_pSettings->qualifier = m_cQualifier;
  BuildPreview();
}

// The first row's role does not affect the split, so the preview is left as it is.
void CPage1::OnFirstRow() { m_pSettings->firstRowNames = IsDlgButtonChecked(IDC_IMPORT_FIRST_ROW) == BST_CHECKED; }

void CPage1::OnMerge() {
  m_pSettings->mergeDelimiters = IsDlgButtonChecked(IDC_IMPORT_MERGE) == BST_CHECKED;
  BuildPreview();
}

// The old items go first, so the list has no cells to ask for while m_rows is replaced.
void CPage1::BuildPreview() {
  m_Preview.DeleteAllItems();
  while (m_Preview.GetColumnCount() > 0) m_Preview.DeleteColumn(0);
  // Counting also sets columnWidths, so it must come before the columns are inserted. The cap
  // keeps the index within that array.
  const int columns = std::min(CountImportColumns(*m_pSettings, m_pSettings->path), kImportColumnLimit);
  for (int i = 0; i < columns; ++i) m_Preview.InsertColumn(i, L"", LVCFMT_LEFT, m_pSettings->columnWidths[i]);
  m_rows = ReadImportRows(*m_pSettings, ReadImportLines(m_pSettings->path));
  // The count is given last, once m_rows holds the rows the list will ask for.
  m_Preview.SetItemCount(static_cast<int>(m_rows.size()));
}

void CPage1::OnPreviewText(NMHDR* header, LRESULT* result) {
  LVITEMW& cell = reinterpret_cast<NMLVDISPINFOW*>(header)->item;
  // The cell points straight into m_rows, so the text lasts until the next BuildPreview. A row
  // shorter than the column count shows empty cells.
  cell.pszText = ImportCellText(m_rows, cell.iItem, cell.iSubItem);
  *result = 0;
}
