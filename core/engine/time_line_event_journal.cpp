// The undo record of a time-line event.
#include <cstdint>

#include "core/engine/nested_record_private.h"
#include "core/engine/time_line_event.h"
#include "core/foundations/journal_guard.h"

// Saves and restores the event as one untagged sequence: overhangs, caption position, options,
// caption visibility, then the nested caption, node and icon records, the base event and the event
// properties. Nothing in it names a field, so jwrite and jread must keep the same order and sizes.
// A short count or a failed nested record ends the sequence at once, and endWrite or endRead is
// then not reached.
bool CGEVENT::jwrite(JOURNAL_OPERATIONS op) {
  if (!startWrite(op, 0xFFFF)) return false;
  const bool written = JournalGuarded(*this, [&] {
    const int64_t overhangs[4] = {m_nOverRightDays, m_nOverLeftDays, m_nOverRightTime, m_nOverLeftTime};
    if (journal()->Write(overhangs, sizeof overhangs[0], 4) != 4) return false;
    const uint32_t position = static_cast<uint32_t>(m_TextPos);
    if (journal()->Write(&position, sizeof position, 1) != 1) return false;
    const LONG* options = GetCaptionOptions();
    // The value -1 is reserved: jread takes it as no options and releases m_CaptionOptions.
    const int32_t value = options ? *options : -1;
    if (journal()->Write(&value, sizeof value, 1) != 1) return false;
    // The caption's own record leaves out whether it is shown, which hiding the event changes.
    const uint8_t captionShown = m_Caption.GetIsVisible() ? 1 : 0;
    if (journal()->Write(&captionShown, sizeof captionShown, 1) != 1) return false;
    return nested_record::Write(*this, m_Caption, op) && nested_record::Write(*this, m_Node, op) && nested_record::Write(*this, GetIcon(), op) &&
           CGBaseEvent::jwrite(op) && CGEventProperties::jwrite(*this, op);
  });
  return written && endWrite();
}

bool CGEVENT::jread(JOURNAL_OPERATIONS& op) {
  const bool read = JournalGuarded(*this, [&] {
    int64_t overhangs[4] = {};
    if (journal()->Read(overhangs, sizeof overhangs[0], 4) != 4) return false;
    uint32_t position = 0;
    if (journal()->Read(&position, sizeof position, 1) != 1) return false;
    int32_t value = 0;
    if (journal()->Read(&value, sizeof value, 1) != 1) return false;
    uint8_t captionShown = 1;
    if (journal()->Read(&captionShown, sizeof captionShown, 1) != 1) return false;
    // Members are assigned only once the fixed-size values are all in, so a short read up to here
    // leaves the event as it was. The nested records below read straight into their objects.
    m_nOverRightDays = overhangs[0];
    m_nOverLeftDays = overhangs[1];
    m_nOverRightTime = overhangs[2];
    m_nOverLeftTime = overhangs[3];
    m_TextPos = static_cast<EVENT_TEXT_POS>(position);
    const bool shown = captionShown != 0;
    m_Caption.SetIsVisible(&shown);
    if (value == -1)
      m_CaptionOptions.Release();
    else
      SetCaptionOptions(value);
    return nested_record::Read(*this, m_Caption) && nested_record::Read(*this, m_Node) && nested_record::Read(*this, GetIcon()) &&
           CGBaseEvent::jread(op) && CGEventProperties::jread(*this, op);
  });
  return read && endRead();
}
