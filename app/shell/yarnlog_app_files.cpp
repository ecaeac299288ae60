// The application's file commands: new, open, the recent files, page and print setup, and the three
// roads by which every file reaches a document.
#include <algorithm>
#include <cwchar>
#include <functional>

#include "app/mainwnd/main_frame.h"
#include "app/shell/app_options.h"
#include "app/shell/data_files.h"
#include "app/shell/document_file_kind.h"
#include "app/shell/frame_messages.h"
#include "app/shell/package_unpack.h"
#include "app/shell/temp_files.h"
#include "app/shell/yarnlog_app.h"
#include "app/shell/yarnlog_doc.h"
#include "core/foundations/array.h"
#include "core/foundations/path_helpers.h"
#include "libs/pagequilt/tile_print_preview.h"
#include "platform/mfc/cmd_ui.h"
#include "platform/mfc/menu.h"
#include "platform/mfc/message_ids.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/recent_file_list.h"
#include "platform/text/case_fold.h"
#include "platform/ui/message_box.h"
#include "platform/win/global_memory.h"
#include "platform/win/page_setup.h"

namespace {

// Brings files into the single document and serves the file and printer commands. The open dialog
// leads to OpenOrImportFile or, for "zrw" names, to ImportIntoNewDocument; a recent file takes a
// shorter path in OnOpenRecentFile. Both opening paths ask about an empty document's changes, may
// hand the file to another instance, and clear the modified flag only when OpenDocumentFile is to
// open it here. The recent list is read again before its menu is built and written after use.
// RunPrinterDialog gives both printer dialogs the same handling of handles and document state.
constexpr UINT kOpenTitle = 61440;
constexpr DWORD kOpenFlags = 0x1004;  // OFN_HIDEREADONLY | OFN_FILEMUSTEXIST
constexpr int kRecentSlots = ID_FILE_MRU_LAST - ID_FILE_MRU_FILE1 + 1;

bool EndsWithNoCase(const CString& path, const wchar_t* ending) {
  const int n = static_cast<int>(std::wcslen(ending));
  return path.GetLength() >= n && text::EqualsNoCase(path.Right(n).str(), ending);
}

CYarnlogDoc* ActiveDocument(CWnd* main) {
  auto* frame = dynamic_cast<CFrameWnd*>(main);
  return frame ? dynamic_cast<CYarnlogDoc*>(frame->GetActiveDocument()) : nullptr;
}

// A document without events is replaced by the next file without losing its unsaved changes (charts,
// categories, options) unasked; false when the user cancels.
bool AskAboutEmptyDocument(CYarnlogDoc* doc) {
  // True means go on: no document, one with events, an unmodified one, or a SaveModified the user
  // did not cancel. Documents with events pass unasked because, outside start-up,
  // OpenInOtherInstance sends the next file to another instance.
  return !doc || doc->m_events.Length() != 0 || !doc->IsModified() || doc->SaveModified();
}

// Frees a printer block the dialog made that the application did not keep.
void FreeDialogCopy(HGLOBAL block, HGLOBAL kept1, HGLOBAL kept2) {
  // The dialog may hand back the application's own handles unchanged; freeing those would leave
  // m_hDevMode or m_hDevNames dangling.
  if (block && block != kept1 && block != kept2) GlobalFree(block);
}

}  // namespace

void CYarnlogApp::CreateNewDocument() {
  BusyGuard busy(this);
  CWinApp::OnFileNew();
}

bool CYarnlogApp::OpenOrImportFile(const wchar_t* path, bool fromStartUp) {
  BusyGuard busy(this);
  if (!m_pMainWnd) return false;
  CYarnlogDoc* doc = ActiveDocument(m_pMainWnd);
  // The empty document's unsaved changes are asked about before its name gives way.
  if (!AskAboutEmptyDocument(doc)) return false;
  if (doc && doc->m_events.Length() == 0) doc->SetPathName(L"***", FALSE);
  if (!fromStartUp && OpenInOtherInstance(path)) return true;
  // Cleared only now that the file is to open here, so a document left in place keeps its flag.
  // With the flag still set, OpenDocumentFile would ask about the same changes again.
  if (doc) doc->SetModifiedFlag(FALSE);
  CString opened = path;
  ARRAY<CString> unpacked;
  // With m_bPresent set, even a package goes straight to OpenDocumentFile. Otherwise its version
  // is checked before anything is unpacked.
  if (!m_bPresent && IsPackagePath(path)) {
    CString refusal;
    if (!CheckDocumentVersion(path, refusal)) {
      AfxMessageBox(refusal, MB_ICONERROR);  // the stop icon
      return false;
    }
    if (!UnpackPackage(path, unpacked, true) || unpacked.Length() == 0) return false;
    opened = unpacked[0];
  }
  {
    const TempFilesKeptThroughReset kept(unpacked);
    if (!OpenDocumentFile(opened)) return false;
  }
  if (EndsWithNoCase(opened, L".zrw")) {
    // FALSE keeps this renaming out of the recent-file list.
    if (CYarnlogDoc* now = ActiveDocument(m_pMainWnd)) now->SetPathName(now->m_strDocumentPath, FALSE);
  }
  return true;
}

