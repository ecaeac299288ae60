// CGAnnotation: the undo record of a text box on a chart.
#include "core/engine/annotation.h"

#include "core/foundations/journal_guard.h"

namespace {

// The nested record of a part, under the owner's journal number.
bool WritePart(const cKCXobject& owner, cKCXobject& part, JOURNAL_OPERATIONS op) {
  part.setJournal(owner.getJournal());
  return part.jwrite(op);
}

bool ReadPart(const cKCXobject& owner, cKCXobject& part) {
  JOURNAL_OPERATIONS partOp;
  uint16_t type = 0;
  part.setJournal(owner.getJournal());
  return part.startRead(partOp, type) && part.jread(partOp);
}

}  // namespace

bool CGAnnotation::jwrite(JOURNAL_OPERATIONS op) {
  if (!startWrite(op, 0xFFFF)) return false;
  const bool written = JournalGuarded(*this, [&] {
    return BINDING_OBJ::jwrite(*this, op) && CGAnnotationProperties::jwrite(*this, op) &&
           WritePart(*this, m_Node, op) && WritePart(*this, m_Text, op);
  });
  return written && endWrite();
}

// A node or text record that cannot be read is damage like any other: the undo stops there instead of
// going on with a half-restored annotation.
bool CGAnnotation::jread(JOURNAL_OPERATIONS& op) {
  const bool read = JournalGuarded(*this, [&] {
    return BINDING_OBJ::jread(*this, op) && CGAnnotationProperties::jread(*this, op) && ReadPart(*this, m_Node) &&
           ReadPart(*this, m_Text);
  });
  return read && endRead();
}
