// The system's file dialog calls on the program's file dialog service.
#include "platform/ui/open_file_name.h"

#include <algorithm>
#include <cwchar>
#include <string>
#include <vector>

namespace {

// Turns the caller's Win32 record into a request for the file dialog service and writes the answer
// back into the caller's buffer. Both entry points check the record's size, build the request, ask
// the service and leave the buffer and offsets to Store. Store reads the first path
// unconditionally, so both return FALSE on an empty choice before calling it.
bool IsSeparator(wchar_t c) { return c == L'/' || c == L'\\'; }

size_t NameStart(const std::wstring& path) {
  const size_t slash = path.find_last_of(L"\\/");
  return slash == std::wstring::npos ? 0 : slash + 1;
}

// The NUL-separated pairs as the service's "|"-separated ones.
std::wstring ServiceFilter(const wchar_t* filter) {
  std::wstring joined;
  // An empty part ends the list: the parts "Text" and "*.txt" become "Text|*.txt", and a null
  // filter gives an empty string.
  for (const wchar_t* part = filter; part && *part; part += std::wcslen(part) + 1) {
    if (!joined.empty()) joined += L'|';
    joined += part;
  }
  return joined;
}

ui::OpenFileRequest RequestOf(const OPENFILENAMEW& record, bool save) {
  ui::OpenFileRequest request;
  request.parent = record.hwndOwner;
  request.folder = record.lpstrInitialDir ? record.lpstrInitialDir : L"";
  request.filter = ServiceFilter(record.lpstrFilter);
  request.title = record.lpstrTitle ? record.lpstrTitle : L"";
  request.flags = record.Flags;
  // The buffer serves both ways: its text on entry is the proposed name, so it must hold a NUL
  // even when nothing is proposed.
  if (record.lpstrFile && record.nMaxFile > 0) {
    request.fileName.assign(record.lpstrFile, std::wcslen(record.lpstrFile));
  }
  request.defaultExtension = record.lpstrDefExt ? record.lpstrDefExt : L"";
  request.save = save;
  return request;
}

// The chosen files as the record's buffer holds them; false when they do not fit.
bool Store(OPENFILENAMEW& record, const std::vector<std::wstring>& paths) {
  std::wstring text;
  WORD nameOffset = 0, extensionOffset = 0;
  const std::wstring folder = paths.front().substr(0, NameStart(paths.front()));
  const bool oneFolder = std::all_of(paths.begin(), paths.end(), [&](const std::wstring& p) {
    return p.substr(0, NameStart(p)) == folder;
  });
  if (paths.size() > 1 && oneFolder && !folder.empty()) {
    std::wstring bare = folder;
    while (bare.size() > 1 && IsSeparator(bare.back())) bare.pop_back();
    // /d/a.txt and /d/b.txt are stored as /d, a.txt and b.txt, each with its NUL, and the name
    // offset is 3, where a.txt starts.
    text = bare + L'\0';
    nameOffset = static_cast<WORD>(text.size());
    for (const std::wstring& path : paths) text += path.substr(NameStart(path)) + L'\0';
  } else {
    const std::wstring& path = paths.front();
    nameOffset = static_cast<WORD>(NameStart(path));
    const size_t dot = path.find_last_of(L'.');
    // In /d/a.txt the name starts at 3 and the dot is at 4, so the extension offset is 5. A dot in
    // a folder or at the very start of the name leaves it 0.
    extensionOffset = dot != std::wstring::npos && dot > nameOffset ? static_cast<WORD>(dot + 1) : 0;
    text = path + L'\0';
  }
  text += L'\0';
  // Both closing NULs count, so /d/a.txt needs room for 10 characters. The check precedes the
  // first write, so a short buffer leaves the record as it was.
  if (!record.lpstrFile || text.size() > record.nMaxFile) return false;
  std::copy(text.begin(), text.end(), record.lpstrFile);
  record.nFileOffset = nameOffset;
  record.nFileExtension = extensionOffset;
  return true;
}

}  // namespace

BOOL GetOpenFileNameW(OPENFILENAMEW* record) {
  if (!record || record->lStructSize != sizeof(OPENFILENAMEW)) return FALSE;
  const ui::OpenFileRequest request = RequestOf(*record, false);
  std::optional<std::vector<std::wstring>> chosen;
  if (record->Flags & OFN_ALLOWMULTISELECT) {
    chosen = ui::GetOpenFileNames(request);
  } else if (std::optional<std::wstring> one = ui::GetOpenFileName(request)) {
    chosen = std::vector<std::wstring>{*one};
  }
  if (!chosen || chosen->empty()) return FALSE;
  return Store(*record, *chosen);
}

BOOL GetSaveFileNameW(OPENFILENAMEW* record) {
  if (!record || record->lStructSize != sizeof(OPENFILENAMEW)) return FALSE;
  const ui::OpenFileRequest request = RequestOf(*record, true);
  std::optional<std::wstring> chosen = ui::GetSaveFileName(request);
  if (!chosen || chosen->empty()) return FALSE;
  std::wstring path = *chosen;
  // The search starts at the name, so /v1.2/report still gets the extension, while a name with a
  // dot anywhere in it is kept.
  if (!request.defaultExtension.empty() && path.find(L'.', NameStart(path)) == std::wstring::npos) {
    path += L'.' + request.defaultExtension;
  }
  return Store(*record, {path});
}
