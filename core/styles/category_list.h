// CCategoryList: a document's categories, a pool that keeps categories no event uses, journaled as
// the records of its changed (dirty) categories.
#pragma once

#include "core/foundations/attribute_pool.h"
#include "core/foundations/kcx_object.h"
#include "core/styles/category.h"

// List record (type 45), signed 32-bit counts and positions:
//   N, the number of changed categories; their N positions in the list; N category records nested in
//   the same order (written without event positions).
class CCategoryList : public CAttributePool<CCategory>, public cKCXobject {
 public:
  CCategoryList();
  // Assignment shares the other list's pool data; the journal identity stays this list's own.
  CCategoryList(const CCategoryList& other);
  CCategoryList& operator=(const CCategoryList& other);
  ~CCategoryList() override = default;

  // Descriptions without regard to case; 0 when equal. Adding a description that differs from a
  // listed one only in case therefore shares the listed category.
  static int CmpCategory(const CCategory* const* a, const CCategory* const* b);

  // Empties the list and leaves one category, the empty description, with no references.
  void Init();
  // The dirty flag of every category: which ones the next list record carries.
  void ResetAllDirty(bool value);

  bool jwrite(JOURNAL_OPERATIONS op) override;
  // Applies each carried category by the operation: insert adds it (sharing an equal one), before and
  // after assign it at its position, delete removes it unless events still use it. Positions outside
  // the list are skipped.
  bool jread(JOURNAL_OPERATIONS& op) override;
  CString whoAmI() const override { return L"CCategoryList"; }

  using CAttributePool<CCategory>::RemoveItem;

 private:
  void Apply(JOURNAL_OPERATIONS op, int32_t position, const CCategory& category);
};
