// The mail helper's arguments, its start and the wait for its end.
#include "app/shell/mailer_launcher.h"

#include <chrono>
#include <cinttypes>
#include <string>

#include "app/shell/program_folders.h"
#include "platform/mfc/win_app.h"
#include "platform/mfc/wnd.h"
#include "platform/proc/start_program.h"
#include "platform/text/encoding.h"

// Has to run before Launch, which takes the program path, folder and arguments from the members
// set here.
void MailerLauncher::Prepare(CWnd* owner, const wchar_t* path, bool outlook64) {
  m_pOwner = owner;
  CString handle;
  // A null owner is passed as "/w0".
  handle.Format(L"/w%llX", static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(owner ? owner->m_hWnd : nullptr)));
  m_parameters = {handle, CString(path ? path : L"")};
  m_strWorkingFolder = GetProgramFolder();
  if (!outlook64) m_strWorkingFolder += L"x86/";
  m_strProgramPath = m_strWorkingFolder + m_szProgramFileName;
}

void MailerLauncher::WaitForProcess() {
  if (m_pOwner) m_pOwner->EnableWindow(FALSE);
  // Waits at most 100 ms at a time, so that messages and idle work get their turn between the
  // checks.
  while (!proc::WaitForProgramEnd(m_process, std::chrono::milliseconds(100))) {
    AfxPumpWaitingMessages();
    if (CWinApp* app = AfxGetApp()) {
      // The rising count lets OnIdle do its work in stages until it returns false.
      for (LONG count = 0; app->OnIdle(count); ++count) {
      }
    }
  }
  if (m_pOwner) m_pOwner->EnableWindow(TRUE);
}

bool SameOrElevatedMailerLauncher::Launch() {
  m_dwLastError = 0;
  // The program path comes first as argv[0], with the parameters following in order.
  std::vector<std::string> argv = {text::ToUtf8(m_strProgramPath.str())};
  for (const CString& parameter : m_parameters) argv.push_back(text::ToUtf8(parameter.str()));
  const int error = proc::StartProgramKeepingId(argv, text::ToUtf8(m_strWorkingFolder.str()), m_process);
  if (error != 0) {
    m_dwLastError = static_cast<DWORD>(error);
    return false;
  }
  // Blocks until the helper has ended, so true means started and finished, not that a mail was
  // sent.
  WaitForProcess();
  return true;
}
