// CUnhandledExceptionAssistant: the signal handler, the once-per-process report, and passing the
// signal on to the handler that was there before.
#include "libs/faultaid/unhandled_exception_assistant.h"

#include <cerrno>

#include "libs/faultaid/program_error_dialog.h"

namespace {

// Ends the signal as if the reporter had never been installed: the previous handler gets the same
// arguments; without one the default action runs.
void PassOn(const struct sigaction& previous, int signal, siginfo_t* info, void* ucontext) {
  if (previous.sa_flags & SA_SIGINFO) {
    if (previous.sa_sigaction) previous.sa_sigaction(signal, info, ucontext);
    return;
  }
  if (previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN) {
    previous.sa_handler(signal);
    return;
  }
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  ::sigaction(signal, &fallback, nullptr);
  // A fault raises itself again when the instruction reruns; a signal that was sent must be sent anew.
  if (!info || info->si_code <= 0) ::raise(signal);
}

}  // namespace

void CUnhandledExceptionAssistant::OnFatalSignal(int signal, siginfo_t* info, void* ucontext) {
  const int savedErrno = errno;
  EXCEPTION_RECORD record;
  CONTEXT context;
  faultaid::RecordFromSignal(signal, info, ucontext, record, context);
  EXCEPTION_POINTERS pointers{&record, &context};
  UnhandledExceptionFilter(&pointers);
  for (int i = 0; i < kFatalSignalCount; ++i) {
    if (kFatalSignals[i] == signal) PassOn(lpOrigExceptionFilter[i], signal, info, ucontext);
  }
  errno = savedErrno;
}

void CUnhandledExceptionAssistant::UnhandledExceptionFilter(EXCEPTION_POINTERS* pointers) {
  if (!pointers || !pointers->ExceptionRecord || !pointers->ContextRecord) return;
  m_CriticalSection.Enter();
  if (m_fp && !m_bAlreadyReported) {
    m_bAlreadyReported = true;
    DumpDebugInfo(pointers->ExceptionRecord, pointers->ContextRecord);
    const bool restart = m_szCmdLine[0] && !IsInfinite(m_szFilePath);
    ShowProgramErrorDialog(m_szApp, m_szFilePath, L"Program Error", restart ? static_cast<int>(m_nTimeOut) : 0,
                           restart ? m_szAppPath : nullptr, restart ? m_szCmdLine : nullptr);
    // No crash box of the system's own follows here, so there is no error mode to set.
  }
  m_CriticalSection.Leave();
}
