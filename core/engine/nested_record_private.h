// A part's record nested inside its owner's open record, under the owner's journal number.
#pragma once

#include <cstdint>

#include "core/foundations/kcx_object.h"

namespace nested_record {

inline bool Write(const cKCXobject& owner, cKCXobject& part, JOURNAL_OPERATIONS op) {
  part.setJournal(owner.getJournal());
  return part.jwrite(op);
}

inline bool Read(const cKCXobject& owner, cKCXobject& part) {
  part.setJournal(owner.getJournal());
  JOURNAL_OPERATIONS op;
  uint16_t type = 0;
  return part.startRead(op, type) && part.jread(op);
}

}  // namespace nested_record
