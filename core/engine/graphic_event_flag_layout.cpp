// CGFlagEvent laid out: the first layout, fitting the head and body to their texts, the body inside the
// head, the event icon beside the body text and the format pages' resizing.
#include <algorithm>
#include <cstdlib>

#include "core/devices/convert_pix.h"
#include "core/engine/graphic_event_flag.h"

namespace {

// Computes the boxes of a flag's head, body, texts, icon and document list, in inches with y
// growing downwards. Reshape builds a layout afresh: boxes zeroed, a rough start, then
// ResizeToText, which sizes the head, sizes the body and places one against the other.
// ReformatLayout works from a given size instead: the head is fitted to its text and ResetLayout
// hands the remaining height to the body. The boxes in m_Head and m_Body are the shared state, so
// each step relies on what the step before it left there.
constexpr int kBodyInHeadPixels = 8;  // the body's margin inside the head

// A font's height in inches; 0 without a font.
double FontHeight(const CDeviceText& text) {
  const LOGFONTW* font = text.GetFont();
  // A LOGFONT height may be negative, so its size is taken; 18 and -18 both give 0.25 inch.
  return font ? std::abs(font->lfHeight) / 72.0 : 0;
}

// Sets the four edges and nothing else, so a node or text passed as its rectangle keeps its other
// settings.
void SetBox(CTRect<double>& box, const CTRect<double>& to) { box.SetRect(to.left, to.top, to.right, to.bottom); }

}  // namespace

double CGFlagEvent::OnePixel() const { return ConvertPix::PixToInch(1.0, nullptr, ConvertPix::AXIS_Y); }

// Callers read the text's height and width after this; the line count lets ResizeHeadToText see
// when wrapping has settled.
int CGFlagEvent::Wrap(CDC* dc, CDeviceText& text, const CTRect<double>& area) {
  text.PrepareRect(dc, &area, 0);
  return text.GetLines().Length();
}

void CGFlagEvent::ClearLayout() {
  const CTRect<double> none(0, 0, 0, 0);
  for (CGFlagCell* cell : {&m_Head, &m_Body}) {
    SetBox(cell->m_Node, none);
    SetBox(cell->m_Text, none);
  }
  SetBox(GetDocList(), none);
}

// Room for a visible icon is reserved on the left even when the icon belongs on the right;
// ResetIconPos then shifts the text over by the same amount.
CTRect<double> CGFlagEvent::GetInnerBodyTextArea() const {
  CTRect<double> area = m_Body.m_Node.GetInnerTextArea();
  if (GetIcon().IsVisible()) area.left += GetIcon().Width() + kIconGap;
  return area;
}

// Ends above the body by the head's bottom padding, so the body must be in place first: a body top
// of 0.5 and a padding of 0.05 give a bottom of 0.45.
CTRect<double> CGFlagEvent::GetInnerHeadTextArea() const {
  CTRect<double> area = m_Head.m_Node.GetInnerTextArea();
  area.bottom = m_Body.m_Node.top - m_Head.m_Node.GetInnerTextPadding().bottom;
  return area;
}

void CGFlagEvent::SetInitialLayout(CDC*, const CTSize<double>& size) {
  CDeviceNode& body = m_Body.m_Node;
  SetBox(body, CTRect<double>(0, 0, size.cx, size.cy));
  SetBox(m_Body.m_Text, body);
  if (HasVisibleIcons()) {
    const double row = GetDocList().GetMinHeight(0);
    // The list's width is left at 0 here; ResizeBodyToText gives it a full box when the body has a
    // font.
    SetBox(GetDocList(), CTRect<double>(0, 0, 0, row));
    body.bottom += row;
  }
  // The third is taken after the list's row was added: a size 3 high with a row of 0.3 gives a
  // head 1.1 high.
  SetBox(m_Head.m_Node, CTRect<double>(0, 0, body.Width(), body.Height() / 3));
  OffsetBody(CTPoint<double>(0, m_Head.GetBoundingRect().Height()));
}

