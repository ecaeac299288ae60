// CConnectorProperties: the pooled pens, colours and arrowhead of a connector.
#pragma once

#include <cstdint>

#include "core/foundations/array.h"
#include "core/foundations/journal_types.h"
#include "core/styles/pools.h"

class Stream;
class cKCXobject;

// Record, little-endian, no header, five items each behind a presence byte: outer pen [CPenStyle
// record], inner pen [CPenStyle record], outer colour [u32], inner colour [u32], arrowhead
// [CConnectorShape record]. 5 bytes with nothing set, 63 with everything.
class CConnectorProperties {
 public:
  CConnectorProperties() = default;
  CConnectorProperties(const CConnectorProperties& other) = default;
  CConnectorProperties& operator=(const CConnectorProperties& other) = default;
  virtual ~CConnectorProperties() = default;

  // Getters give null for an unset identifier; setters with null release. Needs the started library.
  const CPenStyle* GetOuterPenStyle() const;
  const CPenStyle* GetInnerPenStyle() const;
  const COLORREF* GetOuterPenColor() const;
  const COLORREF* GetInnerPenColor() const;
  const CConnectorShape* GetShape() const;
  void SetOuterPenStyle(const CPenStyle* pen);
  void SetInnerPenStyle(const CPenStyle* pen);
  void SetOuterPenColor(const COLORREF* color);
  void SetInnerPenColor(const COLORREF* color);
  void SetShape(const CConnectorShape* shape);

  // Two entries: the outer colour, then the inner one, -1 for a missing one.
  void GetColors(ARRAY<COLORREF>& colors) const;
  // The outer colour from index, the inner from index + 1 (-1 clears); returns index + 2.
  int32_t SetColors(const ARRAY<COLORREF>& colors, int32_t index);

  // Identity of the five identifiers, in member order; the order only serves to sort.
  bool operator==(const CConnectorProperties& other) const;
  bool operator!=(const CConnectorProperties& other) const { return !(*this == other); }
  bool operator<(const CConnectorProperties& other) const { return Compare(*this, other) < 0; }
  bool operator>(const CConnectorProperties& other) const { return Compare(*this, other) > 0; }
  bool operator<=(const CConnectorProperties& other) const { return !(*this > other); }
  bool operator>=(const CConnectorProperties& other) const { return !(*this < other); }

  // Byte counts. Reading fills a fresh value and assigns it only when all five items were read; a short
  // transfer throws CReadWriteException.
  uint64_t Read(Stream* stream);
  uint64_t Write(Stream* stream) const;
  // The record on the journal stream inside the owner's open record; false when the transfer fails.
  bool jread(cKCXobject& owner, JOURNAL_OPERATIONS& op);
  bool jwrite(cKCXobject& owner, JOURNAL_OPERATIONS op) const;

 private:
  static int32_t Compare(const CConnectorProperties& a, const CConnectorProperties& b);

  CPenStyleID m_OuterPenStyle;
  CPenStyleID m_InnerPenStyle;
  CColorID m_OuterPenColor;
  CColorID m_InnerPenColor;
  CConnectorShapeID m_Shape;  // declared last, released first
};
