// ARRAY: growth, copies, insertion, removal, search and sorting.
#include "core/foundations/array.h"

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// An element that orders by key only, so the tag shows which of several equal elements is where.
struct Cell {
  // These defaults make a slot that was never filled read as "0-", which the table below relies on
  // to recognise a new spare.
  int key = 0;
  char tag = '-';
};

// The array hands over pointers to its element pointers, hence the double dereference. The plain
// difference is fine as long as test keys stay small enough not to overflow.
int CompareKeys(const Cell* const* a, const Cell* const* b) { return (*a)->key - (*b)->key; }

// The last character is the tag and all before it the number, so "12x" gives key 12 and tag x.
Cell MakeCell(const std::string& text) { return Cell{std::stoi(text.substr(0, text.size() - 1)), text.back()}; }

// The reverse of MakeCell, so expected contents can be written in the same notation as the input.
std::string Describe(const Cell& c) { return std::to_string(c.key) + c.tag; }

// "3a 1b" -> an array with a key compare function, grown one slot at a time.
ARRAY<Cell> MakeArray(const std::string& cells) {
  // Insert without a position appends even with a compare function set, so the array keeps the
  // order of the text and may be unsorted.
  ARRAY<Cell> array;
  array.SetCompareFunction(&CompareKeys);
  std::istringstream in(cells);
  for (std::string word; in >> word;) array.Insert(MakeCell(word));
  return array;
}

// Walks the live elements only; removed objects kept as spares beyond Length do not appear.
std::string Contents(const ARRAY<Cell>& array) {
  std::string out;
  for (int32_t i = 0; i < array.Length(); ++i) out += (i ? " " : "") + Describe(array[i]);
  return out;
}

struct EdgeCase {
  const char* name;
  const char* start;
  // Needs std::function rather than a function pointer because some operations capture the shared
  // cell.
  std::function<int32_t(ARRAY<Cell>&)> operation;
  int32_t result;
  const char* contents;
};

