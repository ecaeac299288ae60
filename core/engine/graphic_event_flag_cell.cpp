// One cell of a flag: copying, showing, moving, bounds, drawing and its record.
#include "core/engine/graphic_event_flag_cell.h"

#include "core/devices/convert_pix.h"
#include "core/engine/nested_record_private.h"

// Keeps a box and its text in step, so that showing, moving, arranging and recording a cell act on
// both. Bounds and drawing look at the visibility of each separately. Drawing goes from inches to
// pixels, box first so that the text lies on top, and relies on lines already laid out in the
// text.
CGFlagCell::CGFlagCell() { Clear(); }

CGFlagCell::CGFlagCell(const CGFlagCell& other) : m_Node(other.m_Node), m_Text(other.m_Text) {}

CGFlagCell& CGFlagCell::operator=(const CGFlagCell& other) {
  if (this == &other) return *this;
  m_Text = other.m_Text;
  m_Node = other.m_Node;
  return *this;
}

void CGFlagCell::Clear() {
  m_Text.Clear();
  m_Node.Clear();
}

void CGFlagCell::Show(bool shown) {
  m_Node.Show(shown);
  m_Text.SetIsVisible(&shown);
}

void CGFlagCell::SetAutoArrange(bool autoArrange) {
  m_Node.SetAutoArrange(autoArrange);
  m_Text.SetAutoArrange(autoArrange);
}

void CGFlagCell::Offset(const CTPoint<double>& by) {
  m_Node.OffsetRect(by);
  m_Text.OffsetRect(by);
}

CTRect<double> CGFlagCell::GetBoundingRect() const {
  CTRect<double> bounds(0, 0, 0, 0);
  if (m_Node.IsVisible()) bounds = m_Node;
  if (!m_Text.GetIsVisible()) return bounds;
  const CTRect<double>& text = m_Text;
  // A hidden or empty box leaves the text's rectangle to stand alone, so the origin does not enter
  // the bounds.
  return bounds.IsRectEmpty() ? text : bounds.Union(text);
}

void CGFlagCell::Draw(CDC* dc, const CTRect<double>& redraw, const CTRect<double>& visible) {
  DrawNode(dc, redraw, visible);
  DrawTextW(m_Text, dc, visible);
}

void CGFlagCell::DrawNode(CDC* dc, const CTRect<double>& redraw, const CTRect<double>& visible) {
  CRect page = ConvertPix::InchToPix(redraw, dc), clip = ConvertPix::InchToPix(visible, dc);
  // The node is also told how many lines the text has.
  m_Node.Draw(dc, &page, &clip, m_Text.GetLines().Length());
}

void CGFlagCell::DrawTextW(CDeviceText& text, CDC* dc, const CTRect<double>& visible) {
  if (!text.GetIsVisible() || text.GetExpandedText().IsEmpty() || text.GetLines().Length() < 1) return;
  // Compared in inches, before any conversion to pixels, so text outside the visible area costs
  // little.
  if (static_cast<const CTRect<double>&>(text).Intersect(visible).IsRectEmpty()) return;
  const CRect clip = ConvertPix::InchToPix(visible, dc);
  text.Draw(dc, &clip, &clip);
}

bool CGFlagCell::jwrite(cKCXobject& owner, JOURNAL_OPERATIONS op) {
  return nested_record::Write(owner, m_Node, op) && nested_record::Write(owner, m_Text, op);
}

// The node must be read before the text, the order in which jwrite stores them.
bool CGFlagCell::jread(cKCXobject& owner, JOURNAL_OPERATIONS&) {
  return nested_record::Read(owner, m_Node) && nested_record::Read(owner, m_Text);
}
