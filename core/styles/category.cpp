// Categories: copying, comparison and the category journal record.
#include "core/styles/category.h"

#include "core/foundations/journal_guard.h"

// Carries a description and moves it to and from the journal together with a list position and
// optional event positions. Writing opens and closes its own record, while reading expects the
// head to have been consumed already. In both directions the body runs inside JournalGuarded, and
// the record is ended only if the body succeeded.
CCategory::CCategory() : cKCXobject(KcxTypes::KCX_CCategory, true) {}

CCategory::CCategory(const std::wstring& description)
    : cKCXobject(KcxTypes::KCX_CCategory, true), m_szDescription(description) {}

CCategory::CCategory(const CCategory& other) : cKCXobject(KcxTypes::KCX_CCategory, false) { *this = other; }

CCategory& CCategory::operator=(const CCategory& other) {
  cKCXobject::operator=(other);
  m_szDescription = other.m_szDescription;
  return *this;
}

bool CCategory::jwrite(JOURNAL_OPERATIONS op, int32_t position, const ARRAY<int32_t>* events) {
  if (!startWrite(op, 0xFFFF)) return false;
  bool written = JournalGuarded(*this, [&] {
    journal()->getOutputArchive()(position);
    if (!writeString(m_szDescription.c_str())) return false;
    // No array and an empty one are stored alike, as a count of 0.
    int32_t count = events ? events->Length() : 0;
    journal()->getOutputArchive()(count);
    for (int32_t i = 0; i < count; ++i) journal()->getOutputArchive()((*events)[i]);
    return true;
  });
  return written && endWrite();
}

bool CCategory::jread(JOURNAL_OPERATIONS&, int32_t& position, ARRAY<int32_t>* events) {
  bool read = JournalGuarded(*this, [&] {
    // Everything is read into locals first, so a body that fails part-way changes neither the
    // caller's position and events nor this description.
    int32_t storedPosition = 0, count = 0;
    CString description;
    journal()->getInputArchive()(storedPosition);
    if (!readCString(description)) return false;
    journal()->getInputArchive()(count);
    // Each position is read before it is kept, so a damaged count ends at the record's end.
    ARRAY<int32_t> positions;
    for (int32_t i = 0; i < count; ++i) {
      int32_t event = 0;
      journal()->getInputArchive()(event);
      positions.Insert(event);
    }
    position = storedPosition;
    m_szDescription = description.GetString();
    // Replaces the caller's array, so a record without events empties it.
    if (events) *events = positions;
    return true;
  });
  return read && endRead();
}
