// The three-way answer of the fuzzy ranges' Compare, shared by dates and date-times: ranges that
// overlap answer 0, so it is never a sort order.
#pragma once

template <class Range>
int CompareRanges(const Range& a, const Range& b) {
  if (a == b) return 0;
  const bool before = a.IsBefore(b);
  const bool after = a.IsAfter(b);
  if (before && after) return 0;
  if (after) return 1;
  return before ? -1 : 0;
}
