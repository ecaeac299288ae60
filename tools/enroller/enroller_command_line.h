// myCommandLine: the registration program's command line: "/m" the success message, "/t" the caption of
// its message boxes, the other plain words the files to register.
#pragma once

#include <vector>

#include "platform/mfc/command_line.h"

class myCommandLine : public CCommandLineInfo {
 public:
  // A switch starts with "/" or "-" and is compared without regard to case; the word after "/m" or
  // "/t" is its text, switches of other names are ignored.
  void ParseParam(const wchar_t* param, BOOL flag, BOOL last) override;
  // A word after "/" that holds no further "/": "/home/u/Showdeck.ocx" is a file.
  BOOL IsSwitchName(const wchar_t* name) const override;

  CString m_message;
  CString m_title;
  std::vector<CString> m_files;

 private:
  void ParseSwitch(const wchar_t* name);

  CString* m_pendingTarget = nullptr;  // what the next plain word fills
};
