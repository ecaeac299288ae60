// CTicOutputInfo: one tic mark an axis draws, and the order its list is kept in.
#pragma once

// Positions are inches on the chart page; y is filled on vertical axes only. A new entry is all zero.
struct CTicOutputInfo {
  double tic = 0;  // fractional for a minor tic
  double x = 0;
  double y = 0;
  bool minor = false;

  // The order of a horizontal axis's list: by x, ascending.
  static int CompareX(const CTicOutputInfo* const* a, const CTicOutputInfo* const* b) {
    return (*a)->x < (*b)->x ? -1 : (*a)->x > (*b)->x ? 1 : 0;
  }
};
