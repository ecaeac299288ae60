// The program's document manager: its file name prompt with the program's filters, and File New.
#include "app/shell/doc_manager_ex.h"

#include <algorithm>
#include <cstring>
#include <cwchar>

#include "app/shell/path_names.h"
#include "core/foundations/path_helpers.h"
#include "platform/mfc/doc_template.h"
#include "platform/mfc/resources.h"
#include "platform/mfc/win_app.h"
#include "platform/mfc/wnd.h"
#include "platform/text/case_fold.h"
#include "platform/ui/message_box.h"

namespace {

// The framework's own texts; its string table carries none of them.
constexpr const wchar_t* kOpenTitle = L"Open";
constexpr const wchar_t* kSaveAsTitle = L"Save As";
constexpr const wchar_t* kAllFiles = L"All Files (*.*)";
constexpr const wchar_t* kNewFailed = L"Failed to create empty document.";

// "Untitled" in any case, with or without the number a new document's name carries.
bool IsUntitledTitle(const std::wstring& title) {
  constexpr std::wstring_view kUntitled = L"Untitled";
  // The length test comes first, so a title shorter than the word is refused before any
  // comparison.
  if (title.size() < kUntitled.size() || !text::EqualsNoCase(std::wstring_view(title).substr(0, kUntitled.size()), kUntitled)) {
    return false;
  }
  // "Untitled" and "untitled12" pass, since all_of is true for an empty rest; "Untitled plan"
  // fails at the space.
  return std::all_of(title.begin() + kUntitled.size(), title.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; });
}

HWND FileDialogOwner() {
  CWnd* main = AfxGetMainWnd();
  // Null before a main window exists, which leaves the dialog without an owner.
  return main ? main->GetSafeHwnd() : nullptr;
}

}  // namespace

void FileFilterBuilder::AddFilter(const wchar_t* description, const wchar_t* pattern) {
  m_filter += description;
  m_filter += L'\0';
  m_filter += pattern;
  m_filter += L'\0';
  // The count doubles as the one-based position of the pair just added, which AppendTemplateFilter
  // uses to select it.
  ++m_record.nMaxCustFilter;
}

void FileFilterBuilder::AppendTemplateFilter(const CDocTemplate* docTemplate, CString* defaultExtension) {
  CString name, extension;
  // Both strings are needed; a template lacking either adds no pair, so the count and the text
  // stay in step.
  if (!docTemplate || !docTemplate->GetDocString(name, CDocTemplate::filterName) || name.IsEmpty() ||
      !docTemplate->GetDocString(extension, CDocTemplate::filterExt) || extension.IsEmpty()) {
    return;
  }
  AddFilter(name, CString(L"*") + extension);
  if (!defaultExtension) return;
  *defaultExtension = extension[0] == L'.' ? extension.Mid(1) : extension;
  // The record keeps a pointer into the caller's string, which must therefore outlive the dialog
  // and stay unchanged until it closes.
  m_record.lpstrDefExt = defaultExtension->GetString();
  m_record.nFilterIndex = m_record.nMaxCustFilter;
}

BOOL CDocManagerEx::DoPromptFileName(CString& fileName, UINT titleId, DWORD flags, BOOL open, CDocTemplate* docTemplate) {
  std::wstring proposal = fileName.str();
  // A proposal may carry a list of patterns; "plan.kcxp;*.kcxz" is cut to "plan.kcxp".
  if (const size_t cut = proposal.find(L";*."); cut != std::wstring::npos) proposal.erase(cut);
  // An untitled document proposes no file name, only its folder, so the user has to type a real
  // one.
  if (IsUntitledTitle(GetPathTitle(proposal.c_str()).str())) proposal = GetPathFolder(proposal.c_str()).str();

  OPENFILENAMEW record;
  std::memset(&record, 0, sizeof record);
  record.lStructSize = sizeof record;
  record.Flags = flags | OFN_EXPLORER;
  if (!open) record.Flags |= OFN_OVERWRITEPROMPT | OFN_NOREADONLYRETURN;
  CString title = titleId ? LoadStringResource(titleId) : CString();
  if (title.IsEmpty()) title = open ? kOpenTitle : kSaveAsTitle;
  record.lpstrTitle = title;

  std::wstring filter;
  // The builder appends to the local text through a reference, so that text must live as long as
  // the dialog uses it.
  FileFilterBuilder filters(filter, record);
  CString defaultExtension;
  if (open) {
    // The combined filter comes first, and the plain .kcx pattern is offered only when the dialog
    // is not limited to documents.
    filters.AddFilter(m_bDocumentsOnly ? L"Kestrane Files (*.kcxp, *.kcxz)" : L"Kestrane Files (*.kcxp, *.kcxz, *.kcx)",
                      m_bDocumentsOnly ? L"*.kcxp;*.kcxz" : L"*.kcxp;*.kcxz;*.kcx");
    filters.AddFilter(L"Kestrane Files (*.kcxp)", L"*.kcxp");
    filters.AddFilter(L"Kestrane Package Files (*.kcxz)", L"*.kcxz");
    if (!m_bDocumentsOnly) {
      filters.AddFilter(L"Kinsweep Download (*.kxm)", L"*.kxm");
      filters.AddFilter(kAllFiles, L"*.*");
    }
  } else if (docTemplate) {
    filters.AppendTemplateFilter(docTemplate, &defaultExtension);
  } else {
    for (size_t i = 0; i < m_templateList.size(); ++i) {
      // Only the first template may set the default extension and the selected filter; the others
      // just add their pairs.
      filters.AppendTemplateFilter(m_templateList[i], i == 0 ? &defaultExtension : nullptr);
    }
  }
  // Taken after the last filter is added, because appending can move the string's buffer and leave
  // an earlier pointer dangling.
  record.lpstrFilter = filter.c_str();

  wchar_t file[MAX_PATH] = L"";
  CString folder;
  // A trailing separator marks a folder: it becomes the starting directory and the name field
  // stays empty.
  if (!proposal.empty() && IsPathSeparator(proposal.back())) {
    folder = proposal.c_str();
    record.lpstrInitialDir = folder;
  } else {
    // Copies at most MAX_PATH - 1 characters into a zeroed array, so the last element remains the
    // terminator even for a longer proposal.
    std::wcsncpy(file, proposal.c_str(), MAX_PATH - 1);
  }
  record.lpstrFile = file;
  record.nMaxFile = MAX_PATH;
  record.hwndOwner = FileDialogOwner();
  const BOOL chosen = open ? GetOpenFileNameW(&record) : GetSaveFileNameW(&record);
  // On cancel the caller's name is left as it was, without the cuts made to the proposal.
  if (chosen) fileName = file;
  return chosen;
}

void CDocManagerEx::OnFileNew() {
  if (m_templateList.empty()) {
    AfxMessageBox(kNewFailed);
    return;
  }
  // With several templates nothing is created, as there is no prompt here to choose between them.
  if (m_templateList.size() > 1) return;
  m_templateList.front()->OpenDocumentFile(nullptr, TRUE, m_bMakeVisible);
}

CDocument* CDocManagerEx::OpenDocumentFile(const wchar_t* path) {
  // The first template opens the file however many are registered; null also comes back when there
  // are none.
  return m_templateList.empty() ? nullptr : m_templateList.front()->OpenDocumentFile(path, TRUE, m_bMakeVisible);
}
