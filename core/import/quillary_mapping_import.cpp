// The sister product's import by mapping: each preview row becomes an event, from an earlier import
// of the same keyfact where the wizard asks for it, its dates checked.
#include <map>
#include <utility>

#include "core/events/event_array.h"
#include "core/foundations/fuzzy_date_time.h"
#include "core/import/date_error_text.h"
#include "core/import/field_values.h"
#include "core/import/mapped_fields.h"
#include "core/import/quillary_importer.h"

namespace import {
namespace {

using ImportedIndex = std::map<std::pair<std::wstring, std::wstring>, const cEVENT*>;

// The earlier events by case key and keyfact identifier, the first entry of a pair standing.
ImportedIndex IndexOf(const ImportedEvents& imported) {
  ImportedIndex index;
  for (const ImportedEvents::Entry& entry : imported.m_entries) {
    if (entry.m_event) index.emplace(std::pair{entry.m_caseKey, entry.m_keyfactId}, entry.m_event);
  }
  return index;
}

}  // namespace

bool QuillaryImporter::importFromQuillaryUsingPreview(const KcxTypes::EVENT_PROPERTY* columns, int count,
                                                      EVENT_ARRAY* events, const MappedFields& mapping,
                                                      const ImportData& preview, const MappedFields& kept,
                                                      const ImportedEvents& imported, bool overwrite,
                                                      bool sendsSources) {
  if (!events || !columns) return false;
  events->ARRAY<cEVENT>::destroy();
  openErrFile();
  const bool lookUp = overwrite || !sendsSources;
  const ImportedIndex earlier = lookUp ? IndexOf(imported) : ImportedIndex();

  for (size_t i = 0; i < preview.m_rows.size(); ++i) {
    const FieldValues& row = preview.m_rows[i];
    cEVENT event;
    const std::wstring caseKey = row.m_repository + L":" + row.m_case;
    bool update = false;
    const auto found = earlier.find(std::pair{caseKey, row.m_keyfact});
    if (found != earlier.end()) {
      const cEVENT& before = *found->second;
      if (overwrite) {
        event.Properties() = before.Properties();
        event.m_szCategory = before.m_szCategory;
        update = true;
      } else {
        std::shared_ptr<VKEP_EventProperty> sources;
        if (before.Properties().FindProperty(KcxTypes::EP_SOURCES, sources))
          event.Properties().AddProperty(KcxTypes::EP_SOURCES, sources->Clone());
      }
    }
    event.Set(KcxTypes::EP_SPARE_TEXT_17, caseKey);
    event.Set(KcxTypes::EP_SPARE_TEXT_18, row.m_keyfact);

    const IMPORT_CODE code = event.ImportFromQuillaryUsingPreview(static_cast<long>(i), mapping, row, kept, update,
                                                                  columns, count, L"", L"");
    ++m_nRead;
    if (code != IMPORT_OK) {
      writeToErrFile(RefusalText(code, L"Invalid field value\n"));
      // The value refused is named by its field alone: a row has no line of its own to quote.
      if (code != IMPORT_BAD_VALUE) writeToErrFile(L"   %s\n", {L""});
      ++m_nRejected;
      continue;
    }
    const int32_t dates = ValidateDateTimeTexts(
        event.Extractor(KcxTypes::EP_START_DATE).c_str(), event.Extractor(KcxTypes::EP_START_TIME).c_str(),
        event.Extractor(KcxTypes::EP_END_DATE).c_str(), event.Extractor(KcxTypes::EP_END_TIME).c_str(), false);
    if (dates != DATE_ERROR_NONE) {
      writeToErrFile(L"Date/Time Error: %s \n", {DateErrorText(dates)});
      writeToErrFile(L"   %s\n", {L""});
      ++m_nRejected;
      continue;
    }
    event.SetImported(true);
    events->InsertInPlace(event);
    ++m_nAccepted;
  }
  return finishErrFile();
}

}  // namespace import
