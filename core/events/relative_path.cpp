// Component-wise relative and absolute paths. Each step consumes a component, so both terminate on any
// input, whatever mix of separators and dot steps it holds.
#include "core/events/relative_path.h"

#include <cwchar>
#include <string>
#include <string_view>
#include <vector>

#include "core/foundations/path_helpers.h"
#include "platform/text/case_fold.h"

namespace {

// Rewrites a target path relative to a base file's folder, and back, by whole components instead
// of characters. Split cuts the paths up, MakeRelativePath looks for the deepest shared folder
// while it counts the climbs, and MakeAbsolutePath replays the steps on a list of folders. Join
// puts the result together with one separator throughout.
constexpr size_t kMaxRelativeCharacters = 519;

// The views own nothing, so the text given to Split must outlive this.
struct SplitPath {
  std::wstring_view root;                    // the leading separators
  std::vector<std::wstring_view> components;  // a separator at the very end gives a last empty one
  wchar_t separator = L'\\';                  // the first one the path uses
};

// For "\\srv\a/" the root is "\\", the components are "srv", "a" and an empty one, and the
// separator is "\". The empty last component lets MakeAbsolutePath recognise a path that names a
// folder.
SplitPath Split(std::wstring_view path) {
  SplitPath split;
  size_t at = 0;
  while (at < path.size() && IsPathSeparator(path[at])) ++at;
  split.root = path.substr(0, at);
  for (wchar_t c : path) {
    if (IsPathSeparator(c)) {
      split.separator = c;
      break;
    }
  }
  while (at < path.size()) {
    size_t end = at;
    while (end < path.size() && !IsPathSeparator(path[end])) ++end;
    split.components.push_back(path.substr(at, end - at));
    if (end == path.size()) break;
    while (end < path.size() && IsPathSeparator(path[end])) ++end;
    at = end;
    if (at == path.size()) split.components.push_back(path.substr(at));
  }
  return split;
}

bool IsDot(std::wstring_view c) { return c == L"."; }
bool IsDotDot(std::wstring_view c) { return c == L".."; }
bool IsDrive(std::wstring_view c) { return !c.empty() && c.back() == L':'; }

std::wstring Rooted(std::wstring_view root, wchar_t separator) { return std::wstring(root.size(), separator); }

std::wstring Join(const std::wstring& start, const std::vector<std::wstring_view>& parts, wchar_t separator) {
  std::wstring joined = start;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) joined += separator;
    joined += parts[i];
  }
  return joined;
}

}  // namespace

void MakeRelativePath(const wchar_t* baseFile, const wchar_t* target, CString& output) {
  std::wstring_view targetText(target ? target : L"");
  // Set first, so that each return without a relative form leaves the target unchanged in the
  // output.
  output = CString(targetText);
  SplitPath base = Split(baseFile ? baseFile : L"");
  SplitPath goal = Split(targetText);
  if (base.root.empty() != goal.root.empty()) return;
  // Signed, because a base with no folder has n = 1 and the loop then starts at -1 and does not
  // run.
  const int n = static_cast<int>(base.components.size());
  const int m = static_cast<int>(goal.components.size());
  std::wstring climbed;
  // The base's last component is its file name, so n - 2 is its deepest folder. From "C:\docs\a\x"
  // to "C:\docs\pics\p.png", last = 2 fails on "a" against "pics" and adds "..\", then last = 1
  // matches and gives "..\pics\p.png".
  for (int last = n - 2; last >= 0; --last) {
    // Keeps the target's last component out of the shared part, so the result always ends with it.
    bool shared = last <= m - 2;
    for (int i = 0; shared && i <= last; ++i) shared = text::EqualsNoCase(base.components[i], goal.components[i]);
    if (shared) {
      if (climbed.empty()) climbed = std::wstring(L".") + base.separator;
      std::vector<std::wstring_view> rest(goal.components.begin() + last + 1, goal.components.end());
      std::wstring relative = Join(climbed, rest, base.separator);
      if (relative.size() <= kMaxRelativeCharacters) output = CString(relative);
      return;
    }
    climbed += std::wstring(L"..") + base.separator;
  }
}

void MakeAbsolutePath(const wchar_t* baseFile, const wchar_t* relative, wchar_t* output, size_t capacity) {
  if (!relative || !*relative || !output || capacity == 0) return;
  SplitPath steps = Split(relative);
  if (steps.components.empty() || steps.components.back().empty()) return;

  // The first step alone decides; dot steps further inside do not make a path relative.
  const bool fromBase = IsDot(steps.components.front()) || IsDotDot(steps.components.front());
  SplitPath base = Split(baseFile ? baseFile : L"");
  const SplitPath& origin = fromBase ? base : steps;
  std::vector<std::wstring_view> folders;
  if (fromBase && !base.components.empty()) {
    // Leaves out the base's file name, since the steps count from its folder.
    folders.assign(base.components.begin(), base.components.end() - 1);
  }
  // With base "C:\docs\a\x", the path "..\pics\p.png" starts from "C:", "docs", "a", drops "a" and
  // appends the rest, giving "C:\docs\pics\p.png".
  for (std::wstring_view step : steps.components) {
    if (IsDot(step)) continue;
    if (!IsDotDot(step)) {
      folders.push_back(step);
      continue;
    }
    // A drive left alone is not popped, so surplus ".." steps stay at "C:"; under a root they stop
    // when the list is empty.
    bool atDrive = folders.size() == 1 && IsDrive(folders.front()) && origin.root.empty();
    if (!folders.empty() && !atDrive) folders.pop_back();
  }
  std::wstring absolute = Join(Rooted(origin.root, origin.separator), folders, origin.separator);
  // The extra character is the terminating zero: a result of 12 characters needs a capacity of 13.
  if (absolute.size() + 1 > capacity) return;
  std::wmemcpy(output, absolute.c_str(), absolute.size() + 1);
}
