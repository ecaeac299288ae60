// The time-line chart's full layout: defaults, the two axes over the data, the title, the events, the
// legend and the footer, after which every placed object is fixed.
#include <cmath>
#include <memory>

#include "core/devices/convert_pix.h"
#include "core/devices/text_wrap_cache.h"
#include "core/engine/event_style_tally.h"
#include "core/engine/kcx_options.h"
#include "core/engine/second_axis_scale.h"
#include "core/engine/time_line_chart.h"
#include "core/engine/time_line_event.h"
#include "core/events/event_array.h"

namespace {

constexpr double kFrameGap = 0.075;          // footer and legend below what stands above them
constexpr double kUnsetEdge = 280.0;         // an edge this far out marks a rectangle never placed
constexpr uint32_t kTopAxisZones = 28;       // main labels, tic band, secondary labels below
constexpr uint32_t kBottomAxisZones = 7;     // secondary labels, tic band, main labels below
constexpr int32_t kCentred = 16;

// Which style pool holds the defaults of each frame object.

}  // namespace

void CGVuvaZova::Create(CDC* dc) {
  NotePlacementChange();
  SizeAll(dc);
  ApplyOptions();
  // Comes last so that it measures the objects where the layout and the options have left them.
  UpdateChartRect();
}

void CGVuvaZova::SizeAll(CDC* dc) {
  // A layout wraps each caption into the same few boxes many times over: each wrap is measured once.
  TextWrapCache wraps;
  const TextWrapCache::Scope measuredOnce(wraps, dc);
  // The events first: the data's dates are then read from the extremes the hold found.
  LayoutHold eventsHeld(*this);
  // Keeps one pair of dates for the whole layout: DataDates returns the stored pair until the
  // destructor empties it. The data's dates must therefore not change while SizeAll runs.
  struct DatesHeld {
    explicit DatesHeld(CGVuvaZova& chart) : chart(chart) { chart.m_LayoutDataDates = chart.DataDates(); }
    ~DatesHeld() { chart.m_LayoutDataDates.reset(); }
    CGVuvaZova& chart;
  } const datesHeld(*this);
  // Without options there is nothing to take defaults from, so this step and SetEventDefaults are
  // both skipped.
  if (m_pOptions) SetDefaults(m_Theme);
  for (CGEVENT* event : AllBarEvents()) ReloadEventIcons(*event);
  PrepareTimescales();
  // Follows PrepareTimescales, which may still move the ends of the axis or rescale it.
  eventsHeld.HoldTimeLineEnds();
  RefreshVisibleEvents();
  // The captions are placed with the events, so they must hold their texts before placement: generated
  // only afterwards, a first layout would stack events by empty captions that then overlap.
  RefreshEventTexts();
  if (m_pOptions) SetEventDefaults(m_Theme);
  // The order runs from top to bottom. The title's bottom sets the top axis, and the events'
  // lowest edge sets the bottom axis, so the axes are positioned once before the events are
  // shuffled and again after. An unplaced legend then goes below the bottom axis, and the footer
  // below everything else.
  ShuffleHeaders(dc);
  VerticallyPositionAxis(false, false);
  ShuffleEvents(dc);
  VerticallyPositionAxis(false, false);
  ShuffleLegend(dc);
  ShuffleFooters(dc);
  // No caption is generated here again: nothing before SizeEventsAndAnnotations reads the captions or
  // changes their options, and it generates every caption shown here (and maybe more) anew.
  FitAnnotationsToBindingObj(dc);
  SetAutoArrangeFlags();
  for (int32_t i = 0; i < m_Annotations.Length(); ++i) UpdateRelativePosition(m_Annotations[i]);
  for (int32_t i = 0; i < m_Images.Length(); ++i) UpdateRelativePosition(m_Images[i]);
  SizeEventsAndAnnotations(dc);
  SetCustomLayout(true);
}

// Visibility is settled first because RefreshEventTexts fills only shown events; the texts come
// before AdjustEventsToTime so that events are fitted with their final captions. Annotations are
// wrapped last.
void CGVuvaZova::SizeEventsAndAnnotations(CDC* dc) {
  const LayoutHold eventsHeld(*this);
  RefreshVisibleEvents();
  HideClippedEvents(dc);
  RefreshEventTexts();
  AdjustEventsToTime(dc, true);
  FitAnnotationsToBindingObj(dc);
}

