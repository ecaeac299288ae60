// An event's link lists and simple lists, its delimited-text form, and filling it from a record of
// the sister product.
#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/events/event.h"
#include "core/events/event_private.h"
#include "core/events/event_value_checks_private.h"
#include "core/events/link_work_assistant.h"
#include "core/foundations/file_helpers.h"
#include "core/import/event_del_parser.h"
#include "core/import/field_values.h"
#include "core/import/mapped_fields.h"
#include "platform/text/encoding.h"
#include "platform/win/read_write_exception.h"

namespace {

using KcxTypes::EVENT_PROPERTY;
using SUBTYPE = VKEP_EventProperty::SUBTYPE;

// The value held for the property, created empty of the kind when there is none.
std::shared_ptr<VKEP_EventProperty> FindOrCreate(EventPropertiesCollection& properties, EVENT_PROPERTY property,
                                                 SUBTYPE type, bool* existed = nullptr) {
  std::shared_ptr<VKEP_EventProperty> value;
  // The type matters only when a value is created; one already held comes back with whatever kind
  // it has.
  const bool found = properties.FindProperty(property, value);
  if (existed) *existed = found;
  if (found) return value;
  value = VKEP_EventProperty::CreateEventProperty(type);
  // The callers fill the value after it is added, so they count on the collection sharing this
  // object and not a copy of it.
  properties.AddProperty(property, value);
  return value;
}

ARRAY<EVENT_PROPERTY> AsArray(const EVENT_PROPERTY* columns, int count) {
  ARRAY<EVENT_PROPERTY> array;
  // A null column list or a count of 0 gives an empty array.
  for (int i = 0; columns && i < count; ++i) array.Insert(columns[i]);
  return array;
}

}  // namespace

// Takes the links out of the value, adds one at the end and stores the whole list again, since the
// value itself takes only the flat form.
bool cEVENT::AddLinkTo(EVENT_PROPERTY property, const std::wstring& display, const std::wstring& link,
                       const std::wstring& qlyLink) {
  auto value = FindOrCreate(Properties(), property, VKEP_EventProperty::ST_LINK_LIST);
  LinkWorkAssistant links(value);
  links.AddLinkAt(LinkWorkAssistant::SingleLink(display, link, qlyLink), links.size());
  std::vector<std::wstring> flat;
  links.FillLinksForProperty(flat);
  return value->SetValues(flat);
}

// The new values replace the whole list; AddLinkTo is the one that appends.
bool cEVENT::AddOrSetLinkList(EVENT_PROPERTY property, const std::vector<std::wstring>& values) {
  return FindOrCreate(Properties(), property, VKEP_EventProperty::ST_LINK_LIST)->SetValues(values);
}

bool cEVENT::AddOrSetList(EVENT_PROPERTY property, const std::vector<std::wstring>& values) {
  return FindOrCreate(Properties(), property, VKEP_EventProperty::ST_SIMPLE_LIST)->SetValues(values);
}

bool cEVENT::RemoveLinks(EVENT_PROPERTY property) {
  Properties().RemoveProperty(property);
  // True also when the property held nothing to remove.
  return true;
}

// On false, display and link are left untouched: the property has no value, is of another kind, or
// has too few links. Either pointer may be null if the caller does not want that text.
bool cEVENT::GetTextAndLinkFor(EVENT_PROPERTY property, std::wstring* display, std::wstring* link, size_t index) const {
  std::shared_ptr<VKEP_EventProperty> value;
  if (!m_Properties.FindProperty(property, value) || value->Type() != VKEP_EventProperty::ST_LINK_LIST) return false;
  LinkWorkAssistant links(value);
  if (index >= links.size()) return false;
  if (display) *display = links[index]->TextDisplay();
  if (link) *link = links[index]->TextLink();
  return true;
}

