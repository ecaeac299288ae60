// The one guard around journal transfers: a failing transfer gives false instead of escaping, and an
// object's own record is abandoned rather than left half written or half read.
#pragma once

#include <exception>

#include "core/foundations/kcx_object.h"
#include "platform/win/exception.h"
#include "platform/win/read_write_exception.h"

namespace journal_guard {

// body() answers whether it moved everything; a framework exception (deleted here) or a standard one
// answers false.
template <typename Body>
bool Caught(Body body) {
  try {
    return body();
  } catch (CException* e) {
    e->Delete();
  } catch (const std::exception&) {
  }
  return false;
}

}  // namespace journal_guard

// Raises an object's journaling suppression for a scope (when asked) and restores it at the end, also
// on an exception.
class SuppressedJournaling {
 public:
  SuppressedJournaling(cKCXobject& object, bool suppress) : m_object(object), m_previous(object.IsJournalingSuppressed()) {
    if (suppress) m_object.SuppressJournaling(true);
  }
  ~SuppressedJournaling() { m_object.SuppressJournaling(m_previous); }
  SuppressedJournaling(const SuppressedJournaling&) = delete;
  SuppressedJournaling& operator=(const SuppressedJournaling&) = delete;

 private:
  cKCXobject& m_object;
  bool m_previous;
};

// The body of the record the object has open: false or an exception abandons that record and answers
// false.
template <typename Body>
bool JournalGuarded(cKCXobject& object, Body body) {
  if (journal_guard::Caught(body)) return true;
  object.abortRecord();
  return false;
}

// A value's part of its owner's open record: transfer(journal) runs on the process-wide journal at its
// current position, and the value opens no record of its own. A failure (no journal or no open record,
// a short body) answers false and abandons nothing: the owner decides.
template <typename Transfer>
bool JournalValueTransfer(Transfer transfer) {
  return journal_guard::Caught([&transfer] {
    transfer(cKCXobject::journal());
    return true;
  });
}

// The value's stream record (its Read and Write) as its part of the owner's open record.
template <typename Value>
bool JournalReadRecord(Value& value) {
  return JournalValueTransfer([&value](Journaling::Journal* journal) { value.Read(journal); });
}

template <typename Value>
bool JournalWriteRecord(const Value& value) {
  return JournalValueTransfer([&value](Journaling::Journal* journal) { value.Write(journal); });
}
