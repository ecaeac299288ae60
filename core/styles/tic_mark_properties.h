// CTicMarkProperties: the colour, pen, length and visibility of one kind of tic mark on a time axis.
#pragma once

#include <cstdint>

#include "core/foundations/array.h"
#include "core/foundations/journal_types.h"
#include "core/styles/pools.h"

class Stream;
class cKCXobject;

// Record, little-endian, no header:
//   0 height (f64, inches)   8 visibility (u8)   9 colour presence byte [+ u32 colour]
//   then the pen presence byte [+ CPenStyle record]. 11 bytes with neither, 27 with both.
class CTicMarkProperties {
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

  // Equal: same colour and pen items, equal heights (NaN equals nothing), same visibility.
  bool operator==(const CTicMarkProperties& other) const;
  bool operator!=(const CTicMarkProperties& other) const { return !(*this == other); }
  // Colour identifier, then visibility, then pen identifier, then height: marks are unordered exactly
  // when they are equal (a NaN height aside).
  bool operator<(const CTicMarkProperties& other) const { return Less(*this, other); }
  bool operator>(const CTicMarkProperties& other) const { return Less(other, *this); }
  bool operator<=(const CTicMarkProperties& other) const { return !(*this > other); }
  bool operator>=(const CTicMarkProperties& other) const { return !(*this < other); }

  // Byte counts. Reading fills a fresh value (the height taken as read, negative or not) and assigns it
  // only when the whole record was read; a short transfer throws CReadWriteException.
  uint64_t Read(Stream* stream);
  uint64_t Write(Stream* stream) const;
  // The record on the journal stream inside the owner's open record; false when the transfer fails.
  bool jread(cKCXobject& owner, JOURNAL_OPERATIONS& op);
  bool jwrite(cKCXobject& owner, JOURNAL_OPERATIONS op) const;

 private:
  static bool Less(const CTicMarkProperties& a, const CTicMarkProperties& b);

  CColorID m_FGColor;
  CPenStyleID m_PenStyle;
  double m_dHeight = 0;  // inches
  bool m_bVisible = false;
};
