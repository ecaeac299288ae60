// CDeviceTextProperties: the pooled font, colour and alignment of a chart text.
#pragma once

#include <cstdint>

#include "core/foundations/array.h"
#include "core/foundations/journal_types.h"
#include "core/styles/direction.h"
#include "core/styles/pools.h"

class Stream;
class cKCXobject;

// Record, little-endian, no header: font presence byte [+ 60-byte font record], colour presence byte
// [+ u32 colour], alignment presence byte (1 when the alignment is not 0) [+ u32 alignment].
// Alignment bits: 1 top, 2 bottom, 4 left, 8 right, 16 centred default; 0 is "not set" and means 16.
class CDeviceTextProperties {
 public:
  static constexpr uint32_t kMaxAlignment = 63;

  CDeviceTextProperties() = default;
  CDeviceTextProperties(const CDeviceTextProperties& other) = default;
  CDeviceTextProperties& operator=(const CDeviceTextProperties& other) = default;
  virtual ~CDeviceTextProperties() = default;

  // Null releases; a value is shared with an equal pooled one. Needs the started library.
  virtual void SetFont(const LOGFONTW* font);
  virtual const LOGFONTW* GetFont() const;
  virtual void SetColor(const COLORREF* color);
  virtual const COLORREF* GetColor() const;
  // Any value is kept; null stores 0.
  virtual void SetAlignment(const DIRECTION* alignment);
  // Null when the alignment is 0.
  virtual const DIRECTION* GetAlignment() const;

  // One entry: the colour, or -1.
  void GetColors(ARRAY<COLORREF>& colors) const;
  // Takes the entry at index (-1 clears); returns index + 1.
  int32_t SetColors(const ARRAY<COLORREF>& colors, int32_t index);

  // 0 and 16 are the same alignment; any other pair orders by value, 0 taken as 16 throughout so the
  // order stays consistent.
  static int32_t CompareAlignment(DIRECTION a, DIRECTION b);
  bool operator==(const CDeviceTextProperties& other) const;
  bool operator!=(const CDeviceTextProperties& other) const { return !(*this == other); }
  // Font identifier, then colour identifier, then alignment.
  bool operator<(const CDeviceTextProperties& other) const { return Less(*this, other); }
  bool operator>(const CDeviceTextProperties& other) const { return Less(other, *this); }
  bool operator<=(const CDeviceTextProperties& other) const { return !(*this > other); }
  bool operator>=(const CDeviceTextProperties& other) const { return !(*this < other); }

  // Byte counts. Reading builds a fresh value (an alignment above 63 becomes 0) and assigns it only
  // when the whole record was read; a short transfer throws CReadWriteException.
  uint64_t Read(Stream* stream);
  uint64_t Write(Stream* stream) const;
  // The record on the journal stream inside the owner's open record; false when the transfer fails.
  bool jread(cKCXobject& owner, JOURNAL_OPERATIONS& op);
  bool jwrite(cKCXobject& owner, JOURNAL_OPERATIONS op) const;

 private:
  static bool Less(const CDeviceTextProperties& a, const CDeviceTextProperties& b);

  CFontID m_Font;
  CColorID m_Color;
  DIRECTION m_Alignment = DIR_NONE;
};