// Many rows rest on one rule: a removed object is parked as a spare, and InsertNULL takes the
// spare parked last. Removing index 2 twice from 1A 2B 3C 4D parks 3C, then 4D, so two InsertNULL
// calls bring back 4D and then 3C, the latter at index 3. Searches and removals that fail answer
// -1. The Offset row gives -1 * 10 + 1 = -9, as an equal copy is not found but the element itself
// is at 1.
TEST(Array, EdgeCasesKeepElementsInPlaceAndAnswerAsTabled) {
  const Cell x = MakeCell("9x");
  const std::vector<EdgeCase> cases = {
      {"remove from the middle", "1A 2B 3C 4D", [](auto& a) { return a.Remove(2); }, 2, "1A 2B 4D"},
      {"remove then InsertNULL brings the object back", "1A 2B 3C 4D",
       [](auto& a) { a.Remove(2); return a.InsertNULL(2); }, 2, "1A 2B 3C 4D"},
      {"two removals come back in reverse order", "1A 2B 3C 4D",
       [](auto& a) { a.Remove(2); a.Remove(2); a.InsertNULL(-1); return a.InsertNULL(-1); }, 3, "1A 2B 4D 3C"},
      {"Clear then InsertNULL gives the former first", "1A 2B 3C", [](auto& a) { a.Clear(); return a.InsertNULL(-1); },
       0, "1A"},
      {"insert far past the end appends", "1A 2B 3C", [&](auto& a) { return a.Insert(x, 99); }, 3, "1A 2B 3C 9x"},
      {"insert at a negative position appends", "1A 2B 3C", [&](auto& a) { return a.Insert(x, -5); }, 3,
       "1A 2B 3C 9x"},
      {"remove out of range", "1A 2B", [](auto& a) { return a.Remove(2); }, -1, "1A 2B"},
      {"in-place insertion goes after equal ones", "1A 3B 3C 5D",
       [](auto& a) { return a.InsertInPlace(MakeCell("3x")); }, 3, "1A 3B 3C 3x 5D"},
      {"unique insertion of a present key inserts nothing", "1A 3B 5C",
       [](auto& a) { return a.InsertUnique(MakeCell("3x")); }, 1, "1A 3B 5C"},
      {"unique insertion of a new key inserts in place", "1A 3B 5C",
       [](auto& a) { return a.InsertUnique(MakeCell("4x")); }, 2, "1A 3B 4x 5C"},
      {"Find gives the first of a run", "1A 3B 3C 3D 5E", [](auto& a) { return a.Find(MakeCell("3x")); }, 1,
       "1A 3B 3C 3D 5E"},
      {"Find from a start inside the run", "1A 3B 3C 3D 5E", [](auto& a) { return a.Find(MakeCell("3x"), 2, -1); },
       2, "1A 3B 3C 3D 5E"},
      {"Find of a missing key", "1A 3B 5C", [](auto& a) { return a.Find(MakeCell("4x")); }, -1, "1A 3B 5C"},
      {"Find from a negative start", "1A 3B 5C", [](auto& a) { return a.Find(MakeCell("1x"), -3, 2); }, -1,
       "1A 3B 5C"},
      {"FindHigher between keys", "1A 3B 5C", [](auto& a) { return a.FindHigher(MakeCell("4x")); }, 2, "1A 3B 5C"},
      {"FindLower between keys", "1A 3B 5C", [](auto& a) { return a.FindLower(MakeCell("4x")); }, 1, "1A 3B 5C"},
      {"FindHigher above all", "1A 3B 5C", [](auto& a) { return a.FindHigher(MakeCell("6x")); }, -1, "1A 3B 5C"},
      {"FindLower below all", "1A 3B 5C", [](auto& a) { return a.FindLower(MakeCell("0x")); }, -1, "1A 3B 5C"},
      {"FindHigher of a run's key", "1A 3B 3C 5D", [](auto& a) { return a.FindHigher(MakeCell("3x")); }, 1,
       "1A 3B 3C 5D"},
      {"FindLower of a run's key", "1A 3B 3C 5D", [](auto& a) { return a.FindLower(MakeCell("3x")); }, 2,
       "1A 3B 3C 5D"},
      {"Search finds the first equal in an unsorted array", "5A 3B 1C 3D",
       [](auto& a) { return a.Search(MakeCell("3x")); }, 1, "5A 3B 1C 3D"},
      {"Compress keeps the first of each run", "3A 1B 3C 2D 1E", [](auto& a) { return a.Compress(); }, 2,
       "1B 2D 3A"},
      {"Compress parks the last removed on top", "3A 1B 3C 2D 1E",
       [](auto& a) { a.Compress(); return a.InsertNULL(-1); }, 3, "1B 2D 3A 3C"},
      {"Move towards the end", "1A 2B 3C 4D", [](auto& a) { return a.Move(0, 2); }, 2, "2B 1A 3C 4D"},
      {"Move to the front", "1A 2B 3C 4D", [](auto& a) { return a.Move(3, 0); }, 0, "4D 1A 2B 3C"},
      {"Move to the end", "1A 2B 3C 4D", [](auto& a) { return a.Move(1, -1); }, 4, "1A 3C 4D 2B"},
      {"Move onto itself", "1A 2B 3C", [](auto& a) { return a.Move(1, 1); }, 1, "1A 2B 3C"},
      {"Move from out of range", "1A 2B 3C", [](auto& a) { return a.Move(3, 0); }, -1, "1A 2B 3C"},
      {"insertion after Move takes a spare", "1A 2B 3C 4D", [](auto& a) { a.Move(1, -1); return a.InsertNULL(-1); },
       4, "1A 3C 4D 2B 0-"},
      {"fast growth starts with 200 slots", "",
       [](auto& a) {
         // The last argument turns on fast growth, so a single insertion already allocates 200
         // slots.
         a.init(nullptr, 0, 0, true);
         a.Insert(MakeCell("1A"));
         return a.MemAllocated();
       },
       200, "1A"},
      {"fast growth then adds twice the capacity", "",
       [](auto& a) {
         a.init(nullptr, 0, 0, true);
         // The capacity goes from 200 to 600 at the 201st element and to 1800 at the 601st.
         for (int i = 0; i < 601; ++i) a.InsertNULL();
         // Clear empties the array but gives no slots back, so the capacity can still be read
         // afterwards.
         a.Clear();
         return a.MemAllocated();
       },
       1800, ""},
      {"Swap", "1A 2B 3C", [](auto& a) { return a.Swap(0, 2); }, 2, "3C 2B 1A"},
      {"Swap with itself", "1A 2B 3C", [](auto& a) { return a.Swap(1, 1); }, 1, "1A 2B 3C"},
      {"Swap out of range", "1A 2B 3C", [](auto& a) { return a.Swap(1, 3); }, -1, "1A 2B 3C"},
      {"Sort is stable", "3A 1B 3C 2D 1E", [](auto& a) { a.Sort(); return a.Length(); }, 5, "1B 1E 2D 3A 3C"},
      {"assignment to itself", "1A 2B", [](auto& a) { auto& alias = a; a = alias; return a.Length(); }, 2, "1A 2B"},
      {"Offset is identity, not equality", "1A 2B",
       [](auto& a) { Cell copy = a[1]; return a.Offset(&copy) * 10 + a.Offset(&a[1]); }, -9, "1A 2B"},
      {"out-of-range read is a default that stays apart", "1A 2B",
       [](auto& a) { a[-1].key = 7; a[2].key = 8; return a[-1].key + a[2].key; }, 0, "1A 2B"},
  };
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE(c.name);
    ARRAY<Cell> array = MakeArray(c.start);
    // Tagged texts serve as keys, so the starting cells of a row must all differ. The addresses
    // stay comparable because the array moves pointers to its elements, not the elements.
    std::map<std::string, const Cell*> objects;  // every starting element's object, by its tagged text
    for (int32_t i = 0; i < array.Length(); ++i) objects[Describe(array[i])] = &array[i];

    // Must run before the contents are compared, as it is the operation that changes the array.
    EXPECT_EQ(c.operation(array), c.result);
    EXPECT_EQ(Contents(array), c.contents);
    // Elements are never copied around: each starting value is still held by its own object, and nothing
    // new is held by a starting element's object.
    for (int32_t i = 0; i < array.Length(); ++i) {
      const auto found = objects.find(Describe(array[i]));
      if (found != objects.end()) {
        EXPECT_EQ(found->second, &array[i]) << Describe(array[i]);
      } else {
        // A value that was not there at the start, such as 9x or 0-, must live in an object of its
        // own; finding it in a starting object would mean that a live or parked element was
        // overwritten.
        for (const auto& [text, object] : objects) EXPECT_NE(object, &array[i]) << text;
      }
    }
  }
}

