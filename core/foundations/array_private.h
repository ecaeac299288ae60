// The member definitions of ARRAY; included by array.h only.
#pragma once

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <new>
#include <utility>
#include <vector>

#include "core/foundations/merge_sort.h"

// Keeps a growable array behind a table of pointers, so inserting, removing, sorting and swapping
// rearrange pointers while the objects stay at their addresses. Resize adds a block of objects and
// appends their addresses to m_ppSlots; Insert_Low puts the first spare object to use, and Remove
// parks an object behind the live ones for reuse. Slots below m_nLength are live, those from there
// up to m_nCapacity are spare. Binary searches such as Find and InsertInPlace need the array
// sorted by the current compare function.
template <class T>
ARRAY<T>::ARRAY(bool) {}

template <class T>
ARRAY<T>::ARRAY(int32_t n) {
  init(nullptr, 0, n, false);
}

template <class T>
ARRAY<T>::ARRAY(CopyFunction copy, int32_t hint, int32_t n, bool fastGrowth) {
  init(copy, hint, n, fastGrowth);
}

template <class T>
ARRAY<T>::ARRAY(const T* values, int32_t count) {
  Concat(values, count);
}

template <class T>
ARRAY<T>::ARRAY(const ARRAY& other) {
  *this = other;
}

template <class T>
ARRAY<T>::~ARRAY() {
  destroy();
  delete m_pStray;
}

template <class T>
ARRAY<T>& ARRAY<T>::operator=(const ARRAY& source) {
  if (this == &source) return *this;
  destroy();
  m_nHint = source.m_nHint;
  m_pCompare = source.m_pCompare;
  m_pUntypedCompare = source.m_pUntypedCompare;
  m_pCopy = source.m_pCopy;
  m_nGrowBy = source.m_nGrowBy;
  m_bFastGrowth = source.m_bFastGrowth;
  // One block for all slots; when that fails the insertions below grow step by step.
  if (source.m_nCapacity > 0) Resize(source.m_nCapacity);
  int32_t copied = 0;
  // Spare slots are copied too and each insertion raises m_nLength, so the length is cut back
  // afterwards: capacity 10 with length 4 takes 10 insertions and ends at 4.
  for (int32_t i = 0; i < source.m_nCapacity; ++i) {
    if (Insert_Low(source.m_ppSlots[i], -1) >= 0) ++copied;
  }
  m_nLength = source.m_nLength < copied ? source.m_nLength : copied;
  return *this;
}

template <class T>
void ARRAY<T>::init(CopyFunction copy, int32_t hint, int32_t n, bool fastGrowth) {
  destroy();
  m_nHint = hint;
  m_pCopy = copy;
  m_pCompare = nullptr;
  m_pUntypedCompare = nullptr;
  m_bFastGrowth = fastGrowth;
  // At least 1, because Resize refuses less and an array made with n = 0 could not grow by steps.
  m_nGrowBy = n > 0 ? n : 1;
  if (n > 0 && n <= kMaxCapacity) Resize(n);
}

// Keeps the growth, compare and copy settings, so the array can be refilled at once. The objects
// belong to the blocks; the slot table only points at them.
template <class T>
void ARRAY<T>::destroy() {
  for (int32_t b = 0; b < m_nBlocks; ++b) delete[] m_ppBlocks[b];
  std::free(m_ppBlocks);
  std::free(m_ppSlots);
  m_ppBlocks = nullptr;
  m_ppSlots = nullptr;
  m_nBlocks = 0;
  m_nCapacity = 0;
  m_nLength = 0;
}

// One object per array serves the bad indexes. It is reset on each call, so a value written
// through an earlier reference does not show up in the next read.
template <class T>
T& ARRAY<T>::Stray() const {
  if (m_pStray) {
    *m_pStray = T();
  } else {
    m_pStray = new T();
  }
  return *m_pStray;
}

