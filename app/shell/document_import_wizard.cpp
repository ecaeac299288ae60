// The import's choice of a file when none is given: the open dialog, then the older wizard.
#include "app/dialogs/wizard_dlg.h"
#include "app/shell/yarnlog_doc.h"
#include "platform/mfc/win_app.h"
#include "platform/mfc/wnd.h"
#include "platform/text/case_fold.h"
#include "platform/ui/file_dialog.h"

namespace {

constexpr const wchar_t* kImportFilter =
    L"Custom Files(*.txt,*.csv,*.tab,*.asc)|*.txt;*.csv;*.tab;*.asc|Kestrane(*.txt,*.csv,*.tab,*.asc)|"
    L"*.txt;*.csv;*.tab;*.asc|All files (*.*)|*.*||";

bool ImportedDirectly(const CString& path) {
  if (path.GetLength() < 4) return false;
  const CString ending = path.Right(4);
  return text::EqualsNoCase(ending.str(), L".zrw") || text::EqualsNoCase(ending.str(), L".kxm");
}

}  // namespace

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
  CWizardDlg wizard(path);
  wizard.DoModal();
  if (wizard.m_strResult.IsEmpty()) return L"cancel";
  m_strImportFilePath = path;
  return wizard.m_strResult;
}
