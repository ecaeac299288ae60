// The wizard's source fields: the keyfact's standard ones, and adding and removing fields.
#include "core/import/mapping_data.h"

#include <algorithm>
#include <utility>

#include "core/events/column_types.h"

namespace import {

// Fills and edits the wizard's source fields. Add enters one shared Field object in both the
// display list and the map by number, and its number in a parallel list; Remove undoes this in all
// three. The constructor goes through Add, so the standard fields are stored like later ones.
MappingData::MappingData() {
  using SUBTYPE = VKEP_EventProperty::SUBTYPE;
  static constexpr struct {
    const wchar_t* name;
    SUBTYPE type;
  } kStandard[] = {
      {L"Title", VKEP_EventProperty::ST_TEXT},           {L"Start Date", VKEP_EventProperty::ST_DATE},
      {L"Start Time", VKEP_EventProperty::ST_TIME},      {L"End Date", VKEP_EventProperty::ST_DATE},
      {L"End Time", VKEP_EventProperty::ST_TIME},        {L"Description", VKEP_EventProperty::ST_TEXT},
      {L"Sources", VKEP_EventProperty::ST_LINK_LIST},    {L"Issues", VKEP_EventProperty::ST_SIMPLE_LIST},
      {L"Characters", VKEP_EventProperty::ST_SIMPLE_LIST}, {L"Undisputed", VKEP_EventProperty::ST_TEXT},
  };
  int number = 0;
  // The table's order sets the numbers: Title gets 0 and Undisputed 9, and AddCaseFields continues
  // at 10, so a row added or moved here shifts them.
  for (const auto& standard : kStandard) Add(number++, standard.name, standard.type);
}

void MappingData::Add(int number, std::wstring name, int type) {
  // Looked up before any container is touched, so a throw leaves the three in step.
  const std::wstring typeName = GetColumnTypes()->GetTypeName(static_cast<VKEP_EventProperty::SUBTYPE>(type));
  auto field = std::make_shared<Field>(Field{number, std::move(name), typeName, type});
  m_fieldNumbers.push_back(number);
  // A number added twice replaces its map entry, while both lists keep the earlier one too.
  m_fieldsByNumber[number] = field;
  m_fields.push_back(std::move(field));
}

void MappingData::Remove(int number) {
  m_fieldsByNumber.erase(number);
  const auto field = std::find_if(m_fields.begin(), m_fields.end(),
                                  [number](const std::shared_ptr<Field>& f) { return f->m_number == number; });
  if (field != m_fields.end()) m_fields.erase(field);
  const auto listed = std::find(m_fieldNumbers.begin(), m_fieldNumbers.end(), number);
  if (listed != m_fieldNumbers.end()) m_fieldNumbers.erase(listed);
}

}  // namespace import
