// CGBackgroundProperties: the pooled fill of the chart background.
#pragma once

#include <cstdint>

#include "core/foundations/array.h"
#include "core/foundations/journal_types.h"
#include "core/styles/pools.h"

class Stream;
class SeekableStream;
class cKCXobject;

// Record, little-endian, no header: fill presence byte [+ CFillStyle record].
class CGBackgroundProperties {
 public:
  CGBackgroundProperties() = default;
  CGBackgroundProperties(const CGBackgroundProperties& other) = default;
  CGBackgroundProperties& operator=(const CGBackgroundProperties& other) = default;
  virtual ~CGBackgroundProperties() = default;

  // Null empties; a fill is shared with an equal pooled one. Needs the started library.
  virtual void SetFill(const CFillStyle* fill);
  virtual const CFillStyle* GetFill() const;

  // The fill's first and second colour, or -1 and -1 without a fill.
  void GetFillColors(ARRAY<COLORREF>& colors) const;
  void GetColors(ARRAY<COLORREF>& colors) const { GetFillColors(colors); }
  // Recolours a copy of the fill from the entries at index and index + 1 (an entry past the list's end
  // counts as 0); a fill that did not exist becomes a gradient when the second entry is not -1, else
  // solid when the first is not -1. Returns index + 2.
  int32_t SetFillColors(const ARRAY<COLORREF>& colors, int32_t index);
  int32_t SetColors(const ARRAY<COLORREF>& colors, int32_t index) { return SetFillColors(colors, index); }

  // By fill identity.
  bool operator==(const CGBackgroundProperties& other) const { return m_Fill == other.m_Fill; }
  bool operator!=(const CGBackgroundProperties& other) const { return !(*this == other); }
  bool operator<(const CGBackgroundProperties& other) const { return m_Fill < other.m_Fill; }
  bool operator>(const CGBackgroundProperties& other) const { return other < *this; }
  bool operator<=(const CGBackgroundProperties& other) const { return !(*this > other); }
  bool operator>=(const CGBackgroundProperties& other) const { return !(*this < other); }

  // Byte counts. Reading builds a fresh bag and assigns it only when the whole record was read; a short
  // transfer throws CReadWriteException.
  uint64_t Read(SeekableStream* stream);
  uint64_t Write(Stream* stream) const;
  // The record on the journal stream inside the owner's open record; false when the transfer fails.
  bool jread(cKCXobject& owner, JOURNAL_OPERATIONS& op);
  bool jwrite(cKCXobject& owner, JOURNAL_OPERATIONS op) const;

 private:
  CFillStyleID m_Fill;
};