// A null display removes the link at the index, an index in use changes that link, and one past
// the end appends. With two links, index 7 adds the third. The result tells whether the property
// had a value before the call, not whether anything was changed.
bool cEVENT::SetTextAndLinkFor(EVENT_PROPERTY property, const std::wstring* display, const std::wstring* link,
                               size_t index) {
  bool existed = false;
  auto value = FindOrCreate(Properties(), property, VKEP_EventProperty::ST_LINK_LIST, &existed);
  LinkWorkAssistant links(value);
  if (!display) {
    if (index < links.size()) links.RemoveLinkAt(index);
  } else if (index < links.size()) {
    links[index]->SetDisplayText(*display);
    // A null link keeps the link's present target, while a new link without one uses its display
    // text as the target.
    if (link) links[index]->SetLink(*link);
  } else {
    links.AddLinkAt(LinkWorkAssistant::SingleLink(*display, link ? *link : *display, L""), links.size());
  }
  std::vector<std::wstring> flat;
  links.FillLinksForProperty(flat);
  value->SetValues(flat);
  // Removing the last link, or asking to remove one from a property that had none and was just
  // created above, must not leave an empty value behind.
  if (value->IsEmpty()) Properties().RemoveProperty(property);
  return existed;
}

void cEVENT::ChangeMultiLineTextDelimiter(std::wstring& text, const std::wstring& delimiter) {
  size_t at = 0;
  while (true) {
    // The pair is looked for first so that it is replaced as one: "a\r\nb" with a blank gives "a
    // b" and leaves no "\r".
    size_t found = text.find(L"\r\n", at);
    size_t length = 2;
    if (found == std::wstring::npos) {
      found = text.find(L'\n', at);
      length = 1;
    }
    if (found == std::wstring::npos) return;
    text.replace(found, length, delimiter);
    // Going on after the inserted text keeps a delimiter that itself holds a line break from being
    // found again without end.
    at = found + delimiter.size();
  }
}

void cEVENT::ChangeSourcesDelimiter(std::wstring& text, const std::wstring& search, const std::wstring& replacement) {
  // An empty text is found at any position, so the loop below would never finish.
  if (search.empty()) return;
  // One character for another, as every caller has it, changes the text in place in one pass.
  if (search.size() == 1 && replacement.size() == 1) {
    std::replace(text.begin(), text.end(), search[0], replacement[0]);
    return;
  }
  // The search resumes after the replacement, so a replacement that contains the searched text is
  // not replaced again.
  for (size_t at = text.find(search); at != std::wstring::npos; at = text.find(search, at + replacement.size()))
    text.replace(at, search.size(), replacement);
}

// Builds one value for each column, in the same order, because toDel pairs the two arrays by
// index. Line breaks in the long texts become blanks and sources are joined with ";", which
// SetDelStr turns back into line breaks.
void cEVENT::GetDelStr(wchar_t delimiter, const ARRAY<EVENT_PROPERTY>& columns, std::wstring& line) const {
  ARRAY<std::wstring> values;
  for (int32_t i = 0; i < columns.Length(); ++i) {
    std::wstring text;
    Get(columns[i], text);
    if (columns[i] == KcxTypes::EP_NAME || columns[i] == KcxTypes::EP_PLACE || columns[i] == KcxTypes::EP_NOTES)
      ChangeMultiLineTextDelimiter(text, L" ");
    else if (columns[i] == KcxTypes::EP_SOURCES)
      ChangeSourcesDelimiter(text, L"\n", L";");
    values.Insert(text);
  }
  EventDelParser(delimiter, true).toDel(columns, values, line);
}

void cEVENT::GetDelStr(wchar_t delimiter, const EVENT_PROPERTY* columns, int count, std::wstring& line) const {
  GetDelStr(delimiter, AsArray(columns, count), line);
}

