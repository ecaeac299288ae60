// JARRAY: an ARRAY of journaled elements that takes part in the undo journal as one journaled object.
#pragma once

#include <cstdint>
#include <vector>

#include "core/foundations/array.h"
#include "core/foundations/journal_guard.h"
#include "core/foundations/kcx_object.h"

// Its undo record lists the elements that were marked dirty and nests each one's own record:
//   u32 n, then n × u32 positions (ascending), then n nested element records in the same order.
// Reading a record back inserts (JOURNAL_INSERT), restores in place (JOURNAL_BEFORE, JOURNAL_AFTER) or
// removes (JOURNAL_DELETE) the elements at those positions; an insertion takes the object on top of the
// spare stack, normally the one the matching deletion parked, and its body read gives it its state back.
//
// T derives from cKCXobject and is default-constructible; its jwrite and jread follow the journal protocol.
// The owner marks the elements to journal dirty before jwrite (for a deletion: the element about to be
// removed, still in the array, written with JOURNAL_DELETE) and clears the flags afterwards.
template <class T>
class JARRAY : public ARRAY<T>, public cKCXobject {
 public:
  // Hint and n as ARRAY's init (0 and 0: empty, growth step 1); the journaled part takes a new id.
  JARRAY(uint16_t type, int32_t hint, int32_t n) : ARRAY<T>(nullptr, hint, n, false), cKCXobject(type, true) {}
  // A copy has the elements and the type code, but an id of its own.
  JARRAY(const JARRAY& other) : ARRAY<T>(other), cKCXobject(other.getType(), true) {}
  // The array part only: the target keeps its own type, id and journal state.
  JARRAY& operator=(const JARRAY& other) {
    ARRAY<T>::operator=(other);
    return *this;
  }
  ~JARRAY() override = default;

  bool IsAnyDirty() const {
    for (int32_t i = 0; i < this->Length(); ++i) {
      if ((*this)[i].IsDirty()) return true;
    }
    return false;
  }

  CString whoAmI() const override { return L"JARRAY"; }

  // False when an element's jwrite fails; the record is then abandoned and the journal stays usable.
  bool jwrite(JOURNAL_OPERATIONS op) override;
  // False for an operation other than 0 to 3 and when a nested record cannot be read; the read is then
  // abandoned.
  bool jread(JOURNAL_OPERATIONS& op) override;

 private:
  // Reads the nested record at the journal position into the element, with the array's operation.
  bool ReadElement(T& element, JOURNAL_OPERATIONS op);
};

template <class T>
bool JARRAY<T>::jwrite(JOURNAL_OPERATIONS op) {
  // Without a journal nothing is written and the elements answer for themselves; with one, a record
  // whose head could not be written is gone, so nothing may be nested into it.
  if (!startWrite(op, 0xFFFF) && isOpen()) return false;
  std::vector<uint32_t> positions;
  for (int32_t i = 0; i < this->Length(); ++i) {
    if ((*this)[i].IsDirty()) positions.push_back(static_cast<uint32_t>(i));
  }
  const bool written = JournalGuarded(*this, [&] {
    if (Journaling::Journal* body = journal()) {
      const uint32_t n = static_cast<uint32_t>(positions.size());
      body->Write(&n, sizeof n, 1);
      for (const uint32_t position : positions) body->Write(&position, sizeof position, 1);
    }
    for (const uint32_t position : positions) {
      T& element = (*this)[static_cast<int32_t>(position)];
      element.setJournal(getJournal());
      if (!element.jwrite(op)) return false;
    }
    return true;
  });
  return written && endWrite();
}

template <class T>
bool JARRAY<T>::ReadElement(T& element, JOURNAL_OPERATIONS op) {
  element.setJournal(getJournal());
  JOURNAL_OPERATIONS stored;
  uint16_t type = 0;
  if (!element.startRead(stored, type)) return false;
  return element.jread(op);  // the outer operation replaces the one in the nested head
}

template <class T>
bool JARRAY<T>::jread(JOURNAL_OPERATIONS& op) {
  if (op > JOURNAL_DELETE) {
    abortRecord();
    return false;
  }
  const bool read = JournalGuarded(*this, [&] {
    // Positions are read one by one, so a damaged count runs into the end of the chunk, not into memory.
    uint32_t n = 0;
    Journaling::Journal* body = journal();
    if (body) body->Read(&n, sizeof n, 1);
    std::vector<uint32_t> positions;
    for (uint32_t k = 0; k < n; ++k) {
      uint32_t position = 0;
      body->Read(&position, sizeof position, 1);
      positions.push_back(position);
    }
    for (const uint32_t stored : positions) {
      // A position past any capacity counts as out of range, as any other.
      const bool representable = stored <= static_cast<uint32_t>(ARRAY<T>::kMaxCapacity);
      const int32_t position = representable ? static_cast<int32_t>(stored) : -1;
      const bool inRange = position >= 0 && position < this->Length();
      bool elementRead = false;
      if (op == JOURNAL_INSERT) {
        const int32_t at = this->InsertNULL(position);
        elementRead = at >= 0 && ReadElement((*this)[at], op);
      } else if (inRange && op != JOURNAL_DELETE) {
        elementRead = ReadElement((*this)[position], op);
      } else {
        T discarded;
        elementRead = ReadElement(discarded, op);
        if (elementRead && op == JOURNAL_DELETE) this->Remove(position);
      }
      if (!elementRead) return false;
    }
    return true;
  });
  return read && endRead();
}
