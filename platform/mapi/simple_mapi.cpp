// MAPISendMail over xdg-email.
#include "platform/mapi/simple_mapi.h"

#include <sys/stat.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/proc/start_program.h"

// Checks the attachments, starts one xdg-email process for them and blocks until it ends, taking
// its exit code as the result.
ULONG MAPISendMail(LHANDLE, ULONG_PTR, MapiMessage* message, FLAGS, ULONG) {
  if (!message || (message->nFileCount > 0 && !message->lpFiles)) return MAPI_E_FAILURE;
  std::vector<std::string> argv = {"xdg-email"};
  for (ULONG i = 0; i < message->nFileCount; ++i) {
    const char* path = message->lpFiles[i].lpszPathName;
    struct stat status {};
    // Returning from inside the loop comes before the start, so one bad path stops the whole
    // message.
    if (!path || ::stat(path, &status) != 0 || !S_ISREG(status.st_mode)) return MAPI_E_ATTACHMENT_NOT_FOUND;
    argv.insert(argv.end(), {"--attach", path});
  }
  pid_t pid = 0;
  if (proc::StartProgramKeepingId(argv, {}, pid) != 0) return MAPI_E_FAILURE;
  int exitCode = 0;
  // Waits in steps of 100 ms, with no overall limit.
  while (!proc::WaitForProgramEnd(pid, std::chrono::milliseconds(100), &exitCode)) {
  }
  return exitCode == 0 ? SUCCESS_SUCCESS : MAPI_E_FAILURE;
}
