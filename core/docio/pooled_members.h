// Pooled look members of chart objects, which hold their values by pointer into the process-wide
// pools, turned into the positions a document stores and back.
#pragma once

#include <cstdint>

#include "core/docio/record_chain.h"
#include "core/styles/pools.h"

namespace record_chain {

// The process-wide pool of a member's value kind, chosen by the value's pointer type.
inline CAttributePool<COLORREF>& PoolOf(CPools& pools, const COLORREF*) { return pools.m_Colors; }
inline CAttributePool<CPenStyle>& PoolOf(CPools& pools, const CPenStyle*) { return pools.m_Pens; }
inline CAttributePool<NODE_TYPE>& PoolOf(CPools& pools, const NODE_TYPE*) { return pools.m_NodeTypes; }
inline CAttributePool<LOGFONTW>& PoolOf(CPools& pools, const LOGFONTW*) { return pools.m_Fonts; }
inline CAttributePool<CFillStyle>& PoolOf(CPools& pools, const CFillStyle*) { return pools.m_Fills; }
inline CAttributePool<CShadow>& PoolOf(CPools& pools, const CShadow*) { return pools.m_Shadows; }
inline CAttributePool<CConnectorShape>& PoolOf(CPools& pools, const CConnectorShape*) { return pools.m_ConnectorShapes; }
inline CAttributePool<CFlagEventShape>& PoolOf(CPools& pools, const CFlagEventShape*) { return pools.m_FlagShapes; }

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
