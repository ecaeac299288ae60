// Resolving linked-file paths of moved and packaged documents, and handing them to the viewer.
#include "core/events/linked_file_path.h"

#include <optional>

#include "core/foundations/path_helpers.h"
#include "platform/io/path_finder.h"
#include "platform/proc/shell_execute.h"
#include "platform/text/case_fold.h"

namespace {

// Finds where a linked file is now and opens it. ResolveLinkedFile returns web addresses at once,
// then tries the stored path and two names in the document's folder, and falls back on the stored
// path. LaunchLinkedFile resolves first and picks the shell verb from the extension of the result.
std::wstring FileName(const std::wstring& path) {
  size_t separator = path.find_last_of(L"\\/");
  return separator == std::wstring::npos ? path : path.substr(separator + 1);
}

std::wstring Extension(const std::wstring& path) {
  std::wstring name = FileName(path);
  // Searches the bare name, so a dot in a folder name, as in "a.b\file", is not taken for an
  // extension.
  size_t dot = name.rfind(L'.');
  return dot == std::wstring::npos ? std::wstring() : name.substr(dot + 1);
}

std::optional<std::wstring> Found(const std::wstring& path) {
  std::wstring found = io::FindPathWide(path);
  if (found.empty()) return std::nullopt;
  return found;
}

}  // namespace

bool IsWebAddress(const std::wstring& stored) {
  for (std::wstring_view scheme : {L"http://", L"https://", L"ftp://"}) {
    if (stored.size() >= scheme.size() && text::EqualsNoCase(std::wstring_view(stored).substr(0, scheme.size()), scheme)) {
      return true;
    }
  }
  return false;
}

std::wstring ResolveLinkedFile(const std::wstring& stored, const wchar_t* documentPath) {
  if (stored.empty() || IsWebAddress(stored)) return stored;
  if (std::optional<std::wstring> asStored = Found(stored)) return *asStored;
  if (!documentPath) return stored;

  std::wstring document(documentPath);
  size_t separator = document.find_last_of(L"\\/");
  // Keeps the separator so that a name can be appended directly; a document path without a folder
  // gives an empty prefix.
  std::wstring folder = separator == std::wstring::npos ? std::wstring() : document.substr(0, separator + 1);
  CString packaged;
  MakeTempFileName(stored.c_str(), documentPath, packaged);
  // The packaged name comes first and so wins when both files exist.
  for (const std::wstring& name : {std::wstring(packaged.GetString()), FileName(stored)}) {
    // A stored path that ends with a separator has no file name, and without this the folder
    // itself would be looked up.
    if (name.empty()) continue;
    if (std::optional<std::wstring> beside = Found(folder + name)) return *beside;
  }
  return stored;
}

INT_PTR LaunchLinkedFile(const std::wstring& stored, const wchar_t* documentPath) {
  std::wstring path = ResolveLinkedFile(stored, documentPath);
  std::wstring extension = Extension(path);
  bool ownDocument = text::EqualsNoCase(extension, L"KCXZ") || text::EqualsNoCase(extension, L"KCXP");
  return proc::ShellExecute(ownDocument ? L"Present" : L"", path);
}
