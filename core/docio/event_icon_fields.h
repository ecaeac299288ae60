// The event icon every graphic event record of an event carries (its look as pool positions, its
// picture's rectangle, its placement and alignment), and the placements these records hold.
#pragma once

#include <cstdint>

#include "core/docio/record_chain.h"
#include "core/engine/graphic_event.h"

namespace record_chain {

// The record's fields of the icon, in the order the records hold them.
struct IconFields {
  uint32_t picture, placement, fill, nodeType, pen, colour, shadow, alignment;
};
// Files of versions before it store no icon.
inline constexpr uint32_t kFirstIconVersion = 374;

// The placement the record's field holds; a new one when the record has none.
BINDING_OBJ BindingAt(CDataRecord& record, uint32_t field);

// The icon stored in the record; before icons were stored, a rectangle of the default picture fill.
void ReadEventIcon(CKCXDataFile& file, CDataRecord& record, const IconFields& fields, CGBaseEvent& event);
void WriteEventIcon(ChainWriter& record, const IconFields& fields, const CGBaseEvent& event);

}  // namespace record_chain
