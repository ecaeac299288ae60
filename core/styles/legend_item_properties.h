// CGLegendItemProperties: the pooled fill swatches and the visibility of a legend cap.
#pragma once

#include <cstdint>

#include "core/foundations/array.h"
#include "core/foundations/journal_types.h"
#include "core/styles/pools.h"
#include "core/styles/stored_members.h"

class Stream;
class SeekableStream;
class cKCXobject;

// Record, little-endian, no header:
//   0 visibility (u8, 0 or 1)   1 count (u32)   5 count entries: presence byte [+ CFillStyle record]
//   (presence 0 for a swatch whose identifier is not valid).
// Compared: hidden before visible, fewer swatches before more, then the swatch identifiers position by
// position. Reading adds each present swatch as AddSwatch does, so repeats merge and absent entries
// drop; each entry takes at least its presence byte, so a count beyond the bytes left ends in the read
// failure and nothing is allocated for it.
class CGLegendItemProperties : public CStoredMembers<CGLegendItemProperties, SeekableStream> {
 public:
  CGLegendItemProperties() = default;
  CGLegendItemProperties(const CGLegendItemProperties& other) = default;
  CGLegendItemProperties& operator=(const CGLegendItemProperties& other);
  virtual ~CGLegendItemProperties() = default;

  // The index of the first swatch equal to fill, else pools it and appends it; -1 when the list cannot
  // grow. fill must not be null. Needs the started library.
  int32_t AddSwatch(const CFillStyle* fill);
  // Null outside 0 .. count - 1 or for an identifier that is not valid.
  const CFillStyle* GetSwatch(int32_t index) const;
  int32_t GetSwatchCount() const { return m_Swatches.Length(); }
  // Later swatches move down; the removed one's pool reference goes at once. -1 (and no change) outside
  // 0 .. count - 1, else index.
  int32_t RemoveSwatch(int32_t index);

  // Two entries per swatch, last swatch first: its first and second colour, -1 and -1 without a fill.
  void GetColors(ARRAY<COLORREF>& colors) const;
  // Takes two entries per swatch in the order GetColors gives them, while two are left, and rebuilds the
  // list in its own order; swatches without two entries are dropped, swatches that became equal merge,
  // a swatch without a fill becomes a gradient, solid or no fill by its entries. Returns the position
  // after the last entry taken.
  int32_t SetColors(const ARRAY<COLORREF>& colors, int32_t index);

  bool GetVisibility() const { return m_Visible != 0; }
  void SetVisibility(bool visible) { m_Visible = visible ? 1 : 0; }

 private:
  friend struct members::Table<CGLegendItemProperties>;

  void ReplaceSwatches(const CGLegendItemProperties& source);

  ARRAY<CFillStyleID> m_Swatches{1};
  uint8_t m_Visible = 0;
};

// Instantiated beside the member list, in legend_item_properties.cpp.
extern template class CStoredMembers<CGLegendItemProperties, SeekableStream>;
