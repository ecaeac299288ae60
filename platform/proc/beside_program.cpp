// The running program's folder from the kernel's link to its executable.
#include "platform/proc/beside_program.h"

#include <filesystem>
#include <system_error>

namespace proc {

std::string BesideProgram(std::string_view name) {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return (self.parent_path() / name).string();
}

}  // namespace proc