void CGVuvaZova::ReWrapEventsToTime(CDC* dc, ARRAY<CGEVENT*>& events) {
  // The range is taken once, before any event changes, so the whole list is fitted against the
  // same limits.
  const auto [from, to] = OverheadRange();
  for (int32_t i = 0; i < events.Length(); ++i) AdjustEventToTime(dc, *events[i], true, true, from, to);
}

// Outside a layout the dates are read afresh. A date may stand for a span of time, so the earliest
// moment of the first and the latest of the last are taken, and the axis covers both in full.
std::pair<tagBIGDATETIME, tagBIGDATETIME> CGVuvaZova::DataDates() const {
  if (m_LayoutDataDates) return *m_LayoutDataDates;
  return {GetMinDataDate().Expand().GetEarliest(), GetMaxDataDate().Expand().GetLatest()};
}

bool CGVuvaZova::IsAxisBuilt() const {
  const auto [start, end] = DataDates();
  return m_Axis.HaveBuiltAxis(start, end);
}

// Brings both axes in line with the data's dates. An axis already built for these dates keeps its
// horizontal place, and the objects below it shift if its height changes; otherwise both axes take
// the width of the working rectangle.
void CGVuvaZova::PrepareTimescales() {
  const auto [start, end] = DataDates();
  // Read before anything below alters the axis, together with the old top and height that the
  // shift at the end is measured from.
  const bool built = m_Axis.HaveBuiltAxis(start, end);
  const double oldTop = m_Axis.top, oldHeight = m_Axis.bottom - m_Axis.top;
  VerticallyPositionAxis(false, built);

  const LOGFONTW* greater = m_Axis.GetGreaterFont();
  // A LOGFONT height may be negative, hence the absolute value. A height of -12 taken as 12 points
  // gives major tics of 12/72, about 0.167 inch, and minor tics of about 0.111; without a font
  // both are 0.
  const double major = greater ? ConvertPix::PointToInch(std::abs(static_cast<double>(greater->lfHeight))) : 0.0;
  m_Axis.GetMajorTic().SetHeight(major);
  m_Axis.GetMinorTic().SetHeight(major * 2.0 / 3.0);
  m_Axis.GetMajorTic().SetVisibility(true);

  if (!built) {
    const CTRect<double> working = GetWorkingRect();
    m_Axis.left = m_SecondAxis.left = working.left;
    m_Axis.right = m_SecondAxis.right = working.right;
  }
  CDeviceNode& topBox = m_Axis.GetLabelNode();
  // The type comes back as a pointer that may be null, and it is dereferenced for the second axis
  // just below, so one is set first.
  if (!topBox.GetNodeType()) topBox.SetNodeType(NODE_TYPE(3));
  m_SecondAxis.GetLabelNode().SetNodeType(*topBox.GetNodeType());

  // The assignment copies the top axis whole, rectangle included, so the bottom axis's own
  // rectangle is set aside and put back. The zones must be set after the copy, which would
  // overwrite them.
  const CTRect<double> bottomRect = m_SecondAxis;
  m_SecondAxis = m_Axis;
  static_cast<CTRect<double>&>(m_SecondAxis) = bottomRect;
  m_Axis.SetVisibleZones(kTopAxisZones);
  m_SecondAxis.SetVisibleZones(kBottomAxisZones);

  if (m_Axis.ShouldRebuildAxis(start, end)) m_Axis.ApproximateDateScale(&start, &end, GetMaxPrecision(), GetMinPrecision());
  m_Axis.MarkForRebuild();
  // Done only now, when the first axis has its final scale, so that both show the same dates at
  // the same places.
  GiveSecondAxisTheScaleOf(m_Axis, m_SecondAxis);

  m_Axis.bottom = m_Axis.top + m_Axis.GetHeight();
  m_SecondAxis.bottom = m_SecondAxis.top + m_SecondAxis.GetHeight();
  const double change = (m_Axis.bottom - m_Axis.top) - oldHeight;
  // Only a built axis had objects placed against its old height. If it grows from 0.5 to 0.7 inch,
  // everything below moves down by 0.2; if it shrinks, the change is negative and they move up.
  if (built && change != 0) {
    ARRAY<CChartObject*> lower;
    GetLowerObjects(oldTop, m_Axis, lower);
    for (int32_t i = 0; i < lower.Length(); ++i) lower[i]->Offset(0, change);
  }
  VerticallyPositionAxis(true, true);
}

