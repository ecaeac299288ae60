// CGEVENT: construction, copying, style, visibility, icon, head fill, caption options and colours.
#include "core/engine/time_line_event.h"

#include "core/styles/object_styles.h"

namespace {

// The caption takes one colour and the node three.
constexpr int32_t kColorCount = 4;

}  // namespace

// Caption, node and icon start locked against horizontal moves and without sizing, since the
// event's dates decide where it stands. A null parent is allowed and leaves the event without one.
CGEVENT::CGEVENT(cEVENT* parent) : CGBaseEvent(CO_BAR_EVENT, KcxTypes::KCX_CGEVENT) {
  for (BINDING_OBJ* part : {static_cast<BINDING_OBJ*>(&m_Caption), static_cast<BINDING_OBJ*>(&m_Node),
                            static_cast<BINDING_OBJ*>(&GetIcon())}) {
    part->EnableLock(BINDING_OBJ::kLockHorizontalMoves);
    part->EnableSizing(0);
  }
  if (parent) SetParent(parent);
}

// Members are listed by hand here and again in operator=, so a new field must be added to both or
// copies will lose it.
CGEVENT::CGEVENT(const CGEVENT& other)
    : CGBaseEvent(other), CGEventProperties(other), m_nOverRightDays(other.m_nOverRightDays),
      m_nOverLeftDays(other.m_nOverLeftDays), m_nOverRightTime(other.m_nOverRightTime),
      m_nOverLeftTime(other.m_nOverLeftTime), m_TextPos(other.m_TextPos), m_Caption(other.m_Caption),
      m_Node(other.m_Node, KcxTypes::KCX_CDeviceNode), m_CaptionOptions(other.m_CaptionOptions) {}

CGEVENT& CGEVENT::operator=(const CGEVENT& other) {
  if (this == &other) return *this;
  CGBaseEvent::operator=(other);
  m_Node = other.m_Node;
  m_Caption = other.m_Caption;
  m_nOverRightDays = other.m_nOverRightDays;
  m_nOverLeftDays = other.m_nOverLeftDays;
  m_nOverRightTime = other.m_nOverRightTime;
  m_nOverLeftTime = other.m_nOverLeftTime;
  m_CaptionOptions = other.m_CaptionOptions;
  CGEventProperties::operator=(other);
  m_TextPos = other.m_TextPos;
  return *this;
}

// Replaces only the event properties; caption, node, caption options and overhang stay as they
// are.
CGEVENT& CGEVENT::operator=(const CGEventProperties& properties) {
  CGEventProperties::operator=(properties);
  return *this;
}

CGEVENT::~CGEVENT() { CGEVENT::Clear(); }

void CGEVENT::SetStyle(const CGBaseObjectStyle* style) {
  CBarEventPropertySet set;
  if (const auto* bar = dynamic_cast<const CGEventStyle*>(style)) {
    set = bar->Get();
  } else if (const auto* flag = dynamic_cast<const CGFlagEventStyle*>(style)) {
    // The set is first filled from this event, so any part that assigning the flag style does not
    // cover keeps its present value.
    set = CBarEventPropertySet(*this);
    set = flag->Get();
  } else {
    // Null or any other kind of style leaves the event unchanged.
    return;
  }
  m_Node = set.m_Node;
  m_Caption = set.m_Text;
  CGEventProperties::operator=(set.m_Event);
}

CGBaseObjectStyle* CGEVENT::GetStyle() const { return new CGEventStyle(CBarEventPropertySet(*this)); }

// The extent that MayShow tests against the view. Each side's triangle counts only while the event
// runs over on that side.
CGEVENT::operator CTRect<double>() const {
  CTRect<double> bounds = static_cast<const CTRect<double>&>(m_Caption).Union(m_Node);
  bounds = WithIcons(bounds);
  if (GetOverRight(nullptr, nullptr)) bounds = bounds.Union(GetTriRectRight());
  if (GetOverLeft(nullptr, nullptr)) bounds = bounds.Union(GetTriRectLeft());
  return bounds;
}

void CGEVENT::Offset(const double& dx, const double& dy) {
  m_Node.OffsetRect(dx, dy);
  OffsetTextAndIcons(dx, dy);
}

