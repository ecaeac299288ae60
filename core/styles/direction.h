// DIRECTION: where a gradient's first colour lies, or on which side of its object a shadow falls.
#pragma once

#include <cstdint>

// A bit set, stored as 32 bits signed: 1 top, 2 bottom, 4 left, 8 right; the diagonals add one vertical
// and one horizontal bit. 16 and 32 are the centre gradients (first colour at the centre, or at the
// outline), which shadows never use.
enum DIRECTION : int32_t {
  DIR_NONE = 0,
  DIR_TOP = 1,
  DIR_BOTTOM = 2,
  DIR_LEFT = 4,
  DIR_TOP_LEFT = 5,
  DIR_BOTTOM_LEFT = 6,
  DIR_RIGHT = 8,
  DIR_TOP_RIGHT = 9,
  DIR_BOTTOM_RIGHT = 10,
  DIR_CENTRE = 16,
  DIR_EDGE = 32,
};
