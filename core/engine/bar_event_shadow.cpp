// The shadow of a time-line event: its node's outline, shaped by how many lines its caption takes.
#include "core/engine/time_line_event.h"
#include "core/styles/shadow.h"

void CShadow::Draw(CDC* dc, const CGEVENT& event, const CTRect<double>& rect, const CTRect<double>& area) const {
  Draw(dc, event.GetNode(), rect, area, event.GetText().GetLines().Length());
}