template <class T>
T& ARRAY<T>::operator[](int32_t index) {
  if (index < 0 || index >= m_nLength) return Stray();
  return *m_ppSlots[index];
}

template <class T>
const T& ARRAY<T>::operator[](int32_t index) const {
  if (index < 0 || index >= m_nLength) return Stray();
  return *m_ppSlots[index];
}

template <class T>
int32_t ARRAY<T>::Offset(const T* element) const {
  for (int32_t i = 0; i < m_nLength; ++i) {
    if (m_ppSlots[i] == element) return i;
  }
  return -1;
}

template <class T>
typename ARRAY<T>::CompareFunction ARRAY<T>::GetCompareFunction() const {
  if (m_pUntypedCompare) return reinterpret_cast<CompareFunction>(m_pUntypedCompare);
  return m_pCompare;
}

// Clearing the other pointer matters: CallCompare prefers m_pCompare while GetCompareFunction
// prefers the untyped one, so they agree only while at most one is set.
template <class T>
typename ARRAY<T>::CompareFunction ARRAY<T>::SetCompareFunction(CompareFunction compare) {
  CompareFunction previous = GetCompareFunction();
  m_pCompare = compare;
  m_pUntypedCompare = nullptr;
  return previous;
}

template <class T>
typename ARRAY<T>::UntypedCompareFunction ARRAY<T>::SetCompareFunction(UntypedCompareFunction compare) {
  UntypedCompareFunction previous =
      m_pCompare ? reinterpret_cast<UntypedCompareFunction>(m_pCompare) : m_pUntypedCompare;
  m_pCompare = nullptr;
  m_pUntypedCompare = compare;
  return previous;
}

template <class T>
typename ARRAY<T>::CopyFunction ARRAY<T>::SetCopyFunction(CopyFunction copy) {
  return std::exchange(m_pCopy, copy);
}

// One of the two pointers must be set. The arguments are addresses of element pointers, so the
// address of a slot can be passed as it stands.
template <class T>
int ARRAY<T>::CallCompare(const T* const* a, const T* const* b) const {
  return m_pCompare ? m_pCompare(a, b) : m_pUntypedCompare(a, b);
}

template <class T>
void ARRAY<T>::AsPointers(ARRAY<T*>& pointers) {
  pointers.destroy();
  pointers.Resize(m_nLength);
  for (int32_t i = 0; i < m_nLength; ++i) pointers.Insert(m_ppSlots[i]);
}

template <class T>
void ARRAY<T>::AsConstPointers(ARRAY<const T*>& pointers) const {
  pointers.destroy();
  pointers.Resize(m_nLength);
  for (int32_t i = 0; i < m_nLength; ++i) pointers.Insert(m_ppSlots[i]);
}

// Adds n objects to the capacity rather than setting it to n. Existing blocks are not reallocated,
// so element addresses survive growth; on failure the elements and the capacity are unchanged.
template <class T>
bool ARRAY<T>::Resize(int32_t n) {
  if (n < 1 || n > kMaxCapacity - m_nCapacity) return false;
  T* block = new (std::nothrow) T[static_cast<size_t>(n)]();
  if (!block) return false;
  void* blocks = std::realloc(m_ppBlocks, sizeof(T*) * static_cast<size_t>(m_nBlocks + 1));
  if (!blocks) {
    delete[] block;
    return false;
  }
  m_ppBlocks = static_cast<T**>(blocks);
  void* slots = std::realloc(m_ppSlots, sizeof(T*) * static_cast<size_t>(m_nCapacity + n));
  if (!slots) {
    delete[] block;  // the larger block list is harmless: m_nBlocks still counts the real blocks
    return false;
  }
  m_ppSlots = static_cast<T**>(slots);
  m_ppBlocks[m_nBlocks++] = block;
  for (int32_t i = 0; i < n; ++i) m_ppSlots[m_nCapacity + i] = &block[i];
  m_nCapacity += n;
  return true;
}

