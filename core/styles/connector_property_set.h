// CConnectorPropertySet: a connector's properties as the payload of its style.
#pragma once

#include <cstdint>

#include "core/foundations/array.h"
#include "core/foundations/journal_types.h"
#include "core/styles/connector_properties.h"
#include "core/styles/fill_style.h"
#include "core/styles/stored_members.h"

class CConnector;
class Stream;
class cKCXobject;

// Compared, recorded and journaled as its one member (its list is with the other sets'): the record is
// the properties record with nothing of its own. A connector takes part in no fill or colour mapping of
// themes, so the fill and map-colour operations do nothing. Needs the started library.
class CConnectorPropertySet : public CStoredMembers<CConnectorPropertySet> {
 public:
  CConnectorPropertySet() = default;
  CConnectorPropertySet(const CConnectorPropertySet&) = default;
  CConnectorPropertySet& operator=(const CConnectorPropertySet&) = default;
  virtual ~CConnectorPropertySet() = default;
  // The connector's own properties; defined beside the connector.
  explicit CConnectorPropertySet(const CConnector& connector);
  CConnectorPropertySet& operator=(const CConnector& connector);

  void GetFills(ARRAY<CFillStyle>&) const {}
  void SetFills(const ARRAY<CFillStyle>&) {}
  void GetMapColors(ARRAY<COLORREF>&) const {}
  int32_t SetMapColors(const ARRAY<COLORREF>&, int32_t index) { return index; }

  CConnectorProperties m_Connector;
};

// Instantiated beside the member list, in property_sets.cpp.
extern template class CStoredMembers<CConnectorPropertySet>;
