// ARRAY: the owning array whose element objects never move, ordered through a table of pointers.
#pragma once

#include <cstdint>

// Elements live in blocks that are allocated whole and never move; a slot table orders them, so inserting,
// removing, moving and sorting shuffle pointers only and an element's address stays valid for the life of
// the array. Slots [0, Length()) are the elements; slots [Length(), MemAllocated()) are spare objects, used
// as a stack: a removal parks its object (content intact) on top, and the next insertion takes that very
// object back. Indices and counts are 32-bit; a position of -1 means the end, a result of -1 failure or
// "not found". Nothing throws: failures are result values.
//
// T needs a default constructor, an assignment operator and a destructor. The array owns every object of
// its blocks, spare ones included; for pointer element types the pointees are not owned.
template <class T>
class ARRAY {
 public:
  // Both arguments point at pointers to elements (slot-table entries, or a local pointer holding a key).
  // Negative, zero or positive, like strcmp. Need not be a strict weak order: sorting stays in bounds.
  using CompareFunction = int (*)(const T* const* a, const T* const* b);
  using UntypedCompareFunction = int (*)(const void* a, const void* b);
  // Copies *source into *destination and returns a non-null pointer; null means the copy failed.
  using CopyFunction = void* (*)(void* destination, const void* source);
  // Called with the array, an index and the caller's pointer; the result is ignored.
  using ForEachFunction = int (*)(ARRAY& array, int32_t index, void* user);

  static constexpr int32_t kMaxCapacity = 0x1FFFFFFE;

  // Empty: capacity 0, growth step 1, no fast growth, no compare or copy function. The flag is ignored.
  ARRAY() = default;
  explicit ARRAY(bool unused);
  // n preallocated spare objects; growth step n (1 for 0).
  explicit ARRAY(int32_t n);
  ARRAY(CopyFunction copy, int32_t hint, int32_t n, bool fastGrowth);
  // Appends a copy of each of the count values.
  ARRAY(const T* values, int32_t count);
  ARRAY(const ARRAY& other);
  ~ARRAY();

  // Copies every slot of the source up to its capacity, spare objects included, through the copy function
  // when the source has one, and takes over its hint, functions and growth settings.
  ARRAY& operator=(const ARRAY& source);

  // Frees earlier storage, then starts with n preallocated spare objects (when 0 < n <= kMaxCapacity).
  void init(CopyFunction copy, int32_t hint, int32_t n, bool fastGrowth);
  // Destroys every object (spare ones too) and frees all storage; functions and growth settings stay.
  void destroy();

  // Out of range: a default-constructed T that belongs to no array; changes to it are lost.
  T& operator[](int32_t index);
  const T& operator[](int32_t index) const;

  int32_t Length() const { return m_nLength; }
  int32_t MemAllocated() const { return m_nCapacity; }
  // The index of the element whose object is at that address (identity, not equality); -1 when none.
  int32_t Offset(const T* element) const;

  // A function set in one form and read back in the other comes back cast: call it only in its own form.
  CompareFunction GetCompareFunction() const;
  CompareFunction SetCompareFunction(CompareFunction compare);
  UntypedCompareFunction SetCompareFunction(UntypedCompareFunction compare);
  CopyFunction SetCopyFunction(CopyFunction copy);

  // Replaces the output with the addresses of the elements in order; valid until this array is destroyed
  // or assigned.
  void AsPointers(ARRAY<T*>& pointers);
  void AsConstPointers(ARRAY<const T*>& pointers) const;

  // Inserts a copy of the value; a position that is negative or past the end appends. Returns the index.
  int32_t Insert(const T& value, int32_t position = -1);
  // Inserts the object on top of the spare stack unchanged: the element removed last, or a fresh one.
  int32_t InsertNULL(int32_t position = -1);
  // Inserts the n values at position, position + 1, ... (-1: the end). All or nothing; returns the first
  // index, -1 for n <= 0, a null pointer or a failure.
  int32_t Insert(const T* values, int32_t n, int32_t position);
  // Inserts after the last element that does not compare greater; appends without a compare function.
  int32_t InsertInPlace(const T& value);
  // Returns the index of an equal element when the sorted array has one, else inserts in place.
  int32_t InsertUnique(const T& value);
  // Appends a copy of each element (of the elements it had at the start, when other is this array).
  void Concat(const ARRAY& other);
  void Concat(const T* values, int32_t n);