template <class T>
bool ARRAY<T>::Grow() {
  int32_t step = m_nGrowBy;
  // Fast growth adds twice the current capacity, which triples it: 200, then 600, then 1800.
  if (m_bFastGrowth) step = m_nCapacity == 0 ? 200 : 2 * m_nCapacity;
  // The last growth before the limit is cut to fit, so the limit itself can be reached.
  if (step > kMaxCapacity - m_nCapacity) step = kMaxCapacity - m_nCapacity;
  return Resize(step);
}

// Takes the first spare object, shifts the pointers from position on by one and fills the gap with
// it. A position outside 0 to m_nLength means the end. The value may be an element of this array,
// since no object moves.
template <class T>
int32_t ARRAY<T>::Insert_Low(const T* value, int32_t position) {
  if (position < 0 || position > m_nLength) position = m_nLength;
  if (m_nLength == m_nCapacity && !Grow()) return -1;
  T* object = m_ppSlots[m_nLength];
  std::memmove(m_ppSlots + position + 1, m_ppSlots + position,
               sizeof(T*) * static_cast<size_t>(m_nLength - position));
  m_ppSlots[position] = object;
  ++m_nLength;
  // A null value leaves the object as it is: value-initialized by Resize, or still holding what a
  // removed element left behind.
  if (!value) return position;
  if (!m_pCopy) {
    *object = *value;
  } else if (!m_pCopy(object, value)) {
    Remove(position);
    return -1;
  }
  return position;
}

template <class T>
int32_t ARRAY<T>::Insert(const T& value, int32_t position) {
  return Insert_Low(&value, position);
}

template <class T>
int32_t ARRAY<T>::InsertNULL(int32_t position) {
  return Insert_Low(nullptr, position);
}

template <class T>
int32_t ARRAY<T>::Insert(const T* values, int32_t n, int32_t position) {
  if (n <= 0 || !values) return -1;
  // Decided once, because with position -1 the sum position + k would send the second value to the
  // front.
  const bool append = position < 0 || position >= m_nLength;
  int32_t first = -1;
  for (int32_t k = 0; k < n; ++k) {
    const int32_t at = Insert_Low(&values[k], append ? -1 : position + k);
    if (at < 0) {
      // Takes back the values already inserted, so the call adds all of them or none.
      for (int32_t j = k - 1; j >= 0; --j) Remove(first + j);
      return -1;
    }
    if (k == 0) first = at;
  }
  return first;
}

// Inserts behind equal elements: adding 3 to 1, 3, 3, 5 ends with hi = 2 and inserts at 3. Without
// a compare function hi starts at -2, the loop is skipped and position -1 appends.
template <class T>
int32_t ARRAY<T>::InsertInPlace(const T& value) {
  int32_t lo = 0;
  int32_t hi = HasCompare() ? m_nLength - 1 : -2;
  const T* key = &value;
  while (hi >= lo) {
    const int32_t mid = lo + (hi - lo) / 2;
    if (CallCompare(&key, m_ppSlots + mid) < 0) {
      hi = mid - 1;
    } else {
      lo = mid + 1;
    }
  }
  return Insert_Low(&value, hi + 1);
}

template <class T>
int32_t ARRAY<T>::InsertUnique(const T& value) {
  const int32_t found = Find(value);
  return found >= 0 ? found : InsertInPlace(value);
}

template <class T>
void ARRAY<T>::Concat(const ARRAY& other) {
  const int32_t n = other.m_nLength;  // fixed first: other may be this array
  // The slot table is read afresh on each turn, since appending an array to itself can reallocate
  // it.
  for (int32_t i = 0; i < n; ++i) Insert_Low(other.m_ppSlots[i], -1);
}

template <class T>
void ARRAY<T>::Concat(const T* values, int32_t n) {
  Insert(values, n, -1);
}

