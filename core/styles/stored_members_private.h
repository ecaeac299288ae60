// The member list of a stored value class and the CStoredMembers definitions that walk it; included by
// the .cpp files that define the lists.
#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <type_traits>

#include "core/foundations/journal_guard.h"
#include "core/styles/stored_members.h"

namespace members {

// A member that is a value class of its own: its Order, Read and Write.
struct Nested {
  template <class M>
  static std::partial_ordering Order(const M& a, const M& b) {
    return M::Order(a, b);
  }
  template <class M, class S>
  static uint64_t Read(M& member, S* stream) {
    return member.Read(stream);
  }
  template <class M>
  static uint64_t Write(const M& member, Stream* stream) {
    return member.Write(stream);
  }
};

// A member the list stores and compares: Kind says how (member_kinds.h); a repair runs on the member
// right after it is read.
template <class Kind, class V, class M>
struct Field {
  static constexpr bool kCompared = true;

  M V::*m_member;
  void (*m_repair)(M&) = nullptr;

  constexpr Field Repaired(void (*repair)(M&)) const { return {m_member, repair}; }

  std::partial_ordering Order(const V& a, const V& b) const { return Kind::Order(a.*m_member, b.*m_member); }
  template <class S>
  uint64_t Read(V& value, S* stream) const {
    const uint64_t bytes = Kind::Read(value.*m_member, stream);
    if (m_repair) m_repair(value.*m_member);
    return bytes;
  }
  uint64_t Write(const V& value, Stream* stream) const { return Kind::Write(value.*m_member, stream); }
  bool JournalRead(V& value, cKCXobject& owner, JOURNAL_OPERATIONS& op) const {
    return (value.*m_member).jread(owner, op);
  }
  bool JournalWrite(const V& value, cKCXobject& owner, JOURNAL_OPERATIONS op) const {
    return (value.*m_member).jwrite(owner, op);
  }
};

// A member of a value class of its own unless a kind is named.
template <class Kind = Nested, class V, class M>
constexpr Field<Kind, V, M> Stored(M V::*member) {
  return {member};
}

// Bytes of the record that belong to no member: Kind reads and writes them, nothing compares them.
template <class Kind>
struct Unused {
  static constexpr bool kCompared = false;

  template <class V, class S>
  uint64_t Read(V&, S* stream) const {
    return Kind::Read(stream);
  }
  template <class V>
  uint64_t Write(const V&, Stream* stream) const {
    return Kind::Write(stream);
  }
};

// The members of the base class Base, in its own list's orders, as one member of a derived list.
template <class Base>
struct Inherited {
  static constexpr bool kCompared = true;

  std::partial_ordering Order(const Base& a, const Base& b) const;
  template <class S>
  uint64_t Read(Base& value, S* stream) const;
  uint64_t Write(const Base& value, Stream* stream) const;
};

// The entries in record order, and the order in which they compare: record order unless ComparedAs
// names the compared members in their own order.
template <class... Entries>
class List {
 public:
  static constexpr size_t kCount = sizeof...(Entries);

  constexpr explicit List(Entries... entries) : m_entries(entries...) {
    size_t index = 0;
    ((Entries::kCompared ? m_order[m_compared++] = index++ : index++), ...);
  }

  template <class... Members>
  constexpr List ComparedAs(Members... members) const {
    List list = *this;
    list.m_compared = 0;
    ((list.m_order[list.m_compared++] = IndexOf(members)), ...);
    return list;
  }

  // The undo record is each member's own undo record in record order, every one attempted.
  constexpr List JournaledByMember() const {
    List list = *this;
    list.m_byMember = true;
    return list;
  }

  std::tuple<Entries...> m_entries;
  std::array<size_t, kCount> m_order{};
  size_t m_compared = 0;
  bool m_byMember = false;

 private:
  template <class Member>
  constexpr size_t IndexOf(Member member) const {
    size_t index = 0, found = kCount;
    std::apply([&](const auto&... entry) { ((Names(entry, member) ? found = index++ : index++), ...); }, m_entries);
    if (found == kCount) throw "ComparedAs names a member that the list does not store";
    return found;
  }

  template <class Entry, class Member>
  static constexpr bool Names(const Entry& entry, Member member) {
    if constexpr (requires { requires std::is_same_v<decltype(Entry::m_member), Member>; }) {
      return entry.m_member == member;
    } else {
      return false;
    }
  }
};

template <class V, size_t K = 0>
std::partial_ordering OrderFrom(const V& a, const V& b) {
  if constexpr (K == Table<V>::kList.m_compared) {
    return std::partial_ordering::equivalent;
  } else {
    const std::partial_ordering order = std::get<Table<V>::kList.m_order[K]>(Table<V>::kList.m_entries).Order(a, b);
    return order != 0 ? order : OrderFrom<V, K + 1>(a, b);
  }
}

template <class V, class S>
uint64_t ReadEntries(V& value, S* stream) {
  return std::apply(
      [&](const auto&... entry) {
        uint64_t bytes = 0;
        ((bytes += entry.Read(value, stream)), ...);
        return bytes;
      },
      Table<V>::kList.m_entries);
}

template <class V>
uint64_t WriteEntries(const V& value, Stream* stream) {
  return std::apply(
      [&](const auto&... entry) {
        uint64_t bytes = 0;
        ((bytes += entry.Write(value, stream)), ...);
        return bytes;
      },
      Table<V>::kList.m_entries);
}

template <class Base>
std::partial_ordering Inherited<Base>::Order(const Base& a, const Base& b) const {
  return OrderFrom<Base>(a, b);
}

template <class Base>
template <class S>
uint64_t Inherited<Base>::Read(Base& value, S* stream) const {
  return ReadEntries<Base>(value, stream);
}

template <class Base>
uint64_t Inherited<Base>::Write(const Base& value, Stream* stream) const {
  return WriteEntries<Base>(value, stream);
}

}  // namespace members

template <class V, class S>
std::partial_ordering CStoredMembers<V, S>::Order(const V& a, const V& b) {
  return members::OrderFrom<V>(a, b);
}

template <class V, class S>
uint64_t CStoredMembers<V, S>::Read(S* stream) {
  V fresh;
  const uint64_t bytes = members::ReadEntries(fresh, stream);
  static_cast<V&>(*this) = fresh;
  return bytes;
}

template <class V, class S>
uint64_t CStoredMembers<V, S>::Write(Stream* stream) const {
  return members::WriteEntries(static_cast<const V&>(*this), stream);
}

template <class V, class S>
bool CStoredMembers<V, S>::jread(cKCXobject& owner, JOURNAL_OPERATIONS& op) {
  V& value = static_cast<V&>(*this);
  if constexpr (!members::Table<V>::kList.m_byMember) {
    return JournalReadRecord(value);
  } else {
    return std::apply(
        [&](const auto&... entry) {
          bool all = true;
          ((all = entry.JournalRead(value, owner, op) && all), ...);
          return all;
        },
        members::Table<V>::kList.m_entries);
  }
}

template <class V, class S>
bool CStoredMembers<V, S>::jwrite(cKCXobject& owner, JOURNAL_OPERATIONS op) const {
  const V& value = static_cast<const V&>(*this);
  if constexpr (!members::Table<V>::kList.m_byMember) {
    return JournalWriteRecord(value);
  } else {
    return std::apply(
        [&](const auto&... entry) {
          bool all = true;
          ((all = entry.JournalWrite(value, owner, op) && all), ...);
          return all;
        },
        members::Table<V>::kList.m_entries);
  }
}
