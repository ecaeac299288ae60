// The document's save road: the forced ".kcxp" name, the write-permission test, the backup of the file
// a save replaces and its restoration, and the writer's parameter block.
#include <fcntl.h>
#include <unistd.h>

#include <cstring>

#include "app/shell/app_options.h"
#include "app/shell/data_files.h"
#include "app/shell/document_block.h"
#include "app/shell/document_file_progress.h"
#include "app/shell/document_hints.h"
#include "app/shell/file_copy.h"
#include "app/shell/main_window_guard.h"
#include "app/shell/path_names.h"
#include "app/shell/progress.h"
#include "app/shell/temp_files.h"
#include "app/shell/yarnlog_doc.h"
#include "core/docio/document_io.h"
#include "core/events/column_map.h"
#include "core/foundations/path_helpers.h"
#include "platform/io/file_system.h"
#include "platform/io/native_path.h"
#include "platform/mfc/cursor.h"
#include "platform/mfc/doc_template.h"
#include "platform/mfc/message_ids.h"
#include "platform/mfc/win_app.h"
#include "platform/mfc/wnd.h"
#include "platform/text/case_fold.h"
#include "platform/text/encoding.h"
#include "platform/ui/message_box.h"
#include "platform/win/devmode.h"
#include "platform/win/global_memory.h"
#include "platform/win/read_write_exception.h"
#include "utility/version_info.h"

namespace {

// Saves the document through a chain of steps: DoSave settles the name, the framework then calls
// OnSaveDocument, and that backs up an existing file, moves links, and writes through
// SaveDocumentAs and WriteDocumentFile. m_bUntitled steers both the naming and the link move, so
// it is cleared only after a successful write. m_strPathName is the framework's name, while
// m_strDocumentPath is the file really written. A failed write leaves the modified flag and the
// document path as they were.
constexpr size_t kCreatorNameLength = 255;
constexpr int kErrorTextLength = 512;

void ShowSaveError(const CString& text) { AfxMessageBox(text, MB_OK | MB_ICONERROR); }

// A format with a single %s simply leaves the second argument unused.
CString Formatted(const wchar_t* format, const wchar_t* first, const wchar_t* second = L"") {
  CString text;
  text.Format(format, first, second);
  return text;
}

// The application's printer settings when they can be read whole, else zeros.
void CopyPrinterSettings(DEVMODEW& page) {
  std::memset(&page, 0, sizeof page);
  CWinApp* app = AfxGetApp();
  if (!app || !app->m_hDevMode) return;
  GlobalLocked<DEVMODEW> locked(app->m_hDevMode);
  // The order matters: the block must be large enough for the structure before its dmSize can be
  // read, and only then can that size be checked against the block.
  if (!locked.Holds(sizeof(DEVMODEW)) || !locked.Holds(locked->dmSize)) return;
  std::memcpy(&page, locked.get(), sizeof page);
}

}  // namespace

// Saves under the given name when it has the document extension, else proposes a name and lets the
// framework ask. For example, "trip.txt" marks the document untitled, so the proposal moves to the
// documents folder with the document extension.
BOOL CYarnlogDoc::DoSave(const wchar_t* path, BOOL replace) {
  const CString remembered = m_strPathName;
  CString extension = L".kcxp";
  if (CDocTemplate* docTemplate = GetDocTemplate()) docTemplate->GetDocString(extension, CDocTemplate::filterExt);
  const CString given = path ? path : L"";
  if (!given.IsEmpty() && !text::EqualsNoCase(GetPathExtension(given).str(), extension.str())) m_bUntitled = true;
  BOOL saved = FALSE;
  if (!given.IsEmpty() && !m_bUntitled) {
    saved = CDocument::DoSave(given, replace);
  } else {
    CString documents = GetVuvazovaPathOption();
    if (!documents.IsEmpty() && !IsPathSeparator(documents[documents.GetLength() - 1])) documents += L"/";
    // The present folder is kept only for a titled document whose folder can be written to.
    const CString folder = m_bUntitled || !CanWriteToFolder(m_strPathName) ? documents : GetPathFolder(m_strPathName);
    m_strPathName = folder + GetPathTitle(m_strPathName) + extension;
    // An empty name makes the framework show its Save As dialog, which starts from the
    // m_strPathName set above.
    saved = CDocument::DoSave(m_bUntitled ? L"" : path, replace);
  }
  if (!saved) {
    // The proposal was written into m_strPathName, so a cancelled or failed save has to put the
    // old name back.
    m_strPathName = remembered;
    return FALSE;
  }
  // The framework names the document after the name it asked for; the file written has our extension.
  if (replace && m_strPathName != m_strDocumentPath) SetPathName(m_strDocumentPath, FALSE);
  return TRUE;
}