TEST(Array, GrowthFollowsTheStepOrTriplesUnderFastGrowth) {
  struct Growth {
    const char* name;
    ARRAY<int> array;
    // Counts must rise within a row, because the array is only added to between checks.
    std::vector<std::pair<int, int32_t>> capacities;  // after so many appends, this capacity
  };
  // A step of 4 allocates at once and then adds 4 whenever the slots run out, so the fifth element
  // leads to 8 and the ninth to 12. Fast growth allocates nothing special for small arrays: one
  // element already gives 200.
  Growth table[] = {
      {"default step", ARRAY<int>(), {{1, 1}, {2, 2}, {3, 3}}},
      {"preallocated step", ARRAY<int>(nullptr, 0, 4, false), {{0, 4}, {4, 4}, {5, 8}, {9, 12}}},
      {"fast", ARRAY<int>(nullptr, 0, 0, true), {{1, 200}, {200, 200}, {201, 600}, {601, 1800}}},
  };
  for (Growth& g : table) {
    SCOPED_TRACE(g.name);
    int appended = 0;
    for (const auto& [count, capacity] : g.capacities) {
      // The running counter carries over from one pair to the next, so only the missing elements
      // are appended, and each must land at the index equal to its value.
      for (; appended < count; ++appended) ASSERT_EQ(g.array.Insert(appended), appended);
      EXPECT_EQ(g.array.MemAllocated(), capacity) << "after " << count;
    }
  }
}

