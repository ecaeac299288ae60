// The name of a new document.
#include "app/shell/untitled_name.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cwchar>

namespace {

constexpr wchar_t kUntitled[] = L"Untitled";
constexpr int kExtensionLength = 5;  // ".kcxp"

// The number between "Untitled" and the extension, read as a decimal number (0 without digits).
long UntitledNumber(const CString& path) {
  const int at = path.Find(kUntitled);
  if (at < 0) return 0;
  CString rest = path.Mid(at + static_cast<int>(std::wcslen(kUntitled)));
  rest = rest.Left(std::max(0, rest.GetLength() - kExtensionLength));
  return std::clamp(std::wcstol(rest.GetString(), nullptr, 10), 0L, static_cast<long>(INT_MAX - 1));
}

}  // namespace

CString MakeUntitledName(const std::vector<CString>& shownPaths) {
  long highest = 0;
  for (const CString& path : shownPaths) highest = std::max(highest, UntitledNumber(path));
  CString name;
  name.Format(L"Untitled%ld.kcxp", highest + 1);
  return name;
}