IMPORT_CODE cEVENT::SetDelStr(const ARRAY<EVENT_PROPERTY>& columns, const std::wstring& line, RecordDates* dates) {
  // Kept from record to record (an import reads millions), so that a record takes no new list and its
  // fields are read into the room the last record's took; each record's fields replace the last one's.
  thread_local ARRAY<std::wstring> values(EventDelParser::kMaxValues);
  // Cleared before the line is parsed, so that a caller who reuses dates never takes the last
  // record's reading for this one's.
  if (dates) dates->start.read = dates->end.read = false;
  if (!EventDelParser(L"\t", true).fromDel(line, columns, values)) return IMPORT_NOT_PARSED;
  IMPORT_CODE result = IMPORT_OK;
  // The shorter list sets the limit: a column without a field leaves the event's value as it was.
  const int32_t n = std::min(columns.Length(), values.Length());
  // A text the event holds outside its values takes a copy of its own size, so that the field keeps its
  // room for the next record and the event keeps none to spare.
  auto heldOutside = [](EVENT_PROPERTY property) {
    return property == KcxTypes::EP_CATEGORY || property == KcxTypes::EP_ATTACHMENT ||
           property == KcxTypes::EP_RECURRING || event_private::IsHeldOutside(property);
  };
  size_t characters = 0, kept = 0;
  for (int32_t i = 0; i < n; ++i) {
    if (heldOutside(columns[i])) continue;
    // Counts only what goes into m_Properties: two such fields of 4 and 9 characters and a
    // category of 6 give kept 2 and characters 13.
    characters += values[i].size();
    ++kept;
  }
  m_Properties.Reserve(kept, characters);
  // A start or end date new to the event is checked, kept and shown from one reading of its text.
  auto setDate = [this](EVENT_PROPERTY property, std::wstring& text, RecordDate& date) {
    date.read = false;
    // A property that already has a value goes the ordinary way through Set, and read stays false.
    if (m_Properties.HaveProperty(property)) return Set(property, std::move(text));
    event_private::TidyValueText(text);
    // This path does not go through Set, so the kept dates are dropped here before the new text
    // goes in.
    DropParsedDates();
    const bool accepted = ReadDateValueText(text, date.shown, date.date, date.known);
    if (!m_Properties.SetCheckedDate(property, text, accepted)) return false;
    event_private::TrimShownDate(date.shown, date.known);  // as DateText gives it
    // Set only after the text was accepted, so shown, date and known may be used only when read is
    // true.
    date.read = true;
    return true;
  };
  for (int32_t i = 0; i < n; ++i) {
    const EVENT_PROPERTY column = columns[i];
    std::wstring& value = values[i];  // the values are this call's own, so each is handed on, not copied
    if (column == KcxTypes::EP_SOURCES) ChangeSourcesDelimiter(value, L";", L"\n");
    // Null for the other columns, and for all of them when the caller wants no dates; those go
    // through Set.
    RecordDate* date = !dates                              ? nullptr
                       : column == KcxTypes::EP_START_DATE ? &dates->start
                       : column == KcxTypes::EP_END_DATE   ? &dates->end
                                                           : nullptr;
    if (date ? setDate(column, value, *date)
             : heldOutside(column) ? Set(column, std::wstring(value)) : Set(column, std::move(value)))
      continue;
    // A refused field does not stop the record, and the later columns are still set. The last bad
    // date or time gives the result: a bad start date followed by a bad end date returns
    // IMPORT_BAD_END_DATE. Other refused columns leave the result as it is.
    switch (column) {
      case KcxTypes::EP_START_DATE: result = IMPORT_BAD_START_DATE; break;
      case KcxTypes::EP_START_TIME: result = IMPORT_BAD_START_TIME; break;
      case KcxTypes::EP_END_DATE: result = IMPORT_BAD_END_DATE; break;
      case KcxTypes::EP_END_TIME: result = IMPORT_BAD_END_TIME; break;
      default: break;
    }
  }
  m_Properties.ShrinkToFit();  // a trimmed or refused text leaves room that a million events would keep
  return result;
}

IMPORT_CODE cEVENT::SetDelStr(const EVENT_PROPERTY* columns, int count, const std::wstring& line) {
  return SetDelStr(AsArray(columns, count), line);
}

