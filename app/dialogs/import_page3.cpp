// The import wizard's second step: the column list with its headings, the checks of a chosen name
// against the column's first value, and Finish's mapping of the headings to the event fields.
#include "app/dialogs/import_page3.h"

#include <algorithm>
#include <iterator>

#include "app/dialogs/fixed_import_file.h"
#include "app/dialogs/wizard_dlg.h"
#include "app/resources/resource_ids.h"
#include "app/shell/user_folders.h"
#include "core/foundations/fuzzy_date.h"
#include "core/foundations/fuzzy_date_time.h"
#include "platform/mfc/data_exchange.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/win_app.h"
#include "platform/text/case_fold.h"
#include "platform/ui/message_box.h"  // MB_YESNO, IDNO

// Turns the headings over the file's columns into a mapping from column to event field. Activating
// the page rebuilds the list, whose cells are drawn from m_rows on demand, and keeps the first
// row's values as samples. A click stores the column in the shared settings, and a name chosen
// next is checked against that column's sample before it becomes the heading. Finish reads the
// headings back from the list, fills m_assigned and m_fieldOfColumn, and writes the fixed file
// from m_rows, so the list has to be built before either step.
VZ_IMPLEMENT_DYNAMIC(CECListCtrlEx, CXListCtrl)

const CMessageMap* CPage3::GetThisMessageMap() {
  static const CMessageMap map{CPropertyPage::GetThisMessageMap(),
                               {
                                   msgmap::Notify(NM_CLICK, IDC_IMPORT_COLUMNS, &CPage3::OnColumnClick),
                                   msgmap::Notify(LVN_COLUMNCLICK, IDC_IMPORT_COLUMNS, &CPage3::OnColumnClick),
                                   msgmap::Control(CBN_SELCHANGE, IDC_IMPORT_NAME, &CPage3::OnNameChosen),
                                   msgmap::Notify(LVN_GETDISPINFOW, IDC_IMPORT_COLUMNS, &CPage3::OnColumnText),
                               }};
  return &map;
}

namespace {

constexpr const wchar_t* kUnnamed = L"[none]";
constexpr const wchar_t* kSkip = L"Do not import column(skip)";
// The index is the field number that Finish stores: "Event Name" is 0 and "Sources" is 8. kSkip
// has to stay last, at index 9, so that the loop bounded by kFileColumns stops before it.
constexpr const wchar_t* kColumnNames[] = {L"Event Name", L"Start Date", L"Start Time", L"End Date", L"End Time",
                                           L"Category",   L"Place",      L"Notes",      L"Sources",  kSkip};
constexpr int kPixelsPerNameCharacter = 10;
// The date a time sample is checked on: any valid date, so only the time decides.
constexpr const wchar_t* kTimeCheckDate = L"1/1/2000";

// Finish compares headings this way, so a file whose own first row says "event name" is mapped
// without the user choosing anything.
bool SameNoCase(const CString& a, const wchar_t* b) { return text::EqualsNoCase(a.str(), b); }

CString WithoutWeekdays(CString sample) {
  for (const wchar_t* day : {L"Sun ", L"Mon ", L"Tue ", L"Wed ", L"Thr ", L"Fri ", L"Sat "}) sample.Replace(day, L"");
  return sample;
}

}  // namespace

CPage3::CPage3(ImportFileSettings* settings) : CPropertyPage(IDD_IMPORT_COLUMNS), m_pSettings(settings) {}

void CPage3::DoDataExchange(CDataExchange* dx) {
  CPropertyPage::DoDataExchange(dx);
  DDX_Control(dx, IDC_IMPORT_NAME, m_Names);
  DDX_Control(dx, IDC_IMPORT_COLUMNS, m_Columns);
}

BOOL CPage3::OnSetActive() {
  if (CPropertySheet* sheet = GetSheet()) sheet->SetWizardButtons(PSWIZB_BACK | PSWIZB_FINISH);
  // Forgets the column clicked on an earlier visit, which may no longer exist in the rebuilt list.
  m_pSettings->currentColumn = -1;
  m_bSamplesTaken = false;
  // Filled only while empty, or each visit would add the names again. The hint takes index 0,
  // which OnNameChosen relies on to tell it from a name.
  if (m_Names.GetCount() == 0) {
    m_Names.AddString(L"Click header then choose name");
    for (const wchar_t* name : kColumnNames) m_Names.AddString(name);
    m_Names.SetCurSel(0);
  }
  BuildColumnList();
  return CPropertyPage::OnSetActive();
}