TEST(Array, ResizeRefusesWhatItCannotHold) {
  ARRAY<int> array;
  EXPECT_FALSE(array.Resize(0));
  EXPECT_FALSE(array.Resize(-3));
  // The argument is the number of slots to add, and one more than the maximum is refused even for
  // an empty array.
  EXPECT_FALSE(array.Resize(ARRAY<int>::kMaxCapacity + 1));
  ASSERT_TRUE(array.Resize(3));
  // The amount would be acceptable alone, but 3 + (kMaxCapacity - 2) is one over the limit, so the
  // check has to include the slots already there. The refusal leaves the capacity at 3.
  EXPECT_FALSE(array.Resize(ARRAY<int>::kMaxCapacity - 2));
  EXPECT_EQ(array.MemAllocated(), 3);
  // Never-used spares of a plain type read as zero.
  ASSERT_EQ(array.InsertNULL(), 0);
  // InsertNULL hands out a slot without a value, so this reads what the allocation put there.
  EXPECT_EQ(array[0], 0);
}

// A copy function that refuses one key, to make an insertion fail part-way.
void* CopyUnlessSeven(void* destination, const void* source) {
  const Cell& from = *static_cast<const Cell*>(source);
  // A null result reports failure to the array. It is returned before the assignment, so the
  // destination keeps its former content.
  if (from.key == 7) return nullptr;
  *static_cast<Cell*>(destination) = from;
  return destination;
}

TEST(Array, FailedCopyTakesInsertionsBackAndLeavesSparesOnTop) {
  ARRAY<Cell> array(&CopyUnlessSeven, 0, 0, false);
  array.Insert(MakeCell("1A"));
  array.Insert(MakeCell("2B"));
  const Cell batch[] = {MakeCell("5x"), MakeCell("6y"), MakeCell("7z")};
  // 5x and 6y are copied before 7z is refused, yet the whole batch is withdrawn: an insertion of
  // several elements succeeds entirely or not at all.
  EXPECT_EQ(array.Insert(batch, 3, 1), -1);
  EXPECT_EQ(Contents(array), "1A 2B");
  EXPECT_EQ(array.Insert(MakeCell("7q")), -1);
  EXPECT_EQ(Contents(array), "1A 2B");
  // The answer is the position of the first new element. The spares left by the failed attempts
  // are reused here, and their old values must not show.
  EXPECT_EQ(array.Insert(batch, 2, 1), 1);
  EXPECT_EQ(Contents(array), "1A 5x 6y 2B");
  // An empty batch and a null source are both refused with -1 rather than treated as an insertion
  // of nothing.
  EXPECT_EQ(array.Insert(batch, 0, 0), -1);
  EXPECT_EQ(array.Insert(static_cast<const Cell*>(nullptr), 2, 0), -1);
}

TEST(Array, ValueInsertedOverAParkedObjectLeavesNothingOfTheOldOne) {
  ARRAY<std::string> array;
  array.Insert("first, with a long content that must not survive");
  array.Insert("second");
  // Remembers the object's address before it is parked, to prove below that the insertion reuses
  // that very object.
  const std::string* parked = &array[0];
  array.Remove(0);
  // InsertNULL would take the parked object as it is; a value replaces its content entirely.
  ASSERT_EQ(array.Insert(std::string("new"), 0), 0);
  EXPECT_EQ(&array[0], parked);
  EXPECT_EQ(array[0], "new");
  array.Remove(0);
  // Parked once more, the object comes back with its last value. Callers of InsertNULL must
  // therefore be ready for old content in the new element.
  ASSERT_EQ(array.InsertNULL(0), 0);
  EXPECT_EQ(array[0], "new");
}

