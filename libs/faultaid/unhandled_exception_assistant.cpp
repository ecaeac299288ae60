// CUnhandledExceptionAssistant: its shared state, installation and removal, the log's path and the
// restart data.
#include "libs/faultaid/unhandled_exception_assistant.h"

#include <unistd.h>

#include <cstdlib>
#include <cwchar>
#include <string>

#include "libs/faultaid/crash_log_file.h"
#include "libs/faultaid/module_texts.h"
#include "libs/faultaid/program_error_dialog.h"
#include "platform/io/native_path.h"
#include "platform/text/encoding.h"

// Keeps one crash reporter for the whole process, counted by nInst. The first construction that
// obtains a log records the program's paths, prepares the dialog and only then takes over the
// fatal signals; later ones just raise the count. The paths are gathered before the handlers go in
// because a report reads them from these static arrays. The last destructor restores the saved
// handlers, closes the log and deletes it unless a report was written.
const int CUnhandledExceptionAssistant::kFatalSignals[kFatalSignalCount] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
UINT CUnhandledExceptionAssistant::nInst = 0;
FILE* CUnhandledExceptionAssistant::m_fp = nullptr;
wchar_t CUnhandledExceptionAssistant::m_szFilePath[kPathChars] = {};
wchar_t CUnhandledExceptionAssistant::m_szApp[kPathChars] = {};
wchar_t CUnhandledExceptionAssistant::m_szAppPath[kPathChars] = {};
wchar_t CUnhandledExceptionAssistant::m_szCmdLine[kPathChars] = {};
UINT CUnhandledExceptionAssistant::m_nTimeOut = 0;
char CUnhandledExceptionAssistant::m_szModule[kPathChars] = {};
char CUnhandledExceptionAssistant::m_szLast[kPathChars] = {};
char CUnhandledExceptionAssistant::m_szVersion[kPathChars] = {};
char CUnhandledExceptionAssistant::m_szDateAndTime[kPathChars] = {};
bool CUnhandledExceptionAssistant::m_bCaughtException = false;
bool CUnhandledExceptionAssistant::m_bAlreadyReported = false;
faultaid::ReportLock CUnhandledExceptionAssistant::m_CriticalSection;
struct sigaction CUnhandledExceptionAssistant::lpOrigExceptionFilter[kFatalSignalCount] = {};

namespace {

// Copies at most 260 characters and a terminator into a fixed buffer.
void CopyText(wchar_t (&target)[CUnhandledExceptionAssistant::kPathChars], const std::wstring& text) {
  // A 300-character text is cut to 260, with the terminator at index 260, the array's last
  // element.
  const size_t count = text.size() < CUnhandledExceptionAssistant::kPathChars - 1 ? text.size()
                                                                                   : CUnhandledExceptionAssistant::kPathChars - 1;
  std::wmemcpy(target, text.data(), count);
  target[count] = L'\0';
}

// Empty when the link cannot be read; readlink adds no terminator, so the returned length bounds
// the text.
std::wstring ProgramPath() {
  char path[4096];
  const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return {};
  return text::FromUtf8(std::string(path, static_cast<size_t>(length)));
}

// The handler runs on a stack of its own where the thread has none, so a stack overflow is reported too.
void EnsureSignalStack() {
  // Static because the stack stays registered after this function returns. sigaltstack acts on the
  // calling thread only.
  static char stack[64 * 1024];
  stack_t current {};
  if (::sigaltstack(nullptr, &current) != 0 || !(current.ss_flags & SS_DISABLE)) return;
  stack_t ours {};
  ours.ss_sp = stack;
  ours.ss_size = sizeof stack;
  ::sigaltstack(&ours, nullptr);
}

}  // namespace

CUnhandledExceptionAssistant::CUnhandledExceptionAssistant(const wchar_t* logName) {
  if (nInst != 0) {
    ++nInst;
    return;
  }
  MakeFilePath(logName);
  // nInst stays 0, so a later construction tries again to create a log.
  if (!m_fp) return;  // the program runs on unprotected
  const std::wstring program = ProgramPath();
  CopyText(m_szAppPath, program);
  // Without a slash, rfind gives npos and npos + 1 wraps to 0, keeping the whole text;
  // "/opt/demo/run" gives "run".
  CopyText(m_szApp, program.substr(program.rfind(L'/') + 1));
  faultaid::CaptureLocalOffset();
  faultaid::PrepareProgramErrorDialog();
  Install();
  nInst = 1;
}

CUnhandledExceptionAssistant::CUnhandledExceptionAssistant(const CUnhandledExceptionAssistant&) {
  // A copy made while nothing is installed must not count, or the next construction would see a
  // nonzero nInst and skip installing.
  if (nInst != 0) ++nInst;
}

CUnhandledExceptionAssistant::~CUnhandledExceptionAssistant() {
  // With two instances, the first destructor takes nInst from 2 to 1 and returns; the second
  // reaches 0 and tears down.
  if (nInst == 0 || --nInst != 0) return;
  // The old handlers return before the log closes, so a signal arriving in between does not write
  // to a closed stream.
  Uninstall();
  std::fclose(m_fp);
  m_fp = nullptr;
  if (!m_bCaughtException && m_szFilePath[0]) ::unlink(io::NativePath(m_szFilePath).c_str());
}

void CUnhandledExceptionAssistant::SetRestartData(const wchar_t* commandLine, UINT seconds) {
  CopyText(m_szCmdLine, commandLine ? commandLine : L"");
  m_nTimeOut = seconds;
}

void CUnhandledExceptionAssistant::MakeFilePath(const wchar_t* logName) {
  m_szFilePath[0] = L'\0';
  std::wstring file = logName ? logName : L"";
  const size_t slash = file.find_last_of(L"\\/");
  if (slash != std::wstring::npos) file.erase(0, slash + 1);
  const size_t dot = file.rfind(L'.');
  // Only the last dot splits: "a.b.txt" gives "a.b" and ".txt". Without a dot the name is the
  // whole text.
  const std::wstring name = file.substr(0, dot);
  const std::wstring extension = dot == std::wstring::npos ? L"" : file.substr(dot);

  std::wstring path;
  FILE* log = faultaid::CreateCrashLog(faultaid::CrashLogFolder(), name, extension, path);
  if (!log) return;
  // A path of 260 characters still fits with its terminator; one of 261 is refused and m_fp stays
  // null.
  if (path.size() >= kPathChars) {  // a cut path would name another file
    std::fclose(log);
    ::unlink(io::NativePath(path).c_str());
    return;
  }
  CopyText(m_szFilePath, path);
  m_fp = log;
}

void CUnhandledExceptionAssistant::Install() {
  EnsureSignalStack();
  struct sigaction action {};
  action.sa_sigaction = &OnFatalSignal;
  // SA_NODEFER: a crash inside the report reaches the filter again and goes straight on.
  action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_NODEFER;
  sigemptyset(&action.sa_mask);
  for (int i = 0; i < kFatalSignalCount; ++i) ::sigaction(kFatalSignals[i], &action, &lpOrigExceptionFilter[i]);
}

void CUnhandledExceptionAssistant::Uninstall() {
  for (int i = 0; i < kFatalSignalCount; ++i) ::sigaction(kFatalSignals[i], &lpOrigExceptionFilter[i], nullptr);
}
