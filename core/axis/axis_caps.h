// The end caps of an axis and of its breaks: kept, copied and journaled, never drawn.
#pragma once

#include <cstdint>

// The values carry no meaning of the axis's own; any 32-bit value is kept as it is.
enum CAP_TYPE : int32_t {};
enum CAP_STYLE : int32_t {};

struct tagCAP {
  CAP_TYPE type{};
  CAP_STYLE style{};
};
static_assert(sizeof(tagCAP) == 8);