TEST(Array, AssignmentCopiesSparesAndTheFunctions) {
  ARRAY<Cell> source = MakeArray("3A 1B 2C");
  // Leaves 1B 2C live, with 3A as the spare that the copy has to take along.
  source.Remove(0);  // 3A parked on top
  ARRAY<Cell> copy;
  copy = source;
  EXPECT_EQ(Contents(copy), "1B 2C");
  EXPECT_EQ(copy.MemAllocated(), source.MemAllocated());
  // The copy owns its own objects; sharing them would let a change in one array reach the other.
  EXPECT_NE(&copy[0], &source[0]);
  // Brings up the copied spare at index 2. A new empty cell would read 0- instead of 3A.
  EXPECT_EQ(copy.InsertNULL(), 2);
  EXPECT_EQ(Contents(copy), "1B 2C 3A");
  copy.Sort();  // the compare function came along
  EXPECT_EQ(Contents(copy), "1B 2C 3A");
  // Sorting does not change this order, so the search is the stronger proof: without a compare
  // function Find would answer -1.
  EXPECT_EQ(copy.Find(MakeCell("2x")), 1);
}

TEST(Array, ConcatWithItselfAppendsEachElementOnce) {
  ARRAY<Cell> array = MakeArray("1A 2B 3C");
  // The number of elements to add has to be fixed before the first one is appended; a loop that
  // kept asking for the length would chase its own additions.
  array.Concat(array);
  EXPECT_EQ(Contents(array), "1A 2B 3C 1A 2B 3C");
  const Cell more[] = {MakeCell("4D"), MakeCell("5E")};
  array.Concat(more, 2);
  EXPECT_EQ(Contents(array), "1A 2B 3C 1A 2B 3C 4D 5E");
}

TEST(Array, WithoutCompareFunctionNothingIsFoundOrReordered) {
  ARRAY<Cell> array;
  for (const char* text : {"3A", "1B", "3C"}) array.Insert(MakeCell(text));
  EXPECT_EQ(array.Find(MakeCell("3x")), -1);
  EXPECT_EQ(array.Search(MakeCell("3x")), -1);
  EXPECT_EQ(array.FindHigher(MakeCell("1x")), -1);
  EXPECT_EQ(array.FindLower(MakeCell("9x")), -1);
  // Without a compare function any two elements count as equal here, while the searches above
  // report that nothing was found.
  EXPECT_EQ(array.Compare(0, 1), 0);
  // With no order to place it by, the element is appended.
  EXPECT_EQ(array.InsertInPlace(MakeCell("0x")), 3);
  // No match can be found, so the key 3 is accepted again, and Compress below removes nothing.
  EXPECT_EQ(array.InsertUnique(MakeCell("3y")), 4);
  EXPECT_EQ(array.Compress(), 0);
  array.Sort();
  EXPECT_EQ(Contents(array), "3A 1B 3C 0x 3y");
}

TEST(Array, ContainsChecksSortedOrUnsorted) {
  ARRAY<Cell> sorted = MakeArray("1A 3B 5C");
  ARRAY<Cell> unsorted = MakeArray("5A 1B 3C");
  const ARRAY<Cell> some = MakeArray("5x 1y");
  const ARRAY<Cell> none = MakeArray("2x 4y");
  const ARRAY<Cell> empty;
  EXPECT_TRUE(sorted.ContainsAll(some));
  // The flag says that the array is not sorted, so the lookup may not rely on order. The elements
  // looked for may come in any order in both cases, as 5x before 1y shows.
  EXPECT_TRUE(unsorted.ContainsAll(some, true));
  EXPECT_FALSE(sorted.ContainsAny(none));
  // An empty list is fully contained in any array, but none of its elements is.
  EXPECT_TRUE(sorted.ContainsAll(empty));
  EXPECT_FALSE(sorted.ContainsAny(empty));
  EXPECT_TRUE(unsorted.Contains(MakeCell("3z"), true));
  EXPECT_FALSE(unsorted.Contains(MakeCell("2z"), true));
}

