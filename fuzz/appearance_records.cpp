// Feeds arbitrary bytes to the stored-record readers of fills, pens, shadows, flag shapes and arrowheads:
// a read either fails with the read/write exception or gives a value whose record reads back the same.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/win/read_write_exception.h"
#include "core/foundations/stream.h"
#include "core/styles/connector_shape.h"
#include "core/styles/fill_style.h"
#include "core/styles/flag_event_shape.h"
#include "core/styles/pen_style.h"
#include "core/styles/shadow.h"
#include "fuzz/record_bytes.h"
#include "platform/win/read_write_exception.h"

namespace {

constexpr int kMaxRecords = 32;  // enough to walk a small input, bounded for a hostile one

template <typename V>
V ReadBack(const std::string& bytes) {
  std::string copy = bytes;
  FILE* file = fmemopen(copy.data(), copy.size(), "rb");
  if (!file) std::abort();
  FileStream stream(file);
  V value;
  value.Read(&stream);  // a record this build wrote must read
  std::fclose(file);
  return value;
}

template <typename V>
void ReadAll(const uint8_t* data, size_t size) {
  FILE* file = fmemopen(const_cast<uint8_t*>(data), size, "rb");
  if (!file) return;
  FileStream stream(file);
  try {
    for (int i = 0; i < kMaxRecords; ++i) {
      V value;
      value.Read(&stream);
      const std::string record = RecordOf(value);
      if (RecordOf(ReadBack<V>(record)) != record) std::abort();
    }
  } catch (CReadWriteException* e) {
    e->Delete();
  }
  std::fclose(file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  ReadAll<CFillStyle>(data, size);
  ReadAll<CPenStyle>(data, size);
  ReadAll<CShadow>(data, size);
  ReadAll<CFlagEventShape>(data, size);
  ReadAll<CConnectorShape>(data, size);
  return 0;
}
