// Feeds arbitrary bytes as a category file: reading must return, every name must be non-empty and free
// of line ends and NULs, and names written back must read as the same names.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/dialogs/category_file.h"
#include "platform/text/encoding.h"

namespace {

std::string g_folder;

void Check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char pattern[] = "/tmp/vz-fuzz-categories-XXXXXX";
  if (!mkdtemp(pattern)) std::abort();
  g_folder = pattern;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = g_folder + "/in.ctg";
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  const std::wstring wide = text::FromUtf8(path);
  std::vector<std::wstring> names;
  Check(ReadCategoryFile(wide.c_str(), names));
  for (const std::wstring& name : names)
    Check(!name.empty() && name.find(L'\n') == std::wstring::npos && name.find(L'\0') == std::wstring::npos);
  Check(CategoryNamesFromBytes(CategoryFileBytes(names)) == names);
  return 0;
}
