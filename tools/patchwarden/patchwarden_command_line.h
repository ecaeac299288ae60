// myCommandLine: the update checker's ten switches, each followed by its value.
#pragma once

#include "platform/mfc/command_line.h"

class myCommandLine : public CCommandLineInfo {
 public:
  // A switch (its name without case) makes the next plain word its value, quotes around it trimmed;
  // a word with no switch before it, or after an unknown one, is ignored; a repeated switch takes
  // the last value.
  void ParseParam(const wchar_t* param, BOOL flag, BOOL last) override;
  BOOL IsSwitchName(const wchar_t* name) const override;

  // Whether one of the eight required values is empty.
  bool MissesRequired() const;

  CString m_flipper, m_product, m_server, m_serverpath, m_revs, m_temp, m_app, m_whatsnew, m_procid, m_threadid;

 private:
  CString* ValueOf(const wchar_t* name);

  CString* m_pending = nullptr;
};
