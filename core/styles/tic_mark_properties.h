// CTicMarkProperties: the colour, pen, length and visibility of one kind of tic mark on a time axis.
#pragma once

#include <cstdint>

#include "core/foundations/array.h"
#include "core/foundations/journal_types.h"
#include "core/styles/pools.h"
#include "core/styles/stored_members.h"

class Stream;
class cKCXobject;

// Record, little-endian, no header:
//   0 height (f64, inches)   8 visibility (u8)   9 colour presence byte [+ u32 colour]
//   then the pen presence byte [+ CPenStyle record]. 11 bytes with neither, 27 with both. The height is
//   taken as read, negative or not.
// Compared: colour identifier, visibility, pen identifier, then height, so marks that are not equal are
// always ordered one way (a NaN height aside: it equals nothing and orders nothing).
class CTicMarkProperties : public CStoredMembers<CTicMarkProperties> {
 public:
  CTicMarkProperties() = default;
  CTicMarkProperties(const CTicMarkProperties& other) = default;
  CTicMarkProperties& operator=(const CTicMarkProperties& other) = default;
  virtual ~CTicMarkProperties() = default;

  // Null releases; a value is shared with an equal pooled one. Needs the started library.
  virtual void SetFGColor(const COLORREF* color);
  virtual void SetPenStyle(const CPenStyle* pen);
  // A negative length is stored as 0.
  virtual void SetHeight(double height);
  virtual void SetVisibility(bool visible);
  virtual const COLORREF* GetFGColor() const;
  virtual const CPenStyle* GetPenStyle() const;
  virtual const double& GetHeight() const { return m_dHeight; }
  virtual const bool& GetVisibility() const { return m_bVisible; }

  // Releases colour and pen; length 0, not drawn.
  void Clear();

  // One entry: the colour, or -1.
  void GetColors(ARRAY<COLORREF>& colors) const;
  // Takes the entry at index (-1 clears); returns index + 1.
  int32_t SetColors(const ARRAY<COLORREF>& colors, int32_t index);

 private:
  friend struct members::Table<CTicMarkProperties>;

  CColorID m_FGColor;
  CPenStyleID m_PenStyle;
  double m_dHeight = 0;  // inches
  bool m_bVisible = false;
};

// Instantiated beside the member list, in tic_mark_properties.cpp.
extern template class CStoredMembers<CTicMarkProperties>;
