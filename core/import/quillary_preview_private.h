// The state of one pass of the sister product's export preview, and its steps.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "core/import/quillary_data_store.h"
#include "core/import/quillary_export.h"

namespace import {
class MappingData;
struct FieldValues;
}  // namespace import

namespace import::qly {

struct PreviewPass {
  PreviewPass(const Export& exported, MappingData& mapping) : m_export(exported), m_mapping(mapping) {}

  // The text with the export's session identifier taken out: a store's message may quote it.
  std::wstring Redacted(std::wstring text) const;

  const Export& m_export;
  MappingData& m_mapping;
  std::shared_ptr<Object> m_case;
  std::map<std::wstring, int> m_numberByKey;  // a field definition's key name: its (first) field number
  std::set<int> m_pairDates;                  // the date fields of "Date & Time" pairs
  std::map<std::wstring, std::shared_ptr<Object>> m_entries;  // the case's keyfact entries by identifier
  bool m_entriesRead = false;
};

// What building a row ends with.
enum class RowStatus { kRead = 0, kEndWalk = 1, kLeftOut = 10 };

// Adds the case's field definitions that keyfacts use to the mapping. The store's errors pass through.
void AddCaseFields(PreviewPass& pass);

// The row of one keyfact. The store's errors from the keyfact's own values pass through; those while
// resolving sources or reading related objects are shown and end the row.
RowStatus BuildRow(PreviewPass& pass, Object& keyfact, const ExportKeyfact& exported, FieldValues& row);

// Calls `visit` with each object the enumerator gives (kept alive by the pass's own pointers only); a store that gives no enumerator has none.
template <class Visit>
void ForEach(std::unique_ptr<Enumerator> objects, Visit&& visit) {
  if (!objects) return;
  while (const std::shared_ptr<Object> object = objects->Next()) visit(*object);
}

// The number a store text holds, as "%d" reads it; false when it starts with none.
bool ReadDecimal(const std::wstring& text, long& value);

}  // namespace import::qly
