// Fuzzer: the registry file's text read as a tree; a tree that reads must write and read back the same.
#include <cstdlib>
#include <string_view>

#include "platform/io/registry_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::optional<io::RegistryTree> tree = io::ParseRegistry(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!tree) return 0;
  const std::optional<io::RegistryTree> again = io::ParseRegistry(io::FormatRegistry(*tree));
  if (!again || !(*again == *tree)) std::abort();
  return 0;
}
