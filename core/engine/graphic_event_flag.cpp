// CGFlagEvent: construction, copying, style, captions, shape, visibility, bounds, moving, icon and colours.
#include "core/engine/graphic_event_flag.h"

#include "core/styles/object_styles.h"

namespace {

// Ties the flag's parts together: head cell, body cell, connector, two caption IDs, and the icons
// inherited from the base. Styles and colours pass through a fixed set of parts, while moving,
// showing and measuring each cover a different subset, so a new part must be weighed for each of
// them. Captions are kept as IDs in the shared pool of longs, where a released ID stands for an
// unset caption. OffsetBody carries the icon row and event icon with the body, and Offset builds
// on it.
void SetCaptionID(CLongID& id, const KcxTypes::CAPTION_PARTS* parts) {
  if (!parts) {
    id.Release();
    return;
  }
  const LONG value = static_cast<LONG>(*parts);
  GetPools()->m_Longs.Set(id, &value);
}

}  // namespace

CGFlagEvent::CGFlagEvent(cEVENT* parent) : CGBaseEvent(CO_FLAG_EVENT, KcxTypes::KCX_CGFlagEvent) {
  // Has to come before SetParent, because clearing drops the parent.
  Clear();
  if (parent) SetParent(parent);
}

// The properties base starts out default and gets its values from the assignment, which also
// copies the cells, connector and captions.
CGFlagEvent::CGFlagEvent(const CGFlagEvent& other) : CGBaseEvent(other), CGFlagEventProperties() { *this = other; }

CGFlagEvent& CGFlagEvent::operator=(const CGFlagEvent& other) {
  if (this == &other) return *this;
  CGBaseEvent::operator=(other);
  CGFlagEventProperties::operator=(other);
  m_Head = other.m_Head;
  m_Body = other.m_Body;
  m_Connector = other.m_Connector;
  m_HeadCaption = other.m_HeadCaption;
  m_BodyCaption = other.m_BodyCaption;
  return *this;
}

CGFlagEvent& CGFlagEvent::operator=(const CGFlagEventProperties& properties) {
  CGFlagEventProperties::operator=(properties);
  return *this;
}

CGFlagEvent::~CGFlagEvent() { CGFlagEvent::Clear(); }

void CGFlagEvent::Clear() {
  CGBaseEvent::Clear();
  CGFlagEventProperties::Clear();
  m_Connector.Clear();
  m_Head.Clear();
  m_Body.Clear();
  m_HeadCaption.Release();
  m_BodyCaption.Release();
}

void CGFlagEvent::SetStyle(const CGBaseObjectStyle* style) {
  CFlagEventPropertySet set;
  if (const auto* flag = dynamic_cast<const CGFlagEventStyle*>(style)) {
    set = flag->Get();
  } else if (const auto* bar = dynamic_cast<const CGEventStyle*>(style)) {
    // A bar style is laid over a set first filled from this flag, so whatever the bar does not
    // supply keeps the flag's present look. Starting from the empty set would reset those parts.
    set = CFlagEventPropertySet(*this);
    set = bar->Get();
  } else {
    return;
  }
  m_Head.m_Node = set.m_HeadNode;
  m_Body.m_Node = set.m_BodyNode;
  m_Head.m_Text = set.m_HeadText;
  m_Body.m_Text = set.m_BodyText;
  CGFlagEventProperties::operator=(set.m_FlagEvent);
}

CGBaseObjectStyle* CGFlagEvent::GetStyle() const { return new CGFlagEventStyle(CFlagEventPropertySet(*this)); }

void CGFlagEvent::SetShape(const CFlagEventShape* shape) {
  CGFlagEventProperties::SetShape(shape);
  // Without a shape the boxes keep the kinds they already have.
  if (!shape) return;
  m_Head.m_Node.SetNodeType(shape->m_HeadType);
  m_Body.m_Node.SetNodeType(shape->m_BodyType);
}

bool CGFlagEvent::FitHead() const {
  const CFlagEventShape* shape = GetShape();
  return shape && shape->m_bFitHeadToText;
}

bool CGFlagEvent::BodyInHead() const {
  const CFlagEventShape* shape = GetShape();
  return shape && shape->m_bBodyInHead;
}

void CGFlagEvent::SetHeadFill(const CFillStyle* fill) { m_Head.m_Node.SetFill(fill, false); }

const CFillStyle* CGFlagEvent::GetHeadFill() const { return m_Head.m_Node.GetFill(); }

void CGFlagEvent::SetHeadCaption(const KcxTypes::CAPTION_PARTS* parts) { SetCaptionID(m_HeadCaption, parts); }

const LONG* CGFlagEvent::GetHeadCaption() const { return GetPools()->m_Longs.Get(m_HeadCaption); }

void CGFlagEvent::SetBodyCaption(const KcxTypes::CAPTION_PARTS* parts) { SetCaptionID(m_BodyCaption, parts); }

const LONG* CGFlagEvent::GetBodyCaption() const { return GetPools()->m_Longs.Get(m_BodyCaption); }

