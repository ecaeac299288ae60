// The merge sort against std::stable_sort, and with comparators that are no order.
#include "core/foundations/merge_sort.h"

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "core/foundations/array.h"

namespace {

// A key and its original position: the position shows whether ties kept their order.
struct Entry {
  // CompareFirst looks at this key alone, so entries with equal keys are ties to the sort.
  int first;
  int second;
  // Equality covers both fields, so comparing whole vectors also fails when tied entries changed
  // places.
  bool operator==(const Entry&) const = default;
};

// The subtraction cannot overflow with the keys used here: they are not negative and stay below 1
// << 30.
int CompareFirst(const Entry& a, const Entry& b) { return a.first - b.first; }

// Keys are drawn from 0 to keys - 1, so a small count forces many ties. The index stored beside
// each key makes every entry distinct.
std::vector<Entry> RandomEntries(size_t n, int keys, std::mt19937& random) {
  std::vector<Entry> entries(n);
  std::uniform_int_distribution<int> key(0, keys - 1);
  for (size_t i = 0; i < n; ++i) entries[i] = {key(random), static_cast<int>(i)};
  return entries;
}

TEST(MergeSort, MatchesStableSortWithAndWithoutScratchMemory) {
  // The fixed seed gives the same inputs on each run, so a failing size and key count can be
  // reproduced.
  std::mt19937 random(1234);
  const size_t sizes[] = {0, 1, 2, 3, 11, 12, 13, 25, 64, 100, 1000, 4097};
  // With one key everything ties and the result must equal the input; with 1 << 30 keys ties are
  // rare.
  const int keyCounts[] = {1, 3, 50, 1 << 30};
  for (size_t n : sizes) {
    for (int keys : keyCounts) {
      SCOPED_TRACE(testing::Message() << n << " entries over " << keys << " keys");
      const std::vector<Entry> input = RandomEntries(n, keys, random);
      std::vector<Entry> expected = input;
      std::stable_sort(expected.begin(), expected.end(),
                       [](const Entry& a, const Entry& b) { return a.first < b.first; });

      std::vector<Entry> buffered = input;
      merge_sort::Sort(buffered.data(), buffered.size(), &CompareFirst);
      EXPECT_EQ(buffered, expected);

      std::vector<Entry> inPlace = input;
      auto compare = &CompareFirst;
      // Calling the in-place variant directly tests it without having to make an allocation fail.
      merge_sort::detail::SortInPlace(inPlace.data(), inPlace.size(), compare);
      EXPECT_EQ(inPlace, expected);
    }
  }
}

TEST(MergeSort, OrderedAndReversedInputs) {
  for (bool reversed : {false, true}) {
    std::vector<Entry> entries;
    // The ordered input has runs of three equal keys (0, 0, 0, 1, 1, 1 and so on), while the
    // reversed one falls from 1000 to 1 without ties.
    for (int i = 0; i < 1000; ++i) entries.push_back({reversed ? 1000 - i : i / 3, i});
    std::vector<Entry> expected = entries;
    std::stable_sort(expected.begin(), expected.end(),
                     [](const Entry& a, const Entry& b) { return a.first < b.first; });
    merge_sort::Sort(entries.data(), entries.size(), &CompareFirst);
    EXPECT_EQ(entries, expected) << (reversed ? "reversed" : "ordered");
  }
}

// Neither transitive nor antisymmetric: the answer depends on a mix of both keys.
int Capricious(const int64_t* const* a, const int64_t* const* b) {
  // The products are unsigned because they may exceed 64 bits, where unsigned arithmetic wraps and
  // signed overflow would be undefined.
  const uint64_t mix = static_cast<uint64_t>(**a) * 0x9E3779B97F4A7C15ull ^ static_cast<uint64_t>(**b) * 31u;
  // The top two bits give 0 to 3, so the answer is -1, 0, 1 or 2. For a = b = 0 the mix is 0 and
  // the answer -1: the value counts as less than itself.
  return static_cast<int>(mix >> 62) - 1;
}

// Capricious takes pointers to pointers, so the addresses need named variables that live through
// the call.
int CapriciousValues(const int64_t& a, const int64_t& b) {
  const int64_t* pa = &a;
  const int64_t* pb = &b;
  return Capricious(&pa, &pb);
}

// The copy taken by value leaves the caller's order alone. Two lists that match after sorting hold
// the same values equally often.
std::vector<int64_t> Sorted(std::vector<int64_t> keys) {
  std::sort(keys.begin(), keys.end());
  return keys;
}

TEST(MergeSort, ComparatorThatIsNoOrderStaysInBoundsAndLosesNothing) {
  std::mt19937_64 random(99);
  std::vector<int64_t> keys(1000000);
  // A million keys below 5000 repeat about 200 times each, so a lost key replaced by a duplicate
  // of another still shows in the comparison.
  for (int64_t& k : keys) k = static_cast<int64_t>(random() % 5000);

  ARRAY<int64_t> array(nullptr, 0, static_cast<int32_t>(keys.size()), false);
  for (int64_t k : keys) array.Insert(k);
  // The comparator must be in place before Sort, which takes no argument of its own.
  array.SetCompareFunction(&Capricious);
  array.Sort();
  std::vector<int64_t> after;
  for (int32_t i = 0; i < array.Length(); ++i) after.push_back(array[i]);
  EXPECT_EQ(Sorted(after), Sorted(keys));

  std::vector<int64_t> inPlace(keys.begin(), keys.begin() + 100000);
  auto compare = &CapriciousValues;
  merge_sort::detail::SortInPlace(inPlace.data(), inPlace.size(), compare);
  // The expected side uses the same first 100000 keys that were copied for the in-place run.
  EXPECT_EQ(Sorted(inPlace), Sorted(std::vector<int64_t>(keys.begin(), keys.begin() + 100000)));
}

}  // namespace
