// The document's pending theme, themes imported into the user's themes folder, and the pooled font
// faces this machine lacks.
#include "app/dialogs/program_file_dialog.h"
#include "app/dialogs/prop_page_bundle.h"
#include "app/resources/resource_ids.h"
#include "app/shell/app_options.h"
#include "app/shell/file_copy.h"
#include "app/shell/path_names.h"
#include "app/shell/user_folders.h"
#include "app/shell/yarnlog_doc.h"
#include "core/foundations/path_helpers.h"
#include "core/styles/pools.h"
#include "platform/mfc/win_app.h"
#include "platform/mfc/wnd.h"
#include "platform/ui/message_box.h"
#include "platform/win/logfont.h"

namespace {

constexpr int kThemeErrorLength = 1024;

}  // namespace

void CYarnlogDoc::LoadTheme(const wchar_t* path) {
  ClearPendingTheme();
  m_pPendingTheme = std::make_unique<CTheme>();
  wchar_t error[kThemeErrorLength] = L"";
  const int read = m_pPendingTheme->Read(path, error, kThemeErrorLength);
  m_pPendingTheme->TurnOffNonApplicableDefaults();
  if (read <= 0) {
    AfxMessageBox(IDS_THEME_NOT_FOUND, MB_OK | MB_ICONERROR);
    ClearPendingTheme();
  }
  ReplaceMissingFonts();
}

bool CYarnlogDoc::ImportTheme() {
  _CFileDialog dialog;
  static const wchar_t kFilter[] = L"Theme Files (*.thm)\0*.thm\0";
  dialog.SetTitle(L"Import Theme");
  dialog.SetFilter(kFilter);
  dialog.SetDefExt(L"thm");
  dialog.SetExtraFlags(OFN_HIDEREADONLY);
  const CString documents = GetVuvazovaPathOption();
  dialog.SetInitialDir(documents);
  CWnd* main = AfxGetMainWnd();
  if (!dialog.ShowOpenDialog(main ? main->GetSafeHwnd() : nullptr, FALSE)) return false;
  const CString chosen = dialog.GetFirstPathName();
  const CString destination = AppendPathComponent(GetUserThemesFolder(), GetFileNameOnly(chosen));
  if (FileExists(destination)) {
    AfxMessageBox(L"Theme file already exists!");
    return false;
  }
  if (CopyFileNew(chosen, destination)) return true;
  CString message;
  message.Format(L"Unable to load theme.\nOrigin: %s\nDestination: %s", chosen.GetString(), destination.GetString());
  AfxMessageBox(message);
  return false;
}

int CYarnlogDoc::ReplaceMissingFonts() {
  // The stored face stays in the pool, so a save keeps it for a machine that has it; the drawing layer
  // draws a face missing here as "Arial" is drawn.
  const CAttributePool<LOGFONTW>& fonts = GetPools()->m_Fonts;
  int missing = 0;
  for (int32_t i = 0; i < fonts.Length(); ++i) {
    if (!IsFontInstalled(GetFaceName(fonts[i]).c_str())) ++missing;
  }
  return missing;
}
