// The start-up command line's own reading of plain words and switch names.
#include "app/shell/kcx_command_line.h"

#include <string>

void KcxCommandLine::ParseParam(const wchar_t* param, BOOL flag, BOOL last) {
  if (!flag && m_strPendingSwitch.IsEmpty()) {
    m_Options[L"file"] = param;
    return;
  }
  std::wstring copy = param;
  if (flag) {
    for (wchar_t& c : copy) {
      if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
    }
  }
  CCommandLineInfoEx::ParseParam(copy.c_str(), flag, last);
}
