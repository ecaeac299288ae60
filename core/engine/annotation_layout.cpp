// CGAnnotation: laying the frame and the text over the rectangle, wrapping the text and drawing.
#include "core/engine/annotation.h"

void CGAnnotation::UpdateNode() {
  // The cast picks the node's assignment from a rectangle. The picture is placed afterwards
  // because its location depends on where the node now lies.
  m_Node = static_cast<const CTRect<double>&>(*this);
  if (*m_Node.GetHasForegroundImage()) m_Node.UpdateFGImageLocation();
}

void CGAnnotation::UpdateVisibleText() {
  UpdateNode();
  // This gives the text box the size of the whole room, replacing its wrapped size, so WrapText
  // has to run again before the calculated sizes describe the text.
  m_Text = m_Node.GetInnerTextArea();
}

CTRect<double> CGAnnotation::TextRoom(bool framed) const {
  return framed ? m_Node.GetInnerTextArea() : static_cast<const CTRect<double>&>(*this);
}

CTRect<double> CGAnnotation::WrapText(CDC* dc) {
  UpdateNode();
  const bool framed = IsBackVisible();
  const CTRect<double> room = TextRoom(framed);
  m_Text.PrepareRect(dc, &room, 0);
  // The left and top padding is already inside m_Text.right and m_Text.bottom, because the room
  // starts within the frame. With left 1, side padding 0.1 and text wrapped to a width of 2,
  // m_Text.right is 3.1 and the result 3.2. The annotation's own rectangle is not changed.
  CTRect<double> needed(left, top, m_Text.right, m_Text.bottom);
  if (framed) {
    const CTRect<double> padding = m_Node.GetInnerTextPadding();
    needed.right += padding.right;
    needed.bottom += padding.bottom;
  }
  return needed;
}

double CGAnnotation::GetCalculatedWidth() {
  UpdateNode();
  double width = m_Text.Width();
  if (IsBackVisible()) {
    // A width, unlike the right edge in WrapText, holds no padding yet, so both sides are added.
    const CTRect<double> padding = m_Node.GetInnerTextPadding();
    width += padding.left + padding.right;
  }
  return width;
}

double CGAnnotation::GetCalculatedHeight() {
  UpdateNode();
  double height = m_Text.Height();
  if (IsBackVisible()) {
    const CTRect<double> padding = m_Node.GetInnerTextPadding();
    height += padding.top + padding.bottom;
  }
  return height;
}

void CGAnnotation::Draw(CDC* dc, CRect* origin, CRect* clip) {
  UpdateNode();
  const bool framed = IsBackVisible() || *m_Node.GetHasForegroundImage();
  if (framed) m_Node.Draw(dc, origin, clip, 0);
  if (!m_Text.GetIsVisible()) return;
  // The text keeps its wrapped size and is centred both ways in its room.
  const CTRect<double> room = TextRoom(framed);
  const double width = m_Text.Width(), height = m_Text.Height();
  double x = room.left, y = room.top;
  // Text of width 3 in a room of width 4 starting at 1 begins at 1.5. Text larger than its room
  // stays at the left or top edge and runs over the opposite one.
  if (width < room.Width()) x += (room.Width() - width) / 2;
  if (height < room.Height()) y += (room.Height() - height) / 2;
  m_Text = CTRect<double>(x, y, x + width, y + height);
  m_Text.Draw(dc, origin, clip);
}