// Sets the top axis below the title and the bottom axis below the lowest event, or below the top
// axis if no event reaches further. With the title ending at 1.0, margins of 0.1, an axis height
// of 0.5 and events down to 4.0, the axes start at 1.1 and 4.1.
void CGVuvaZova::VerticallyPositionAxis(bool adjustHeight, bool) {
  const bool built = IsAxisBuilt();
  const double top = m_Title.bottom + m_InnerMargin.top;
  const double lowest = std::max(GetEventBoundingRect().bottom, top + m_Axis.GetHeight());
  const double bottom = lowest + m_InnerMargin.bottom;
  const double origin = built ? m_Axis.left : GetWorkingRect().left;
  // Must be measured before SetTopLeft overwrites the old top of the bottom axis.
  const double move = bottom - m_SecondAxis.top;
  m_Axis.SetTopLeft(CTPoint<double>(origin, top));
  m_SecondAxis.SetTopLeft(CTPoint<double>(origin, bottom));
  if (adjustHeight) AdjustChartHeight(move, false);
  m_Axis.ShuffleZones();
  m_SecondAxis.ShuffleZones();
}

// Ignores a change of less than one pixel, which at 96 pixels an inch is about 0.0104 inch.
// VerticallyPositionAxis and this method call each other; passing false for adjustHeight here ends
// the recursion after one round.
void CGVuvaZova::AdjustChartHeight(double delta, bool) {
  if (std::abs(delta) < ConvertPix::PixToInch(1.0, nullptr, ConvertPix::AXIS_Y)) return;
  m_ChartRect.bottom += delta;
  VerticallyPositionHeaders();
  VerticallyPositionFooters();
  VerticallyPositionAxis(false, true);
}

void CGVuvaZova::ShuffleHeaders(CDC* dc) {
  PrepareHeaderPositions(dc);
  VerticallyPositionHeaders();
}

void CGVuvaZova::PrepareHeaderPositions(CDC* dc) {
  const bool hadWidth = m_Title.Width() > 0;
  const double oldHeight = m_Title.Height();
  const CTRect<double> reference = hadWidth ? static_cast<CTRect<double>>(m_Title) : GetHeaderRect();
  PrepareHeadFoot(dc, m_Title, reference, kCentred);
  const double change = m_Title.Height() - oldHeight;
  // m_PrevTitleRect is the title as the last layout left it, and while it is empty nothing is
  // pushed. A title growing from 0.4 to 0.6 inch moves what lay below it down by 0.2.
  if (hadWidth && !m_PrevTitleRect.IsRectEmpty() && change != 0) {
    ARRAY<CChartObject*> lower;
    GetLowerObjects(m_PrevTitleRect.bottom, m_Title, lower);
    for (int32_t i = 0; i < lower.Length(); ++i) lower[i]->Offset(0, change);
  }
  // Stored last, since the shift above needs the earlier bottom to find the objects below.
  m_PrevTitleRect = m_Title;
}

void CGVuvaZova::PrepareHeadFoot(CDC* dc, CGAnnotation& annotation, const CTRect<double>& reference,
                                 int32_t direction) {
  if (!annotation.IsVisible()) return;
  if (annotation.CanAutoArrange()) static_cast<BINDING_OBJ&>(annotation) = reference;
  const CTRect<double> wrapped = annotation.WrapText(dc);
  // The box grows but does not shrink: 2.0 by 0.3 with text wrapped to 1.5 by 0.5 becomes 2.0 by
  // 0.5.
  annotation.right = annotation.left + std::max(annotation.Width(), wrapped.Width());
  annotation.bottom = annotation.top + std::max(annotation.Height(), wrapped.Height());
  annotation.GetNode() = static_cast<const CTRect<double>&>(annotation);
  if (annotation.CanAutoArrange()) {
    // Aligning can move the annotation after its node was set, so the node is copied again and a
    // relative anchor is worked out from the new place.
    annotation.Align(reference, direction);
    annotation.GetNode() = static_cast<const CTRect<double>&>(annotation);
    if (annotation.IsRelativelyPos()) annotation.CalculateRelativeAnchor(m_ChartRect);
  }
}

