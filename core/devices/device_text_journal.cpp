// CDeviceText: its undo record, with the records of its lines nested inside.
#include <cstdint>
#include <memory>

#include "core/devices/device_text.h"
#include "core/devices/wrapped_lines.h"
#include "core/foundations/journal_guard.h"

bool CDeviceText::jwrite(JOURNAL_OPERATIONS op) {
  if (!startWrite(op, 0xFFFF)) return false;
  const bool written = JournalGuarded(*this, [&] {
    if (m_bJournalText && !writeString(m_Text)) return false;
    if (!CDeviceTextProperties::jwrite(*this, op)) return false;
    ARRAY<TEXTOUT::CLineDesc>& lines = Lines();
    const uint32_t count = static_cast<uint32_t>(lines.Length());
    journal()->getOutputArchive()(count);
    for (int32_t i = 0; i < lines.Length(); ++i) {
      lines[i].setJournal(getJournal());
      if (!lines[i].jwrite(op)) return false;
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
    // The lines read keep the identities of the record; the wrap is packed from them, read in part or whole.
    ARRAY<TEXTOUT::CLineDesc>& lines = Lines();
    bool linesRead = true;
    for (int32_t i = 0; i < static_cast<int32_t>(count) && linesRead; ++i) {
      if (lines.Length() <= i) lines.Insert(TEXTOUT::CLineDesc());
      JOURNAL_OPERATIONS lineOp;
      linesRead = lines[i].jread(lineOp);
    }
    if (linesRead)
      while (lines.Length() > static_cast<int32_t>(count)) lines.Remove(lines.Length() - 1);
    m_Wrap = std::make_shared<const WrappedLines>(lines);
    return linesRead && BINDING_OBJ::jread(*this, op);
  });
  return read && endRead();
}
