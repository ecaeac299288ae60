// Starting the dialog's helper program with fork and execve from fixed buffers, and waiting for it.
#include "libs/faultaid/program_error_dialog.h"

#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "libs/faultaid/signal_safe_text.h"

extern char** environ;

namespace {

constexpr size_t kPathBytes = 4096;
constexpr size_t kArgumentBytes = 261 * 4;  // 260 characters of up to four bytes each
char g_helperPath[kPathBytes];

}  // namespace

namespace faultaid {

void PrepareProgramErrorDialog() {
  Dl_info info {};
  if (!::dladdr(reinterpret_cast<void*>(&PrepareProgramErrorDialog), &info) || !info.dli_fname) return;
  const char* slash = std::strrchr(info.dli_fname, '/');
  SafeText path(g_helperPath, sizeof g_helperPath);
  if (slash) path.Add(info.dli_fname, static_cast<size_t>(slash - info.dli_fname + 1));
  path.Add(kProgramErrorHelper);
}

}  // namespace faultaid

int ShowProgramErrorDialog(const wchar_t* programName, const wchar_t* logPath, const wchar_t* caption,
                           int countdown, const wchar_t* restartProgram, const wchar_t* restartCommandLine) {
  if (!g_helperPath[0]) return 1;
  // Static: the crashed thread's stack may be nearly spent, and only one report runs at a time.
  static char texts[5][kArgumentBytes];
  static char seconds[16];
  const bool restarts = countdown > 0 && restartProgram;
  faultaid::SafeText(texts[0], kArgumentBytes).Wide(programName ? programName : L"");
  faultaid::SafeText(texts[1], kArgumentBytes).Wide(logPath ? logPath : L"");
  faultaid::SafeText(texts[2], kArgumentBytes).Wide(caption ? caption : L"");
  faultaid::SafeText(seconds, sizeof seconds).Decimal(restarts ? static_cast<unsigned>(countdown) : 0);
  faultaid::SafeText(texts[3], kArgumentBytes).Wide(restarts ? restartProgram : L"");
  faultaid::SafeText(texts[4], kArgumentBytes).Wide(restarts && restartCommandLine ? restartCommandLine : L"");
  char* argv[] = {g_helperPath, texts[0], texts[1], texts[2], seconds, texts[3], texts[4], nullptr};

  const pid_t child = ::_Fork();
  if (child < 0) return 1;
  if (child == 0) {
    ::execve(g_helperPath, argv, environ);
    ::_exit(127);
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return 1;
}
