// The case's own fields of the sister product's preview: the field definitions that keyfacts use,
// by the store's type names.
#include <cwchar>
#include <map>

#include "core/events/event_property.h"
#include "core/import/event_importer_private.h"
#include "core/import/mapping_data.h"
#include "core/import/quillary_preview_private.h"
#include "platform/ui/message_box.h"

namespace import::qly {
namespace {

using SUBTYPE = VKEP_EventProperty::SUBTYPE;

// The column type of each of the store's type names; a time stands for a "Date & Time" pair.
const std::map<std::wstring, SUBTYPE>& TypeTable() {
  static const std::map<std::wstring, SUBTYPE> table = {
      {L"Date", VKEP_EventProperty::ST_DATE},
      {L"Date & Time", VKEP_EventProperty::ST_TIME},
      {L"Editable List", VKEP_EventProperty::ST_SIMPLE_LIST},
      {L"Fixed List", VKEP_EventProperty::ST_SIMPLE_LIST},
      {L"Number (Currency)", VKEP_EventProperty::ST_CURRENCY},
      {L"Number (Decimal)", VKEP_EventProperty::ST_FLOATING},
      {L"Number (Integer)", VKEP_EventProperty::ST_INTEGER},
      {L"Text (256 character limit)", VKEP_EventProperty::ST_TEXT},
      {L"Text (Advanced)", VKEP_EventProperty::ST_TEXT},
  };
  return table;
}

// A definition counts when one of its uses names the keyfact kind.
bool UsedByKeyfacts(Object& definition) {
  bool used = false;
  ForEach(definition.EnumObjects(kFieldUse, 0, 1), [&](Object& use) {
    long kind = 0;
    if (ReadDecimal(use.Text(), kind) && kind == kKeyfact) used = true;
  });
  return used;
}

}  // namespace

std::wstring PreviewPass::Redacted(std::wstring text) const {
  const std::wstring& session = m_export.m_sessionId;
  if (session.empty()) return text;
  for (size_t at = text.find(session); at != std::wstring::npos; at = text.find(session, at + 1))
    text.replace(at, session.size(), L"*");
  return text;
}

bool ReadDecimal(const std::wstring& text, long& value) {
  wchar_t* end = nullptr;
  value = std::wcstol(text.c_str(), &end, 10);
  return end != text.c_str();
}

void AddCaseFields(PreviewPass& pass) {
  int number = 10;
  ForEach(pass.m_case->EnumObjects(kFieldDefinition, 0, 1), [&](Object& definition) {
    const std::wstring key = definition.KeyName();
    const std::wstring label = definition.Label();
    const std::wstring typeName = definition.TypeName();
    if (!UsedByKeyfacts(definition)) return;
    const auto type = TypeTable().find(typeName);
    if (type == TypeTable().end()) {
      ui::ShowMessageBox(detail::Fill(L"Unknown QLY type: %s", {typeName}), L"", MB_OK);
      return;
    }
    pass.m_numberByKey.emplace(key, number);
    if (type->second == VKEP_EventProperty::ST_TIME) {
      pass.m_pairDates.insert(number);
      pass.m_mapping.Add(number++, label + L" Date", VKEP_EventProperty::ST_DATE);
      pass.m_mapping.Add(number++, label + L" Time", VKEP_EventProperty::ST_TIME);
    } else {
      pass.m_mapping.Add(number++, label, type->second);
    }
  });
}

}  // namespace import::qly
