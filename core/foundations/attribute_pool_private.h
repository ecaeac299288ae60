// The shared data of CAttributePool and the member definitions; included by attribute_pool.h only.
#pragma once

#include <cstring>
#include <functional>

// The record of live pool data behind identifier validity: an identifier is checked against it instead of
// probing memory. Every data object enters with a fresh serial number and leaves when it is deleted; item
// tags come from the same counter, so no two lives of an item or of a data address share a number.
namespace attribute_pool_registry {
// Holds the data that pool handles share and decides whether an identifier still names something.
// Each handle counts as one share and the last one deletes the data, while identifiers count
// references on single items and do not keep the data alive. An identifier therefore carries the
// data's serial and the item's tag; IsValid asks the registry about the data first and only then
// reads the item. Any change of item order must go with matching m_nIndex updates, because
// identifiers read their position there.
uint64_t NextSerial();
void Enter(const void* data, uint64_t serial);
void Leave(const void* data);
// The address alone is not enough: new data may be allocated where deleted data was, and then only
// the serial differs.
bool IsLive(const void* data, uint64_t serial);
}  // namespace attribute_pool_registry

template <class T>
class CAttributePoolData {
 public:
  using Item = CAttributePoolItem<T>;
  using CompareFunction = typename CAttributePool<T>::CompareFunction;

  // The item table grows 5 items at a time and starts without storage.
  CAttributePoolData(bool removeUnreferenced, CompareFunction compare)
      : m_items(nullptr, 1000, 5, false),
        m_pCompare(compare),
        m_bRemoveUnreferenced(removeUnreferenced),
        m_nSerial(attribute_pool_registry::NextSerial()) {
    // The array's constructor has already allocated 5 items; destroy() gives them back but keeps
    // the growth step of 5.
    m_items.destroy();
    attribute_pool_registry::Enter(this, m_nSerial);
  }
  // This body runs before m_items is destroyed, so identifiers held inside item values already
  // read invalid and do not reach into the dying table.
  ~CAttributePoolData() { attribute_pool_registry::Leave(this); }
  CAttributePoolData(const CAttributePoolData&) = delete;
  CAttributePoolData& operator=(const CAttributePoolData&) = delete;

  Item* SeekItem(const T& value) {
    const T* wanted = &value;
    for (int32_t i = 0; i < m_items.Length(); ++i) {
      Item& item = m_items[i];
      const T* candidate = &item.m_value;
      // Through void*: a T with a vtable gets here only with a compare function, yet compiles this too.
      const bool equal = m_pCompare ? m_pCompare(&candidate, &wanted) == 0
                                    : std::memcmp(static_cast<const void*>(candidate),
                                                  static_cast<const void*>(wanted), sizeof(T)) == 0;
      if (equal) return &item;
    }
    return nullptr;
  }

  // Returns the index whether or not the item went. An item with one reference drops to 0 and
  // stays, unless the pool removes unreferenced items or force is set.
  int32_t RemoveItem(int32_t index, bool force) {
    if (index < 0 || index >= m_items.Length()) return -1;
    Item& item = m_items[index];
    if (item.m_nReferences > 0) --item.m_nReferences;
    if ((m_bRemoveUnreferenced || force) && item.m_nReferences < 1) {
      // Done while the later items still stand at their old places; after the removal they would
      // start at index itself.
      for (int32_t i = index + 1; i < m_items.Length(); ++i) --m_items[i].m_nIndex;
      item.m_nTag = 0;  // identifiers still naming it now read invalid, also once the object is reused
      m_items.Remove(index);
    }
    return index;
  }

  // last may equal the length, as when Move sends an item to the end, hence the second bound.
  void Renumber(int32_t first, int32_t last) {
    for (int32_t i = first; i <= last && i < m_items.Length(); ++i) m_items[i].m_nIndex = i;
  }

  ARRAY<Item> m_items;
  CompareFunction m_pCompare;
  int32_t m_nShares = 1;
  bool m_bRemoveUnreferenced;
  uint64_t m_nSerial;
};

// ---- CAttributeID

template <class T>
CAttributePool<T>::CAttributeID::CAttributeID(CAttributePoolItem<T>* item, CAttributePoolData<T>* data)
    : m_pItem(item), m_pData(data), m_nDataSerial(data->m_nSerial), m_nItemTag(item->m_nTag) {}

template <class T>
CAttributePool<T>::CAttributeID::CAttributeID(const CAttributeID& other)
    : m_pItem(other.m_pItem),
      m_pData(other.m_pData),
      m_nDataSerial(other.m_nDataSerial),
      m_nItemTag(other.m_nItemTag) {
  if (IsValid()) ++m_pItem->m_nReferences;
}

template <class T>
typename CAttributePool<T>::CAttributeID& CAttributePool<T>::CAttributeID::operator=(const CAttributeID& other) {
  if (this == &other) return *this;
  // The new reference is taken first, so releasing the old one cannot remove an item both name.
  if (other.IsValid()) ++other.m_pItem->m_nReferences;
  Release(false);
  m_pItem = other.m_pItem;
  m_pData = other.m_pData;
  m_nDataSerial = other.m_nDataSerial;
  m_nItemTag = other.m_nItemTag;
  return *this;
}

