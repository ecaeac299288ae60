// TPP_TILE_DESC: what the tiled preview answers to a tile query; the host's print routine reads it
// across the library boundary, so its layout is fixed.
#pragma once

#include <cstddef>

#include "platform/win/types.h"

//  0 dScale (f64)           the user scale
//  8 nColumn, 12 nRow (i32) the tile's column and row, from 0
// 16 rcWindow (RECT)        left, top: window origin of the tile in picture units; right, bottom: the
//                           window extent (screen pixels per inch, x and y)
// 32 rcImage (RECT)         the whole picture: 0, 0, width, height in picture units
// 48 rcPrintArea (RECT)     the tile's print area in printer pixels
// 64 sizeViewportExt (SIZE) printer pixels per inch times the user scale, x and y
// 72 bytes in all.
struct TPP_TILE_DESC {
  double dScale;
  int32_t nColumn;
  int32_t nRow;
  RECT rcWindow;
  RECT rcImage;
  RECT rcPrintArea;
  SIZE sizeViewportExt;
};
static_assert(sizeof(TPP_TILE_DESC) == 72);
static_assert(offsetof(TPP_TILE_DESC, rcWindow) == 16 && offsetof(TPP_TILE_DESC, rcPrintArea) == 48 &&
              offsetof(TPP_TILE_DESC, sizeViewportExt) == 64);
