// Feeds arbitrary bytes to the read driver as a document of kind 2 (and, when they start with the
// reduced kind's type id, of kind 1) with every pointer of the block set: every family reads in the
// driver's order into fresh host objects, and the driver must answer with a result, never crash, hang
// or leak. The library is started afresh for every input, so no pooled value outlives its input.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/docio/document_io.h"
#include "core/docio/document_objects.h"
#include "core/docio/library_entry.h"
#include "core/engine/kcx_options.h"
#include "core/events/column_map.h"
#include "core/events/column_type_conformance.h"
#include "core/events/event_array.h"
#include "core/events/event_search.h"
#include "core/styles/pools.h"
#include "platform/text/encoding.h"
#include "platform/win/devmode.h"

namespace {

struct Target {
  std::string path =
      (std::filesystem::temp_directory_path() / ("vz-fuzz-read-kcx-" + std::to_string(getpid()))).string();
  ~Target() { std::remove(path.c_str()); }
};

void ReadAs(const std::wstring& path, uint32_t kind) {
  StartUp(nullptr);
  {
    DocumentObjects objects(100, 10);
    DocumentIoBlock block = objects.Block();
    ReadKCXFile(path.c_str(), kind, &block, nullptr, 0);
  }
  RequestConformance()->Clear();
  ShutDown();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const Target target;
  FILE* file = std::fopen(target.path.c_str(), "wb");
  if (!file) return 0;
  std::fwrite(data, 1, size, file);
  std::fclose(file);
  const std::wstring path = text::FromUtf8(target.path);
  ReadAs(path, 2);
  static constexpr char kReducedTypeId[] = "06350501850F4926987292C87C53AD7F";
  if (size >= 32 && std::memcmp(data, kReducedTypeId, 32) == 0) ReadAs(path, 1);
  return 0;
}
