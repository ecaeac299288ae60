// The placement modes of a picture (TILE_MODES), the outline kinds of a chart box (NODE_TYPE) and the
// places inside a box (ANN_POSITION).
#pragma once

#include <cstdint>

// Bits of how a picture is placed in its rectangle; stored as 32 bits.
enum TILE_MODES : uint32_t {
  TILE_NONE = 0x00,            // stretched over the rectangle
  TILE_CENTER = 0x02,          // centred at its own size
  TILE_VERTICAL = 0x04,        // repeated downwards
  TILE_HORIZONTAL = 0x08,      // repeated across
  TILE_BOTH = 0x0C,            // repeated both ways
  TILE_KEEP_ASPECT = 0x10,     // proportions kept, covering the rectangle
  TILE_SHRINK_ASPECT = 0x20,   // proportions kept, fitting inside the rectangle
};

// The outline of a box; stored as 32 bits. A box without a kind draws no outline.
enum NODE_TYPE : int32_t {
  NODE_NONE = 0,
  NODE_ARROW = 1,               // arrow pointing right
  NODE_DOUBLE_ARROW = 2,        // a head at each end
  NODE_RECTANGLE = 3,
  NODE_ROUNDED_RECTANGLE = 4,   // corner radius 7 pixels
  NODE_TAB_SLANTED_LEFT = 5,    // sharp corners, left side at 60 degrees
  NODE_TAB_SLANTED_RIGHT = 6,   // rounded top corners, right side at 75 degrees
  NODE_TAB_UPRIGHT = 7,         // rounded top corners, upright sides
  NODE_ROUNDER_RECTANGLE = 8,   // corner radius 14 pixels
};

// Where a box places its foreground picture, or its text beside one; stored as 32 bits.
enum ANN_POSITION : uint32_t {
  ANN_POS_NONE = 0,
  ANN_POS_CENTER = 1,
  ANN_POS_LEFT = 2,
  ANN_POS_RIGHT = 3,
};
