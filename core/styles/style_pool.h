// CStylePool: the ordered, deduplicated styles of one kind, which it owns, with the default style rules
// and the pool's journal record.
#pragma once

#include <cstdint>

#include "core/foundations/array.h"
#include "core/foundations/attribute_pool.h"
#include "core/styles/object_style.h"

// Journal record, inside the owner's open record, little-endian: u32 n (the dirty styles), n u32
// positions ascending, then per listed style its own journal record, a locked byte and a default byte.
class CStylePool : public CAttributePool<CGBaseObjectStyle*> {
 public:
  using ID = CAttributePool<CGBaseObjectStyle*>::CAttributeID;

  CStylePool();
  CStylePool(const CStylePool& other);
  ~CStylePool() override;
  // Copies of other's styles in order; equal ones collapse into one.
  CStylePool& operator=(const CStylePool& other);

  int32_t Length() const { return CAttributePool::Length(); }
  // Empty or null out of range.
  ID operator[](int32_t position) const { return GetPermanentID(position); }
  CGBaseObjectStyle* operator[](const ID& id) const;
  // The style at the position, or null out of range; takes no identifier (and so no reference).
  CGBaseObjectStyle* StyleAt(int32_t position) const;

  // The pooled style equal to style (its flags untouched), else a copy inserted at position (out of
  // range appends).
  ID Add(const CGBaseObjectStyle& style, int32_t position = -1);
  ID Find(const CGBaseObjectStyle* style) const;
  // Refused for a locked or default style. The style is deleted and its item leaves the pool, so every
  // other identifier that named it reads invalid from then on.
  void Remove(ID& id);
  int32_t Move(int32_t from, int32_t to) { return CAttributePool::Move(from, to); }
  void Clear();

  // The first style with the default flag that is not except (nor equal to it); else the last style,
  // or the one before it when the last is except. Null for none.
  CGBaseObjectStyle* GetDefaultStyle(const CGBaseObjectStyle* except = nullptr) const;
  ID GetDefaultStyleID(const CGBaseObjectStyle* except = nullptr) const;
  // The named style becomes the only default one.
  void SetDefault(ID& id);
  void SetDefault(const CGBaseObjectStyle* style);

  // The first style's Compare with the second; 0 when either is null.
  static int CompareStyles(const void* a, const void* b);

  // False when a style's record fails; the styles handled so far keep their new state.
  bool jwrite(cKCXobject& owner, JOURNAL_OPERATIONS op) const;
  // before gets copies the caller deletes, after styles the pool keeps. False for an unknown operation,
  // a position without a style, an insertion or deletion on an empty pool, or a failed style record.
  bool jread(cKCXobject& owner, JOURNAL_OPERATIONS& op, ARRAY<CGBaseObjectStyle*>& before,
             ARRAY<CGBaseObjectStyle*>& after);

 private:
  int32_t DefaultPosition(const CGBaseObjectStyle* except) const;
  // Deletes the style and takes its item out of the pool whatever references it still has.
  void Discard(int32_t position);
};