TEST(Array, SortingIntoPointersOrOffsetsLeavesTheArrayInItsOrder) {
  ARRAY<Cell> array = MakeArray("3A 1B 2C 1D");
  ARRAY<Cell*> pointers;
  // Fills the list with pointers to the array's own elements and sorts those, so the array itself
  // needs no copy and no reordering.
  array.Sort(pointers);
  ASSERT_EQ(pointers.Length(), 4);
  std::string viaPointers;
  for (int32_t i = 0; i < pointers.Length(); ++i) viaPointers += Describe(*pointers[i]);
  // Equal keys keep their array order: 1B before 1D.
  EXPECT_EQ(viaPointers, "1B1D2C3A");
  EXPECT_EQ(pointers[0], &array[1]);
  EXPECT_EQ(Contents(array), "3A 1B 2C 1D");
  // Outside the sort its compare function has no array to look at.
  EXPECT_EQ(pointers.Compare(0, 3), 0);

  ARRAY<long> offsets;
  array.SortOffsets(offsets);
  ASSERT_EQ(offsets.Length(), 4);
  // Each entry is a position in the array, listed in sorted order: 1B at 1, 1D at 3, 2C at 2 and
  // 3A at 0.
  EXPECT_EQ(offsets[0], 1);
  EXPECT_EQ(offsets[1], 3);
  EXPECT_EQ(offsets[2], 2);
  EXPECT_EQ(offsets[3], 0);
  EXPECT_EQ(Contents(array), "3A 1B 2C 1D");

  ARRAY<const Cell*> constPointers;
  array.AsConstPointers(constPointers);
  ASSERT_EQ(constPointers.Length(), 4);
  // No sorting takes place here, so entry 3 is simply the element at index 3.
  EXPECT_EQ(constPointers[3], &array[3]);
}

TEST(Array, GroupsRunsOfEqualElements) {
  ARRAY<Cell> array = MakeArray("2b 1a 2c 3d");
  ARRAY<ARRAY<Cell>> groups;
  // Groups follow key order, and equal elements keep the order they had in the array, so 2b stays
  // before 2c although 1a stood between them. The source is left unsorted.
  array.GetGrouped(groups);
  ASSERT_EQ(groups.Length(), 3);
  EXPECT_EQ(Contents(groups[0]), "1a");
  EXPECT_EQ(Contents(groups[1]), "2b 2c");
  EXPECT_EQ(Contents(groups[2]), "3d");
  EXPECT_EQ(Contents(array), "2b 1a 2c 3d");
  EXPECT_EQ(groups[3].Length(), 0);  // out of range: an empty array

  // The cast picks one of the two overloads, as a bare nullptr would fit both the typed and the
  // untyped one.
  array.SetCompareFunction(static_cast<ARRAY<Cell>::CompareFunction>(nullptr));
  array.GetGrouped(groups);
  // With nothing to tell elements apart, they all form one group in array order. It also shows
  // that the three earlier groups were replaced.
  ASSERT_EQ(groups.Length(), 1);
  EXPECT_EQ(Contents(groups[0]), "2b 1a 2c 3d");

  // An empty array yields no groups at all, not one empty group, and the list filled before is
  // emptied.
  ARRAY<Cell>().GetGrouped(groups);
  EXPECT_EQ(groups.Length(), 0);
}

// Even untyped, the arguments point to element pointers and not to elements, so the cast needs
// both levels.
int CompareUntyped(const void* a, const void* b) {
  return (**static_cast<const Cell* const*>(a)).key - (**static_cast<const Cell* const*>(b)).key;
}