// The object is not destroyed: removing index 1 of a, b, c, d leaves a, c, d with b parked in slot
// 3, where the next insertion picks it up.
template <class T>
int32_t ARRAY<T>::Remove(int32_t index) {
  if (index < 0 || index >= m_nLength) return -1;
  T* object = m_ppSlots[index];
  std::memmove(m_ppSlots + index, m_ppSlots + index + 1, sizeof(T*) * static_cast<size_t>(m_nLength - index - 1));
  --m_nLength;
  m_ppSlots[m_nLength] = object;
  return index;
}

// The target counts positions before the move, so an element going right lands just before the one
// that stood there: Move(1, 3) on a, b, c, d, e gives a, c, b, d, e and returns 3. A target
// outside the array means the end.
template <class T>
int32_t ARRAY<T>::Move(int32_t from, int32_t to) {
  if (from < 0 || from >= m_nLength) return -1;
  if (from == to) return to;
  const int32_t target = to < 0 || to >= m_nLength ? m_nLength : to;
  T* object = m_ppSlots[from];
  if (target > from) {
    std::memmove(m_ppSlots + from, m_ppSlots + from + 1, sizeof(T*) * static_cast<size_t>(target - 1 - from));
    m_ppSlots[target - 1] = object;
  } else {
    std::memmove(m_ppSlots + target + 1, m_ppSlots + target, sizeof(T*) * static_cast<size_t>(from - target));
    m_ppSlots[target] = object;
  }
  return target;
}

template <class T>
int32_t ARRAY<T>::Swap(int32_t i, int32_t j) {
  if (i < 0 || i >= m_nLength || j < 0 || j >= m_nLength) return -1;
  std::swap(m_ppSlots[i], m_ppSlots[j]);
  return j;
}

template <class T>
int ARRAY<T>::Compare(int32_t i, int32_t j) const {
  if (!HasCompare() || i < 0 || i >= m_nLength || j < 0 || j >= m_nLength) return 0;
  return CallCompare(m_ppSlots + i, m_ppSlots + j);
}

template <class T>
int32_t ARRAY<T>::Search(const T& value) const {
  return Search(&value);
}

template <class T>
int32_t ARRAY<T>::Search(const T* value) const {
  if (!HasCompare() || !value) return -1;
  for (int32_t i = 0; i < m_nLength; ++i) {
    if (CallCompare(&value, m_ppSlots + i) == 0) return i;
  }
  return -1;
}

template <class T>
int32_t ARRAY<T>::Find(const T& value, int32_t start, int32_t n) const {
  return Find(&value, start, n);
}

// Binary search over n elements from start, which must be in sorted order; a negative or too large
// n reaches to the end.
template <class T>
int32_t ARRAY<T>::Find(const T* value, int32_t start, int32_t n) const {
  if (!HasCompare() || !value || start < 0 || start >= m_nLength || n == 0) return -1;
  if (n < 0 || n > m_nLength - start) n = m_nLength - start;
  int32_t lo = start;
  int32_t hi = start + n - 1;
  int32_t found = -1;
  while (lo <= hi && found < 0) {
    const int32_t mid = lo + (hi - lo) / 2;
    const int c = CallCompare(&value, m_ppSlots + mid);
    if (c < 0) {
      hi = mid - 1;
    } else if (c > 0) {
      lo = mid + 1;
    } else {
      found = mid;
    }
  }
  // The search may stop inside a run of equals, so it walks back to the first, though not below
  // start: for 4 in 2, 4, 4, 4, 7 it stops at 2 and returns 1.
  if (found < 0) return -1;
  while (found > start && CallCompare(m_ppSlots + found - 1, m_ppSlots + found) == 0) --found;
  return found;
}

template <class T>
T* ARRAY<T>::Find2(const T& value, int32_t start, int32_t n) {
  const int32_t found = Find(&value, start, n);
  return found < 0 ? nullptr : m_ppSlots[found];
}

