// Pooled look members of chart objects, which hold their values by pointer into the process-wide
// pools, turned into the positions a document stores and back.
#pragma once

#include <cstdint>

#include "core/docio/record_chain.h"

namespace record_chain {

// The pooled value the record's field names by position, null for none: what a member's setter takes.
template <class T>
const T* PooledAt(const CKCXDataFile& file, CDataRecord& record, uint32_t field, const CAttributePool<T>& pool) {
  return pool.Get(Reference<typename CAttributePool<T>::CAttributeID>(file, record, field));
}

// The position of the pooled value a member points at, -1 for none. Equal values share one item, so
// finding the value finds the member's item.
template <class T>
int32_t PositionOf(CAttributePool<T>& pool, const T* value) {
  return value ? GetIndex(pool.Find(*value)) : -1;
}

}  // namespace record_chain