LONG CGFlagEvent::GetCaption() const {
  const LONG* head = GetHeadCaption();
  const LONG* body = GetBodyCaption();
  // The parts are bit flags: head 1 and body 4 give 5, and an unset caption adds nothing.
  return (head ? *head : 0) | (body ? *body : 0);
}

void CGFlagEvent::GetDateRange(tagBIGDATETIME& start, tagBIGDATETIME& end) const {
  // Each fuzzy date spans a range; only the start's lower end and the end's upper end are kept.
  tagBIGDATETIME unused;
  GetStartDate().GetRange(start, unused);
  GetEndDate().GetRange(unused, end);
}

bool CGFlagEvent::IsVisible() const { return m_Head.IsVisible() || m_Body.IsVisible() || HasVisibleIcons(); }

// Attachment icons are left alone, so IsVisible can still answer true after Show(false) while one
// of them is shown.
void CGFlagEvent::Show(bool shown) {
  m_Head.Show(shown);
  m_Body.Show(shown);
}

bool CGFlagEvent::CanAutoArrange() const {
  return m_Head.CanAutoArrange() && m_Body.CanAutoArrange() && GetDocList().CanAutoArrange() &&
         GetIcon().CanAutoArrange();
}

void CGFlagEvent::SetAutoArrange(bool autoArrange) {
  m_Head.SetAutoArrange(autoArrange);
  m_Body.SetAutoArrange(autoArrange);
  GetDocList().SetAutoArrange(autoArrange);
  GetIcon().SetAutoArrange(autoArrange);
}

CTRect<double> CGFlagEvent::GetBoundingRect() const {
  CTRect<double> bounds(0, 0, 0, 0);
  for (const CGFlagCell* cell : {&m_Head, &m_Body}) {
    if (!cell->IsVisible()) continue;
    const CTRect<double> part = cell->GetBoundingRect();
    if (part.IsRectEmpty()) continue;
    // The first non-empty part replaces the zero rectangle instead of joining it, which keeps the
    // origin out. Cells at (2, 1, 4, 2) and (2, 2, 4, 5) give (2, 1, 4, 5).
    bounds = bounds.IsRectEmpty() ? part : bounds.Union(part);
  }
  const CGDocList& docs = GetDocList();
  // ClearLayout leaves the row at (0, 0, 0, 0); the height test stops such a row from stretching
  // the bounds to the origin.
  if (HasVisibleIcons() && docs.Height() != 0) bounds = bounds.Union(docs);
  return bounds;
}

void CGFlagEvent::Offset(const double& dx, const double& dy) {
  const CTPoint<double> by(dx, dy);
  m_Head.Offset(by);
  OffsetBody(by);
}

void CGFlagEvent::OffsetBody(const CTPoint<double>& by) {
  m_Body.Offset(by);
  GetDocList().OffsetRect(by);
  GetIcon().OffsetRect(by);
}

bool CGFlagEvent::PreProcessDeltaSize(CTPoint<double>& delta) {
  const CTRect<double> bounds = GetBoundingRect();
  // The left and top edges stay fixed. With left 1, right 3 and delta.x -2.5, the right edge would
  // land at 0.5, below 1.2, so delta.x becomes -1.8.
  if (bounds.right + delta.x < bounds.left + kMinSize) delta.x = bounds.left + kMinSize - bounds.right;
  if (bounds.bottom + delta.y < bounds.top + kMinSize) delta.y = bounds.top + kMinSize - bounds.bottom;
  return true;
}

void CGFlagEvent::LoadEventIcon() {
  // An icon narrower than 0.1 inch, such as one collapsed by an earlier failed load, gets the
  // medium size; a wider one keeps its own.
  if (LoadReadableIcon() && GetIcon().Width() < kIconGap) {
    const ICON_SIZE medium = ICON_MEDIUM;
    SetIconSize(&medium);
  }
}

void CGFlagEvent::GetColors(ARRAY<unsigned long>& colors) const {
  ARRAY<COLORREF> own;
  for (const CGFlagCell* cell : {&m_Head, &m_Body}) {
    cell->m_Node.GetColors(own);
    cell->m_Text.GetColors(own);
  }
  m_Connector.GetColors(own);
  for (int32_t i = 0; i < own.Length(); ++i) colors.Insert(own[i]);
}

// Must visit the parts in the same order as GetColors. Each call answers the index where the next
// part's colours begin, and the final one goes back to the caller.
int CGFlagEvent::SetColors(const ARRAY<unsigned long>& colors, int index) {
  ARRAY<COLORREF> own;
  for (int32_t i = 0; i < colors.Length(); ++i) own.Insert(static_cast<COLORREF>(colors[i]));
  int next = index;
  for (CGFlagCell* cell : {&m_Head, &m_Body}) {
    next = cell->m_Node.SetColors(own, next);
    next = cell->m_Text.SetColors(own, next);
  }
  return m_Connector.SetColors(own, next);
}

bool CGFlagEvent::IsAnyDirty() const {
  return IsDirty() || m_Head.m_Node.IsAnyDirty() || m_Head.m_Text.IsAnyDirty() || m_Body.m_Node.IsAnyDirty() ||
         m_Body.m_Text.IsAnyDirty();
}
