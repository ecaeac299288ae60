// Showing the "Program Error" dialog from a crashed process: the dialog runs in a helper program of its
// own, since nothing that needs the crashed process's heap, locks or windows may run in it.
#pragma once

// The helper program's file name; it lies beside this library.
inline constexpr char kProgramErrorHelper[] = "faultaid_dialog";

namespace faultaid {

// Finds the helper beside this library; called before any crash, where that may allocate.
void PrepareProgramErrorDialog();

}  // namespace faultaid

// Starts the helper with the dialog's texts and waits until the user has chosen there (or the
// countdown has restarted the program). A countdown of 0, or no restart program, offers no restart; a
// null command line passes none. Returns 1, also at once when the helper cannot be started. Safe in a
// signal handler: it forks and execs from fixed buffers.
int ShowProgramErrorDialog(const wchar_t* programName, const wchar_t* logPath, const wchar_t* caption,
                           int countdown, const wchar_t* restartProgram, const wchar_t* restartCommandLine);