template <class T>
bool CAttributePool<T>::CAttributeID::IsValid() const {
  if (!m_pItem || !m_pData) return false;
  // Must come before the item is read, because the item's memory goes away with the data.
  if (!attribute_pool_registry::IsLive(m_pData, m_nDataSerial)) return false;
  // Serials start at 1, so the 0 of a removed item matches no identifier made from a live one, and
  // a reused object carries a new tag.
  if (m_pItem->m_nTag != m_nItemTag) return false;
  return m_pItem->m_nIndex >= 0 && m_pItem->m_nIndex < m_pData->m_items.Length();
}

template <class T>
int32_t CAttributePool<T>::CAttributeID::Index() const {
  return IsValid() ? m_pItem->m_nIndex : -1;
}

template <class T>
void CAttributePool<T>::CAttributeID::Release(bool force) {
  if (IsValid()) m_pData->RemoveItem(m_pItem->m_nIndex, force);
  m_pItem = nullptr;
  m_pData = nullptr;
  m_nDataSerial = 0;
  m_nItemTag = 0;
}

template <class T>
bool CAttributePool<T>::CAttributeID::operator==(const CAttributeID& other) const {
  const bool valid = IsValid();
  if (valid != other.IsValid()) return false;
  return !valid || (m_pData == other.m_pData && m_pItem == other.m_pItem);
}

template <class T>
bool CAttributePool<T>::CAttributeID::operator<(const CAttributeID& other) const {
  if (!other.IsValid()) return false;
  if (!IsValid()) return true;
  // std::less gives a consistent order even for unrelated pointers, which a plain < does not
  // promise. The order follows addresses, not values or positions.
  if (m_pData != other.m_pData) return std::less<const void*>()(m_pData, other.m_pData);
  return std::less<const void*>()(m_pItem, other.m_pItem);
}

// ---- CAttributePool

template <class T>
CAttributePool<T>::CAttributePool(bool removeUnreferenced, CompareFunction compare)
    : m_pData(new CAttributePoolData<T>(removeUnreferenced, compare)) {}

template <class T>
CAttributePool<T>::CAttributePool(const CAttributePool& other) : m_pData(other.m_pData) {
  if (m_pData) ++m_pData->m_nShares;
}

template <class T>
CAttributePool<T>& CAttributePool<T>::operator=(const CAttributePool& other) {
  // Covers self-assignment and handles that already share the data; otherwise Destroy could delete
  // the data just before it is taken over.
  if (m_pData == other.m_pData) return *this;
  Destroy();
  m_pData = other.m_pData;
  if (m_pData) ++m_pData->m_nShares;
  return *this;
}

template <class T>
void CAttributePool<T>::Initialize(bool removeUnreferenced, CompareFunction compare) {
  if (!m_pData) m_pData = new CAttributePoolData<T>(removeUnreferenced, compare);
}

template <class T>
void CAttributePool<T>::Destroy() {
  if (m_pData && --m_pData->m_nShares == 0) delete m_pData;
  m_pData = nullptr;
}

// The handle has its own default object because without data there is no item table to get one
// from.
template <class T>
T& CAttributePool<T>::Stray() const {
  if (m_pStray) {
    *m_pStray = T();
  } else {
    m_pStray = new T();
  }
  return *m_pStray;
}

template <class T>
typename CAttributePool<T>::CAttributeID CAttributePool<T>::Add(const T& value, int32_t position) {
  if (!m_pData) return CAttributeID();
  if (CAttributePoolItem<T>* found = m_pData->SeekItem(value)) {
    ++found->m_nReferences;
    return CAttributeID(found, m_pData);
  }
  CAttributePoolItem<T> fresh;
  fresh.m_value = value;
  fresh.m_nReferences = 1;
  fresh.m_nTag = attribute_pool_registry::NextSerial();
  // The whole item is assigned over the parked object it lands on, so nothing of a removed item survives.
  const int32_t at = m_pData->m_items.Insert(fresh, position);
  if (at < 0) return CAttributeID();
  // Sets the new item's index as well as those of the items shifted behind it: inserting at 1
  // among 3 items renumbers 1 to 3.
  m_pData->Renumber(at, m_pData->m_items.Length() - 1);
  return CAttributeID(&m_pData->m_items[at], m_pData);
}

template <class T>
typename CAttributePool<T>::CAttributeID CAttributePool<T>::Find(const T& value) {
  CAttributePoolItem<T>* found = m_pData ? m_pData->SeekItem(value) : nullptr;
  if (!found) return CAttributeID();
  ++found->m_nReferences;
  return CAttributeID(found, m_pData);
}

template <class T>
typename CAttributePool<T>::CAttributeID CAttributePool<T>::GetPermanentID(int32_t index) {
  // Without the cast to const this overload would call itself.
  return static_cast<const CAttributePool&>(*this).GetPermanentID(index);
}

