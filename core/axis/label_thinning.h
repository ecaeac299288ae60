// Thinning a row of label boxes so that neighbours keep a gap between them.
#pragma once

#include <cstddef>
#include <vector>

// One box along the axis: where it starts and ends, and which label it is.
struct LabelSpan {
  double start;
  double end;
  size_t label;
};

// Boxes in order along the axis. A middle box that crowds the one before it moves forward by half its
// length, and goes when it still crowds it; then any box crowding the next (the last: crowded by the
// one before) goes. The first box is never moved or removed. Gap in inches.
void ThinLabelRow(std::vector<LabelSpan>& spans, double gap = 0.1);