IMPORT_CODE cEVENT::Import(FILE* file, const EVENT_PROPERTY* columns, int count, std::wstring&, std::wstring& line) {
  if (!file || std::ferror(file)) return IMPORT_READ_ERROR;
  // SetDelStr touches only the listed columns, so an event reused from record to record would
  // otherwise keep the last record's dates. This runs before the read, so the event is also
  // emptied at the end of the file.
  for (EVENT_PROPERTY property :
       {KcxTypes::EP_START_DATE, KcxTypes::EP_START_TIME, KcxTypes::EP_END_DATE, KcxTypes::EP_END_TIME})
    Properties().Set(property, L"");
  // The extras may not exist, and then there is nothing to clear.
  if (m_Extras) {
    m_Extras->m_szText17.clear();
    m_Extras->m_szText18.clear();
  }
  m_szCategory.clear();
  std::string record;
  if (!EventDelParser(L"\t", true).ReadRecord(file, record)) {
    // ReadRecord gives false both for a failed read and for the end of the file; only the stream's
    // error flag tells them apart.
    if (std::ferror(file)) return IMPORT_READ_ERROR;
    line.clear();
    return IMPORT_END_OF_FILE;
  }
  line = text::FromAnsi(record);
  return SetDelStr(columns, count, line);
}

EXPORT_CODE cEVENT::Export(FILE* file, wchar_t delimiter, const EVENT_PROPERTY* columns, int count) const {
  std::wstring line;
  GetDelStr(delimiter, columns, count, line);
  std::string bytes = text::ToAnsi(line);
  // Ends the record.
  bytes += '\n';
  try {
    WriteFile(bytes.data(), 1, bytes.size(), file);
  } catch (CReadWriteException* e) {
    // The exception arrives as a pointer, so the handler must release it; the caller sees only the
    // code.
    e->Delete();
    return EXPORT_WRITE_ERROR;
  }
  return EXPORT_OK;
}

// Stops at the first field that cannot be set and returns its code. The fields before it stay
// changed, unlike in SetDelStr, which goes on to the end of the record.
IMPORT_CODE cEVENT::ImportFromQuillaryUsingPreview(long, const import::MappedFields& mapping,
                                                   const import::FieldValues& values, const import::MappedFields& kept,
                                                   bool update, const EVENT_PROPERTY*, int, const std::wstring&,
                                                   const std::wstring&) {
  if (!update) m_szCategory.clear();
  for (const import::MappedField& field : mapping) {
    // Only an update honours the kept fields; a new event takes the whole mapping.
    if (update && kept.Contains(field)) continue;
    const import::FieldValue* value = values.Find(field.m_sourceNumber);
    bool done = true;
    if (!value) {
      // A mapped field missing from the record clears its target, so an update can also take
      // values away.
      Properties().RemoveProperty(field.m_target);
    } else if (field.m_type == VKEP_EventProperty::ST_LINK_LIST) {
      // A value without links leaves the target's links as they are.
      const auto* links = dynamic_cast<const import::FieldValueLinks*>(value);
      if (!links || links->m_links.empty()) continue;
      // AddLinkTo appends, so the old links have to go first or they would stay in front of the
      // new ones.
      RemoveLinks(field.m_target);
      for (const import::FieldLink& link : links->m_links)
        done = AddLinkTo(field.m_target, link.m_display, link.m_link, link.m_qlyLink) && done;
    } else if (field.m_type == VKEP_EventProperty::ST_SIMPLE_LIST) {
      const auto* list = dynamic_cast<const import::FieldValueList*>(value);
      // A value that is not a list becomes a list with its text as the single item.
      done = AddOrSetList(field.m_target, list ? list->m_items : std::vector<std::wstring>{value->m_text});
    } else {
      done = Properties().Set(field.m_target, value->m_text);
    }
    if (done) continue;
    switch (field.m_target) {
      case KcxTypes::EP_START_DATE: return IMPORT_BAD_START_DATE;
      case KcxTypes::EP_START_TIME: return IMPORT_BAD_START_TIME;
      case KcxTypes::EP_END_DATE: return IMPORT_BAD_END_DATE;
      case KcxTypes::EP_END_TIME: return IMPORT_BAD_END_TIME;
      default: return IMPORT_BAD_VALUE;
    }
  }
  return IMPORT_OK;
}
