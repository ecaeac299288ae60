// The flag event's shown and auto-arrange flags and their record.
#include "core/engine/graphic_event_flag.h"

#include "core/foundations/journal_guard.h"

CGFlagEvent::CGFlagEvent(cEVENT* parent) : CGBaseEvent(CO_FLAG_EVENT, KcxTypes::KCX_CGFlagEvent) {
  SetParent(parent);
}

CGFlagEvent& CGFlagEvent::operator=(const CGFlagEvent& other) {
  if (this == &other) return *this;
  CGBaseEvent::operator=(other);
  m_bShown = other.m_bShown;
  m_bAutoArrange = other.m_bAutoArrange;
  return *this;
}

void CGFlagEvent::Clear() {
  CGBaseEvent::Clear();
  m_bShown = true;
  m_bAutoArrange = true;
}

bool CGFlagEvent::jwrite(JOURNAL_OPERATIONS op) {
  if (!startWrite(op, 0xFFFF)) return false;
  return JournalGuarded(*this, [&] {
    const uint8_t flags[2] = {m_bShown ? uint8_t{1} : uint8_t{0}, m_bAutoArrange ? uint8_t{1} : uint8_t{0}};
    if (journal()->Write(flags, 1, 2) != 2) return false;
    return endWrite();
  });
}

bool CGFlagEvent::jread(JOURNAL_OPERATIONS&) {
  return JournalGuarded(*this, [&] {
    uint8_t flags[2] = {};
    if (journal()->Read(flags, 1, 2) != 2) return false;
    m_bShown = flags[0] != 0;
    m_bAutoArrange = flags[1] != 0;
    return endRead();
  });
}
