// CGImage: construction, style, sizing, drawing and undo record of a placed picture.
#include "core/engine/placed_image.h"

#include "core/engine/nested_record_private.h"
#include "core/foundations/journal_guard.h"
#include "core/styles/object_styles.h"

// Keeps a placed picture's rectangle in the object itself, and its look and image in a device node
// that does the drawing. Changing the object's rectangle does not reach the node at once: Draw and
// the two sizing methods call UpdateNode first. Styles change the look around the picture, and the
// undo record stores the rectangle before the node.
CGImage::CGImage() : CChartObject(CO_PICTURE), cKCXobject(KcxTypes::KCX_CGImage, true) {
  m_Node.SetNodeType(NODE_RECTANGLE);
}

CGImage::CGImage(const CGImage& other)
    : CChartObject(other), BINDING_OBJ(other), cKCXobject(other), m_Node(other.m_Node, KcxTypes::KCX_CDeviceNode) {}

CGImage& CGImage::operator=(const CGImage& other) {
  if (this == &other) return *this;
  BINDING_OBJ::operator=(other);
  cKCXobject::operator=(other);
  m_Node = other.m_Node;
  return *this;
}

CGImage& CGImage::operator=(const CTRect<double>& rect) {
  BINDING_OBJ::operator=(rect);
  return *this;
}

CGImage& CGImage::operator=(const BINDING_OBJ& binding) {
  BINDING_OBJ::operator=(binding);
  return *this;
}

CGImage& CGImage::operator=(const CDeviceNodeProperties& look) {
  m_Node = look;
  return *this;
}

CGImage::~CGImage() { Clear(); }

void CGImage::Clear() {
  BINDING_OBJ::operator=(BINDING_OBJ());
  m_Node.Clear();
  m_Node.SetNodeType(NODE_RECTANGLE);
}

void CGImage::SetStyle(const CGBaseObjectStyle* style) {
  // The cast also yields null for a null style, so that is ignored too.
  const auto* image = dynamic_cast<const CGImageStyle*>(style);
  if (!image) return;
  const CImagePropertySet& set = image->Get();
  m_Node = set.m_Node;
  CFillStyle fill;
  // Starting from the node's own fill keeps the picture's path; only the kind, fade level and
  // bevel are written over.
  if (const CFillStyle* current = m_Node.GetFill()) fill = *current;
  fill.m_nKind = CFillStyle::FILL_PICTURE;
  fill.m_nFadeLevel = set.m_PictureLevel;
  fill.m_nBevel = set.m_PictureFlag;
  // Passing false sets the fill without reloading, so the loaded picture stays.
  m_Node.SetFill(&fill, false);
}

CGBaseObjectStyle* CGImage::GetStyle() const { return new CGImageStyle(CImagePropertySet(*this)); }

bool CGImage::PreProcessDeltaSize(CTPoint<double>& delta) {
  UpdateNode();
  // The picture works out the request from its own rectangle, so it needs the current one before
  // it rewrites delta in place.
  m_Node.GetBgImage() = static_cast<const CTRect<double>&>(*this);
  m_Node.GetBgImage().PreProcessDeltaSize(delta);
  return true;
}

bool CGImage::PreProcessSizeRequest(int& handles) {
  UpdateNode();
  m_Node.GetBgImage() = static_cast<const CTRect<double>&>(*this);
  m_Node.GetBgImage().PreProcessSizeRequest(handles);
  return true;
}

void CGImage::UpdateNode() { m_Node = static_cast<const CTRect<double>&>(*this); }

void CGImage::Draw(CDC* dc, CRect* origin, CRect* clip) {
  UpdateNode();
  m_Node.Draw(dc, origin, clip, 0);
}

bool CGImage::jwrite(JOURNAL_OPERATIONS op) {
  if (!startWrite(op, 0xFFFF)) return false;
  const bool written = JournalGuarded(*this, [&] {
    return BINDING_OBJ::jwrite(*this, op) && nested_record::Write(*this, m_Node, op);
  });
  // endWrite is reached only when both parts were written; a failure returns false without it.
  return written && endWrite();
}

bool CGImage::jread(JOURNAL_OPERATIONS& op) {
  const bool read = JournalGuarded(*this, [&] {
    // Must read in the order jwrite wrote, the rectangle and then the node.
    return BINDING_OBJ::jread(*this, op) && nested_record::Read(*this, m_Node);
  });
  return read && endRead();
}
