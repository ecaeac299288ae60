// CCategory: one named group of events, journaled with its position in its list and, when the host
// replays its records itself, the positions of the events that use it.
#pragma once

#include <cstdint>
#include <string>

#include "core/foundations/array.h"
#include "core/foundations/kcx_object.h"

// Record body (the head and trailer are the journal's, type 15), all signed 32-bit but the text:
//   position in the list; the description as a journal string; the number of event positions that
//   follow (0 when none were given); the event positions.
class CCategory : public cKCXobject {
 public:
  CCategory();  // a fresh object id, the empty description
  explicit CCategory(const std::wstring& description);
  CCategory(const CCategory& other);  // no id of its own: it takes the other's with the assignment
  CCategory& operator=(const CCategory& other);
  ~CCategory() override = default;

  CString whoAmI() const override { return L"CCategory"; }

  // Ordinal, with case: the order legends list categories in. A list tells categories apart without
  // regard to case (CCategoryList::CmpCategory).
  bool operator==(const CCategory& other) const { return m_szDescription == other.m_szDescription; }
  bool operator!=(const CCategory& other) const { return !(*this == other); }
  bool operator<(const CCategory& other) const { return m_szDescription < other.m_szDescription; }
  bool operator>(const CCategory& other) const { return other < *this; }
  bool operator<=(const CCategory& other) const { return !(*this > other); }
  bool operator>=(const CCategory& other) const { return !(*this < other); }

  // Writes a record of its own; false when none can be started or it cannot be completed.
  bool jwrite(JOURNAL_OPERATIONS op, int32_t position, const ARRAY<int32_t>* events);
  // Reads the body of a record whose head the caller has read with startRead, and ends the record.
  // The events array, when given, receives the positions the record carries.
  bool jread(JOURNAL_OPERATIONS& op, int32_t& position, ARRAY<int32_t>* events);

  std::wstring m_szDescription;  // the empty text is the entry of events without a category

 private:
  // A category journals only with its position; the plain record of the base is not its own.
  using cKCXobject::jread;
  using cKCXobject::jwrite;
};
