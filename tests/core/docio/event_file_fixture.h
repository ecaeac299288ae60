// Event documents for the event suites: whole documents written and read through the event family
// after a fresh start, and old files built record by record with the record engine at their versions.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "core/engine/chart_stack.h"
#include "core/events/column_map.h"
#include "core/events/event_array.h"
#include "core/schema/binding_obj_field.h"
#include "core/styles/pools.h"
#include "tests/core/docio/pool_family_fixture.h"

namespace docio_test {

using Rect = CTRect<double>;
using RecordFill = std::function<void(CDataRecord&)>;

// The pooled value a look member points at, or the value given for none.
template <class T>
T Or(const T* value, T none) {
  return value ? *value : none;
}
inline Rect RectOf(const BINDING_OBJ& binding) { return static_cast<const Rect&>(binding); }
inline CBindingObjField BindingField(const Rect& rect) {
  BINDING_OBJ binding;
  binding = rect;
  return CBindingObjField(binding);
}

// A document file of the full schema written at its version, record by record, through the engine alone.
class RecordFile {
 public:
  RecordFile(const testing_support::ScratchFolder& folder, uint32_t version) : m_File(2) {
    StartWriting(m_File, folder, "doc", kTypeIdB, version);
  }
  // The records as one chain of the template, each filled in turn on the template's working record
  // (a field keeps what an earlier fill set); the head, 0 for no records.
  uint32_t Chain(int templateId, const std::vector<RecordFill>& fills) {
    CDataRecord& record = *m_File.GetRecord(templateId);
    record.ResetLinks();
    uint32_t head = 0;
    for (const RecordFill& fill : fills) {
      fill(record);
      EXPECT_EQ(
          head == 0 ? m_File.GetPool()->WriteFirstRecord(record, &head) : m_File.GetPool()->WriteNextRecord(record), 0);
    }
    return head;
  }
  void SetHeader(uint32_t field, uint32_t value) {
    Set(*m_File.GetPool()->GetHeaderRecord(), field, CNumberField<ULONG>(value));
  }
  void Close() { EXPECT_EQ(m_File.GetPool()->Close(), 0); }

 private:
  CKCXDataFile m_File;
};

class EventDocumentTest : public PoolFamilyTest {
 protected:
  static int WritePools(CKCXDataFile& file) {
    CPools& pools = *GetPools();
    return file.WriteColourPool(pools.m_Colors) | file.WritePenPool(pools.m_Pens) |
           file.WriteNodeTypePool(pools.m_NodeTypes) | file.WriteLongPool(pools.m_Longs) |
           file.WriteFontPool(pools.m_Fonts) | file.WriteFillPool(pools.m_Fills) |
           file.WriteShadowPool(pools.m_Shadows) | file.WriteConnectorShapePool(pools.m_ConnectorShapes) |
           file.WriteFlagShapePool(pools.m_FlagShapes);
  }
  static int ReadPools(CKCXDataFile& file) {
    CPools& pools = *GetPools();
    return file.ReadColourPool(pools.m_Colors) | file.ReadPenPool(pools.m_Pens) |
           file.ReadNodeTypePool(pools.m_NodeTypes) | file.ReadLongPool(pools.m_Longs) |
           file.ReadFontPool(pools.m_Fonts) | file.ReadFillPool(pools.m_Fills) | file.ReadShadowPool(pools.m_Shadows) |
           file.ReadConnectorShapePool(pools.m_ConnectorShapes) | file.ReadFlagShapePool(pools.m_FlagShapes);
  }
  // The pools, the categories and the events, as the write driver orders them.
  void Save(const EVENT_ARRAY& events) {
    WriteDocument([&](CKCXDataFile& file) {
      return WritePools(file) | file.WriteCategories(events.m_Categories) | file.WriteEvents(events);
    });
  }
  // The events of the document at the path read into the list after its pools and categories; the
  // event family's result.
  int Load(EVENT_ARRAY& events, const std::vector<std::shared_ptr<ColumnMap>>* columns = nullptr) {
    CKCXDataFile file(2);
    CString text;
    EXPECT_EQ(file.Open(Path().c_str(), text), 0);
    EXPECT_EQ(ReadPools(file), 0);
    EXPECT_EQ(file.ReadCategories(events.m_Categories), 0);
    const int result = file.ReadEvents(events, columns);
    file.Close();
    return result;
  }
  // Chart views of the types, in order: every event inserted later gets one graphic set for each.
  static void AddViews(EVENT_ARRAY& events, std::initializer_list<KcxTypes::KCX_REPORT_TYPES> types) {
    for (const KcxTypes::KCX_REPORT_TYPES type : types) ASSERT_NE(events.m_ChartStack->Add(type, -1), nullptr);
  }
};

}  // namespace docio_test