template <class T>
typename CAttributePool<T>::CAttributeID CAttributePool<T>::GetPermanentID(int32_t index) const {
  if (index < 0 || index >= Length()) return CAttributeID();
  CAttributePoolItem<T>& item = m_pData->m_items[index];
  ++item.m_nReferences;
  return CAttributeID(&item, m_pData);
}

template <class T>
T* CAttributePool<T>::Get(const CAttributeID& id) const {
  return id.IsValid() ? &id.m_pItem->m_value : nullptr;
}

template <class T>
int32_t CAttributePool<T>::GetIndexFromID(const CAttributeID& id) const {
  return id.Index();
}

template <class T>
int32_t CAttributePool<T>::GetReferenceCount(const CAttributeID& id) const {
  const int32_t index = id.Index();
  if (index < 0 || index >= Length()) return 0;
  return m_pData->m_items[index].m_nReferences;
}

// The extra reference belongs to no identifier, so no destructor gives it back; that takes a call
// such as Remove or Clear.
template <class T>
void CAttributePool<T>::IncReference(const CAttributeID& id) {
  if (id.IsValid()) ++id.m_pItem->m_nReferences;
}

template <class T>
int32_t CAttributePool<T>::Remove(CAttributeID& id) {
  if (!m_pData || id.m_pData != m_pData || !id.IsValid()) return -1;
  const int32_t result = m_pData->RemoveItem(id.Index(), false);
  id.m_pItem = nullptr;  // its reference is gone: emptied without a second release
  id.m_pData = nullptr;
  id.m_nDataSerial = 0;
  id.m_nItemTag = 0;
  return result;
}

template <class T>
void CAttributePool<T>::Clear() {
  // Runs from the last item because a removal shifts only the later ones. With counts of 1 and 3,
  // the first item goes and the second stays with 2.
  for (int32_t i = Length() - 1; i >= 0; --i) m_pData->RemoveItem(i, true);
}

template <class T>
CAttributePool<T>& CAttributePool<T>::Copy(const CAttributePool& other) {
  if (!m_pData || m_pData == other.m_pData) return *this;
  Clear();
  // Add returns the only reference to a new item, so in a pool that keeps unreferenced items the
  // release leaves it with a count of 0. Values equal under this pool's comparison become one
  // item.
  for (int32_t i = 0; i < other.Length(); ++i) Add(other.m_pData->m_items[i].m_value).Release(false);
  return *this;
}

template <class T>
void CAttributePool<T>::Set(CAttributeID& id, const T* value) {
  if (!value) {
    id.Release(false);
    return;
  }
  // A new item has count 1 here, 2 after the assignment and 1 again once `named` is destroyed. If
  // Add fails, `named` is empty and so is id afterwards.
  CAttributeID named = Add(*value);
  id = named;  // the reference of `named` goes when it does
}

template <class T>
int32_t CAttributePool<T>::Move(int32_t from, int32_t to) {
  if (!m_pData) return -1;
  const int32_t result = m_pData->m_items.Move(from, to);
  if (result < 0 || from == to) return result;
  // Only positions between the two ends can have changed: Move(1, 3) renumbers 1 to 3, although
  // the item at 3 kept its place.
  m_pData->Renumber(from < result ? from : result, from < result ? result : from);
  return result;
}

template <class T>
int32_t CAttributePool<T>::Swap(int32_t i, int32_t j) {
  if (!m_pData) return -1;
  const int32_t result = m_pData->m_items.Swap(i, j);
  if (result < 0) return result;
  m_pData->m_items[i].m_nIndex = i;
  m_pData->m_items[j].m_nIndex = j;
  return result;
}

template <class T>
int32_t CAttributePool<T>::Length() const {
  return m_pData ? m_pData->m_items.Length() : 0;
}

// Writing through the reference changes the value for each handle and identifier that shares it,
// and does not check again that it is still distinct.
template <class T>
T& CAttributePool<T>::operator[](int32_t index) {
  if (index < 0 || index >= Length()) return Stray();
  return m_pData->m_items[index].m_value;
}

template <class T>
const T& CAttributePool<T>::operator[](int32_t index) const {
  if (index < 0 || index >= Length()) return Stray();
  return m_pData->m_items[index].m_value;
}

// Only the index is used: an identifier of another pool selects this pool's item at that position,
// and an invalid one gives -1 and so the default value.
template <class T>
T& CAttributePool<T>::operator[](const CAttributeID& id) {
  return (*this)[id.Index()];
}

template <class T>
const T& CAttributePool<T>::operator[](const CAttributeID& id) const {
  return (*this)[id.Index()];
}

// The pointer leads into the item itself, so the number read through it follows later insertions,
// moves and swaps.
template <class T>
int32_t* CAttributePool<T>::Seek(const T& value) const {
  CAttributePoolItem<T>* found = m_pData ? m_pData->SeekItem(value) : nullptr;
  return found ? &found->m_nIndex : nullptr;
}

template <class T>
int32_t CAttributePool<T>::RemoveItem(int32_t index, bool force) {
  return m_pData ? m_pData->RemoveItem(index, force) : -1;
}
