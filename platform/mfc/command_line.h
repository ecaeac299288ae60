// CCommandLineInfo: the record the command line is parsed into, one word at a time through ParseParam.
#pragma once

#include "platform/mfc/object.h"
#include "platform/win/cstring.h"

class CCommandLineInfo : public CObject {
 public:
  enum { FileNew, FileOpen, FilePrint, FilePrintTo, FileDDE, AppRegister, AppUnregister, FileNothing = -1 };

  ~CCommandLineInfo() override = default;

  // A switch arrives without its slash and with flag set; a plain word (a path) with flag clear.
  virtual void ParseParam(const wchar_t* param, BOOL flag, BOOL last);
  // Whether the word after a slash is one of the program's switch names; any other word that starts with
  // a slash is a path (absolute Linux paths start with one).
  virtual BOOL IsSwitchName(const wchar_t* name) const { return FALSE; }

  int m_nShellCommand = FileNew;
  BOOL m_bShowSplash = TRUE;
  CString m_strFileName;
};