void CGFlagEvent::Reshape(CDC* dc, const CTRect<double>* rect) {
  ClearLayout();
  SetInitialLayout(dc, rect ? CTSize<double>(rect->Width(), rect->Height()) : CTSize<double>(kDefaultSize, kDefaultSize));
  ResizeToText(dc, rect);
  if (!rect) return;
  const CTRect<double> bounds = GetBoundingRect();
  // The corner is measured after sizing because fitting can move the left edge of a head slanted
  // to the left. With bounds starting at 0.3 and rect at 2, everything moves by 1.7.
  Offset(rect->left - bounds.left, rect->top - bounds.top);
}

// Fits the height to the text in every case and the width just when FitHead says so. The top edge
// stays put, so a taller head pushes its bottom down and the caller has to move the body.
void CGFlagEvent::ResizeHeadToText(CDC* dc) {
  CDeviceNode& head = m_Head.m_Node;
  CDeviceText& text = m_Head.m_Text;
  CTRect<double> area = head.GetInnerTextArea();
  double reach = area.right;
  if (!text.GetExpandedText().IsEmpty()) {
    // No line count is negative, so the first pass cannot pass for settled.
    int lines = -1;
    // Each pass sizes the head to the text it wrapped; a slanted head's text area follows its height.
    for (int pass = 0; pass < kMaxWrapPasses; ++pass) {
      area = head.GetInnerTextArea();
      const int wrapped = Wrap(dc, text, area);
      const CTRect<double> padding = head.GetInnerTextPadding();
      head.bottom = head.top + text.Height() + padding.top + padding.bottom;
      if (wrapped == lines) break;
      lines = wrapped;
    }
    reach = area.right;
  } else {
    const double font = FontHeight(text);
    const CTRect<double> padding = head.GetInnerTextPadding();
    // An empty head still gets a line's height from its font, or a third of the body's height when
    // there is no font.
    head.bottom = head.top + (font > 0 ? font : m_Body.m_Node.Height() / 3) + padding.top + padding.bottom;
    area = head.GetInnerTextArea();
    SetBox(text, area);
    // The text box was just set to the area, so the extra third of the body's width becomes the
    // whole of spare. With head and body both 3 wide, the empty head shrinks to 2.
    reach = area.right + (FitHead() ? m_Body.m_Node.Width() / 3 : 0);
  }
  // Held at 0 so that a text wider than its area does not widen the head here. An area 3 wide with
  // a text of 1.2 leaves 1.8 to cut.
  const double spare = std::max(0.0, reach - area.left - text.Width());
  if (!FitHead()) return;
  const NODE_TYPE* type = head.GetNodeType();
  if (!type) return;
  switch (*type) {
    case NODE_RECTANGLE:
    case NODE_ROUNDED_RECTANGLE:
    case NODE_TAB_SLANTED_RIGHT:
    case NODE_TAB_UPRIGHT:
    case NODE_ROUNDER_RECTANGLE:
      head.right -= spare;
      break;
    case NODE_TAB_SLANTED_LEFT:
      // This shape gives up its width on the left, and the text has to move along to stay inside.
      head.left += spare;
      text.OffsetRect(spare, 0);
      break;
    default:
      break;
  }
}

void CGFlagEvent::ResizeBodyToText(CDC* dc) {
  CDeviceNode& body = m_Body.m_Node;
  CDeviceText& text = m_Body.m_Text;
  const CTRect<double> area = GetInnerBodyTextArea();
  Wrap(dc, text, area);
  // Wrapping can leave a text wider than its area. The body then widens by the excess, 0.3 for a
  // text of 2.3 in an area of 2, and it is not narrowed for a shorter text.
  if (text.Width() > area.Width()) body.right += text.Width() - area.Width();
  const CTRect<double> padding = body.GetInnerTextPadding();
  body.bottom = body.top + text.Height() + padding.top + padding.bottom;
  if (HasVisibleIcons() && text.GetFont()) {
    // A 10 point font asks for 1.5 * 10 / 72, about 0.21 inch, unless the list itself needs more.
    const double row = std::max(1.5 * FontHeight(text), GetDocList().GetMinHeight(0));
    body.bottom += row;
    SetBox(GetDocList(), CTRect<double>(body.left, body.bottom - row, body.right, body.bottom));
  }
  ResetIconPos();
}

