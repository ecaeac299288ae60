// The sister product's export imported through its wizard: the preview, where the events go, the
// mapping, the earlier imports' events the new ones start from, and their date-span events made anew.
#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/dialogs/event_import_wizard.h"
#include "app/grid/yarnlog_view.h"
#include "app/shell/yarnlog_doc.h"
#include "core/events/event.h"
#include "core/import/field_values.h"
#include "core/import/mapped_fields.h"
#include "core/import/mapping_data.h"
#include "core/import/quillary_importer.h"

namespace {

using KcxTypes::EVENT_PROPERTY;
using DerivedEventIndex = std::map<std::pair<std::wstring, std::wstring>, std::vector<int32_t>>;

import::MappedFields ToMappedFields(const std::vector<ImportColumnRecord>& records) {
  import::MappedFields fields;
  for (const ImportColumnRecord& record : records) {
    import::MappedField field;
    field.m_target = record.m_nPropertyId;
    field.m_type = record.m_nColumnType;
    field.m_sourceNumber = record.m_nFieldNumber;
    field.m_sourceName = record.m_szFieldName;
    field.m_key = record.m_nFieldType;
    fields.push_back(field);
  }
  return fields;
}

// Events of earlier imports: a record's own event joins the list the importer starts from, a
// derived one (its second key begins with ":") the index, when derived events are to be made anew.
void CollectEarlierImports(EVENT_ARRAY& events, bool indexDerived, import::ImportedEvents& records,
                           DerivedEventIndex& derived) {
  for (int32_t i = 0; i < events.Length(); ++i) {
    const cEVENT& event = events[i];
    const std::wstring caseKey = event.Extractor(KcxTypes::EP_SPARE_TEXT_17);
    const std::wstring recordKey = event.Extractor(KcxTypes::EP_SPARE_TEXT_18);
    if (caseKey.empty() || recordKey.empty()) continue;
    if (recordKey.front() != L':') {
      records.m_entries.push_back({caseKey, recordKey, i, &event});
    } else if (indexDerived) {
      derived[{caseKey, recordKey.substr(1)}].push_back(i);
    }
  }
}

// The derived events of the records imported again, ascending. Each record's are taken once: a record
// read twice must not have an index removed twice.
ARRAY<int32_t> TakeDerivedEventsOf(const EVENT_ARRAY& imported, DerivedEventIndex& derived) {
  std::vector<int32_t> indexes;
  for (int32_t i = 0; i < imported.Length(); ++i) {
    const auto found = derived.find(
        {imported[i].Extractor(KcxTypes::EP_SPARE_TEXT_17), imported[i].Extractor(KcxTypes::EP_SPARE_TEXT_18)});
    if (found == derived.end()) continue;
    for (const int32_t index : found->second)
      indexes.insert(std::upper_bound(indexes.begin(), indexes.end(), index), index);
    derived.erase(found);
  }
  ARRAY<int32_t> list(1);
  for (const int32_t index : indexes) list.Insert(index);
  return list;
}

}  // namespace

bool CYarnlogDoc::RunQuillaryWizard(import::EventImporter& importer, const CString& path,
                                    const std::vector<EVENT_PROPERTY>& columns, EVENT_ARRAY& imported,
                                    const wchar_t* options, QuillaryImport& result) {
  // The factory's importer for the sister product's export.
  auto& quillary = static_cast<import::QuillaryImporter&>(importer);
  import::MappingData mappingData;
  import::ImportData preview;
  bool sendsSources = false;
  const import::PreviewCallback callback = [&](import::MappingData& mapping, import::ImportData& data) {
    return quillary.importDataPreview(mapping, data, sendsSources);
  };
  import::EventImportWizard wizard(this, mappingData, preview, m_columnChanges, callback, options);
  const bool preset = wizard.m_bPreset;
  wizard.SetWizardMode();
  if (wizard.DoModal() != import::EventImportWizard::kFinish) return false;
  if (!preset && wizard.m_nTarget != import::EventImportWizard::kCurrentTimeline) {
    HandOverQuillaryImport(path, wizard.m_nTarget, wizard.GetPresetText(), wizard.m_strExistingPath);
    return false;
  }
  result.addOnly = wizard.m_bAddOnly;
  result.mapping = wizard.m_mappedFields;
  result.read = true;
  if (result.mapping.empty()) return true;

  import::ImportedEvents records;
  CollectEarlierImports(m_events, !result.addOnly, records, result.derived);
  // Adding only, a record's new event starts from its earlier one, whose remembered fields stay.
  result.read = quillary.importFromQuillaryUsingPreview(
      columns.data(), static_cast<int>(columns.size()), &imported, ToMappedFields(result.mapping), preview,
      ToMappedFields(m_columnChanges), records, result.addOnly, sendsSources);
  return true;
}

void CYarnlogDoc::FinishQuillaryImport(const EVENT_ARRAY& imported, QuillaryImport& wizard) {
  // Only records that go in again remake their date-span events: one the duplicate filter dropped
  // keeps those it has.
  ARRAY<int32_t> rederived = TakeDerivedEventsOf(imported, wizard.derived);
  if (rederived.Length() > 0) RemoveEvents(rederived, true);
  if (!wizard.mapping.empty()) SetEventGridColumnCount(static_cast<int>(m_columns.VisibleColumns().size()));
}

void CYarnlogDoc::SetEventGridColumnCount(int count) {
  if (CYarnlogView* entry = EntryView()) entry->SetGridColumnCount(count);
}
