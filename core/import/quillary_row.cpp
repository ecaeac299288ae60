// One row of the sister product's preview: a keyfact's own values, its sources and the values of its
// entry (issues, characters and the case's custom fields).
#include <utility>
#include <vector>

#include "core/events/event_property.h"
#include "core/import/field_values.h"
#include "core/import/mapping_data.h"
#include "core/import/quillary_preview_private.h"
#include "platform/text/encoding.h"
#include "platform/ui/message_box.h"

namespace import::qly {
namespace {

std::wstring DateText(com::DATE value) { return com::FormatOleDate(value, L"%b %d, %Y"); }
std::wstring TimeText(com::DATE value) { return com::FormatOleDate(value, L"%I:%M %p"); }

// The sister product stores a date without a time at exactly noon.
bool HasTime(com::DATE value) {
  com::OleDateParts parts{};
  if (!com::SplitOleDate(value, parts)) return true;
  return parts.hour != 12 || parts.minute != 0 || parts.second != 0 || parts.millisecond != 0;
}

void PutField(FieldValues& row, int number, std::wstring text) {
  row.m_values[number] = std::make_shared<FieldValue>(std::move(text));
}

// A date field and the time field after it; both empty when the keyfact has no such date.
void PutDateAndTime(FieldValues& row, int number, bool dated, com::DATE value) {
  PutField(row, number, dated ? DateText(value) : L"");
  PutField(row, number + 1, dated && HasTime(value) ? TimeText(value) : L"");
}

// Runs the store calls; their failure is shown, and answers false.
template <class Calls>
bool ShownInPreview(const PreviewPass& pass, Calls&& calls) {
  try {
    calls();
    return true;
  } catch (const com::Error& error) {
    ui::ShowMessageBox(L"COM ERROR: " + pass.Redacted(error.ErrorMessage()), L"", MB_OK);
  } catch (...) {
    ui::ShowMessageBox(L"ERROR: Exception caught", L"", MB_OK);
  }
  return false;
}

// Content types the case resolves alike: each is an object with a name and a link.
bool IsContentType(long type) { return type >= 3 && type <= 6; }

RowStatus PutSources(const PreviewPass& pass, const ExportKeyfact& exported, FieldValues& row) {
  std::vector<FieldLink> links;
  for (const ExportSource& source : exported.m_sources) {
    long type = 0;
    if (!ReadDecimal(source.m_contentType, type) || !IsContentType(type)) {
      ui::ShowMessageBox(L"ERROR: Unknown Content Type", L"", MB_OK);
      return RowStatus::kLeftOut;
    }
    std::shared_ptr<Object> linked;
    std::wstring display;
    const bool resolved = ShownInPreview(pass, [&] {
      const std::shared_ptr<Object> content = pass.m_case->ObjectByKind(static_cast<int32_t>(type), source.m_contentId);
      if (!content) return;
      display = content->Name();
      linked = source.m_annotationId.empty() ? content : content->ObjectByKind(kAnnotation, source.m_annotationId);
    });
    if (!resolved || !linked) return RowStatus::kLeftOut;
    std::string stream;
    // A link that cannot be written is still offered, without the sister product's reference.
    if (!ShownInPreview(pass, [&] { linked->WriteLink(stream); })) stream.clear();
    links.push_back(FieldLink{display, source.m_filePath, text::FromAnsi(stream)});
  }
  if (!links.empty()) row.m_values[6] = std::make_shared<FieldValueLinks>(std::move(links));
  return RowStatus::kRead;
}

std::shared_ptr<Object> FindEntry(PreviewPass& pass, const std::wstring& identifier) {
  // Read once a pass: every row looks its keyfact up among the same entries.
  if (!pass.m_entriesRead) {
    const std::unique_ptr<Enumerator> entries = pass.m_case->EnumObjects(kKeyfact, 0, 1);
    for (std::shared_ptr<Object> entry = entries ? entries->Next() : nullptr; entry; entry = entries->Next())
      pass.m_entries.emplace(entry->Identifier(), entry);
    pass.m_entriesRead = true;
  }
  const auto found = pass.m_entries.find(identifier);
  return found == pass.m_entries.end() ? nullptr : found->second;
}

void PutTexts(Object& entry, int32_t kind, int number, FieldValues& row) {
  std::vector<std::wstring> texts;
  ForEach(entry.EnumRelated(kind, 0, 1), [&](Object& related) { texts.push_back(related.Text()); });
  if (!texts.empty()) row.m_values[number] = std::make_shared<FieldValueList>(std::move(texts));
}

void PutCustomValue(const PreviewPass& pass, Object& custom, FieldValues& row) {
  const std::wstring name = custom.Name();
  const com::Variant value = custom.Value();
  const auto number = pass.m_numberByKey.find(name);
  if (number == pass.m_numberByKey.end()) return;
  const auto field = pass.m_mapping.m_fieldsByNumber.find(number->second);
  if (field == pass.m_mapping.m_fieldsByNumber.end()) return;
  const int at = number->second;
  if (field->second->m_type == VKEP_EventProperty::ST_LINK_LIST) {
    row.m_values[at] = std::make_shared<FieldValueLinks>(std::vector<FieldLink>{{value.ToText(), L"", L""}});
  } else if (field->second->m_type == VKEP_EventProperty::ST_SIMPLE_LIST) {
    row.m_values[at] = std::make_shared<FieldValueList>(std::vector<std::wstring>{value.ToText()});
  } else if (value.IsDate()) {
    PutField(row, at, DateText(value.Date()));
    // Only the date half of a pair has a time field after it; a plain date field keeps its date alone.
    if (pass.m_pairDates.count(at) != 0 && HasTime(value.Date())) PutField(row, at + 1, TimeText(value.Date()));
  } else {
    PutField(row, at, value.ToText());
  }
}

}  // namespace

RowStatus BuildRow(PreviewPass& pass, Object& keyfact, const ExportKeyfact& exported, FieldValues& row) {
  PutField(row, 0, keyfact.Title(L""));
  const bool started = keyfact.StartFlag() == -1;
  PutDateAndTime(row, 1, started, started ? keyfact.StartDate() : 0.0);
  const bool ended = keyfact.EndFlag() == -1;
  PutDateAndTime(row, 3, ended, ended ? keyfact.EndDate() : 0.0);
  PutField(row, 5, keyfact.Description());
  if (pass.m_export.m_sendingSources) {
    const RowStatus sources = PutSources(pass, exported, row);
    if (sources != RowStatus::kRead) return sources;
  }
  const int32_t undisputed = keyfact.UndisputedFlag();
  PutField(row, 9, undisputed == -1 ? L"Yes" : undisputed == 0 ? L"No" : L"");
  const std::wstring identifier = keyfact.Identifier();

  const bool read = ShownInPreview(pass, [&] {
    const std::shared_ptr<Object> entry = FindEntry(pass, identifier);
    if (!entry) return;
    PutTexts(*entry, kIssue, 7, row);
    PutTexts(*entry, kCharacter, 8, row);
    ForEach(entry->EnumRelated(kCustomValue, 0, 1),
            [&](Object& custom) { PutCustomValue(pass, custom, row); });
  });
  return read ? RowStatus::kRead : RowStatus::kEndWalk;
}

}  // namespace import::qly
