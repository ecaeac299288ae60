// CStoredMembers: the base of a value class whose comparisons, stored record and undo record come from
// its one list of stored members.
#pragma once

#include <compare>
#include <cstdint>

#include "core/foundations/journal_types.h"

class Stream;
class cKCXobject;

namespace members {

// Specialised in the value class's own .cpp with the list, kList (stored_members_private.h); a class
// whose members are private makes it a friend.
template <class V>
struct Table;

}  // namespace members

// V derives from CStoredMembers<V, the stream type its reading needs> and instantiates it beside its
// list. Order runs over the members in the list's comparison order, each by its own order, and the first
// member that is not equivalent decides; the operators follow from it, so a pair that is unordered (a
// NaN somewhere) is neither ==, < nor >, yet both <= and >=. Reading fills a fresh V member by member in
// record order, repairing as the list says, and assigns it only when the whole record was read; a short
// transfer throws CReadWriteException and leaves the value as it was. Byte counts. The undo record is the
// stream record inside the owner's open record (or each member's own undo record, where the list says
// so); false when a transfer fails, and the owner abandons its record.
template <class V, class S = Stream>
class CStoredMembers {
 public:
  static std::partial_ordering Order(const V& a, const V& b);

  uint64_t Read(S* stream);
  uint64_t Write(Stream* stream) const;
  bool jread(cKCXobject& owner, JOURNAL_OPERATIONS& op);
  bool jwrite(cKCXobject& owner, JOURNAL_OPERATIONS op) const;

  friend bool operator==(const V& a, const V& b) { return Order(a, b) == 0; }
  friend bool operator!=(const V& a, const V& b) { return !(a == b); }
  friend bool operator<(const V& a, const V& b) { return Order(a, b) < 0; }
  friend bool operator>(const V& a, const V& b) { return Order(a, b) > 0; }
  friend bool operator<=(const V& a, const V& b) { return !(a > b); }
  friend bool operator>=(const V& a, const V& b) { return !(a < b); }
};