void CPage3::BuildColumnList() {
  // The old columns go first, or a second visit would insert the new ones beside them. Names
  // chosen on the earlier visit are lost with them.
  m_Columns.DeleteAllItems();
  while (m_Columns.GetColumnCount() > 0) m_Columns.DeleteColumn(0);
  std::array<CString, kImportColumnLimit> fileNames;
  int columns = 0;
  if (m_pSettings->firstRowNames) {
    columns = ReadImportHeaderNames(*m_pSettings, m_pSettings->path, fileNames);
    // A names' row with 4 entries still gives 9 columns, with columns 4 to 8 headed "[none]" and
    // open to naming.
    if (columns < kFileColumns) {
      for (int i = columns; i < kFileColumns; ++i) fileNames[i] = kUnnamed;
      columns = kFileColumns;
    }
  } else {
    columns = CountImportColumns(*m_pSettings, m_pSettings->path);
  }
  columns = std::min(columns, kImportColumnLimit);
  for (CString& name : m_chosenNames) name.Empty();
  for (int i = 0; i < columns; ++i) {
    CString heading = fileNames[i];
    // Reached when the file gave no name. With file type 1, column 2 becomes "Start Time" and
    // column 9 "[none]"; with another type both become "[none]".
    if (heading.IsEmpty()) heading = m_pSettings->fileType == 1 && i < kFileColumns ? kColumnNames[i] : kUnnamed;
    m_Columns.InsertColumn(i, heading, LVCFMT_LEFT, m_pSettings->columnWidths[i]);
    if (i < kNamedColumns) m_chosenNames[i] = heading;
  }
  m_rows = ReadImportRows(*m_pSettings, ReadImportLines(m_pSettings->path));
  // The names' row comes back as an ordinary row. It has to go before the samples are taken, or a
  // heading would be checked as a date, and before Finish writes the rows.
  if (m_pSettings->firstRowNames && !m_rows.empty()) m_rows.erase(m_rows.begin());
  for (CString& sample : m_samples) sample.Empty();
  if (!m_rows.empty()) {
    const std::vector<CString>& first = m_rows.front();
    // A first row shorter than the list leaves the remaining samples empty, and SampleFits accepts
    // an empty sample.
    std::copy_n(first.begin(), std::min<size_t>(first.size(), m_samples.size()), m_samples.begin());
  }
  m_bSamplesTaken = true;
  // The list is given only a row count and asks OnColumnText for the text, so this count has to
  // match m_rows.
  m_Columns.SetItemCount(static_cast<int>(m_rows.size()));
  m_Columns.SetRowCount(m_Columns.GetItemCount());
  m_Columns.SetColumnCount(columns);
}

void CPage3::OnColumnText(NMHDR* header, LRESULT* result) {
  LVITEMW& cell = reinterpret_cast<NMLVDISPINFOW*>(header)->item;
  cell.pszText = ImportCellText(m_rows, cell.iItem, cell.iSubItem);
  *result = 0;
}

void CPage3::OnColumnClick(NMHDR* header, LRESULT* result) {
  // NM_CLICK passes an NMITEMACTIVATE and LVN_COLUMNCLICK an NMLISTVIEW, but iSubItem lies at the
  // same offset in both, so one cast serves a cell and a header click.
  const auto* click = reinterpret_cast<const NMLISTVIEW*>(header);
  if (click->iSubItem >= 0 && click->iSubItem < m_Columns.GetColumnCount()) m_pSettings->currentColumn = click->iSubItem;
  *result = 0;
}