// Runs a binary search to its end and reports the last comparison, from which the callers derive
// the boundary. They must ensure a compare function and at least one element.
template <class T>
typename ARRAY<T>::Probe ARRAY<T>::LastProbe(const T& value, bool leftOnEqual) const {
  const T* key = &value;
  int32_t lo = 0;
  int32_t hi = m_nLength - 1;
  Probe probe{0, 0};
  while (hi >= lo) {
    probe.position = lo + (hi - lo) / 2;
    probe.comparison = CallCompare(&key, m_ppSlots + probe.position);
    if (probe.comparison < 0 || (leftOnEqual && probe.comparison == 0)) {
      hi = probe.position - 1;
    } else {
      lo = probe.position + 1;
    }
  }
  return probe;
}

// Finds the first element not less than the value, so an equal one counts. For 20 in 10, 20, 30
// the last probe is index 0 with a positive result, giving 1.
template <class T>
int32_t ARRAY<T>::FindHigher(const T& value) const {
  if (!HasCompare() || m_nLength == 0) return -1;
  const Probe probe = LastProbe(value, true);
  const int32_t result = probe.comparison > 0 ? probe.position + 1 : probe.position;
  return result < m_nLength ? result : -1;
}

// Finds the last element not greater than the value: for 25 in 10, 20, 30 the last probe is index
// 2 with a negative result, giving 1.
template <class T>
int32_t ARRAY<T>::FindLower(const T& value) const {
  if (!HasCompare() || m_nLength == 0) return -1;
  const Probe probe = LastProbe(value, false);
  return probe.comparison < 0 ? probe.position - 1 : probe.position;  // -1 already when nothing is lower
}

template <class T>
bool ARRAY<T>::Contains(const T& value, bool unsorted) const {
  return (unsorted ? Search(value) : Find(value)) >= 0;
}

// An empty other gives true here, while ContainsAny gives false for it.
template <class T>
bool ARRAY<T>::ContainsAll(const ARRAY& other, bool unsorted) const {
  for (int32_t i = 0; i < other.m_nLength; ++i) {
    if (!Contains(*other.m_ppSlots[i], unsorted)) return false;
  }
  return true;
}

template <class T>
bool ARRAY<T>::ContainsAny(const ARRAY& other, bool unsorted) const {
  for (int32_t i = 0; i < other.m_nLength; ++i) {
    if (Contains(*other.m_ppSlots[i], unsorted)) return true;
  }
  return false;
}

template <class T>
void ARRAY<T>::Sort() {
  const size_t n = static_cast<size_t>(m_nLength);
  if (CompareFunction compare = m_pCompare) {
    merge_sort::Sort(m_ppSlots, n, [compare](const T* a, const T* b) { return compare(&a, &b); });
  } else if (UntypedCompareFunction compare = m_pUntypedCompare) {
    merge_sort::Sort(m_ppSlots, n, [compare](const T* a, const T* b) { return compare(&a, &b); });
  }
}

// Sorts pointers to the elements and leaves this array's order alone. ComparePtrs is static and
// receives no array, so m_pThis carries it during the sort; once that is null again, ComparePtrs
// reports everything as equal.
template <class T>
void ARRAY<T>::Sort(ARRAY<T*>& sorted) {
  AsPointers(sorted);
  sorted.SetCompareFunction(&ComparePtrs);
  m_pThis = this;
  sorted.Sort();
  m_pThis = nullptr;
}

// Fills offsets with this array's indexes in sorted order: 30, 10, 20 gives 1, 2, 0.
template <class T>
void ARRAY<T>::SortOffsets(ARRAY<long>& offsets) const {
  offsets.destroy();
  offsets.Resize(m_nLength);
  for (int32_t i = 0; i < m_nLength; ++i) offsets.Insert(static_cast<long>(i));
  offsets.SetCompareFunction(&CompareOffsets);
  m_pThis = this;
  offsets.Sort();
  m_pThis = nullptr;
}

template <class T>
int ARRAY<T>::ComparePtrs(T* const* const* a, T* const* const* b) {
  if (!m_pThis || !m_pThis->HasCompare()) return 0;
  return m_pThis->CallCompare(*a, *b);
}

