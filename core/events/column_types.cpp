// The catalogue of column kinds: names, flags, and the fixed kind of every standard column.
#include "core/events/column_types.h"

#include <memory>
#include <stdexcept>

#include "core/events/column_kind_names.h"

using KcxTypes::EVENT_PROPERTY;

// Holds the table of column kinds and answers questions about their names and flags.
// GetColumnTypes makes the one instance, whose constructor fills the table, and the queries by
// kind share KindOf and its exception. First, Next and GetData share a single cursor, so one walk
// must end before another begins. The kinds of standard columns come from a switch and do not
// touch the table.
ColumnTypes::ColumnTypes() { InitTypes(); }

void ColumnTypes::InitTypes() {
  using V = VKEP_EventProperty;
  m_kinds = {
      {V::ST_TEXT, {259, true, true}},
      {V::ST_CHECKBOX, {220, false, false}},
      {V::ST_DATE, {409, true, false}},
      {V::ST_TIME, {410, true, false}},
      {V::ST_INTEGER, {411, true, false}},
      {V::ST_FLOATING, {412, true, false}},
      {V::ST_CURRENCY, {413, true, false}},
      {V::ST_LINK_LIST, {417, true, true}},
      {V::ST_DROP_DOWN_LIST, {414, false, false}},
      {V::ST_SYMBOL, {415, false, false}},
      {V::ST_SIMPLE_LIST, {416, true, true}},
  };
  // Set after the table is assigned, since the assignment replaces the elements; at the end
  // position, a Next without a First answers false.
  m_cursor = m_kinds.end();
}

const ColumnTypes::Kind& ColumnTypes::KindOf(SUBTYPE type) const {
  auto found = m_kinds.find(type);
  if (found == m_kinds.end()) throw std::out_of_range("invalid map<K, T> key");
  return found->second;
}

std::wstring ColumnTypes::GetTypeName(SUBTYPE type) const { return column_kind_names::Load(KindOf(type).nameId); }

bool ColumnTypes::IsMultiline(SUBTYPE type) const { return KindOf(type).multiline; }

bool ColumnTypes::CanCreateByUser(SUBTYPE type) const { return KindOf(type).userCreatable; }

ColumnTypes::SUBTYPE ColumnTypes::GetTypeByName(const std::wstring& name) const {
  // Each comparison loads a name from the string table, so a search that fails loads all of them.
  for (const auto& [type, kind] : m_kinds) {
    if (column_kind_names::Load(kind.nameId) == name) return type;
  }
  return VKEP_EventProperty::ST_TEXT;
}

bool ColumnTypes::First(SUBTYPE& type) {
  m_cursor = m_kinds.begin();
  return GetData(type);
}

bool ColumnTypes::Next(SUBTYPE& type) {
  // Stepping past the end is undefined, so the cursor stays there and further calls keep answering
  // false.
  if (m_cursor != m_kinds.end()) ++m_cursor;
  return GetData(type);
}

bool ColumnTypes::GetData(SUBTYPE& type) const {
  // At the end the caller's variable is left as it was.
  if (m_cursor == m_kinds.end()) return false;
  type = m_cursor->first;
  return true;
}

// Every value an event is given asks its column's kind, so the fixed kinds are a switch, not a look-up.
ColumnTypes::SUBTYPE ColumnTypes::TypeForStandardColumn(EVENT_PROPERTY property) const {
  using V = VKEP_EventProperty;
  switch (property) {
    case KcxTypes::EP_IS_VISIBLE: return V::ST_CHECKBOX;
    case KcxTypes::EP_ATTACHMENT:
    case KcxTypes::EP_RECURRING: return V::ST_SYMBOL;
    case KcxTypes::EP_START_DATE:
    case KcxTypes::EP_END_DATE: return V::ST_DATE;
    case KcxTypes::EP_START_TIME:
    case KcxTypes::EP_END_TIME: return V::ST_TIME;
    case KcxTypes::EP_CATEGORY: return V::ST_DROP_DOWN_LIST;
    case KcxTypes::EP_SOURCES: return V::ST_LINK_LIST;
    default: return V::ST_TEXT;
  }
}

ColumnTypes* GetColumnTypes() {
  // The constructor is private and open to this friend, which is why make_shared cannot be used;
  // the static pointer keeps ownership, so callers must not delete the result.
  static std::shared_ptr<ColumnTypes> instance(new ColumnTypes);
  return instance.get();
}
