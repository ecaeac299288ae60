// The switch map of the command line.
#include "app/shell/command_line_info_ex.h"

#include "platform/text/case_fold.h"

// Collects switches and their values while the framework parses the command line, then answers
// lookups by name. For "/file a.kcxp b.kcxp" the map holds file = "a.kcxp"; the second word finds
// no waiting switch and goes to the base class alone.
void CCommandLineInfoEx::ParseParam(const wchar_t* param, BOOL flag, BOOL last) {
  if (flag) {
    m_Options[param] = L"TRUE";
    // A following switch replaces the waiting one, which then keeps "TRUE".
    m_strPendingSwitch = param;
  } else if (!m_strPendingSwitch.IsEmpty()) {
    m_Options[m_strPendingSwitch.str()] = param;
    m_strPendingSwitch.Empty();
  }
  CCommandLineInfo::ParseParam(param, flag, last);
}

BOOL CCommandLineInfoEx::IsSwitchName(const wchar_t* name) const {
  for (const wchar_t* known : {L"present", L"file", L"import", L"chart", L"publish", L"nosplash", L"nologo"}) {
    if (text::EqualsNoCase(name, known)) return TRUE;
  }
  return FALSE;
}

BOOL CCommandLineInfoEx::GetOption(const wchar_t* name, CString& value) const {
  auto it = m_Options.find(name);
  if (it == m_Options.end()) return FALSE;
  value = it->second;
  return TRUE;
}

BOOL CCommandLineInfoEx::HasOption(const wchar_t* name) const {
  CString scratch;
  return GetOption(name, scratch);
}
