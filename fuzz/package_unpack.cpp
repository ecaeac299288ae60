// Arbitrary bytes as a package, unpacked into a fresh folder: whatever the bytes, nothing may exist
// outside that folder afterwards.
#include <dlfcn.h>
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "libs/parcelor/package.h"
#include "platform/proc/beside_program.h"
#include "platform/text/encoding.h"
#include "platform/ui/message_box.h"

namespace {

namespace fs = std::filesystem;

class Unanswered : public ui::MessageBoxService {
 public:
  int Show(const std::wstring&, const std::wstring&, UINT) override { return IDOK; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Unanswered boxes;
  static const bool started = [] {
    // libFuzzer keeps the coverage counters of every instrumented library it saw: the engine, which
    // each package loads and frees, must stay loaded, so its counters never dangle.
    for (const char* engine : {"libdzip64.so", "libdunzip64.so"}) dlopen(proc::BesideProgram(engine).c_str(), RTLD_NOW);
    ui::SetMessageBoxService(&boxes);
    KCXPACK_Startup();
    return true;
  }();
  (void)started;

  std::string pattern = (fs::temp_directory_path() / "package-fuzz-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) return 0;
  const fs::path root = pattern, package = root / "p.kcxz", target = root / "target";
  std::ofstream(package, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  {
    CPackage pack(L"");
    CString error;
    pack.UnPack(text::FromUtf8(package.string()).c_str(), text::FromUtf8(target.string() + "/").c_str(), error);
  }
  // Only the package and the target folder (made by the engine, when it got that far) may be there.
  for (const auto& entry : fs::directory_iterator(root)) {
    const fs::path name = entry.path().filename();
    if (name != "p.kcxz" && !(name == "target" && fs::is_directory(entry.symlink_status()))) {
      std::fprintf(stderr, "written outside the target: %s\n", entry.path().c_str());
      std::abort();
    }
  }
  fs::remove_all(root);
  return 0;
}
