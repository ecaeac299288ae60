// CFillStyle: how an area is filled: not at all, with one colour, with a two-colour gradient or a picture.
#pragma once

#include <cstdint>

#include "core/foundations/journal_types.h"
#include "core/styles/device_types.h"
#include "core/styles/direction.h"
#include "core/styles/image_path.h"
#include "platform/win/types.h"

class SeekableStream;
class Stream;
class cKCXobject;

// Stored record, little-endian; every kind writes every field (35 bytes for an empty path):
//   0 kind (i32)   4 colour 1 (u32)   8 colour 2 (u32)   12 direction (i32)   16 tile mode (i32)
//  20 picture offset (u32)   24 picture length (u32)
//  28 picture path: u32 n (characters + 1), then n bytes in the ANSI code page, the last one zero
//  32 + n fade level (u8)   33 + n bevel (u8)
// The picture's width and height are not stored.
class CFillStyle {
 public:
  enum FILL_KIND : int32_t { FILL_NONE = 0, FILL_SOLID = 1, FILL_GRADIENT = 2, FILL_PICTURE = 3 };
  static constexpr COLORREF kNoColor = 0xFFFFFFFF;

  CFillStyle() { Clear(); }
  CFillStyle(const CFillStyle& other) { *this = other; }
  virtual ~CFillStyle() = default;

  // Kind 0, no colours, direction 0, no picture, tiled both ways, no fade, no bevel.
  void Clear();

  // Copies the kind and the bevel, then only what the kind uses; the other fields hold their Clear
  // values afterwards. A kind outside 0 to 3 copies like kind 0.
  CFillStyle& operator=(const CFillStyle& other);

  // By kind, then bevel, then what the kind uses: the solid colour; the gradient after normalising
  // (CompareGradient); for a picture the tile mode, the picture, then the fade level.
  bool operator==(const CFillStyle& other) const { return Order(other) == 0; }
  bool operator!=(const CFillStyle& other) const { return Order(other) != 0; }
  bool operator<(const CFillStyle& other) const { return Order(other) < 0; }
  bool operator>(const CFillStyle& other) const { return Order(other) > 0; }
  bool operator<=(const CFillStyle& other) const { return !(*this > other); }
  bool operator>=(const CFillStyle& other) const { return !(*this < other); }

  // -1, 0 or 1: the kinds (signed), then colour 1, colour 2 (unsigned) and direction (signed) of both
  // fills normalised.
  int32_t CompareGradient(const CFillStyle& other) const;
  // A copy in which the mirror directions 2, 8, 9 and 10 become 1, 4, 6 and 5 with the colours swapped,
  // so two descriptions of the same gradient compare equal.
  static CFillStyle NormalizeGradient(const CFillStyle& fill);

  // Byte counts. A short transfer throws CReadWriteException and leaves the fill unchanged; the
  // picture's width and height keep their values.
  uint64_t Read(SeekableStream* stream);
  uint64_t Write(Stream* stream) const;
  // The stream record inside the owner's open journal record; the owner and the operation are not
  // looked at. False (the value as far as it got) when the transfer fails.
  bool jread(cKCXobject& owner, JOURNAL_OPERATIONS& op);
  bool jwrite(cKCXobject& owner, JOURNAL_OPERATIONS op) const;

  int32_t m_nKind;          // FILL_KIND; other values behave like FILL_NONE
  COLORREF m_Color1;        // the solid colour, or the first gradient colour; kNoColor when unset
  COLORREF m_Color2;        // the second gradient colour; kNoColor when unset
  DIRECTION m_Direction;    // where the first gradient colour lies
  tagImagePath m_Picture;
  TILE_MODES m_TileMode;
  uint8_t m_nFadeLevel;     // pictures: 0 to 255, a faded chart's fade fraction × 255
  uint8_t m_nBevel;         // any kind: non-zero bevels a rectangular box drawn with this fill

 private:
  int Order(const CFillStyle& other) const;
};
