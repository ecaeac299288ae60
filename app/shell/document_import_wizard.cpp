// The import's choice of a file when none is given: the open dialog, then the delimited-text wizard.
#include "app/dialogs/import_page1.h"
#include "app/dialogs/import_page3.h"
#include "app/dialogs/wizard_dlg.h"
#include "app/shell/yarnlog_doc.h"
#include "platform/mfc/win_app.h"
#include "platform/mfc/wnd.h"
#include "platform/text/case_fold.h"
#include "platform/ui/file_dialog.h"

namespace {

// Description and pattern alternate between the bars. The first two filters match the same
// extensions, so only the index of the chosen one, from which fileType is set, tells them apart.
constexpr const wchar_t* kImportFilter =
    L"Custom Files(*.txt,*.csv,*.tab,*.asc)|*.txt;*.csv;*.tab;*.asc|Kestrane(*.txt,*.csv,*.tab,*.asc)|"
    L"*.txt;*.csv;*.tab;*.asc|All files (*.*)|*.*||";

bool ImportedDirectly(const CString& path) {
  // Right(4) has to hold a dot and three letters; "a.ZRW" gives ".ZRW", which matches whatever its
  // case.
  if (path.GetLength() < 4) return false;
  const CString ending = path.Right(4);
  return text::EqualsNoCase(ending.str(), L".zrw") || text::EqualsNoCase(ending.str(), L".kxm");
}

}  // namespace

// Returns the path to import or the word "cancel", which RunImport compares exactly and ends on
// before it touches the document.
CString CYarnlogDoc::RunTextImportWizard() {
  ui::OpenFileRequest request;
  CWnd* main = AfxGetMainWnd();
  request.parent = main ? main->GetSafeHwnd() : nullptr;
  request.filter = kImportFilter;
  request.defaultExtension = L"txt";
  request.flags = OFN_HIDEREADONLY;
  const std::optional<std::wstring> chosen = ui::GetOpenFileName(request);
  if (!chosen) return L"cancel";
  const CString path = chosen->c_str();
  if (ImportedDirectly(path)) return path;
  ImportFileSettings settings;
  settings.path = path;
  settings.delimiter = path.Find(L".tab") >= 0 ? L"\t" : L",";
  settings.fileType = request.chosenFilter > 0 ? 1 : 0;
  CWizardDlg wizard(L"Import", main);
  // Both pages work on the one settings object, which is declared before them and so outlives
  // them.
  CPage1 delimiters(&settings);
  CPage3 columns(&settings);
  wizard.AddPage(&delimiters);
  wizard.AddPage(&columns);
  wizard.SetWizardMode();
  // DoModal's own result is ignored, so the text starts as a cancel and stays one unless the
  // dialog's run replaces it.
  wizard.m_strResult = L"cancel";
  wizard.DoModal();
  if (wizard.m_strResult != L"cancel") m_strImportFilePath = path;
  return wizard.m_strResult;
}
