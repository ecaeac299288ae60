// The limits a rectangle group's objects put on a drag.
#include "app/mainwnd/rect_group.h"

#include "core/engine/graphic_event_flag.h"

// Runs a proposed move or resize offset through the group's objects in stored order, each one
// receiving what the earlier ones left, and folds their handle requests and rectangles into one
// answer for the group.
void RectGroup::ConstrainMove(CTPoint<double>& offset) const {
  for (int32_t i = 0; i < m_Objects.Length(); ++i) m_Objects[i]->PreProcessDeltaMove(offset);
}

void RectGroup::ConstrainResize(CTPoint<double>& offset) const {
  if (CGFlagEvent* flag = GetFlagEvent(); flag && flag->PreProcessDeltaSize(offset)) return;
  for (int32_t i = 0; i < m_Objects.Length(); ++i) m_Objects[i]->PreProcessDeltaSize(offset);
}

int RectGroup::GetSizeRequest() const {
  // All bits set is the neutral start for the AND, so a group without objects answers ~0 and
  // narrows nothing.
  int request = ~0;
  for (int32_t i = 0; i < m_Objects.Length(); ++i) {
    int sizing = 0;
    m_Objects[i]->PreProcessSizeRequest(sizing);
    request &= sizing;
  }
  return request;
}

CTRect<double> RectGroup::GetBounds() const {
  if (m_Objects.Length() == 0) return CTRect<double>(0, 0, 0, 0);
  CTRect<double> bounds = *m_Objects[0];
  for (int32_t i = 1; i < m_Objects.Length(); ++i) bounds = bounds.Union(*m_Objects[i]);
  return bounds;
}
