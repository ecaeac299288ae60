// The undo record of a flag event.
#include <cstdint>

#include "core/engine/graphic_event_flag.h"
#include "core/engine/nested_record_private.h"
#include "core/foundations/journal_guard.h"

// Writes and reads the flag's parts in one fixed order, which both methods must share because
// nothing in the sequence names a part. The first failure stops the rest, and the record is closed
// only after full success.
bool CGFlagEvent::jwrite(JOURNAL_OPERATIONS op) {
  if (!startWrite(op, 0xFFFF)) return false;
  const bool written = JournalGuarded(*this, [&] {
    if (!m_Head.jwrite(*this, op) || !m_Body.jwrite(*this, op)) return false;
    const LONG* head = GetHeadCaption();
    const LONG* body = GetBodyCaption();
    // An unset caption is stored as -1, so a caption of 0 stays distinct and comes back as set.
    const int32_t captions[2] = {head ? *head : -1, body ? *body : -1};
    if (journal()->Write(captions, sizeof captions[0], 2) != 2) return false;
    return nested_record::Write(*this, m_Connector, op) && CGBaseEvent::jwrite(op) &&
           CGFlagEventProperties::jwrite(*this, op);
  });
  return written && endWrite();
}

bool CGFlagEvent::jread(JOURNAL_OPERATIONS& op) {
  // No startRead happens here, so the caller must already have consumed this record's header.
  const bool read = JournalGuarded(*this, [&] {
    if (!m_Head.jread(*this, op) || !m_Body.jread(*this, op)) return false;
    int32_t captions[2] = {};
    if (journal()->Read(captions, sizeof captions[0], 2) != 2) return false;
    for (int i = 0; i < 2; ++i) {
      const auto parts = static_cast<KcxTypes::CAPTION_PARTS>(captions[i]);
      // Null makes the setter release the ID, which also clears a caption set before the replay.
      const KcxTypes::CAPTION_PARTS* value = captions[i] == -1 ? nullptr : &parts;
      i == 0 ? SetHeadCaption(value) : SetBodyCaption(value);
    }
    return nested_record::Read(*this, m_Connector) && CGBaseEvent::jread(op) &&
           CGFlagEventProperties::jread(*this, op);
  });
  return read && endRead();
}
