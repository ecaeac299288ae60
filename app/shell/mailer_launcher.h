// MailerLauncher: one start of the mail helper Postrider for a file, given its owner window's handle,
// and the wait for its end with the owner disabled while the program keeps painting and idling.
#pragma once

#include <sys/types.h>

#include <vector>

#include "platform/win/cstring.h"
#include "platform/win/types.h"

class CWnd;

class MailerLauncher {
 public:
  virtual ~MailerLauncher() = default;
  // True when the mail helper was started and has ended.
  virtual bool Launch() = 0;

  // The helper's arguments: "/w" and the owner's handle in upper-case hexadecimal, then the path as one
  // argument; its folder is the program folder, or its "x86" subfolder for a 32-bit Outlook.
  void Prepare(CWnd* owner, const wchar_t* path, bool outlook64);

  const CString& GetWorkingFolder() const { return m_strWorkingFolder; }
  const CString& GetProgramPath() const { return m_strProgramPath; }
  // The argument vector after the program.
  const std::vector<CString>& GetParameters() const { return m_parameters; }

 protected:
  // The owner disabled; then every 100 ms until the process has ended: the waiting messages pumped and
  // the application's idle work run. The owner enabled again.
  void WaitForProcess();

  CWnd* m_pOwner = nullptr;
  const wchar_t* m_szProgramFileName = L"Postrider";
  CString m_strWorkingFolder;
  CString m_strProgramPath;
  std::vector<CString> m_parameters;
  pid_t m_process = 0;  // the started helper; 0 before, or when a test's starter took the start
};

// The helper started as this program's user ("open"); there is no other level of rights to ask for.
class SameOrElevatedMailerLauncher : public MailerLauncher {
 public:
  bool Launch() override;
  DWORD GetLastError() const { return m_dwLastError; }

 private:
  DWORD m_dwLastError = 0;  // the start's error number
};
