// CPenStyle: how a line is drawn, a GDI pen style code and a width in inches.
#pragma once

#include <cstdint>

#include "core/foundations/journal_types.h"

class Stream;
class cKCXobject;

// Stored as 12 bytes, little-endian: 0 style code (u32), 4 width (f64, inches).
class CPenStyle {
 public:
  static constexpr uint32_t kNoPen = 5;  // PS_NULL: draws nothing
  static constexpr double kOnePoint = 1.0 / 72.0;  // inches
  static constexpr int kRecordBytes = 12;

  explicit CPenStyle(uint32_t style = 0, double width = kOnePoint) : m_nStyle(style), m_dWidth(width) {}
  virtual ~CPenStyle() = default;

  // The stored width decides, not its screen pixels: pens that only look alike on screen stay apart, so
  // one never takes the other's width on paper or when written back.
  bool operator==(const CPenStyle& other) const { return m_nStyle == other.m_nStyle && m_dWidth == other.m_dWidth; }
  bool operator!=(const CPenStyle& other) const { return !(*this == other); }

  // Byte counts; a short transfer throws CReadWriteException and leaves the pen unchanged. A width read
  // below half a point (or not a number) makes the pen style 5; any width below one point becomes one
  // point.
  uint64_t Read(Stream* stream);
  uint64_t Write(Stream* stream) const;
  // The stream record inside the owner's open journal record; the owner and the operation are not
  // looked at. False (the value as far as it got) when the transfer fails.
  bool jread(cKCXobject& owner, JOURNAL_OPERATIONS& op);
  bool jwrite(cKCXobject& owner, JOURNAL_OPERATIONS op) const;

  uint32_t m_nStyle;  // a GDI pen style code
  double m_dWidth;    // inches
};