// Moves the text without changing its height; one taller than the area sticks out equally above
// and below. A text of 0.4 in an area 1 high starting at 2 gets its top at 2.3.
void CGFlagEvent::CentreBodyText(const CTRect<double>& area) {
  CDeviceText& text = m_Body.m_Text;
  const double height = text.Height(), top = area.top + (area.Height() - height) / 2;
  text.SetRect(text.left, top, text.right, top + height);
}

void CGFlagEvent::ResizeToText(CDC* dc, const CTRect<double>* rect) {
  CDeviceNode& head = m_Head.m_Node;
  CDeviceNode& body = m_Body.m_Node;
  const bool inHead = BodyInHead();
  ResizeHeadToText(dc);
  // Gives the body the head's inner width to wrap to; its height and top are replaced by the two
  // steps that follow.
  if (inHead) SetBox(body, head.GetInnerTextArea());
  ResizeBodyToText(dc);
  if (inHead) {
    PlaceBodyInHead();
  } else {
    body.right = std::max(head.right, body.right);
    SetBox(m_Body.m_Text, GetInnerBodyTextArea());
    OffsetBody(CTPoint<double>(0, m_Head.GetBoundingRect().bottom - m_Body.GetBoundingRect().top));
    const CTRect<double> area = head.GetInnerTextArea();
    CDeviceText& text = m_Head.m_Text;
    const double height = text.Height(), top = area.top + (area.Height() - height) / 2;
    text.SetRect(text.left, top, text.right, top + height);
  }
  if (rect) {
    // The flag grows to rect but does not shrink to it: bounds 1.4 high in a rect of 2 add 0.6 to
    // the body, while a smaller rect leaves the flag at its text size.
    const double more = rect->Height() - GetBoundingRect().Height();
    if (more > 0) {
      body.bottom = std::max(body.top, body.bottom + more);
      // The head encloses the body, so it grows by the same amount to keep the margin below.
      if (inHead) head.bottom += more;
    }
  }
  CTRect<double> room = GetInnerBodyTextArea();
  // The text is centred in the space above the document list, not behind it.
  if (HasVisibleIcons()) room.bottom -= GetDocList().Height();
  CentreBodyText(room);
  const CTRect<double> bodyArea = GetInnerBodyTextArea(), headArea = head.GetInnerTextArea();
  // Both edges are set anew because ResizeBodyToText has already run ResetIconPos; without this a
  // right-hand icon would shift the text twice.
  m_Body.m_Text.left = bodyArea.left;
  m_Body.m_Text.right = bodyArea.right;
  m_Head.m_Text.left = headArea.left;
  m_Head.m_Text.right = headArea.right;
  if (HasVisibleIcons()) {
    CGDocList& docs = GetDocList();
    const double height = docs.Height();
    docs.SetRect(bodyArea.left, bodyArea.bottom - height, bodyArea.right, bodyArea.bottom);
  }
  ResetIconPos();
}

void CGFlagEvent::PlaceBodyInHead() {
  CDeviceNode& head = m_Head.m_Node;
  CDeviceNode& body = m_Body.m_Node;
  const double margin = kBodyInHeadPixels * OnePixel();
  // Needs the head's text box to be final. With a margin of 0.08, a head text ending at 0.5 puts
  // the body at 0.58, and a body ending at 1.5 closes the head at 1.58.
  OffsetBody(CTPoint<double>(0, m_Head.m_Text.bottom + margin - body.top));
  head.bottom = body.bottom + margin;
  head.right = std::max(head.right, body.right + head.GetInnerTextPadding().right);
}

