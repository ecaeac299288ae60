// Feeds arbitrary bytes to the stored-record readers of the appearance bags and property sets: a read
// either fails with the read/write exception or gives a value whose record reads back the same.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/docio/library_entry.h"
#include "core/foundations/stream.h"
#include "core/styles/axis_properties.h"
#include "core/styles/background_properties.h"
#include "core/styles/connector_properties.h"
#include "core/styles/legend_item_properties.h"
#include "core/styles/node_properties.h"
#include "core/styles/property_sets.h"
#include "core/styles/shadow_bags.h"
#include "core/styles/text_properties.h"
#include "core/styles/tic_mark_properties.h"
#include "fuzz/record_bytes.h"
#include "platform/win/read_write_exception.h"

namespace {

template <typename V>
void ReadOne(const uint8_t* data, size_t size) {
  FILE* file = fmemopen(const_cast<uint8_t*>(data), size, "rb");
  if (!file) return;
  FileStream stream(file);
  try {
    V value;
    value.Read(&stream);
    // A record this build wrote must read back. Reading repairs some values (a legend cap whose first
    // swatch is unusable loses it, one swatch per read), so the record must settle within as many rounds
    // as it has bytes and then write the same again.
    std::string record = RecordOf(value);
    for (size_t round = 0;; ++round) {
      if (round > record.size()) std::abort();
      std::string copy = record;
      FILE* again = fmemopen(copy.data(), copy.size(), "rb");
      if (!again) std::abort();
      FileStream back(again);
      V reread;
      reread.Read(&back);
      std::fclose(again);
      std::string next = RecordOf(reread);
      if (next == record) break;
      record = std::move(next);
    }
  } catch (CReadWriteException* e) {
    e->Delete();
  }
  std::fclose(file);
}

using Reader = void (*)(const uint8_t*, size_t);

const Reader kReaders[] = {
    ReadOne<CGAnnotationProperties>, ReadOne<CGBackgroundProperties>, ReadOne<CGEventProperties>,
    ReadOne<CGFlagEventProperties>,  ReadOne<CGLegendItemProperties>, ReadOne<CDeviceTextProperties>,
    ReadOne<CDeviceNodeProperties>,  ReadOne<CDeviceNodePropertiesEx>, ReadOne<CConnectorProperties>,
    ReadOne<CDeviceAxisProperties>,  ReadOne<CTicMarkProperties>,      ReadOne<CAnnotationPropertySet>,
    ReadOne<CAxisPropertySet>,       ReadOne<CBackgroundPropertySet>,  ReadOne<CBarEventPropertySet>,
    ReadOne<CFlagEventPropertySet>,  ReadOne<CGLegendPropertySet>,     ReadOne<CImagePropertySet>,
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  StartUp(nullptr);  // the pools live for the whole run
  return 0;
}

// The first byte picks the reader; the rest is its record.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  constexpr size_t kCount = sizeof kReaders / sizeof kReaders[0];
  kReaders[data[0] % kCount](data + 1, size - 1);
  return 0;
}
