// The registration program's switches and files.
#include "tools/enroller/enroller_command_line.h"

#include <cwchar>

#include "platform/text/case_fold.h"

// Sorts words into switches, switch texts and files: "/m" or "/t" stores a pointer to the text
// that the next plain word fills.
BOOL myCommandLine::IsSwitchName(const wchar_t* name) const { return name && !std::wcschr(name, L'/'); }

void myCommandLine::ParseSwitch(const wchar_t* name) {
  if (text::EqualsNoCase(name, L"m")) m_pendingTarget = &m_message;
  else if (text::EqualsNoCase(name, L"t")) m_pendingTarget = &m_title;
}

void myCommandLine::ParseParam(const wchar_t* param, BOOL flag, BOOL) {
  if (flag) return ParseSwitch(param);
  // A lone "-" is no switch and is treated as a plain word.
  if (param[0] == L'-' && param[1] != L'\0') return ParseSwitch(param + 1);
  if (m_pendingTarget) {
    *m_pendingTarget = param;
    m_pendingTarget = nullptr;
    return;
  }
  m_files.emplace_back(param);
}
