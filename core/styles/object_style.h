// CGBaseObjectStyle: the base of every style (a type code, the locked and default flags, the style head
// record and the flags journal record), and the helpers the styles share.
#pragma once

#include <cstdint>

#include "core/foundations/array.h"
#include "core/foundations/kcx_object.h"
#include "core/styles/color_entry.h"
#include "core/styles/fill_style.h"
#include "platform/win/cstring.h"
#include "platform/win/logfont.h"
#include "platform/win/rect.h"
#include "platform/win/types.h"

class CDC;
class CReportEngine;
class Stream;
class SeekableStream;

// Style head record, little-endian, 8 bytes:
//   offset 0  u32  style type code
//   offset 4  u32  flag word: bit 31 locked, bit 30 default, the other bits 0 (ignored on reading)
// Flags journal record, 3 bytes: low byte of the type code, locked (0 or 1), default (0 or 1).
// The journaled part is never copied: styles are journaled only inside their pool's record.
class CGBaseObjectStyle : public cKCXobject {
 public:
  static constexpr uint32_t kLockedBit = 0x80000000u;
  static constexpr uint32_t kDefaultBit = 0x40000000u;
  static constexpr uint64_t kHeadBytes = 8;

  explicit CGBaseObjectStyle(uint32_t type) : m_Type(type) {}
  CGBaseObjectStyle(const CGBaseObjectStyle& other) : cKCXobject(), m_Type(other.m_Type), m_Flags(other.m_Flags) {}
  // Copies the flags only between styles of one type; the type itself never changes.
  CGBaseObjectStyle& operator=(const CGBaseObjectStyle& other);
  ~CGBaseObjectStyle() override = default;

  CString whoAmI() const override { return L"CGBaseObjectStyle"; }

  // The style's preview: a sample of the object drawn in box (device pixels), clip the part shown. A
  // style whose preview is not built yet draws nothing.
  virtual void Draw(CDC* dc, const CRect& box, const CRect& clip) const;
  virtual CGBaseObjectStyle* Copy() const = 0;  // a new style the caller deletes
  virtual CGBaseObjectStyle& CopyData(const CGBaseObjectStyle& other) = 0;
  // 1, -1 or 0 over the payloads; 1 for a style of another type.
  virtual int32_t Compare(const CGBaseObjectStyle& other) const = 0;
  // The payload's stream record; byte counts; a short transfer throws CReadWriteException.
  virtual uint64_t Read(SeekableStream* stream) = 0;
  virtual uint64_t Write(Stream* stream) const = 0;
  // The fills that follow a theme's colours.
  virtual void GetMapFills(ARRAY<CFillStyle>& fills) const = 0;
  virtual int32_t SetMapFills(const ARRAY<CFillStyle>& fills, int32_t start) = 0;
  virtual void GetFills(ARRAY<CFillStyle>& fills) const = 0;
  virtual void SetFills(const ARRAY<CFillStyle>& fills) = 0;
  // True when every pooled value the style needs to draw is present.
  virtual bool IsComplete() const = 0;

  // The flags journal record; each byte moves only while the journal is open. Always true.
  virtual bool jread(cKCXobject& owner, JOURNAL_OPERATIONS& op);
  virtual bool jwrite(cKCXobject& owner, JOURNAL_OPERATIONS op);
  using cKCXobject::jread;
  using cKCXobject::jwrite;
  // Appends, without emptying found, the positions in the chart's object list of the objects that look
  // exactly like this style now.
  virtual void GetChartObjects(CReportEngine* engine, ARRAY<long>& found) const;

  bool operator==(const CGBaseObjectStyle& other) const;
  bool operator!=(const CGBaseObjectStyle& other) const { return !(*this == other); }
  // Type code, then unlocked before locked, then Compare; the default flag takes no part.
  bool operator<(const CGBaseObjectStyle& other) const;
  bool operator>(const CGBaseObjectStyle& other) const;
  bool operator<=(const CGBaseObjectStyle& other) const { return !(*this > other); }
  bool operator>=(const CGBaseObjectStyle& other) const { return !(*this < other); }

  uint32_t Type() const { return m_Type; }
  bool IsLocked() const { return (m_Flags & kLockedFlag) != 0; }
  bool IsDefault() const { return (m_Flags & kDefaultFlag) != 0; }
  void SetLock(bool locked) { SetFlag(kLockedFlag, locked); }
  void SetDefault(bool isDefault) { SetFlag(kDefaultFlag, isDefault); }

  // The head record. ReadBase puts the record's type code into type, never into the style. 8 bytes.
  uint64_t ReadBase(Stream* stream, unsigned& type);
  uint64_t WriteBase(Stream* stream) const;

 private:
  static constexpr uint32_t kLockedFlag = 1;
  static constexpr uint32_t kDefaultFlag = 2;
  void SetFlag(uint32_t flag, bool on) { m_Flags = on ? (m_Flags | flag) : (m_Flags & ~flag); }

  uint32_t m_Type;
  uint32_t m_Flags = 0;
};

// With a font: the whole font copied into sampleFont with a height of 10, and "(<height>pt)". Without
// one: "(??)" and sampleFont unchanged.
CString BuildSampleText(const LOGFONTW* font, LOGFONTW& sampleFont);
