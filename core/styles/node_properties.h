// CDeviceNodeProperties and CDeviceNodePropertiesEx: the pooled outline, shape, shadow and fill of a box.
#pragma once

#include <cstdint>

#include "core/foundations/array.h"
#include "core/foundations/journal_types.h"
#include "core/styles/pools.h"

class Stream;
class SeekableStream;
class cKCXobject;

// Record, little-endian, no header, each item behind a presence byte: outline colour [u32], node type
// [u32], outline pen [CPenStyle record], shadow [CShadow record]. The Ex form appends the fill
// [CFillStyle record].
class CDeviceNodeProperties {
 public:
  CDeviceNodeProperties() = default;
  CDeviceNodeProperties(const CDeviceNodeProperties& other) = default;
  CDeviceNodeProperties& operator=(const CDeviceNodeProperties& other) = default;
  virtual ~CDeviceNodeProperties() = default;

  // Null releases; a value is shared with an equal pooled one. Needs the started library.
  virtual void SetFgColor(const COLORREF* color);
  virtual const COLORREF* GetFgColor() const;
  virtual void SetFgStyle(const CPenStyle* pen);
  virtual const CPenStyle* GetFgStyle() const;
  // A kind above 8 (or negative) is stored as a rectangle.
  virtual void SetNodeType(NODE_TYPE type);
  virtual const NODE_TYPE* GetNodeType() const;
  // Stores the kind as it is, without the range check of SetNodeType; for looks converted from a flag
  // shape, whose kinds are taken over unchanged.
  void StoreNodeType(NODE_TYPE type);
  virtual void SetShadow(const CShadow* shadow);
  virtual const CShadow* GetShadow() const;

  // One entry: the outline colour, or -1.
  void GetColors(ARRAY<COLORREF>& colors) const;
  // Takes the entry at index (-1 clears); returns index + 1.
  int32_t SetColors(const ARRAY<COLORREF>& colors, int32_t index);

  bool operator==(const CDeviceNodeProperties& other) const;
  bool operator!=(const CDeviceNodeProperties& other) const { return !(*this == other); }
  // Colour, pen and node-type identifiers, then the shadows.
  bool operator<(const CDeviceNodeProperties& other) const { return Compare(*this, other) < 0; }
  bool operator>(const CDeviceNodeProperties& other) const { return Compare(*this, other) > 0; }
  bool operator<=(const CDeviceNodeProperties& other) const { return !(*this > other); }
  bool operator>=(const CDeviceNodeProperties& other) const { return !(*this < other); }

  // Byte counts. Reading builds a fresh value (a node type above 8 becomes 3) and assigns it only when
  // the whole record was read; a short transfer throws CReadWriteException.
  uint64_t Read(Stream* stream);
  uint64_t Write(Stream* stream) const;
  // The record on the journal stream inside the owner's open record; false when the transfer fails.
  bool jread(cKCXobject& owner, JOURNAL_OPERATIONS& op);
  bool jwrite(cKCXobject& owner, JOURNAL_OPERATIONS op) const;

 protected:
  // -1, 0 or 1 over colour, pen, node type, shadow.
  static int32_t Compare(const CDeviceNodeProperties& a, const CDeviceNodeProperties& b);
  uint64_t ReadBase(Stream* stream);

 private:
  CColorID m_FgColor;
  CPenStyleID m_FgStyle;
  CNodeTypeID m_NodeType;
  CShadowID m_Shadow;
};

class CDeviceNodePropertiesEx : public CDeviceNodeProperties {
 public:
  CDeviceNodePropertiesEx() = default;
  CDeviceNodePropertiesEx(const CDeviceNodePropertiesEx& other) = default;
  CDeviceNodePropertiesEx& operator=(const CDeviceNodePropertiesEx& other) = default;
  ~CDeviceNodePropertiesEx() override = default;

  virtual void SetFill(const CFillStyle* fill);
  virtual const CFillStyle* GetFill() const;

  // The outline colour, then the fill's two colours (-1 and -1 without a fill).
  void GetColors(ARRAY<COLORREF>& colors) const;
  void GetFillColors(ARRAY<COLORREF>& colors) const;
  // The outline colour from index, then the fill's two colours; returns index + 3.
  int32_t SetColors(const ARRAY<COLORREF>& colors, int32_t index);
  // Recolours a copy of the fill (a default fill when there is none, which then becomes a gradient when
  // the second entry is not -1, else solid when the first is not -1); returns index + 2.
  int32_t SetFillColors(const ARRAY<COLORREF>& colors, int32_t index);

  bool operator==(const CDeviceNodePropertiesEx& other) const;
  bool operator!=(const CDeviceNodePropertiesEx& other) const { return !(*this == other); }
  bool operator<(const CDeviceNodePropertiesEx& other) const { return CompareEx(*this, other) < 0; }
  bool operator>(const CDeviceNodePropertiesEx& other) const { return CompareEx(*this, other) > 0; }
  bool operator<=(const CDeviceNodePropertiesEx& other) const { return !(*this > other); }
  bool operator>=(const CDeviceNodePropertiesEx& other) const { return !(*this < other); }

  uint64_t Read(SeekableStream* stream);
  uint64_t Write(Stream* stream) const;
  bool jread(cKCXobject& owner, JOURNAL_OPERATIONS& op);
  bool jwrite(cKCXobject& owner, JOURNAL_OPERATIONS op) const;

 private:
  static int32_t CompareEx(const CDeviceNodePropertiesEx& a, const CDeviceNodePropertiesEx& b);

  CFillStyleID m_Fill;
};
