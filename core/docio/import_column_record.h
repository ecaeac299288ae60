// ImportColumnRecord: what the host's import keeps about one source field it mapped to a column.
#pragma once

#include <cstdint>
#include <string>

#include "core/events/event_property.h"
#include "core/events/event_property_names.h"

// The document stores every member but the type name, which reading takes from the column catalogue.
struct ImportColumnRecord {
  KcxTypes::EVENT_PROPERTY m_nPropertyId = KcxTypes::EP_MAX_VISIBLE;  // the column mapped to
  VKEP_EventProperty::SUBTYPE m_nColumnType = VKEP_EventProperty::ST_TEXT;
  int32_t m_nFieldNumber = 0;  // the source field's number
  std::wstring m_szFieldName;  // the source field's name
  std::wstring m_szTypeName;   // the display name of m_nFieldType
  VKEP_EventProperty::SUBTYPE m_nFieldType = VKEP_EventProperty::ST_TEXT;

  bool operator==(const ImportColumnRecord&) const = default;
};
