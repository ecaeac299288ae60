// Feeds arbitrary bytes to the record file engine as a file: opening, following the directory's chain
// both ways and reading at stored offsets must end, fail cleanly or give records inside the file.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/win/read_write_exception.h"
#include "core/schema/blob_field.h"
#include "core/schema/data_pool.h"
#include "core/schema/date_field.h"
#include "core/schema/date_time_field.h"
#include "core/schema/image_field.h"
#include "core/schema/memo_field.h"
#include "core/schema/number_field.h"
#include "platform/text/encoding.h"
#include "platform/win/types.h"

namespace {

template <typename V>
__CField Slot(uint32_t first, uint32_t last, uint32_t id) {
  __CField slot(first, last, id);
  V null;
  slot.SetValue(null);
  return slot;
}

// A header with a description and one chain head, and three templates that hold every kind of value.
struct Schema {
  CDataRecordTemplate header{2}, seven{7}, eight{8}, nine{9};
  std::unique_ptr<CDataPool> pool;
  std::string path;

  Schema() {
    header.AddField(Slot<CMemoField>(258, 768, 7));
    header.AddField(Slot<CNumberField<ULONG>>(261, 768, 21));
    seven.AddField(Slot<CNumberField<uint16_t>>(258, 768, 3));
    seven.AddField(Slot<CMemoField>(260, 768, 9));
    seven.AddField(Slot<CNumberField<LONG>>(258, 300, 12));
    eight.AddField(Slot<CNumberField<uint8_t>>(258, 768, 1));
    nine.AddField(Slot<CDateField>(258, 768, 1));
    nine.AddField(Slot<CDateTimeField>(258, 768, 2));
    nine.AddField(Slot<CImageField>(258, 768, 3));
    nine.AddField(Slot<CBlobField<char, 32>>(258, 768, 4));
    nine.AddField(Slot<CNumberField<double>>(258, 768, 5));
    const std::vector<const CDataRecordTemplate*> list = {&seven, &eight, &nine};
    pool = std::make_unique<CDataPool>(&header, list);
    path = (std::filesystem::temp_directory_path() / ("vz-fuzz-records-" + std::to_string(getpid()))).string();
  }
  ~Schema() { std::remove(path.c_str()); }
};

Schema& TheSchema() {
  static Schema schema;
  return schema;
}

void ExpectInside(const CDataRecord* record, size_t size) {
  if (record && (record->m_nPosition == 0 || record->m_nPosition >= size)) std::abort();
}

// Walks one way from the record; the engine promises the walk ends, so no bound is needed here.
void Walk(CDataPool& pool, CDataRecord* record, bool forward, size_t size) {
  while (record) {
    ExpectInside(record, size);
    record = forward ? pool.ReadNextRecord() : pool.ReadPreviousRecord();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Schema& schema = TheSchema();
  FILE* file = std::fopen(schema.path.c_str(), "wb");
  if (!file) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, file) != size) std::abort();
  std::fclose(file);
  CDataPool& pool = *schema.pool;
  try {
    const std::wstring path = text::FromUtf8(schema.path);
    if (pool.Open(path.c_str(), L"", 768, CDataPool::kModeRead) != 0) return 0;
    const uint32_t head = pool.GetHeaderRecord()->GetFieldData<CNumberField<ULONG>>(21)->GetValue();
    CDataRecord* last = nullptr;
    for (CDataRecord* r = pool.ReadChainHead(head); r; r = pool.ReadNextRecord()) {
      ExpectInside(r, size);
      last = r;
    }
    if (last) Walk(pool, pool.ReadRecordAt(last->m_nPosition), false, size);
    // Records right behind the header and at offsets the input names in its last bytes.
    Walk(pool, pool.ReadChainHead(pool.GetHeader().m_nHeaderSize), true, size);
    if (size >= 4) {
      uint32_t offset = 0;
      for (int i = 0; i < 4; ++i) offset |= uint32_t{data[size - 4 + i]} << (8 * i);
      Walk(pool, pool.ReadChainHead(offset), true, size);
    }
    pool.Close();
  } catch (CReadWriteException* e) {
    e->Delete();
    pool.Close();
  }
  return 0;
}