bool CYarnlogApp::ImportIntoNewDocument(const wchar_t* path) {
  BusyGuard busy(this);
  if (!m_pMainWnd) return false;
  CreateNewDocument();
  CYarnlogDoc* doc = ActiveDocument(m_pMainWnd);
  if (!doc) return false;
  doc->ImportFile(path, nullptr);
  return true;
}

void CYarnlogApp::OnFileOpen() {
  BusyGuard busy(this);
  CString path = GetVuvazovaPathOption();
  // The trailing separator marks the option as a folder: "/home/yarn" becomes "/home/yarn/". An
  // empty option stays empty.
  if (!path.IsEmpty() && !IsPathSeparator(path[path.GetLength() - 1])) path += L"/";
  if (!DoPromptFileName(path, kOpenTitle, kOpenFlags, TRUE, nullptr)) return;
  if (!EndsWithNoCase(path, L"zrw")) {
    if (!OpenOrImportFile(path, false)) CreateNewDocument();
    return;
  }
  CreateNewDocument();
  ImportIntoNewDocument(path);
}

BOOL CYarnlogApp::OnOpenRecentFile(UINT id) {
  BusyGuard busy(this);
  if (!m_pMainWnd || !m_pRecentFileList) return FALSE;
  const int index = static_cast<int>(id) - static_cast<int>(ID_FILE_MRU_FILE1);
  if (index < 0 || index >= m_pRecentFileList->GetSize()) return FALSE;
  // A copy, because opening or removing a file changes the list that the index refers to.
  const CString path = (*m_pRecentFileList)[index];
  if (!OpenInOtherInstance(path)) {
    CYarnlogDoc* doc = ActiveDocument(m_pMainWnd);
    // A cancelled question still counts as a handled command, hence TRUE; the list is then left
    // unwritten.
    if (!AskAboutEmptyDocument(doc)) return TRUE;
    if (doc) doc->SetModifiedFlag(FALSE);
    if (!OpenDocumentFile(path)) {
      // A file that no longer opens leaves the list only when nothing here is lost by that.
      CYarnlogDoc* left = ActiveDocument(m_pMainWnd);
      if (!left || left->m_events.Length() == 0) m_pRecentFileList->Remove(index);
    }
  }
  m_pRecentFileList->WriteList();
  return TRUE;
}

void CYarnlogApp::OnUpdateRecentFileMenu(CCmdUI* cmdUI) {
  if (!m_pRecentFileList) {
    cmdUI->Enable(FALSE);
    return;
  }
  m_pRecentFileList->ReadList();
  CMenu* menu = cmdUI->m_pMenu;
  if (!menu) return;
  // The items of an earlier pass go; the first holds the place where the list is shown.
  for (int i = 1; i < kRecentSlots; ++i) menu->DeleteMenu(cmdUI->m_nID + static_cast<UINT>(i), MF_BYCOMMAND);
  // Looked up after the deletions; with the first item at 4, the third entry shown goes in at 6.
  const int position = menu->GetMenuItemPosition(cmdUI->m_nID);
  int shown = 0;
  for (int i = 0; i < m_pRecentFileList->GetSize(); ++i) {
    const CString& entry = (*m_pRecentFileList)[i];
    if (entry.IsEmpty()) continue;
    CString label;
    label.Format(L"&%d ", (shown + 1) % 10);
    CString abbreviated = AbbreviateRecentPath(entry);
    // A folder named "R&D" would otherwise lose its ampersand to a shortcut mark. Done before the
    // parts are joined, so the "&1" of the label stays single.
    abbreviated.Replace(L"&", L"&&");
    label += abbreviated;
    const UINT id = cmdUI->m_nID + static_cast<UINT>(shown);
    if (shown == 0) {
      menu->SetMenuItemText(id, label);
    } else {
      menu->InsertMenu(static_cast<UINT>(position + shown), MF_BYPOSITION, id, label);
    }
    menu->EnableMenuItem(id, MF_ENABLED);
    ++shown;
  }
  if (shown == 0) {
    // The first item stays as a placeholder, since the next pass needs it to find the list's
    // place.
    menu->SetMenuItemText(cmdUI->m_nID, L"Recent File");
    cmdUI->Enable(FALSE);
    return;
  }
  // The items were enabled through the menu itself, so the framework has to be told that their
  // state is settled, or it may set it again.
  cmdUI->m_bEnableChanged = TRUE;
}

