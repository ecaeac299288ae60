// CAttributePool: a reference-counted pool that stores each distinct attribute value once.
#pragma once

#include <cstdint>

#include "core/foundations/array.h"

template <class T>
class CAttributePoolData;

// One pooled value. Item objects live in the pool's ARRAY and never move, so an identifier can keep a
// pointer to one; `m_nIndex` always holds the item's current position. `m_nTag` is unique to the item's
// life in the pool (0 once it is removed), so an identifier of a removed item never names its successor.
template <class T>
struct CAttributePoolItem {
  T m_value{};
  int32_t m_nReferences = 0;  // never below 0
  int32_t m_nIndex = 0;
  uint64_t m_nTag = 0;
};

// A pool handle shares its data with every copy of it. Values are found again by a linear search with the
// compare function (or bytewise over sizeof(T) without one); items keep insertion order or the position the
// caller gives, and are never sorted. Nothing throws: failures are empty identifiers, null, -1 or 0.
//
// T needs a default constructor, an assignment operator and a destructor. For a T with padding or owned
// pointers give a compare function: the bytewise comparison would see the padding and the pointers.
template <class T>
class CAttributePool {
 public:
  // The item's value first, the searched value second; 0 means equal.
  using CompareFunction = int (*)(const T* const* item, const T* const* value);

  // A counted reference to one pooled item: it follows its item through insertions, removals, moves and
  // swaps. Copying adds a reference, destruction releases one. An identifier is valid only while its pool
  // data lives and its item has not been removed; an invalid one reads as empty everywhere.
  class CAttributeID {
   public:
    CAttributeID() = default;
    CAttributeID(const CAttributeID& other);
    CAttributeID& operator=(const CAttributeID& other);
    ~CAttributeID() { Release(false); }

    // Drops the reference (with force, removes the item when that was its last) and empties the identifier.
    void Release(bool force = false);
    bool IsValid() const;

    // Identity: same pool data and same item. Invalid identifiers equal each other and order first.
    bool operator==(const CAttributeID& other) const;
    bool operator!=(const CAttributeID& other) const { return !(*this == other); }
    // Both name the same live item (two invalid identifiers are equal but match nothing).
    bool MatchItem(const CAttributeID& other) const { return IsValid() && *this == other; }
    bool operator<(const CAttributeID& other) const;
    bool operator>(const CAttributeID& other) const { return other < *this; }
    bool operator<=(const CAttributeID& other) const { return !(*this > other); }
    bool operator>=(const CAttributeID& other) const { return !(*this < other); }

   private:
    friend class CAttributePool;
    friend class CAttributePoolData<T>;
    CAttributeID(CAttributePoolItem<T>* item, CAttributePoolData<T>* data);
    // The item's current position when valid, else -1.
    int32_t Index() const;

    CAttributePoolItem<T>* m_pItem = nullptr;
    CAttributePoolData<T>* m_pData = nullptr;
    uint64_t m_nDataSerial = 0;  // the data's serial number, so a reused address is not mistaken for it
    uint64_t m_nItemTag = 0;     // the item's tag when the identifier was made
  };

  CAttributePool(bool removeUnreferenced, CompareFunction compare);
  // A handle without data: Initialize before use.
  CAttributePool() = default;
  CAttributePool(const CAttributePool& other);
  CAttributePool& operator=(const CAttributePool& other);
  virtual ~CAttributePool() {
    Destroy();
    delete m_pStray;
  }

  // Gives a handle without data fresh data; a handle that has data keeps it.
  void Initialize(bool removeUnreferenced, CompareFunction compare);
  // Releases this handle's share; the last share deletes the data, and its identifiers turn invalid.
  void Destroy();

  // One new reference to the item equal to the value; a new item at the position (-1: the end) when there
  // is none, the position being ignored otherwise. Empty when the insertion fails.
  CAttributeID Add(const T& value, int32_t position = -1);
  // One new reference to the item equal to the value, or an empty identifier; never inserts.
  CAttributeID Find(const T& value);
  CAttributeID GetPermanentID(int32_t index);
  CAttributeID GetPermanentID(int32_t index) const;

  // The value the identifier names in its own pool data, or null when it is invalid.
  T* Get(const CAttributeID& id) const;
  int32_t GetIndexFromID(const CAttributeID& id) const;
  // The count of the item at the identifier's index in this pool; 0 when there is none.
  int32_t GetReferenceCount(const CAttributeID& id) const;
  void IncReference(const CAttributeID& id);
  // Drops the reference the identifier holds on its item in this pool and empties the identifier, so it
  // cannot release that reference a second time. Returns the index, or -1 (and no change) for an identifier
  // that is invalid or belongs to another pool.
  int32_t Remove(CAttributeID& id);
  // Drops one reference of every item, from the last to the first, removing those left without one.
  void Clear();
  // Clear, then an unreferenced copy of each of the other pool's items in order. Returns this pool.
  CAttributePool& Copy(const CAttributePool& other);
  // Makes the identifier name the item equal to *value (added when missing) with one reference, releasing
  // its former item; a null value releases and empties it.
  void Set(CAttributeID& id, const T* value);
  // As ARRAY's Move and Swap, keeping every item's index up to date; same results.
  int32_t Move(int32_t from, int32_t to);
  int32_t Swap(int32_t i, int32_t j);

  int32_t Length() const;
  // Out of range (or an identifier without an item): a default-constructed T that belongs to no pool.
  T& operator[](int32_t index);
  const T& operator[](int32_t index) const;
  T& operator[](const CAttributeID& id);
  const T& operator[](const CAttributeID& id) const;

 protected:
  // The index field of the first item equal to the value, or null.
  int32_t* Seek(const T& value) const;
  // Drops one reference of the item at the index and removes it when it is left without one and the pool
  // removes unreferenced items or force is set. Returns the index, or -1 when out of range.
  int32_t RemoveItem(int32_t index, bool force);

 private:
  T& Stray() const;

  CAttributePoolData<T>* m_pData = nullptr;
  mutable T* m_pStray = nullptr;
};

#include "core/foundations/attribute_pool_private.h"

// A copy of the value the identifier names, or a default value when it names none.
template <class T>
T PooledOrDefault(const CAttributePool<T>& pool, const typename CAttributePool<T>::CAttributeID& id) {
  const T* value = pool.Get(id);
  return value ? *value : T{};
}