// Judges a date or time name by the first data row alone; other names and empty samples pass. On a
// mismatch it tells the user itself, so the caller just stops.
bool CPage3::SampleFits(int column, const CString& name) {
  const bool date = name == L"Start Date" || name == L"End Date";
  const bool time = name == L"Start Time" || name == L"End Time";
  if (!date && !time) return true;
  const CString sample = WithoutWeekdays(m_samples[column]);
  if (sample.IsEmpty()) return true;
  if (date && ValidateDates(sample, sample, false) == 0) return true;
  if (time && ValidateDateTimeTexts(kTimeCheckDate, sample, kTimeCheckDate, sample, true) == 0) return true;
  AfxMessageBox(date ? L"This column appears to have invalid dates.\nPlease choose another column header name"
                     : L"This column appears to have invalid Times.\nPlease choose another column header name");
  return false;
}

void CPage3::OnNameChosen() {
  const int chosen = m_Names.GetCurSel();
  if (chosen <= 0) return;  // the hint, not a name
  CString name;
  m_Names.GetLBText(chosen, name);
  // A name chosen before any click goes to the first column.
  if (m_pSettings->currentColumn < 0) m_pSettings->currentColumn = 0;
  const int column = m_pSettings->currentColumn;
  if (column >= m_Columns.GetColumnCount() || !SampleFits(column, name)) return;
  m_Columns.SetColumnHeading(column, name);
  m_Columns.SetColumnWidth(column, name.GetLength() * kPixelsPerNameCharacter);
  // A field can feed from one column only, so the column that had this name falls back to
  // "[none]". The skip entry is exempt and may head several columns at once.
  if (name.Find(L"Do not") < 0) {
    for (int other = 0; other < kNamedColumns; ++other) {
      if (other == column || m_chosenNames[other] != name) continue;
      m_chosenNames[other] = kUnnamed;
      m_Columns.SetColumnHeading(other, kUnnamed);
    }
  }
  if (column < kNamedColumns) m_chosenNames[column] = name;
}

BOOL CPage3::OnWizardFinish() {
  // A Finish that was refused may have left assignments behind, and these would otherwise reach
  // the mapping.
  m_assigned.fill(false);
  // Columns from the tenth on are not looked at, whatever their heading.
  const int headings = std::min(m_Columns.GetColumnCount(), kFileColumns);
  bool asked = false;
  bool eventName = false;
  for (int column = 0; column < headings; ++column) {
    const CString heading = m_Columns.GetColumnHeading(column);
    if (SameNoCase(heading, kUnnamed)) {
      // One Yes covers the remaining unnamed columns too; No returns to the page with the headings
      // kept.
      if (!asked && AfxMessageBox(L"You have one or more undefined fields. Undefined fields will not be imported. "
                                  L"Would you like to continue with the import?",
                                  MB_YESNO) == IDNO)
        return FALSE;
      asked = true;
      continue;
    }
    if (SameNoCase(heading, kSkip)) continue;
    for (int field = 0; field < kFileColumns; ++field) {
      if (!SameNoCase(heading, kColumnNames[field])) continue;
      m_assigned[column] = true;
      m_fieldOfColumn[column] = field;
      eventName = eventName || field == 0;
      break;
    }
  }
  if (!eventName) {
    AfxMessageBox(L"You must have at least the Event Name field to import a file");
    return FALSE;
  }
  const CString path = WriteFixedImportFile();
  if (path.IsEmpty()) return FALSE;
  if (auto* wizard = dynamic_cast<CWizardDlg*>(GetSheet())) wizard->m_strResult = path;
  return TRUE;
}

CString CPage3::WriteFixedImportFile() {
  // Relies on the assignments made by OnWizardFinish. With "Notes" over column 0 and "Event Name"
  // over column 2, the mapping is {0, 7}, {2, 0}, in column order.
  FixedImportColumns mapping;
  for (int column = 0; column < kFileColumns; ++column) {
    if (m_assigned[column]) mapping.push_back({column, m_fieldOfColumn[column]});
  }
  const CString path = FixedImportFilePath(GetDocumentsFolder());
  if (path.IsEmpty() || !WriteFixedImportRows(path, m_rows, mapping)) {
    CString message;
    message.Format(L"The import file %s could not be written.", path.GetString());
    AfxMessageBox(message);
    return CString();
  }
  return path;
}
