// The clip test that text boxes, nodes and shadows share: whether a pixel box meets the visible part.
#pragma once

#include "core/foundations/geometry.h"
#include "platform/win/rect.h"

inline CTRect<double> ToDoubleRect(const RECT& r) {
  return CTRect<double>(double(r.left), double(r.top), double(r.right), double(r.bottom));
}

// Touching counts as meeting: only boxes whose overlap is empty both ways are left out.
inline bool MeetsClip(const RECT& box, const RECT& clip) {
  return !ToDoubleRect(box).Intersect(ToDoubleRect(clip)).IsRectEmpty();
}
