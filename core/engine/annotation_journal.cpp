// CGAnnotation: the undo record of a text box on a chart.
#include "core/engine/annotation.h"

#include "core/engine/nested_record_private.h"
#include "core/foundations/journal_guard.h"

bool CGAnnotation::jwrite(JOURNAL_OPERATIONS op) {
  if (!startWrite(op, 0xFFFF)) return false;
  const bool written = JournalGuarded(*this, [&] {
    return BINDING_OBJ::jwrite(*this, op) && CGAnnotationProperties::jwrite(*this, op) &&
           nested_record::Write(*this, m_Node, op) && nested_record::Write(*this, m_Text, op);
  });
  return written && endWrite();
}

// A node or text record that cannot be read is damage like any other: the undo stops there instead of
// going on with a half-restored annotation.
bool CGAnnotation::jread(JOURNAL_OPERATIONS& op) {
  const bool read = JournalGuarded(*this, [&] {
    return BINDING_OBJ::jread(*this, op) && CGAnnotationProperties::jread(*this, op) && nested_record::Read(*this, m_Node) &&
           nested_record::Read(*this, m_Text);
  });
  return read && endRead();
}