BOOL CYarnlogDoc::OnSaveDocument(const wchar_t* path) {
  if (!CanWriteToFolder(path)) {
    if (AfxMessageBox(L"You don't have enough permissions to save in this location.\n"
                      L"Would you like to save in another folder instead?",
                      MB_YESNO | MB_ICONWARNING) == IDYES) {
      // The command is posted, not sent, so that Save As starts only after this save has returned
      // its failure.
      if (CWnd* main = AfxGetMainWnd()) main->PostMessage(WM_COMMAND, ID_FILE_SAVE_AS);
    }
    return FALSE;
  }
  const CString target = ReplacePathExtension(path, L"kcxp");
  try {
    if (FileExists(target)) {
      // Nothing touches the existing file until a full copy of it is at hand; failing to get one
      // ends the save.
      const CString backup = GetUniqueTempFileName(L"kcxp", false);
      if (backup.IsEmpty()) {
        ShowSaveError(L"Unable to Create temporary file.");
        return FALSE;
      }
      if (!CopyFileOver(target, backup)) {
        ShowSaveError(Formatted(L"Unable to backup %s to %s", target, backup));
        return FALSE;
      }
      // Should the backup outlive the save, it goes with the next reset or at exit.
      RegisterTempFile(backup);
      bool written = false;
      {
        // The block gives the main window and cursor back before an error box is shown.
        DisabledMainWindow disabled;
        CWaitCursor wait;
        RelocateLinksForSave(target);
        written = SaveDocumentAs(target, 2);
      }
      if (!written) {
        ShowSaveError(Formatted(L"Unable to Save File %s.", target));
        // The writer replaces the original only once the new file is whole: an original that still
        // holds the backed-up bytes needs no restore, which on a full disk would fail as well.
        if (SameFileBytes(target, backup) || CopyFileOver(backup, target)) {
          _wunlink(backup);
        } else {
          ShowSaveError(Formatted(L"Unable to restore original file %s from %s", target, backup));
        }
        return FALSE;
      }
      _wunlink(backup);
    } else {
      RelocateLinksForSave(target);
      if (!SaveDocumentAs(target, 2)) {
        ShowSaveError(Formatted(L"Unable to Save File %s.", target));
        return FALSE;
      }
    }
  } catch (CReadWriteException* e) {
    wchar_t text[kErrorTextLength] = L"";
    // The text is copied out before Delete, because the exception object is gone afterwards.
    e->GetErrorMessage(text, kErrorTextLength);
    e->Delete();
    ShowSaveError(text);
    return FALSE;
  }
  SetModifiedFlag(FALSE);
  // RelocateLinksForSave reads this flag, so it may be cleared only now that the links are moved
  // and the file is written.
  m_bUntitled = false;
  m_events.ClearImported();
  SetPathName(target, FALSE);
  m_strDocumentPath = target;
  UpdateAllViews(nullptr, HINT_SAVED);
  WriteLastUsedFile(target);
  return TRUE;
}

void CYarnlogDoc::RelocateLinksForSave(const wchar_t* target) {
  // Only a new document's links can still point into a send folder: a saved one moved them already.
  if (!m_bUntitled) return;
  // One map serves the whole loop, so that moves recorded for one event are at hand for the next.
  LinkRelocationMap moved;
  for (int32_t i = 0; i < m_events.Length(); ++i) {
    const cEVENT& event = m_events[i];
    if (event.Properties().HaveProperty(KcxTypes::EP_SOURCES)) RelocateSendFolderLinks(m_events[i], moved, target);
  }
}

// Kind 2 is the ordinary save; kind 1 is an export that first asks the user to accept the loss of
// data. SendMessage returns only when the window has handled the message, so that happens before
// the columns are copied and the events written.
bool CYarnlogDoc::SaveDocumentAs(const wchar_t* path, int kind) {
  if (CWnd* main = AfxGetMainWnd()) main->SendMessage(WM_PREPARE_TO_LEAVE);
  ReportProgress(0.0f);
  RelayoutAllCharts(0.0f, 0.2f);
  ARRAY<ColumnMap> columns;
  m_columns.CopyToArray(columns);
  if (kind == 1 && AfxMessageBox(L"Kestrane specific data,\nsuch as start and end times,\nwill not be saved to "
                                 L"Kestrane Zizared.\n\nDo you wish to continue?",
                                 MB_YESNO) != IDYES) {
    // A declined export still has to bring the progress display to its end.
    ReportProgress(1.0f);
    return false;
  }
  const bool written = WriteDocumentFile(path, m_events, columns, kind);
  // The export says when it fails; a save's caller says so itself.
  if (!written && kind == 1) ShowSaveError(Formatted(L"Unable to Save File %s.", path));
  return written;
}

bool CYarnlogDoc::WriteDocumentFile(const wchar_t* path, EVENT_ARRAY& events, ARRAY<ColumnMap>& columns, int kind) {
  CWinApp* app = AfxGetApp();
  if (!app) return false;
  // The block is given the address of this local, so page has to live until WriteKCXFile returns.
  DEVMODEW page;
  CopyPrinterSettings(page);
  DocumentIoBlock block = MakeDocumentBlock(*this, events, columns, &page);
  DWORD major = 0, minor = 0, build = 0;
  GetModuleVersion(&major, &minor, &build);
  block.m_Info.m_nCreatorMajor = major;
  block.m_Info.m_nCreatorMinor = minor;
  block.m_Info.m_nCreatorBuild = build;
  // The name is cut after the conversion, because the limit counts bytes and one character can
  // take several.
  const std::string name = text::ToAnsi(app->m_pszAppName.str()).substr(0, kCreatorNameLength);
  std::memcpy(block.m_Info.m_szCreatorName, name.data(), name.size());
  ReportProgress(0.3f);
  const float base = kWriteProgressBase;
  const int result = WriteKCXFile(path, static_cast<uint32_t>(kind), &block, DocumentFileProgress, ProgressBaseValue(base));
  ReportProgress(1.0f);
  return result == 0;
}

bool CYarnlogDoc::CanWriteToFolder(const wchar_t* path) {
  // A fresh name of our own, so no file of the user's is ever touched.
  const CString folder = GetPathFolder(path);
  const std::string base = io::NativePath((folder.IsEmpty() ? CString(L"./") : folder).GetString());
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string probe = base + "tst" + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".tstest";
    // O_EXCL makes the call fail if the name exists, so an existing file is never opened. Only
    // that case tries the next number, as in "tst4711-0.tstest" and then "tst4711-1.tstest";
    // another error means the folder cannot be written to.
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return false;
    }
    const bool closed = ::close(fd) == 0;
    // unlink stands first so that the probe is removed even when close has failed.
    return ::unlink(probe.c_str()) == 0 && closed;
  }
  return false;
}
