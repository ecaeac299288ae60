// The event list's undo records: the changed events and the category list, replayed by operation.
#include "core/events/event_array.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "core/foundations/journal_guard.h"

namespace {

void PutWord(uint32_t value) {
  if (cKCXobject::journal()->Write(&value, sizeof value, 1) != 1) throw std::runtime_error("journal write");
}

uint32_t TakeWord() {
  uint32_t value = 0;
  if (cKCXobject::journal()->Read(&value, sizeof value, 1) != 1) throw std::runtime_error("journal read");
  return value;
}

}  // namespace

bool EVENT_ARRAY::jwrite(JOURNAL_OPERATIONS op) {
  std::vector<int32_t> changed;
  for (int32_t i = 0; i < Length(); ++i) {
    if ((*this)[i].IsAnyDirty()) changed.push_back(i);
  }
  return jwrite(op, changed);
}

bool EVENT_ARRAY::jwrite(JOURNAL_OPERATIONS op, const std::vector<int32_t>& positions) {
  if (!startWrite(op, 0xFFFF)) return false;
  const bool written = JournalGuarded(*this, [&] {
    PutWord(static_cast<uint32_t>(positions.size()));
    for (int32_t i : positions) PutWord(static_cast<uint32_t>(i));
    for (int32_t i : positions) {
      (*this)[i].setJournal(getJournal());
      if (!(*this)[i].jwrite(op)) return false;
    }
    m_Categories.setJournal(getJournal());
    return m_Categories.jwrite(op);
  });
  return written && endWrite();
}

bool EVENT_ARRAY::ReadEvent(cEVENT& event, JOURNAL_OPERATIONS& op) {
  JOURNAL_OPERATIONS stored;
  uint16_t type = 0;
  event.setJournal(getJournal());
  return event.startRead(stored, type) && event.jread(op);
}

bool EVENT_ARRAY::jread(JOURNAL_OPERATIONS& op) {
  // A record that fails part-way must not leave the list half replayed: the events it changed in
  // place are kept as they were, and those it inserted are taken out again, until every nested record
  // has been read. Removals wait until then too.
  std::vector<std::pair<int32_t, cEVENT>> before;
  std::vector<int32_t> inserted;
  const bool read = JournalGuarded(*this, [&] {
    const uint32_t count = TakeWord();
    std::vector<uint32_t> indices;
    for (uint32_t k = 0; k < count; ++k) indices.push_back(TakeWord());
    std::vector<int32_t> relink, removed;
    for (uint32_t index : indices) {
      const auto at = static_cast<int32_t>(index);
      switch (op) {
        case JOURNAL_INSERT: {
          const int32_t added = InsertNULL(at);
          if (added < 0) return false;
          inserted.push_back(added);
          InitEvent(added);
          if (!ReadEvent((*this)[added], op)) return false;
          relink.push_back(added);
          break;
        }
        case JOURNAL_BEFORE:
        case JOURNAL_AFTER:
          if (at >= Length()) return false;
          before.emplace_back(at, (*this)[at]);
          if (!ReadEvent((*this)[at], op)) return false;
          relink.push_back(at);
          break;
        case JOURNAL_DELETE: {
          cEVENT scratch;
          if (!ReadEvent(scratch, op)) return false;
          removed.push_back(at);
          break;
        }
        default: return false;
      }
    }
    JOURNAL_OPERATIONS stored;
    uint16_t type = 0;
    m_Categories.setJournal(getJournal());
    // The category list reads its whole record before it changes, so a failure here leaves it as it was.
    if (!m_Categories.startRead(stored, type) || !m_Categories.jread(op)) return false;
    // The positions are those before the removal: taking the last first keeps the others in place.
    for (auto at = removed.rbegin(); at != removed.rend(); ++at) Remove(*at);
    // Categories are linked once the category list holds the positions the events name.
    for (int32_t i : relink) (*this)[i].RestoreCategory(m_Categories);
    return true;
  });
  if (!read) {
    for (auto at = inserted.rbegin(); at != inserted.rend(); ++at) Remove(*at);
    for (auto& [at, event] : before) (*this)[at] = event;
    return false;
  }
  return endRead();
}

bool EVENT_ARRAY::jwrite(JOURNAL_OPERATIONS op, long index) {
  if (index < 0 || index >= Length() || !startWrite(op, 0xFFFF)) return false;
  bool result = false;
  const bool written = JournalGuarded(*this, [&] {
    PutWord(static_cast<uint32_t>(index));
    cEVENT& event = (*this)[static_cast<int32_t>(index)];
    event.setJournal(getJournal());
    result = event.jwrite(op);
    return result;
  });
  return written && endWrite() && result;
}

bool EVENT_ARRAY::jread(JOURNAL_OPERATIONS& op, cEVENT& event, long& index) {
  const bool read = JournalGuarded(*this, [&] {
    index = static_cast<long>(TakeWord());
    return ReadEvent(event, op);
  });
  return read && endRead();
}
