// The property-value records of an event: one per typed value in ascending property order, each value
// as text, a list's entries joined by tabs.
#include <memory>
#include <string>
#include <vector>

#include "core/docio/record_chain.h"
#include "core/events/column_map.h"
#include "core/events/event_properties_collection.h"
#include "core/schema/memo_field.h"

namespace {

constexpr int kTemplate = 57;
constexpr uint32_t kProperty = 687, kText = 688;
constexpr uint32_t kFirstVersion = 768;
constexpr wchar_t kEntrySeparator = L'\t';

using SUBTYPE = VKEP_EventProperty::SUBTYPE;

bool IsList(SUBTYPE type) {
  return type == VKEP_EventProperty::ST_LINK_LIST || type == VKEP_EventProperty::ST_SIMPLE_LIST;
}

std::wstring StoredText(const VKEP_EventProperty& value) {
  if (!IsList(value.Type())) return value.GetText();
  std::vector<std::wstring> entries;
  value.GetValues(entries);
  std::wstring text;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (i > 0) text += kEntrySeparator;
    text += entries[i];
  }
  return text;
}

// Every entry between tabs, empty ones kept: n tabs give n + 1 entries.
std::vector<std::wstring> Entries(const std::wstring& text) {
  std::vector<std::wstring> entries;
  size_t start = 0;
  for (size_t tab; (tab = text.find(kEntrySeparator, start)) != std::wstring::npos; start = tab + 1) {
    entries.push_back(text.substr(start, tab - start));
  }
  entries.push_back(text.substr(start));
  return entries;
}

// A property no column names is plain text.
SUBTYPE TypeOf(KcxTypes::EVENT_PROPERTY property, const std::vector<std::shared_ptr<ColumnMap>>& columns) {
  for (const std::shared_ptr<ColumnMap>& column : columns) {
    if (column && column->GetColumnID() == property) return column->GetColumnType();
  }
  return VKEP_EventProperty::ST_TEXT;
}

}  // namespace

int CKCXDataFile::WritePropertyValues(const EventPropertiesCollection& properties, ULONG& head) {
  head = 0;
  record_chain::ChainWriter chain(*this, kTemplate);
  int result = 0;
  for (const EventPropertiesCollection::Entry& entry : properties) {
    chain.Set(kProperty, CNumberField<KcxTypes::EVENT_PROPERTY>(entry.first));
    chain.Set(kText, CMemoField(StoredText(*entry.second).c_str()));
    if ((result = chain.Write()) != 0) break;
  }
  head = chain.Head();
  return result;
}

int CKCXDataFile::ReadPropertyValues(EventPropertiesCollection& properties,
                                     const std::vector<std::shared_ptr<ColumnMap>>& columns, ULONG head) {
  if (GetFileVersion() < kFirstVersion) return 0;
  EventPropertiesCollection read;
  const int result = record_chain::ReadChain(*this, head, kTemplate, [&](CDataRecord& record) {
    const auto property = record_chain::Number<KcxTypes::EVENT_PROPERTY>(record, kProperty);
    const CMemoField* stored = record_chain::Field<CMemoField>(record, kText);
    const std::wstring text = stored ? stored->GetValue().str() : std::wstring();
    const SUBTYPE type = TypeOf(property, columns);
    std::shared_ptr<VKEP_EventProperty> value = VKEP_EventProperty::CreateEventProperty(type);
    if (!value) return 0;
    if (IsList(type))
      value->SetValues(Entries(text));
    else
      value->SetText(text);
    // A later record of the same property replaces the earlier value.
    if (!value->IsEmpty()) read.AddProperty(property, std::move(value));
    return 0;
  });
  // A damaged chain fails the read and leaves the values as they were.
  if (result != 0) return result;
  properties = read;
  return 0;
}
