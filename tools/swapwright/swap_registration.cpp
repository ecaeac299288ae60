// After a successful copy: the presentation control and add-in registered again through regsvr32 beside
// the swapper, and whether the update delivered an installer.
#include <chrono>
#include <filesystem>

#include "platform/proc/start_program.h"
#include "platform/text/case_fold.h"
#include "platform/text/encoding.h"
#include "tools/swapwright/swap_steps.h"
#include "tools/updatelists/update_paths.h"
#include "tools/updatelists/update_text.h"
#include "utility/version_info.h"

namespace {

constexpr std::chrono::milliseconds kRegistrationWait(10000);
constexpr unsigned kWaitTimedOut = 258;

bool IsRegisteredComponent(const std::string& path) {
  const std::wstring name = text::FromUtf8(std::filesystem::path(path).filename().string());
  for (const wchar_t* component : {L"SHOWDECK.OCX", L"libShowdeck.so", L"SLIDEHOOK.DLL"}) {
    if (text::EqualsNoCase(name, component)) return true;
  }
  return false;
}

// regsvr32 with the switches and the path; 0 when it ended with 0, else its exit code, the start's
// error or 258 when it did not end in time.
unsigned RunRegistrationTool(const std::string& programFolder, std::vector<std::string> switches, const std::string& path) {
  std::vector<std::string> argv{JoinPath(programFolder, "regsvr32")};
  argv.insert(argv.end(), switches.begin(), switches.end());
  argv.push_back(path);
  pid_t pid = 0;
  if (const int error = proc::StartProgramKeepingId(argv, programFolder, pid); error != 0) return static_cast<unsigned>(error);
  int exitCode = 0;
  if (!proc::WaitForProgramEnd(pid, kRegistrationWait, &exitCode)) return kWaitTimedOut;
  return static_cast<unsigned>(exitCode);
}

bool IsInstaller(const std::string& path) {
  wchar_t* name = nullptr;
  if (!GetVersionString(text::FromUtf8(path).c_str(), L"ProductName", &name)) return false;
  const std::wstring product(name);
  std::free(name);
  return product.size() >= 13 && text::EqualsNoCase(product.substr(0, 13), L"InstallShield");
}

}  // namespace

void SwapSteps::Register() {
  for (const std::string& path : m_copied) {
    if (!IsRegisteredComponent(path)) continue;
    const unsigned unregistered = RunRegistrationTool(m_programFolder, {"/s", "/u"}, path);
    Log(unregistered == 0 ? "Unregistered " + path + "\n"
                          : FormattedText("Failed to Unregister %s  err = %u (%08X)\n", path.c_str(), unregistered, unregistered));
    const unsigned registered = RunRegistrationTool(m_programFolder, {"/s"}, path);
    Log(registered == 0 ? "Registered " + path + "\n"
                        : FormattedText("Failed to Register %s  err = %u (%08X)\n", path.c_str(), registered, registered));
  }
}

// The file a line delivers: a file line's final path, a RUN line's program as it will be started.
void SwapSteps::DetectInstaller(const std::vector<FileLine>& lines) {
  for (const FileLine& line : lines) {
    const std::string path = line.run ? JoinPath(m_programFolder, line.program) : line.finalPath;
    if (IsInstaller(path)) {
      m_installer = true;
      return;
    }
  }
}
