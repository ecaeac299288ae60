// CDeviceNodeProperties and CDeviceNodePropertiesEx: the pooled outline, shape, shadow and fill of a box.
#pragma once

#include <cstdint>

#include "core/foundations/array.h"
#include "core/foundations/journal_types.h"
#include "core/styles/pools.h"
#include "core/styles/stored_members.h"

class Stream;
class SeekableStream;
class cKCXobject;

// Record, little-endian, no header, each item behind a presence byte: outline colour [u32], node type
// [u32], outline pen [CPenStyle record], shadow [CShadow record]. The Ex form appends the fill
// [CFillStyle record].
// Compared: colour, pen and node-type identifiers, then the shadows (CompareShadowIDs); the Ex form then
// the fills (CompareFillIDs). Reading turns a node type above 8 into 3.
class CDeviceNodeProperties : public CStoredMembers<CDeviceNodeProperties> {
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

 private:
  friend struct members::Table<CDeviceNodeProperties>;

  CColorID m_FgColor;
  CPenStyleID m_FgStyle;
  CNodeTypeID m_NodeType;
  CShadowID m_Shadow;
};

class CDeviceNodePropertiesEx : public CDeviceNodeProperties,
                                public CStoredMembers<CDeviceNodePropertiesEx, SeekableStream> {
  using Members = CStoredMembers<CDeviceNodePropertiesEx, SeekableStream>;

 public:
  // Its own order and record, not the base's.
  using Members::jread;
  using Members::jwrite;
  using Members::Order;
  using Members::Read;
  using Members::Write;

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

 private:
  friend struct members::Table<CDeviceNodePropertiesEx>;

  CFillStyleID m_Fill;
};

// Instantiated beside the member lists, in node_properties.cpp.
extern template class CStoredMembers<CDeviceNodeProperties>;
extern template class CStoredMembers<CDeviceNodePropertiesEx, SeekableStream>;