void CGFlagEvent::ResetIconPos() {
  CGImage& icon = GetIcon();
  if (!icon.IsVisible()) return;
  CDeviceNode& body = m_Body.m_Node;
  const double size = icon.Width();
  const CTRect<double> area = GetInnerBodyTextArea();
  const double height = body.Height(), middle = body.top + height / 2;
  if (size > height) body.bottom += size - height + kIconGap;
  // The icon becomes a square of its own width, in the room GetInnerBodyTextArea kept free to the
  // left of the text.
  icon.SetRect(area.left - size - kIconGap, middle - size / 2, area.left - kIconGap, middle + size / 2);
  const DIRECTION* alignment = GetIconAlignment();
  if (!alignment || *alignment != DIR_RIGHT) return;
  // Brings the icon's right edge onto the area's right edge, since its left edge started one size
  // and one gap before the area.
  icon.OffsetRect(area.Width() + kIconGap, 0);
  // This shift is relative while the icon's box is absolute, so the text must stand in the
  // unshifted area when this method is called.
  m_Body.m_Text.OffsetRect(-(size + kIconGap), 0);
  if (HasVisibleIcons()) GetDocList().OffsetRect(-(size + kIconGap), 0);
}

void CGFlagEvent::ReformatLayout(CDC* dc, const CTRect<double>& rect) {
  CDeviceNode& head = m_Head.m_Node;
  // The head starts at the full size so that its text wraps to the whole width before the height
  // is fitted.
  SetBox(head, CTRect<double>(head.left, head.top, head.left + rect.Width(), head.top + rect.Height()));
  SetBox(m_Head.m_Text, head);
  ResizeHeadToText(dc);
  ResetLayout(dc, rect);
}

void CGFlagEvent::ResetLayout(CDC* dc, CTRect<double> rect) {
  CDeviceNode& head = m_Head.m_Node;
  CDeviceNode& body = m_Body.m_Node;
  CDeviceText& text = m_Body.m_Text;
  const bool inHead = BodyInHead();
  const double pixel = OnePixel();
  // What the head leaves is the body's: a rect 3 high with a head of 0.5 leaves 2.5. The head must
  // therefore be sized beforehand.
  rect.bottom -= head.Height();
  if (inHead) {
    rect.bottom -= 2 * kBodyInHeadPixels * pixel;
    SetBox(body, head.GetInnerTextArea());
  } else {
    OffsetBody(CTPoint<double>(0, head.bottom - body.top));
    body.right = body.left + rect.Width();
  }
  const double row = HasVisibleIcons() ? GetDocList().Height() : 0;
  // Reads the bottom as the remaining height, which holds for a rect whose top is 0. Without room
  // the body collapses to no height rather than turning inside out.
  if (rect.bottom <= 0) {
    body.bottom = body.top;
    text.bottom = text.top;
  } else {
    body.bottom = body.top + rect.Height();
    CTRect<double> room = GetInnerBodyTextArea();
    room.bottom -= row;
    Wrap(dc, text, room);
    const CTRect<double> padding = body.GetInnerTextPadding();
    text.bottom = body.bottom - padding.top - padding.bottom - row;
  }
  if (HasVisibleIcons()) {
    CGDocList& docs = GetDocList();
    const CTRect<double> area = GetInnerBodyTextArea();
    docs.SetRect(area.left, area.bottom - docs.Height(), area.right, area.bottom);
    text.bottom = std::max(text.bottom, docs.top);
  }
  ResetIconPos();
  // Comes last because ResetIconPos may have lengthened the body, and the head's bottom is taken
  // from it. The width needs no care, as the body took the head's inner width above.
  if (inHead) {
    const double margin = kBodyInHeadPixels * pixel;
    OffsetBody(CTPoint<double>(0, m_Head.m_Text.bottom + margin - body.top));
    head.bottom = body.bottom + margin;
  }
}

// Wraps both texts again at the present widths. The body keeps its size and follows the head's
// bottom: from 0.5 to 0.7 moves it down by 0.2.
void CGFlagEvent::WrapTextToFlag(CDC* dc) {
  const double before = m_Head.m_Node.bottom;
  ResizeHeadToText(dc);
  if (BodyInHead())
    PlaceBodyInHead();
  else
    OffsetBody(CTPoint<double>(0, m_Head.m_Node.bottom - before));
  Wrap(dc, m_Body.m_Text, GetInnerBodyTextArea());
}
