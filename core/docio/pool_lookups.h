// The two lookups between pooled identifiers and the positions a document stores for them.
#pragma once

#include <cstdint>

#include "core/foundations/array.h"
#include "core/foundations/attribute_pool.h"
#include "core/schema/kcx_data_file.h"

namespace record_chain {

// The identifier's current position in its pool: -1 unless it is valid (its pool alive, its item not
// removed) and inside the pool. The pools write their items in pool order, so this is also the position
// of the item's record in its pool's chain.
template <class ID>
int32_t GetIndex(const ID& id) {
  return CAttributePool<PooledValue<ID>>().GetIndexFromID(id);
}

// A new identifier sharing the table's entry at the position (one more reference on its item); empty
// for a position outside the table, -1 and the table's length among them.
template <class ID>
ID GetID(const ARRAY<ID>& table, int32_t position) {
  if (position < 0 || position >= table.Length()) return ID();
  return table[position];
}

// Appends a copy of the identifier (one more reference): 0, or -1 when the table cannot grow or the
// identifier is empty (its pool could not take the value). Either failure ends the read, since every
// later position of that pool would otherwise name the wrong item.
template <class ID>
int AppendID(ARRAY<ID>& table, const ID& id) {
  if (!id.IsValid()) return -1;
  return table.Insert(id) < 0 ? -1 : 0;
}

}  // namespace record_chain
