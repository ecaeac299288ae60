// The shared part of every graphic event: parent link, visibility, auto-arrange and journal record.
#include "core/engine/graphic_event.h"

#include "core/foundations/journal_guard.h"

CGBaseEvent::CGBaseEvent(uint16_t type, cEVENT* parent) : cKCXobject(type, true), m_pParent(parent) {}

CGBaseEvent::CGBaseEvent(const CGBaseEvent& other)
    : cKCXobject(other), m_bShown(other.m_bShown), m_bAutoArrange(other.m_bAutoArrange) {}

CGBaseEvent& CGBaseEvent::operator=(const CGBaseEvent& other) {
  if (this == &other) return *this;
  cKCXobject::operator=(other);
  m_bShown = other.m_bShown;
  m_bAutoArrange = other.m_bAutoArrange;
  return *this;
}

void CGBaseEvent::Clear() {
  m_bShown = true;
  m_bAutoArrange = true;
}

bool CGBaseEvent::jwrite(JOURNAL_OPERATIONS op) {
  if (!startWrite(op, 0xFFFF)) return false;
  return JournalGuarded(*this, [&] {
    const uint8_t flags[2] = {m_bShown ? uint8_t{1} : uint8_t{0}, m_bAutoArrange ? uint8_t{1} : uint8_t{0}};
    if (journal()->Write(flags, 1, 2) != 2) return false;
    return endWrite();
  });
}

bool CGBaseEvent::jread(JOURNAL_OPERATIONS&) {
  return JournalGuarded(*this, [&] {
    uint8_t flags[2] = {};
    if (journal()->Read(flags, 1, 2) != 2) return false;
    m_bShown = flags[0] != 0;
    m_bAutoArrange = flags[1] != 0;
    return endRead();
  });
}
