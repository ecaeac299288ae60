// CDeviceAxisProperties: the pooled shadow, label fonts and colours, and box borders of a time axis.
#pragma once

#include <cstdint>

#include "core/foundations/array.h"
#include "core/foundations/journal_types.h"
#include "core/styles/pools.h"

class Stream;
class cKCXobject;

// Record, little-endian, no header: border sides (u32, always), then each behind a presence byte:
// shadow [CShadow record], greater font [60-byte font record], greater font colour [u32], lesser font
// [60-byte font record], lesser font colour [u32]. 9 bytes with nothing pooled.
class CDeviceAxisProperties {
 public:
  static constexpr uint32_t kBorderSides = 0xF;  // top, bottom, left and right bits

  CDeviceAxisProperties() = default;
  CDeviceAxisProperties(const CDeviceAxisProperties& other) = default;
  CDeviceAxisProperties& operator=(const CDeviceAxisProperties& other) = default;
  virtual ~CDeviceAxisProperties() = default;

  // Null releases; a value is shared with an equal pooled one. Needs the started library.
  virtual void SetShadow(const CShadow* shadow);
  virtual const CShadow* GetShadow() const;
  virtual void SetLesserFont(const LOGFONTW* font);
  virtual const LOGFONTW* GetLesserFont() const;
  virtual void SetGreaterFont(const LOGFONTW* font);
  virtual const LOGFONTW* GetGreaterFont() const;
  virtual void SetLesserFontColor(const COLORREF* color);
  virtual const COLORREF* GetLesserFontColor() const;
  virtual void SetGreaterFontColor(const COLORREF* color);
  virtual const COLORREF* GetGreaterFontColor() const;
  // Keeps the four side bits only.
  virtual void SetBorderVisibility(uint32_t sides);
  virtual const uint32_t& GetBorderVisibility() const { return m_nBorderVisibility; }

  // Two entries: the lesser font colour, then the greater, -1 for a missing one.
  void GetColors(ARRAY<COLORREF>& colors) const;
  // The lesser colour from index, the greater from index + 1 (-1 clears); returns index + 2.
  int32_t SetColors(const ARRAY<COLORREF>& colors, int32_t index);

  bool operator==(const CDeviceAxisProperties& other) const { return Compare(*this, other) == 0; }
  bool operator!=(const CDeviceAxisProperties& other) const { return !(*this == other); }
  // Border sides, greater font, lesser font, greater colour, lesser colour identifiers, then shadows.
  bool operator<(const CDeviceAxisProperties& other) const { return Compare(*this, other) < 0; }
  bool operator>(const CDeviceAxisProperties& other) const { return Compare(*this, other) > 0; }
  bool operator<=(const CDeviceAxisProperties& other) const { return !(*this > other); }
  bool operator>=(const CDeviceAxisProperties& other) const { return !(*this < other); }

  // Byte counts. Reading fills a fresh value (the border sides taken as read) and assigns it only when
  // the whole record was read; a short transfer throws CReadWriteException.
  uint64_t Read(Stream* stream);
  uint64_t Write(Stream* stream) const;
  // The record on the journal stream inside the owner's open record; false when the transfer fails.
  bool jread(cKCXobject& owner, JOURNAL_OPERATIONS& op);
  bool jwrite(cKCXobject& owner, JOURNAL_OPERATIONS op) const;

 private:
  static int32_t Compare(const CDeviceAxisProperties& a, const CDeviceAxisProperties& b);

  CShadowID m_Shadow;
  CFontID m_GreaterFont;
  CFontID m_LesserFont;
  CColorID m_GreaterFontColor;
  CColorID m_LesserFontColor;
  uint32_t m_nBorderVisibility = 0;
};
