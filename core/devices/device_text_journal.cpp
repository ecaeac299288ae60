// CDeviceText: its undo record, with the records of its lines nested inside.
#include <cstdint>

#include "core/devices/device_text.h"
#include "core/foundations/journal_guard.h"

bool CDeviceText::jwrite(JOURNAL_OPERATIONS op) {
  if (!startWrite(op, 0xFFFF)) return false;
  const bool written = JournalGuarded(*this, [&] {
    if (m_bJournalText && !writeString(m_Text)) return false;
    if (!CDeviceTextProperties::jwrite(*this, op)) return false;
    const uint32_t count = static_cast<uint32_t>(m_Lines.Length());
    journal()->getOutputArchive()(count);
    for (int32_t i = 0; i < m_Lines.Length(); ++i) {
      m_Lines[i].setJournal(getJournal());
      if (!m_Lines[i].jwrite(op)) return false;
    }
    return BINDING_OBJ::jwrite(*this, op);
  });
  return written && endWrite();
}

bool CDeviceText::jread(JOURNAL_OPERATIONS& op) {
  const bool read = JournalGuarded(*this, [&] {
    if (m_bJournalText) {
      CString text;
      if (!readCString(text)) return false;
      m_Text = text;
      Expand();
    }
    if (!CDeviceTextProperties::jread(*this, op)) return false;
    uint32_t count = 0;
    journal()->getInputArchive()(count);
    // Every line is a whole record of its own: a count the record cannot hold is damage, found before
    // anything is made for it.
    if (static_cast<int64_t>(count) * kJournalHeadBytes > recordLength_) return false;
    for (int32_t i = 0; i < static_cast<int32_t>(count); ++i) {
      if (m_Lines.Length() <= i) m_Lines.Insert(TEXTOUT::CLineDesc());
      JOURNAL_OPERATIONS lineOp;
      if (!m_Lines[i].jread(lineOp)) return false;
    }
    while (m_Lines.Length() > static_cast<int32_t>(count)) m_Lines.Remove(m_Lines.Length() - 1);
    return BINDING_OBJ::jread(*this, op);
  });
  return read && endRead();
}