template <class T>
int ARRAY<T>::CompareOffsets(const long* const* a, const long* const* b) {
  if (!m_pThis || !m_pThis->HasCompare()) return 0;
  // An index outside the array stands for a default-constructed element; both may share that one object.
  auto element = [](long index) -> const T* {
    if (index < 0 || index >= m_pThis->m_nLength) return &m_pThis->Stray();
    return m_pThis->m_ppSlots[index];
  };
  const T* first = element(**a);
  const T* second = element(**b);
  return m_pThis->CallCompare(&first, &second);
}

// Returns the number of duplicates dropped: 3, 1, 3, 1 becomes 1, 3 and the result is 2.
template <class T>
int32_t ARRAY<T>::Compress() {
  if (!HasCompare() || m_nLength < 2) return 0;
  Sort();
  std::vector<T*> removed;
  try {
    // Reserved up front so that push_back cannot run out of memory while the slots are half
    // rearranged.
    removed.reserve(static_cast<size_t>(m_nLength));
  } catch (const std::bad_alloc&) {
    return 0;  // sorted, nothing removed
  }
  // Each element is compared with its predecessor in sorted order; the first of each run is kept.
  T* previous = m_ppSlots[0];
  int32_t kept = 1;
  for (int32_t i = 1; i < m_nLength; ++i) {
    T* current = m_ppSlots[i];
    if (CallCompare(&previous, &current) == 0) {
      removed.push_back(current);
    } else {
      // kept never exceeds i, so no unread slot is overwritten.
      m_ppSlots[kept++] = current;
    }
    previous = current;
  }
  // Parked as one-by-one removals from the front would park them: the last removed on top.
  const int32_t count = static_cast<int32_t>(removed.size());
  for (int32_t k = 0; k < count; ++k) m_ppSlots[kept + k] = removed[static_cast<size_t>(count - 1 - k)];
  m_nLength = kept;
  return count;
}

// Works on a sorted copy, so this array keeps its order: 2, 1, 2 gives the groups 1 and 2, 2.
// Without a compare function one group holds everything.
template <class T>
void ARRAY<T>::GetGrouped(ARRAY<ARRAY<T>>& groups) const {
  groups.destroy();
  if (m_nLength == 0) return;
  ARRAY sorted(*this);
  sorted.Sort();
  ARRAY group;
  group.Insert(sorted[0]);
  for (int32_t i = 1; i < sorted.m_nLength; ++i) {
    if (sorted.Compare(i - 1, i) != 0) {
      groups.Insert(group);
      group.destroy();
    }
    group.Insert(sorted[i]);
  }
  groups.Insert(group);
}

// Both bounds are inclusive. An empty array gives from = 0 and to = -1, so neither loop runs; a
// from beyond m_nLength falls back to 0.
template <class T>
void ARRAY<T>::ClampForEach(int32_t& from, int32_t& to) const {
  if (from < 0 || from > m_nLength) from = 0;
  if (to < 0 || to >= m_nLength) to = m_nLength - 1;
}

template <class T>
void ARRAY<T>::ForEach(ForEachFunction callback, void* user, int32_t from, int32_t to) {
  ClampForEach(from, to);
  for (int32_t i = from; i <= to; ++i) callback(*this, i, user);
}

// Going backwards, the callback may remove the element it is given without another being skipped.
template <class T>
void ARRAY<T>::ForEachRev(ForEachFunction callback, void* user, int32_t from, int32_t to) {
  ClampForEach(from, to);
  for (int32_t i = to; i >= from; --i) callback(*this, i, user);
}

template <class T>
void ARRAY<T>::Randomize() {
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  // Each slot from the last down swaps with a random one at or below it, itself included.
  for (int32_t i = m_nLength - 1; i > 0; --i) {
    std::swap(m_ppSlots[i], m_ppSlots[std::rand() % (i + 1)]);
  }
}