void CYarnlogApp::OnFilePageSetup() {
  RunPrinterDialog([](const wchar_t* ini, HGLOBAL& devMode, HGLOBAL& devNames) {
    PAGESETUPDLG psd{};
    psd.lStructSize = sizeof psd;
    psd.hDevMode = devMode;
    psd.hDevNames = devNames;
    CTilePrintPreview::PageSetup(ini, psd);
    devMode = psd.hDevMode;
    devNames = psd.hDevNames;
  });
}

void CYarnlogApp::OnFilePrintSetup() {
  RunPrinterDialog([](const wchar_t* ini, HGLOBAL& devMode, HGLOBAL& devNames) {
    PRINTDLG pd{};
    pd.lStructSize = sizeof pd;
    pd.hDevMode = devMode;
    pd.hDevNames = devNames;
    CTilePrintPreview::PrintSetup(ini, pd);
    devMode = pd.hDevMode;
    devNames = pd.hDevNames;
  });
}

void CYarnlogApp::RunPrinterDialog(const std::function<void(const wchar_t*, HGLOBAL&, HGLOBAL&)>& dialog) {
  auto* frame = dynamic_cast<CFrameWnd*>(m_pMainWnd);
  CView* view = frame ? frame->GetActiveView() : nullptr;
  auto* doc = view ? dynamic_cast<CYarnlogDoc*>(view->GetDocument()) : ActiveDocument(m_pMainWnd);
  if (doc) doc->m_bShowingPrinterDialog = true;
  HGLOBAL devMode = m_hDevMode, devNames = m_hDevNames;
  dialog(GetAppIniFilePath(), devMode, devNames);
  FreeDialogCopy(devMode, m_hDevMode, m_hDevNames);
  FreeDialogCopy(devNames, m_hDevMode, m_hDevNames);
  if (doc) {
    // The dialog function reports no outcome, so the printer context is dropped and the charts are
    // laid out again even after a cancel.
    doc->m_printerDC.DeleteDC();
    doc->m_bShowingPrinterDialog = false;
  }
  if (m_pMainWnd) m_pMainWnd->SendMessage(WM_RELAYOUT, 1, 0);
}

void CYarnlogApp::OnUpdatePrinterCommands(CCmdUI* cmdUI) {
  CYarnlogDoc* doc = ActiveDocument(m_pMainWnd);
  bool printer = false;
  if (doc) {
    double width = 0, height = 0;
    // The sizes are discarded; what decides is whether the document holds a printer context after
    // this call.
    doc->GetPrintableAreaInches(width, height);
    printer = doc->m_printerDC.GetSafeHdc() != nullptr;
  }
  cmdUI->Enable(printer);
}

const wchar_t* FindLastChar(const wchar_t* text, wchar_t c, int skipAtEnd) {
  if (!text) return nullptr;
  const int length = static_cast<int>(std::wcslen(text));
  // For "/a/b/" with skipAtEnd 1 the scan starts at index 3 and finds the separator at index 2. A
  // skip as long as the text finds nothing.
  for (int i = length - 1 - skipAtEnd; i >= 0; --i) {
    if (text[i] == c) return text + i;
  }
  return nullptr;
}

CString AbbreviateRecentPath(const wchar_t* path) {
  const std::wstring full = path ? path : L"";
  // Drive ("C:"), folder part (to its last separator), name and extension.
  const size_t driveLength = full.size() >= 2 && full[1] == L':' ? 2 : 0;
  size_t nameStart = full.size();
  while (nameStart > driveLength && !IsPathSeparator(full[nameStart - 1])) --nameStart;
  const std::wstring drive = full.substr(0, driveLength);
  const std::wstring folder = full.substr(driveLength, nameStart - driveLength);
  const std::wstring name = full.substr(nameStart);
  if (folder.empty()) return CString((drive + name).c_str());
  // The separator before the last folder's name: "/" and "\" both count.
  const wchar_t* slash = FindLastChar(folder.c_str(), L'/', 1);
  const wchar_t* backslash = FindLastChar(folder.c_str(), L'\\', 1);
  const wchar_t* before = !slash ? backslash : !backslash ? slash : std::max(slash, backslash);
  std::wstring shown = drive;
  // A folder part that is just "/" has no earlier separator: "/hat.zrw" stays "/hat.zrw".
  if (!before) {
    shown += folder.back();
  } else {
    // In "C:\Yarn\Wool\Hats\x.zrw" the separator found begins "\Hats\", which gives
    // "C:\...\Hats\x.zrw". In "C:\Hats\x.zrw" it is the first character of the folder part, so no
    // dots are added.
    if (before != folder.c_str()) shown += std::wstring(1, *before) + L"...";
    shown += before;
  }
  return CString((shown + name).c_str());
}