void CGEVENT::Clear() {
  CGBaseEvent::Clear();
  CGEventProperties::Clear();
  m_Node.Clear();
  m_Caption.Clear();
  m_CaptionOptions.Release();
}

CTRect<double> CGEVENT::WithIcons(const CTRect<double>& bounds) const {
  return Joined(bounds, GetDocList(), GetIcon(), GetIcon().IsVisible());
}

// An empty rectangle is left out so that its position cannot stretch the bounds. A hidden icon
// does not count even if it still has a rectangle.
CTRect<double> CGEVENT::Joined(const CTRect<double>& bounds, const CTRect<double>& docs, const CTRect<double>& icon,
                               bool iconShown) {
  CTRect<double> joined = bounds;
  if (!docs.IsRectEmpty()) joined = joined.Union(docs);
  if (iconShown && !icon.IsRectEmpty()) joined = joined.Union(icon);
  return joined;
}

bool CGEVENT::IsVisible() const { return m_Caption.GetIsVisible() && m_Node.IsVisible(); }

void CGEVENT::Show(bool shown) {
  m_Caption.SetIsVisible(&shown);
  m_Node.Show(shown);
  if (GetIcon().IsVisible()) GetIcon().Show(shown);
}

// A hidden event answers false whatever its parts say, so the flag that SetAutoArrangeFlags sets
// on it has effect only once it is shown.
bool CGEVENT::CanAutoArrange() const { return IsVisible() && m_Node.CanAutoArrange() && m_Caption.CanAutoArrange(); }

void CGEVENT::SetAutoArrange(bool autoArrange) {
  m_Caption.SetAutoArrange(autoArrange);
  m_Node.SetAutoArrange(autoArrange);
  GetIcon().SetAutoArrange(autoArrange);
}

void CGEVENT::LoadEventIcon() {
  // When no icon can be loaded, the present one is left untouched.
  if (!LoadReadableIcon()) return;
  CGImage& icon = GetIcon();
  icon.GetNode().SetNodeType(NODE_RECTANGLE);
  // A width under 0.1 is taken as no size yet and becomes medium; a larger icon keeps its size.
  if (icon.Width() < 0.1) {
    const ICON_SIZE medium = ICON_MEDIUM;
    SetIconSize(&medium);
  }
  icon.Show(true);
}

void CGEVENT::SetHeadFill(const CFillStyle* fill) { m_Node.SetFill(fill, false); }

const CFillStyle* CGEVENT::GetHeadFill() const { return m_Node.GetFill(); }

LONG CGEVENT::GetCaption() const {
  const LONG* options = GetCaptionOptions();
  // 0 stands both for no options and for options of 0. Code that must tell them apart, such as
  // RefreshEventTexts, uses GetCaptionOptions and tests for null.
  return options ? *options : 0;
}

// The value lives in a shared pool and the event holds only a handle to it, which Clear releases.
void CGEVENT::SetCaptionOptions(LONG options) { GetPools()->m_Longs.Set(m_CaptionOptions, &options); }

const LONG* CGEVENT::GetCaptionOptions() const { return GetPools()->m_Longs.Get(m_CaptionOptions); }

// The caption comes before the node, and SetColors reads in the same order, so the two must be
// changed together.
void CGEVENT::GetColors(ARRAY<unsigned long>& colors) const {
  ARRAY<COLORREF> own;
  m_Caption.GetColors(own);
  m_Node.GetColors(own);
  for (int32_t i = 0; i < own.Length(); ++i) colors.Insert(own[i]);
}

int CGEVENT::SetColors(const ARRAY<unsigned long>& colors, int index) {
  ARRAY<COLORREF> own;
  // Entries past the end read as 0, as they would from the whole list.
  for (int32_t i = 0; i < kColorCount; ++i) own.Insert(static_cast<COLORREF>(colors[index + i]));
  // The caption returns the position after its colour, where the node starts, and the node returns
  // the position after its own. From index 8 the caption takes entry 8, the node 9 to 11, and the
  // result is 12, where the next object's colours begin.
  return index + m_Node.SetColors(own, m_Caption.SetColors(own, 0));
}

// Caption and node are asked as well, so a change made directly on either part counts as a change
// to the event.
bool CGEVENT::IsAnyDirty() const { return IsDirty() || m_Caption.IsAnyDirty() || m_Node.IsAnyDirty(); }
