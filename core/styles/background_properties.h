// CGBackgroundProperties: the pooled fill of the chart background.
#pragma once

#include <cstdint>

#include "core/foundations/array.h"
#include "core/foundations/journal_types.h"
#include "core/styles/pools.h"
#include "core/styles/stored_members.h"

class Stream;
class SeekableStream;
class cKCXobject;

// Record, little-endian, no header: fill presence byte [+ CFillStyle record]. Compared by fill identity.
class CGBackgroundProperties : public CStoredMembers<CGBackgroundProperties, SeekableStream> {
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

 private:
  friend struct members::Table<CGBackgroundProperties>;

  CFillStyleID m_Fill;
};

// Instantiated beside the member list, in background_properties.cpp.
extern template class CStoredMembers<CGBackgroundProperties, SeekableStream>;
