// One registration pass: the tool for each file, its run and its exit code.
#include "tools/enroller/registration_passes.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/proc/start_program.h"
#include "platform/text/encoding.h"
#include "platform/ui/message_box.h"

namespace {

enum class RegistrationTool { kNone, kServerRegistration, kAssemblyRegistration };

constexpr unsigned kToolNotFound = 2;

RegistrationTool ToolFor(const std::wstring& argument) {
  if (argument.find(L"Showdeck.ocx") != std::wstring::npos || argument.find(L"libShowdeck.so") != std::wstring::npos)
    return RegistrationTool::kServerRegistration;
  if (argument.find(L"Slidehook40.dll") != std::wstring::npos) return RegistrationTool::kAssemblyRegistration;
  return RegistrationTool::kNone;
}

// The tool's exit code, or the start's error number when it could not be started.
unsigned RunTool(const std::string& programFolder, const std::wstring& argument) {
  // Without a folder the bare name would be looked for along the search path.
  if (programFolder.empty()) return kToolNotFound;
  // The argument is one word of the vector, never a shell's text: blanks and quotes stay in it.
  const std::vector<std::string> argv = {(std::filesystem::path(programFolder) / "regsvr32").string(), "/s", text::ToUtf8(argument)};
  pid_t pid = 0;
  if (const int error = proc::StartProgramKeepingId(argv, programFolder, pid); error != 0) return static_cast<unsigned>(error);
  int exitCode = 0;
  while (!proc::WaitForProgramEnd(pid, std::chrono::hours(1), &exitCode)) {
  }
  return static_cast<unsigned>(exitCode);
}

}  // namespace

bool RegisterFiles(const std::string& programFolder, const myCommandLine& commandLine) {
  const std::wstring caption = commandLine.m_title.str();
  for (const CString& file : commandLine.m_files) {
    const RegistrationTool tool = ToolFor(file.str());
    if (tool == RegistrationTool::kNone) continue;
    const unsigned code = tool == RegistrationTool::kServerRegistration ? RunTool(programFolder, file.str()) : kToolNotFound;
    if (code == 0) continue;
    CString error;
    error.Format(L"There was an error (0x%08X) while registering\n\"%s\"", code, file.GetString());
    ui::ShowMessageBox(error.str(), caption, MB_OK | MB_ICONINFORMATION);
    return false;
  }
  ui::ShowMessageBox(commandLine.m_message.str(), caption, MB_OK | MB_ICONINFORMATION);
  return true;
}
