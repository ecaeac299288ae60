// The host's objects that a full document block points at, for the programs that read and write
// documents on their own: the sample writer, the benchmarks, the fuzzer and the suites.
#pragma once

#include <cstdint>
#include <cstring>
#include <map>
#include <vector>

#include "core/docio/document_io.h"
#include "core/docio/import_column_record.h"
#include "core/engine/kcx_options.h"
#include "core/events/column_map.h"
#include "core/events/event_array.h"
#include "core/events/event_search.h"
#include "core/styles/pools.h"
#include "platform/win/devmode.h"

struct DocumentObjects {
  // The event list's first size and growth: a host that knows how many events come sets them.
  explicit DocumentObjects(int32_t events = 16, int32_t growth = 16) : events(events, growth) {}

  DEVMODEW devMode{};
  CKcxOptions options;
  ARRAY<ColumnMap> columns;
  CCriterion criterion;
  EVENT_ARRAY events;
  std::vector<ImportColumnRecord> importColumns;
  std::map<int32_t, int32_t> rowHeights;

  // A zeroed block of the right size with every pointer set.
  DocumentIoBlock Block() {
    DocumentIoBlock block;
    std::memset(&block, 0, sizeof block);
    block.m_nSize = sizeof block;
    block.m_pDevMode = &devMode;
    block.m_pPools = GetPools();
    block.m_pChartOptions = &options;
    block.m_pColumnMaps = &columns;
    block.m_pCriterion = &criterion;
    block.m_pEvents = &events;
    block.m_pImportColumns = &importColumns;
    block.m_pRowHeights = &rowHeights;
    return block;
  }
};