TEST(Array, UntypedCompareFunctionOrdersAsTheTypedOne) {
  ARRAY<Cell> array = MakeArray("3A 1B 2C");
  // The setter returns the function it replaces, converted to the type of the overload called. The
  // expected value therefore needs the same cast, here and in the reverse direction below.
  EXPECT_EQ(array.SetCompareFunction(&CompareUntyped),
            reinterpret_cast<ARRAY<Cell>::UntypedCompareFunction>(&CompareKeys));
  array.Sort();
  EXPECT_EQ(Contents(array), "1B 2C 3A");
  EXPECT_EQ(array.SetCompareFunction(&CompareKeys), reinterpret_cast<ARRAY<Cell>::CompareFunction>(&CompareUntyped));
  EXPECT_EQ(array.GetCompareFunction(), &CompareKeys);
}

// Records the index through the user pointer, which must be a vector of int32_t. Returning 0 lets
// the walk go on.
int Visit(ARRAY<int>& array, int32_t index, void* user) {
  static_cast<std::vector<int32_t>*>(user)->push_back(index);
  return 0;
}

TEST(Array, ForEachClampsItsBounds) {
  ARRAY<int> array;
  for (int i = 0; i < 5; ++i) array.Insert(i);
  struct Walk {
    int32_t from, to;
    bool reverse;
    std::vector<int32_t> visited;
  };
  // A start that is negative or beyond the length becomes 0, and an end that is negative or too
  // large becomes the last index. A start equal to the length is kept, so 5 to 4 visits nothing
  // while 7 to 10 visits everything.
  const Walk walks[] = {
      {7, 10, false, {0, 1, 2, 3, 4}},
      {-1, 2, false, {0, 1, 2}},
      {3, -1, false, {3, 4}},
      {5, 4, false, {}},
      {1, 3, true, {3, 2, 1}},
      {9, 99, true, {4, 3, 2, 1, 0}},
  };
  for (const Walk& w : walks) {
    SCOPED_TRACE(testing::Message() << w.from << ".." << w.to << (w.reverse ? " reverse" : ""));
    std::vector<int32_t> visited;
    if (w.reverse) {
      // The bounds keep their meaning of lowest and highest index; only the direction changes, so
      // 1 to 3 is visited as 3, 2, 1.
      array.ForEachRev(&Visit, &visited, w.from, w.to);
    } else {
      array.ForEach(&Visit, &visited, w.from, w.to);
    }
    EXPECT_EQ(visited, w.visited);
  }
}

TEST(Array, RandomizeKeepsEveryElement) {
  ARRAY<int> array;
  for (int i = 0; i < 100; ++i) array.Insert(i);
  array.Randomize();
  std::vector<int> seen;
  for (int32_t i = 0; i < array.Length(); ++i) seen.push_back(array[i]);
  // Sorted again, the values must be exactly 0 to 99, which rules out both lost and doubled
  // elements. The shuffled order itself is not checked, since a random one may be any order.
  std::sort(seen.begin(), seen.end());
  for (int i = 0; i < 100; ++i) EXPECT_EQ(seen[static_cast<size_t>(i)], i);
}

TEST(Array, NestedArraysCopyWithTheirElements) {
  ARRAY<ARRAY<int>> outer;
  ARRAY<int> inner;
  inner.Insert(4);
  inner.Insert(5);
  outer.Insert(inner);
  outer.Insert(inner);
  // Comes after both insertions, so the stored arrays must keep their two elements; only the local
  // one grows to three.
  inner.Insert(6);
  ARRAY<ARRAY<int>> copy(outer);
  ASSERT_EQ(copy.Length(), 2);
  EXPECT_EQ(copy[1].Length(), 2);
  EXPECT_EQ(copy[1][1], 5);
  // Different addresses show that copying the outer array also copied the inner elements instead
  // of sharing them.
  EXPECT_NE(&copy[1][1], &outer[1][1]);
}

}  // namespace
