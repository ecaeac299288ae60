// CCommandLineInfoEx: the framework's command-line record with every switch and its value in a map that
// start-up asks by name.
#pragma once

#include <map>
#include <string>

#include "platform/mfc/command_line.h"

class CCommandLineInfoEx : public CCommandLineInfo {
 public:
  // A switch is stored with "TRUE" and waits for a value: the next plain word becomes it. The framework's
  // own fields are filled as usual.
  void ParseParam(const wchar_t* param, BOOL flag, BOOL last) override;
  // The program's seven switch names, case ignored; every other word after a slash is a path.
  BOOL IsSwitchName(const wchar_t* name) const override;

  // True when the switch was given (names are matched exactly); value then holds its text.
  BOOL GetOption(const wchar_t* name, CString& value) const;
  BOOL HasOption(const wchar_t* name) const;

 protected:
  std::map<std::wstring, CString> m_Options;
  CString m_strPendingSwitch;  // the switch still waiting for its value; empty when none waits
};