  // Parks the element on top of the spare stack, neither destroyed nor reset; returns the index or -1.
  int32_t Remove(int32_t index);
  // All elements become spare objects, in their order.
  void Clear() { m_nLength = 0; }
  // Puts the element in front of the one that stood at `to` (at the end when `to` is out of range) and
  // returns that insertion position: to, or the former length. -1 when from is out of range.
  int32_t Move(int32_t from, int32_t to);
  // Returns j, or -1 when either index is out of range.
  int32_t Swap(int32_t i, int32_t j);
  // Adds n spare slots in one block; false (and no change) for n < 1, the capacity limit or no memory.
  bool Resize(int32_t n);

  // Everything below uses the compare function; without one nothing is found, Compare gives 0 and the
  // sorts change nothing. Compare of an index out of range gives 0.
  int Compare(int32_t i, int32_t j) const;
  // Linear scan: the first element equal to the value (value first, element second).
  int32_t Search(const T& value) const;
  int32_t Search(const T* value) const;
  // Binary search among the n elements from start (n < 0 or too large: to the end) of a sorted array;
  // returns the first of the run of equal elements that holds the match.
  int32_t Find(const T& value, int32_t start = 0, int32_t n = -1) const;
  int32_t Find(const T* value, int32_t start = 0, int32_t n = -1) const;
  T* Find2(const T& value, int32_t start = 0, int32_t n = -1);
  // Lower bound: the first element that does not compare less than the value; -1 when none.
  int32_t FindHigher(const T& value) const;
  // The last element that does not compare greater than the value; -1 when none.
  int32_t FindLower(const T& value) const;
  bool Contains(const T& value, bool unsorted = false) const;
  bool ContainsAll(const ARRAY& other, bool unsorted = false) const;
  bool ContainsAny(const ARRAY& other, bool unsorted = false) const;

  // Stable merge sort of the elements; equal elements keep their order.
  void Sort();
  // Fills the output as AsPointers and sorts that list, leaving this array in its order; the output's
  // compare function becomes ComparePtrs. Not reentrant for one element type.
  void Sort(ARRAY<T*>& sorted);
  // Fills the output with 0 ... Length()-1 sorted by the elements they designate; the output's compare
  // function becomes CompareOffsets. Not reentrant for one element type.
  void SortOffsets(ARRAY<long>& offsets) const;
  // The compare functions of those two sorts; 0 outside them.
  static int ComparePtrs(T* const* const* a, T* const* const* b);
  static int CompareOffsets(const long* const* a, const long* const* b);
  // Sorts, then removes (parks) every element equal to its predecessor; returns the number removed.
  int32_t Compress();
  // Copies of each run of equal elements in sorted order, one array per run; one group without a compare
  // function.
  void GetGrouped(ARRAY<ARRAY<T>>& groups) const;

  // Calls the callback for each index from `from` to `to`; a from outside [0, length] becomes 0, a to
  // outside [0, length) becomes length - 1.
  void ForEach(ForEachFunction callback, void* user, int32_t from = 0, int32_t to = -1);
  void ForEachRev(ForEachFunction callback, void* user, int32_t from = 0, int32_t to = -1);
  // Shuffles the elements, seeding the C library's generator from the clock.
  void Randomize();

 private:
  bool HasCompare() const { return m_pCompare || m_pUntypedCompare; }
  int CallCompare(const T* const* a, const T* const* b) const;
  // The binary search under FindHigher and FindLower: the last probed position and its comparison,
  // moving left on an equal element when leftOnEqual is set. Needs a compare function and elements.
  struct Probe {
    int32_t position;
    int comparison;
  };
  Probe LastProbe(const T& value, bool leftOnEqual) const;
  int32_t Insert_Low(const T* value, int32_t position);
  bool Grow();
  T& Stray() const;
  void ClampForEach(int32_t& from, int32_t& to) const;

  T** m_ppBlocks = nullptr;  // each block one allocation of value-initialised T
  int32_t m_nBlocks = 0;
  int32_t m_nHint = 0;  // kept and copied, never consulted
  int32_t m_nCapacity = 0;
  int32_t m_nLength = 0;
  T** m_ppSlots = nullptr;  // m_nCapacity entries
  CompareFunction m_pCompare = nullptr;  // at most one of the two forms is set
  UntypedCompareFunction m_pUntypedCompare = nullptr;
  CopyFunction m_pCopy = nullptr;
  bool m_bFastGrowth = false;
  int32_t m_nGrowBy = 1;
  mutable T* m_pStray = nullptr;  // the stand-alone default that out-of-range access yields

  // The array a pointer-list or offset sort works on; null at all other times.
  inline static const ARRAY* m_pThis = nullptr;
};

#include "core/foundations/array_private.h"
