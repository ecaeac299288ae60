// CConnectorPropertySet: a connector's properties as the payload of its style.
#pragma once

#include <cstdint>

#include "core/foundations/array.h"
#include "core/foundations/journal_types.h"
#include "core/styles/connector_properties.h"
#include "core/styles/fill_style.h"

class Stream;
class cKCXobject;

// Compared, recorded and journaled as its one member: the record is the properties record with nothing
// of its own. A connector takes part in no fill or colour mapping of themes, so the fill and map-colour
// operations do nothing. Needs the started library.
class CConnectorPropertySet {
 public:
  CConnectorPropertySet() = default;
  CConnectorPropertySet(const CConnectorPropertySet&) = default;
  CConnectorPropertySet& operator=(const CConnectorPropertySet&) = default;
  virtual ~CConnectorPropertySet() = default;

  bool operator==(const CConnectorPropertySet& other) const { return m_Connector == other.m_Connector; }
  bool operator!=(const CConnectorPropertySet& other) const { return !(*this == other); }
  bool operator<(const CConnectorPropertySet& other) const { return m_Connector < other.m_Connector; }
  bool operator>(const CConnectorPropertySet& other) const { return m_Connector > other.m_Connector; }
  bool operator<=(const CConnectorPropertySet& other) const { return !(*this > other); }
  bool operator>=(const CConnectorPropertySet& other) const { return !(*this < other); }

  void GetFills(ARRAY<CFillStyle>&) const {}
  void SetFills(const ARRAY<CFillStyle>&) {}
  void GetMapColors(ARRAY<COLORREF>&) const {}
  int32_t SetMapColors(const ARRAY<COLORREF>&, int32_t index) { return index; }

  // Byte counts; a short transfer throws CReadWriteException and leaves the set unchanged.
  uint64_t Read(Stream* stream) { return m_Connector.Read(stream); }
  uint64_t Write(Stream* stream) const { return m_Connector.Write(stream); }
  // Inside the owner's open record; false when the transfer fails.
  bool jread(cKCXobject& owner, JOURNAL_OPERATIONS& op) { return m_Connector.jread(owner, op); }
  bool jwrite(cKCXobject& owner, JOURNAL_OPERATIONS op) const { return m_Connector.jwrite(owner, op); }

  CConnectorProperties m_Connector;
};
