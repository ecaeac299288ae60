// MergeSort: a stable sort that stays inside its range whatever the comparator answers.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>

// Several of the system's comparators are not strict weak orders (they are not transitive, or not
// antisymmetric). A library sort may then read past the ends of its range; these loops are bounded by the
// range alone, so a bad comparator only gives an odd order. `compare(a, b)` returns a negative number when a
// goes before b; an element is taken from the right run only when it goes strictly before the left one, so
// ties keep their order.
namespace merge_sort {

namespace detail {

// Runs this short are sorted by insertion before merging.
inline constexpr size_t kRunLength = 16;

template <class Item, class Compare>
void InsertionSort(Item* items, size_t n, Compare& compare) {
  for (size_t i = 1; i < n; ++i) {
    Item x = items[i];
    size_t j = i;
    for (; j > 0 && compare(x, items[j - 1]) < 0; --j) items[j] = items[j - 1];
    items[j] = x;
  }
}

// Sorts [0, n) of items, using buffer (at least n / 2 items) as scratch.
template <class Item, class Compare>
void SortWithBuffer(Item* items, size_t n, Item* buffer, Compare& compare) {
  if (n <= kRunLength) {
    InsertionSort(items, n, compare);
    return;
  }
  const size_t half = n / 2;
  SortWithBuffer(items, half, buffer, compare);
  SortWithBuffer(items + half, n - half, buffer, compare);
  if (compare(items[half], items[half - 1]) >= 0) return;  // the runs are already in order

  // The left run goes to the buffer; the output never overtakes the unread part of the right run.
  std::copy(items, items + half, buffer);
  Item* left = buffer;
  Item* const leftEnd = buffer + half;
  Item* right = items + half;
  Item* const end = items + n;
  Item* out = items;
  while (left < leftEnd && right < end) *out++ = compare(*right, *left) < 0 ? *right++ : *left++;
  std::copy(left, leftEnd, out);
}

// The first position in [first, last) whose item goes strictly after key (key on the left).
template <class Item, class Compare>
Item* UpperBound(Item* first, Item* last, const Item& key, Compare& compare) {
  size_t count = static_cast<size_t>(last - first);
  while (count > 0) {
    const size_t step = count / 2;
    if (compare(key, first[step]) < 0) {
      count = step;
    } else {
      first += step + 1;
      count -= step + 1;
    }
  }
  return first;
}

// The first position in [first, last) whose item does not go strictly before key (key on the right).
template <class Item, class Compare>
Item* LowerBound(Item* first, Item* last, const Item& key, Compare& compare) {
  size_t count = static_cast<size_t>(last - first);
  while (count > 0) {
    const size_t step = count / 2;
    if (compare(first[step], key) < 0) {
      first += step + 1;
      count -= step + 1;
    } else {
      count = step;
    }
  }
  return first;
}

// Merges the sorted runs [first, middle) and [middle, last) by rotations, without scratch memory.
template <class Item, class Compare>
void MergeInPlace(Item* first, Item* middle, Item* last, Compare& compare) {
  const size_t leftLength = static_cast<size_t>(middle - first);
  const size_t rightLength = static_cast<size_t>(last - middle);
  if (leftLength == 0 || rightLength == 0) return;
  if (leftLength + rightLength == 2) {
    if (compare(*middle, *first) < 0) std::swap(*first, *middle);
    return;
  }
  Item* leftCut;
  Item* rightCut;
  if (leftLength > rightLength) {
    leftCut = first + leftLength / 2;
    rightCut = LowerBound(middle, last, *leftCut, compare);
  } else {
    rightCut = middle + rightLength / 2;
    leftCut = UpperBound(first, middle, *rightCut, compare);
  }
  Item* const newMiddle = std::rotate(leftCut, middle, rightCut);
  MergeInPlace(first, leftCut, newMiddle, compare);
  MergeInPlace(newMiddle, rightCut, last, compare);
}

template <class Item, class Compare>
void SortInPlace(Item* items, size_t n, Compare& compare) {
  if (n <= kRunLength) {
    InsertionSort(items, n, compare);
    return;
  }
  const size_t half = n / 2;
  SortInPlace(items, half, compare);
  SortInPlace(items + half, n - half, compare);
  MergeInPlace(items, items + half, items + n, compare);
}

}  // namespace detail

// Sorts [0, n) of items stably. Uses n / 2 items of scratch memory; when that cannot be had, it merges by
// rotations instead, which is slower but needs nothing.
template <class Item, class Compare>
void Sort(Item* items, size_t n, Compare compare) {
  static_assert(std::is_trivially_copyable_v<Item>, "sorts handles (pointers, indices, keys), not objects");
  if (n < 2) return;
  std::unique_ptr<Item[]> buffer(new (std::nothrow) Item[n / 2]);
  if (buffer) {
    detail::SortWithBuffer(items, n, buffer.get(), compare);
  } else {
    detail::SortInPlace(items, n, compare);
  }
}

}  // namespace merge_sort
