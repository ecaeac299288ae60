// A fixture for the chart suites: chart stacks and chart lists written after the pools and read after a
// fresh start with the pools read first, and old files built record by record at their versions.
#pragma once

#include <cstdint>
#include <functional>

#include <gtest/gtest.h>

#include "core/engine/chart_stack.h"
#include "core/events/event_array.h"
#include "core/schema/binding_obj_field.h"
#include "core/schema/number_field.h"
#include "tests/core/docio/chart_part_fixture.h"

namespace docio_test {

inline CBindingObjField Placement(const CTRect<double>& rect) { return CBindingObjField(BINDING_OBJ(rect)); }
inline CTRect<double> StoredRect(CDataRecord& record, uint32_t field) {
  const CBindingObjField* binding = record.GetFieldData<CBindingObjField>(field);
  return binding ? static_cast<const CTRect<double>&>(binding->GetValue()) : CTRect<double>(-1, -1, -1, -1);
}

class ChartDocumentTest : public ChartPartTest {
 protected:
  // The stack alone after the pools.
  void SaveStack(CChartStack& stack) {
    WritePart([&](CKCXDataFile& file) { return file.WriteChartStack(stack); });
  }
  // After a fresh start and the pools: read(file)'s result.
  int ReadBack(const std::function<int(CKCXDataFile&)>& read) {
    CKCXDataFile file(2);
    OpenWithPools(file);
    return read(file);
  }
  int LoadStack(EVENT_ARRAY& events) {
    return ReadBack([&](CKCXDataFile& file) { return file.ReadChartStack(*events.m_ChartStack); });
  }
  static void SetHeader(CKCXDataFile& file, uint32_t field, uint32_t value) {
    Set(*file.GetPool()->GetHeaderRecord(), field, CNumberField<ULONG>(value));
  }
};

}  // namespace docio_test