void CGVuvaZova::VerticallyPositionHeaders() {
  // A title without width, or with its bottom at kUnsetEdge or beyond, counts as never placed and
  // starts from the header rectangle.
  const CTRect<double> reference =
      m_Title.Width() > 0 && m_Title.bottom < kUnsetEdge ? static_cast<CTRect<double>>(m_Title) : GetHeaderRect();
  ARRAY<CGAnnotation*> title;
  title.Insert(&m_Title);
  VerticallyPositionAnnotations(reference, title);
}

void CGVuvaZova::VerticallyPositionAnnotations(const CTRect<double>& reference,
                                               const ARRAY<CGAnnotation*>& annotations) {
  const CGAnnotation* previous = nullptr;
  for (int32_t i = 0; i < annotations.Length(); ++i) {
    CGAnnotation& annotation = *annotations[i];
    if (!annotation.IsVisible()) continue;
    const bool relative = annotation.IsRelativelyPos();
    if (relative) static_cast<BINDING_OBJ&>(annotation) = annotation.CalculatePositionFromAnchor(m_ChartRect, false);
    const double height = annotation.Height();
    annotation.top = previous ? previous->bottom : reference.top;
    annotation.bottom = annotation.top + height;
    annotation.GetNode() = static_cast<const CTRect<double>&>(annotation);
    if (relative) annotation.CalculateRelativeAnchor(m_ChartRect);
    previous = &annotation;
  }
}

void CGVuvaZova::ShuffleFooters(CDC* dc) {
  // The footer is left out of the bounds, or each layout would push it further below itself.
  CChartObject* excluded[] = {&m_Footer, &m_Background};
  const CTRect<double> bounds = GetBoundingRect(excluded, 2);
  // The width must be settled before WrapText below, as the wrapped height depends on it. A footer
  // that has a width and may not be arranged keeps its own.
  if (m_Footer.Width() <= 0 || m_Footer.CanAutoArrange()) {
    m_Footer.left = bounds.left;
    m_Footer.right = bounds.right;
  }
  const double height = m_Footer.Height();
  m_Footer.top = bounds.bottom + kFrameGap;
  m_Footer.bottom = m_Footer.top + height;
  m_Footer.GetNode() = static_cast<const CTRect<double>&>(m_Footer);
  const CTRect<double> wrapped = m_Footer.WrapText(dc);
  m_Footer.bottom = m_Footer.top + std::max(wrapped.Height(), m_Footer.Height());
  m_Footer.GetNode() = static_cast<const CTRect<double>&>(m_Footer);
}

void CGVuvaZova::VerticallyPositionFooters() {
  ARRAY<CGAnnotation*> footer;
  footer.Insert(&m_Footer);
  // The footer is its own reference, so one without a relative anchor keeps the top it has.
  VerticallyPositionAnnotations(m_Footer, footer);
}

void CGVuvaZova::ShuffleLegend(CDC* dc) {
  if (!m_Legend.IsVisible()) return;
  // A legend without area or with an edge far out has not been placed. It gets the working width
  // and no height, and its top is set below the bottom axis once the items are shuffled; a placed
  // legend keeps its left and top.
  const bool unset = m_Legend.Width() <= 0 || m_Legend.Height() <= 0 || m_Legend.Width() >= kUnsetEdge ||
                     m_Legend.right >= kUnsetEdge || m_Legend.bottom >= kUnsetEdge;
  if (unset) {
    const CTRect<double> working = GetWorkingRect();
    m_Legend.SetRect(working.left, working.top, working.right, working.top);
  }
  ARRAY<CGBaseEvent*> visible;
  GetGraphicEvents(&visible);
  if (m_pEventArray) m_Legend.BuildItems(m_pEventArray->m_Categories, visible);
  m_Legend.ShuffleItems();
  if (unset) {
    const double height = m_Legend.Height();
    m_Legend.top = m_SecondAxis.bottom + kFrameGap;
    m_Legend.bottom = m_Legend.top + height;
  }
  // Grows the legend to hold its items but does not shrink a larger one.
  m_Legend.bottom = m_Legend.top + std::max(m_Legend.Height(), m_Legend.GetCalculatedHeight());
  m_Legend.right = m_Legend.left + std::max(m_Legend.Width(), m_Legend.GetCalculatedWidth());
}

