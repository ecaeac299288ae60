// The swap's outcome shown, and the programs started after it.
#include "tools/swapwright/flipper_finish.h"

#include "platform/proc/start_program.h"
#include "platform/text/encoding.h"
#include "platform/ui/message_box.h"
#include "tools/updatelists/update_paths.h"

namespace {

// Tells the user how the swap ended, then starts the product and the listed programs. The
// installer flag must be set beforehand, since it both picks the message and holds back the
// product's start. A failed launch is only logged, so the programs after it are still tried, and a
// null log merely drops the lines.
void LaunchLogged(const std::string& path, FILE* log) {
  if (log) std::fprintf(log, "Launching %s\n", path.c_str());
  if (proc::StartProgram({path}) != 0 && log) std::fprintf(log, "Failed to launch %s\n", path.c_str());
  if (log) std::fflush(log);
}

}  // namespace

// Failure is tested first: with an installer found and a failed swap, the text is "Update had
// errors."
std::string SwapOutcomeText(const CFlipperOpts& options, bool succeeded) {
  std::string text = !succeeded            ? "Update had errors."
                     : options.m_installer ? "Update is almost complete.\nAn installer will now finish the process."
                                           : "Update completed successfully! " + options.m_productName + " will now restart.";
  if (text.size() > 511) text.resize(511);
  return text;
}

void TellSwapOutcome(const CFlipperOpts& options, bool succeeded) {
  ui::ShowMessageBox(text::FromUtf8(SwapOutcomeText(options, succeeded)), text::FromUtf8(options.m_productName), MB_OK);
}

void StartAfterSwap(const CFlipperOpts& options, const std::vector<std::string>& runList, const std::string& programFolder,
                    FILE* log) {
  // Also after a failure: the old files are then in place again.
  if (!options.m_installer) LaunchLogged(JoinPath(programFolder, options.m_exeName), log);
  // Started in list order, whether or not an installer was found.
  for (const std::string& program : runList) LaunchLogged(JoinPath(programFolder, program), log);
}
