// CGBackground: its style, drawing and undo record.
#include "core/engine/background.h"

#include "core/devices/convert_pix.h"
#include "core/foundations/journal_guard.h"
#include "core/styles/object_styles.h"

namespace {

// Two missing fills are the same, a missing and a present one differ, and two separate objects are
// compared by value.
bool SameFill(const CFillStyle* a, const CFillStyle* b) { return a == b || (a && b && *a == *b); }

}  // namespace

CGBackground::CGBackground() : CChartObject(CO_BACKGROUND), cKCXobject(KcxTypes::KCX_CGBackground, true) { Clear(); }

// The node starts fresh instead of being copied; the first Draw finds that its fill differs and
// hands it over.
CGBackground::CGBackground(const CGBackground& other)
    : CGBackgroundProperties(other), CChartObject(other), cKCXobject(other) {}

CGBackground& CGBackground::operator=(const CGBackground& other) {
  if (this == &other) return *this;
  // Only the properties change here; the node keeps its former fill until Draw compares the two.
  CGBackgroundProperties::operator=(other);
  cKCXobject::operator=(other);
  return *this;
}

CGBackground& CGBackground::operator=(const CGBackgroundProperties& properties) {
  CGBackgroundProperties::operator=(properties);
  return *this;
}

CGBackground::~CGBackground() { Clear(); }

void CGBackground::SetFill(const CFillStyle* fill) {
  CGBackgroundProperties::SetFill(fill);
  // The fill is read back so that the node gets the one the properties now hold. False leaves a
  // picture unloaded until it is drawn.
  m_Node.SetFill(GetFill(), false);
}

void CGBackground::Clear() {
  m_Node.Clear();
  // Called from the constructor or destructor, this runs the SetFill of this class, even for a
  // derived object.
  SetFill(nullptr);
}

void CGBackground::SetStyle(const CGBaseObjectStyle* style) {
  // A null style fails the cast as well and changes nothing.
  const auto* background = dynamic_cast<const CGBackgroundStyle*>(style);
  if (!background) return;
  CGBackgroundProperties::operator=(background->Get().m_Background);
}

CGBaseObjectStyle* CGBackground::GetStyle() const { return new CGBackgroundStyle(CBackgroundPropertySet(*this)); }

void CGBackground::Draw(CDC* dc, const CTRect<double>& area, const CTRect<double>&, const CTRect<double>& origin) {
  // Setting the same fill again would forget a failed picture and try it at every drawing.
  if (!SameFill(m_Node.GetFill(), GetFill())) m_Node.SetFill(GetFill(), false);
  m_Node = area;
  // No other method here gives the node a shape, so it has to be set before the node is drawn.
  m_Node.SetNodeType(NODE_RECTANGLE);
  m_Node.SetFgStyle(nullptr);
  CRect page = ConvertPix::InchToPix(area, dc), shown = ConvertPix::InchToPix(origin, dc);
  m_Node.Draw(dc, &page, &shown, 0);
}

CDeviceImage* CGBackground::GetImage() {
  const CFillStyle* fill = GetFill();
  // The image belongs to the node: the caller must not delete it or keep it beyond the life of
  // this background.
  return fill && fill->m_nKind == CFillStyle::FILL_PICTURE ? &m_Node.GetBgImage() : nullptr;
}

bool CGBackground::jwrite(JOURNAL_OPERATIONS op) {
  if (!startWrite(op, 0xFFFF)) return false;
  const bool written = JournalGuarded(*this, [&] { return CGBackgroundProperties::jwrite(*this, op); });
  // The record is completed only after the fill has been written; a failure there skips endWrite
  // and answers false.
  return written && endWrite();
}

bool CGBackground::jread(JOURNAL_OPERATIONS& op) {
  const bool read = JournalGuarded(*this, [&] { return CGBackgroundProperties::jread(*this, op); });
  return read && endRead();
}