void CGVuvaZova::RefreshEventTexts() {
  for (CGEVENT* shown : ShownBarEvents()) {
    CGEVENT& event = *shown;
    const LONG* options = event.GetCaptionOptions();
    // An event without options keeps the text it has instead of being given an empty caption.
    if (!options) continue;
    CString caption;
    HeldCaption(event, static_cast<KcxTypes::CAPTION_PARTS>(*options), caption);
    event.GetText().SetText(caption);
  }
}

void CGVuvaZova::FitAnnotationsToBindingObj(CDC* dc) {
  for (int32_t i = 0; i < m_Annotations.Length(); ++i) {
    CGAnnotation& annotation = m_Annotations[i];
    if (!annotation.IsVisible()) continue;
    // Unlike the title and the footer, an annotation takes exactly the wrapped box, so it can
    // shrink as well as grow.
    static_cast<BINDING_OBJ&>(annotation) = annotation.WrapText(dc);
    annotation.GetNode() = static_cast<const CTRect<double>&>(annotation);
  }
}

// Fixes what is now visible where the layout put it and leaves hidden objects open to arrangement,
// so that they can still be placed once shown.
void CGVuvaZova::SetAutoArrangeFlags() {
  for (int32_t i = 0; i < m_Annotations.Length(); ++i) m_Annotations[i].SetAutoArrange(!m_Annotations[i].IsVisible());
  for (int32_t i = 0; i < m_Images.Length(); ++i) m_Images[i].SetAutoArrange(!m_Images[i].IsVisible());
  for (CGEVENT* event : AllBarEvents()) event->SetAutoArrange(!event->IsVisible());
  m_Title.SetAutoArrange(!m_Title.IsVisible());
  m_Footer.SetAutoArrange(!m_Footer.IsVisible());
  m_Legend.SetAutoArrange(!m_Legend.IsVisible());
}

void CGVuvaZova::UpdateRelativePosition(BINDING_OBJ& object) {
  if (!object.CanRelativelyPos()) return;
  // The anchor must be used before it is recomputed; the other way round, the old position would
  // replace it and the object would not follow the chart rectangle.
  if (object.IsRelativelyPos()) object = object.CalculatePositionFromAnchor(m_ChartRect, false);
  object.CalculateRelativeAnchor(m_ChartRect);
}

void CGVuvaZova::SetDefaults(CTheme& theme) {
  SetFrameDefaults(theme);
  // Set directly: a layout is no user change and writes no journal record.
  if (!m_Gridlines) m_Gridlines = m_pOptions->m_bShowGridlines;
  if (!m_Border) m_Border = m_pOptions->m_bShowBorders;
}

// Completes the events whose style is missing or incomplete with the default for their category;
// if there is none, the style stays. Each event is reported to the tally afterwards, so the
// defaults of later events take account of those already restyled.
void CGVuvaZova::SetEventDefaults(CTheme&) {
  CEventStyleTally tally = TallyEventStyles();
  for (CGEVENT* each : AllBarEvents()) {
    CGEVENT& event = *each;
    // GetStyle returns a new object that the caller owns, so it is held here for deletion.
    const std::unique_ptr<CGBaseObjectStyle> look(event.GetStyle());
    if (!look || !look->IsComplete()) {
      if (const CGBaseObjectStyle* style = tally.DefaultFor(event.GetCategory())) event.SetStyle(style);
    }
    CReportEngine::SetEventDefaults(m_pOptions, event);
    tally.Restyled(event);
  }
}
