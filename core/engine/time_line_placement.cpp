// Where the time-line chart's events go: horizontally by their dates, vertically stacked so that none
// runs into another, with each caption inside its node or beside or above it.
#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "core/devices/convert_pix.h"
#include "core/devices/saved_dc_states.h"
#include "core/engine/doc_list.h"
#include "core/engine/event_footprint.h"
#include "core/engine/time_line_chart.h"
#include "core/engine/time_line_event.h"
#include "core/engine/time_line_obstacle_sweep.h"

namespace {

constexpr double kStep = 0.075;              // gaps between parts and the first step down
constexpr double kSideCaptionDrop = 0.0375;  // a side caption below the node's top
constexpr double kDocListHeightBasis = 0.2;
constexpr int kSmallestNodePixels = 14;
constexpr int32_t kUp = 1, kLeft = 4, kRight = 8, kCentre = 16;
constexpr int32_t kPlainBox = 3;

// Turns a count of device pixels into the chart's inches along the X axis, so that a size meant
// for the eye can be compared with widths taken from the dates.
double PixelsWide(CDC* dc, int pixels) { return ConvertPix::PixToInch(double(pixels), dc, ConvertPix::AXIS_X); }

// Both directions must be empty: the (0, 0, 0, 0) that the positioning methods start with means
// nothing has been hit yet, while a flat or thin rectangle still counts as an offender.
bool IsEmptyOffender(const CTRect<double>& r) { return r.left >= r.right && r.top >= r.bottom; }

void MoveVertically(CTRect<double>& r, double dy) {
  r.top += dy;
  r.bottom += dy;
}

// The attachment row and the icon stay behind. AlignTxt2Node sets them again after such a move, so
// a caller has to run it before testing the event against others.
void MoveNodeAndCaption(CGEVENT& event, double dy) {
  MoveVertically(event.GetNode(), dy);
  MoveVertically(event.GetText(), dy);
}

// Width of the triangle on the asked side, or zero when the event does not run over there;
// captions beside the node are pushed out by this much more.
double ArrowGap(const CGEVENT& event, bool right) {
  if (right) return event.GetOverRight(nullptr, nullptr) ? event.GetTriRectRight().Width() : 0.0;
  return event.GetOverLeft(nullptr, nullptr) ? event.GetTriRectLeft().Width() : 0.0;
}

// Runs of line breaks, plus one for text not ending in a line feed; an empty caption counts one line.
int CaptionLineEstimate(const CString& text) {
  const int length = text.GetLength();
  if (length == 0) return 1;
  int runs = 0;
  bool inRun = false;
  for (int i = 0; i < length; ++i) {
    // A carriage return and line feed together make one run, and so do blank lines: "a\r\nb" and
    // "a\n\nb" both give 2, while "a\n" gives 1.
    const bool breakChar = text[i] == L'\r' || text[i] == L'\n';
    if (breakChar && !inRun) ++runs;
    inRun = breakChar;
  }
  if (text[length - 1] != L'\n') ++runs;
  return std::max(runs, 1);
}

// The caption's width is left out. The attachment row's width is only right once
// AdjustIconsToEvent has sized it.
double TotalWidth(const CGEVENT& event) {
  return event.GetNode().Width() + event.GetDocList().Width() + event.GetIcon().Width();
}

// Fixed events first, then widest first; equal events keep their order so that layouts repeat.
bool WiderFirst(const CGEVENT* a, const CGEVENT* b) {
  // Fixed events have to come first because an event is tested only against those before it in the
  // group; one sorted later would not be avoided.
  if (a->CanAutoArrange() != b->CanAutoArrange()) return !a->CanAutoArrange();
  return TotalWidth(*a) > TotalWidth(*b);
}

// Fixed events first, then by start and end; equal events keep their order. The dates are expanded once
// per event, not once per comparison.
struct DatedEvent {
  CGEVENT* event;
  bool fixed;
  tagBIGDATETIME start, end;
};

bool EarlierFirst(const DatedEvent& a, const DatedEvent& b) {
  if (a.fixed != b.fixed) return a.fixed;
  if (a.start != b.start) return a.start < b.start;
  return a.end < b.end;
}

// Works on expanded copies of the dates, a vague start counting from its earliest moment and a
// vague end to its latest, then writes the pointers back into the same group.
void SortByDates(ARRAY<CGEVENT*>& group) {
  std::vector<DatedEvent> dated;
  dated.reserve(group.Length());
  for (int32_t i = 0; i < group.Length(); ++i) {
    CGEVENT* event = group[i];
    dated.push_back({event, !event->CanAutoArrange(), event->GetStartDate().Expand().GetEarliest(),
                     event->GetEndDate().Expand().GetLatest()});
  }
  std::stable_sort(dated.begin(), dated.end(), EarlierFirst);
  for (int32_t i = 0; i < group.Length(); ++i) group[i] = dated[static_cast<size_t>(i)].event;
}

// The event's parts as the placement tests take them, in their order.
struct EventRects {
  // Copies the four rectangles, so that they can be moved and tested without touching the event.
  // The order matters: DropBeneath reads the first three, and IsClearOfEarlier leaves out the icon
  // by stopping before the fourth.
  explicit EventRects(const CGEVENT& event)
      : rects{event.GetNode(), event.GetText(), event.GetDocList(), event.GetIcon()} {}

  void PutBack(CGEVENT& event) const {
    // Must list the parts in the constructor's order, or rectangles would land on the wrong parts.
    CTRect<double>* parts[] = {&event.GetNode(), &event.GetText(), &event.GetDocList(), &event.GetIcon()};
    for (size_t p = 0; p < rects.size(); ++p) parts[p]->SetRect(rects[p].left, rects[p].top, rects[p].right, rects[p].bottom);
  }

  // How far down the highest of node, caption and attachment row goes to lie one step below offender.
  double DropBeneath(const CTRect<double>& offender) const {
    // With the offender's bottom at 2.0 and the highest of the three tops at 1.2 the drop is 2.0 -
    // 1.2 + 0.075 = 0.875, which leaves that top at 2.075. The icon has no say in it.
    return offender.bottom - std::min({rects[0].top, rects[1].top, rects[2].top}) + kStep;
  }

  // Moves all four parts by the same amount, unlike MoveNodeAndCaption, so the event keeps its
  // shape while it falls.
  void MoveDown(double dy) {
    for (CTRect<double>& part : rects) part.OffsetRect(0, dy);
  }

  // Every part, empty parts included wherever they lie, so that no meeting is missed.
  CTRect<double> Everything() const {
    CTRect<double> all = rects[0];
    for (const CTRect<double>& part : rects) {
      // Both edges are looked at for each bound, so that a part whose edges are the wrong way
      // round is still enclosed.
      all.left = std::min({all.left, part.left, part.right});
      all.right = std::max({all.right, part.left, part.right});
      all.top = std::min({all.top, part.top, part.bottom});
      all.bottom = std::max({all.bottom, part.top, part.bottom});
    }
    return all;
  }

  std::array<CTRect<double>, 4> rects;
};

CTRect<double> EverythingOf(const CGEVENT& event) { return EventRects(event).Everything(); }

// A place tried for a caption beside or above its node, on a copy of the node alone.
struct CaptionTrial {
  explicit CaptionTrial(const CGEVENT& event) : box(event.GetNode()) {}

  CDeviceNode box;
  CTRect<double> bounds{0, 0, 0, 0};  // the caption's with the icons beside it
  int lines = 0;                      // that the caption wraps to there
};

// Sorts the pointers in a vector and writes them back, so the group keeps its length and its
// events and only their order changes.
template <class Less>
void StableSortGroup(ARRAY<CGEVENT*>& group, Less less) {
  std::vector<CGEVENT*> sorted;
  sorted.reserve(group.Length());
  for (int32_t i = 0; i < group.Length(); ++i) sorted.push_back(group[i]);
  std::stable_sort(sorted.begin(), sorted.end(), less);
  for (int32_t i = 0; i < group.Length(); ++i) group[i] = sorted[i];
}

}  // namespace

// Each end is held to the axis on one side only. A span lying wholly past the right edge, say 10
// to 12 on an axis ending at 9, gives x1 = 10 and x2 = 9, so callers must cope with x1 beyond x2;
// IsClipped relies on the unheld ends to notice such events.
void CGVuvaZova::TimeSpanToChartSpan(CDC*, const tagBIGDATETIME& start, const tagBIGDATETIME& end, double& x1,
                                     double& x2) {
  x1 = std::max(m_Axis.left, m_Axis.GetXPosFromUnit(&start));
  x2 = std::min(m_Axis.right, m_Axis.GetXPosFromUnit(&end));
}

void CGVuvaZova::ResetEventPosition(CGEVENT& event) {
  for (CTRect<double>* part : {static_cast<CTRect<double>*>(&event.GetNode()), static_cast<CTRect<double>*>(&event.GetText())}) {
    // Node and caption shrink to a point up and left of the origin: a part 2 wide and 1 high ends
    // at (-3, -2). Their sizes are lost here, so the width, wrapping and height steps must follow.
    const double left = -part->Width() - 1, top = -part->Height() - 1;
    part->SetRect(left, top, left, top);
  }
}

// Lays the chart out afresh, and the steps build on one another: widths come from the dates,
// captions wrap to those widths, heights follow the wrapped lines, and only then can
// PositionEvents stack the events. Fixed events are not reset, but AdjustEventsToTime runs over
// them too.
void CGVuvaZova::ShuffleEvents(CDC* dc) {
  for (CGEVENT* event : AllBarEvents()) {
    if (event->CanAutoArrange()) ResetEventPosition(*event);
  }
  AdjustEventsToTime(dc, true);
  AdjustTextsToEvents(dc);
  for (CGEVENT* shown : ShownBarEvents()) {
    CGEVENT& event = *shown;
    if (!event.CanAutoArrange()) continue;
    AdjustEventHeightToText(dc, event);
    // This place is provisional: for a caption outside its node PositionEvents chooses again
    // through AlignTxt2Node, once the node stands at its final height.
    if (event.TextCanFitInNode(dc, false, false)) {
      event.AlignCaption(DIRECTION(kCentre));
    } else {
      event.MoveCaption(DIRECTION(kRight));
      event.GetText().Align(event.GetNode(), kUp);
      event.GetText().OffsetRect(kStep, kStep);
    }
    AdjustEventHeightToText(dc, event);
  }
  PositionEvents(dc);
}

// The visible period, each end taken at its earliest moment. AdjustEventToTime passes it to
// SetOverhead.
std::pair<tagBIGDATETIME, tagBIGDATETIME> CGVuvaZova::OverheadRange() const {
  CFuzzyDateTime start, end;
  GetVuvazova(start, end);
  return {start.Expand().GetEarliest(), end.Expand().GetEarliest()};
}

void CGVuvaZova::AdjustEventsToTime(CDC* dc, bool move) {
  // Worked out once and shared by the whole loop, since the range does not depend on the event.
  const auto [from, to] = OverheadRange();
  for (CGEVENT* event : AllBarEvents()) AdjustEventToTime(dc, *event, move, false, from, to);
}

void CGVuvaZova::AdjustEventToTime(CDC* dc, CGEVENT& event, bool move, bool fitText) {
  const auto [from, to] = OverheadRange();
  AdjustEventToTime(dc, event, move, fitText, from, to);
}

// Gives the node its width from the dates and, when move is set, its horizontal place, then
// decides whether the caption goes inside or beside it. Without move only the overhead and the
// width are settled. Callers handling many events pass the visible range in, so that it is not
// expanded again for each.
void CGVuvaZova::AdjustEventToTime(CDC* dc, CGEVENT& event, bool move, bool fitText,
                                   const tagBIGDATETIME& visibleFrom, const tagBIGDATETIME& visibleTo) {
  event.SetOverhead(visibleFrom, visibleTo);
  const PreparedDC<CDeviceText> font(event.GetText(), dc);
  tagBIGDATETIME from, to;
  event.GetDateRange(from, to);
  double x1 = 0, x2 = 0;
  TimeSpanToChartSpan(dc, from, to, x1, x2);
  // The lower limit also covers a span of zero length, or one whose ends came back crossed from
  // TimeSpanToChartSpan.
  const double width = std::max(x2 - x1, PixelsWide(dc, kSmallestNodePixels));
  CDeviceNode& node = event.GetNode();
  const CTRect<double> place = node;
  event.PrepareRectWidth(dc, width, &place);
  if (!move) return;
  const double nodeWidth = node.Width();
  // A dot is narrower or wider than its span and is centred on it: with x1 = 2, width = 1 and a
  // dot 0.2 wide, left becomes 2.4. Other nodes start at x1.
  const double left = node.DotOverride() ? x1 + (width - nodeWidth) / 2 : x1;
  node.OffsetRect(left - node.left, 0);

  const CTRect<double> areaBefore = node.GetInnerTextArea();
  const CTRect<double> captionBefore = event.GetText();
  // The fitting is tried on the event itself: it changes no more than the node's rectangle and, when
  // the caption is wrapped first, the caption. Unless that trial is the outcome, they are put back.
  const CTRect<double> nodeBefore = node;
  // A caption that is to be fitted, or is in the node already, is wrapped to the node before the
  // height is set, because the height depends on its line count. Only then does the caption need a
  // copy to go back to.
  const bool captionFirst = fitText || event.TextIsInNode();
  std::optional<CDeviceText> textBefore;
  if (captionFirst) {
    textBefore.emplace(event.GetText());
    AdjustTextToEvent(dc, event);
  }
  AdjustEventHeightToText(dc, event);
  const bool fits = event.TextCanFitInNode(dc, true, true);
  // The node keeps the tried height only when the caption was wrapped first and fits. In the other
  // cases it returns to its old rectangle, and the steps below set the height again.
  if (!captionFirst || !fits) node.SetRect(nodeBefore.left, nodeBefore.top, nodeBefore.right, nodeBefore.bottom);
  if (captionFirst && !fits) event.GetText() = *textBefore;
  if (fits) {
    if (!captionFirst) {
      AdjustTextToEvent(dc, event);
      AdjustEventHeightToText(dc, event);
    }
    const int32_t flags = event.GetText().GetAlignment() ? *event.GetText().GetAlignment() : 0;
    // A missing or zero alignment means centred, and the centre bit is tested before the right
    // one, so 0x18 gives centre. Whatever has neither bit goes left.
    const int32_t direction = flags == 0 || (flags & 0x10) ? kCentre : (flags & 0x8) ? kRight : kLeft;
    event.AlignCaption(DIRECTION(direction));
    // If aligning put the caption above the text area the node had before the trial, its old
    // vertical place is restored; the horizontal result stands.
    if (areaBefore.top > event.GetText().top) {
      event.GetText().top = captionBefore.top;
      event.GetText().bottom = captionBefore.bottom;
    }
    AdjustIconsToNode(event);
    return;
  }
  AdjustEventHeightToText(dc, event);
  AdjustIconsToEvent(event);
  // The caption does not fit, so it goes outside, trying the right side first unless the text is
  // left aligned.
  AlignTxt2NodeQuick(dc, event, !event.IsTextLeftAligned(), false);
}

void CGVuvaZova::AdjustTextsToEvents(CDC* dc) {
  for (CGEVENT* event : AllBarEvents()) {
    if (event->CanAutoArrange()) AdjustTextToEvent(dc, *event);
  }
}

// Wraps the caption to the node's inner text area in at most two passes. That area is measured
// again for a node as tall as the caption, because its width may change with the height; the node
// itself leaves with the bottom it came with.
void CGVuvaZova::AdjustTextToEvent(CDC* dc, CGEVENT& event) {
  CDeviceText& caption = event.GetText();
  CDeviceNode& node = event.GetNode();
  const CTRect<double> padding = node.GetInnerTextPadding();
  CTRect<double> area = node.GetInnerTextArea();
  const double bottom = node.bottom;
  for (int pass = 0; pass < 2; ++pass) {
    caption.PrepareRect(dc, &area, 2);
    // The room in the node made as tall as the caption, measured on the node itself and then put back:
    // a copy of the node costs more than the measuring.
    node.bottom = node.top + caption.Height() + padding.top + padding.bottom;
    const CTRect<double> next = node.GetInnerTextArea();
    node.bottom = bottom;
    // Wraps a second time only if a caption of one or two lines came out wider than the new area.
    // The second pass cannot ask for a third.
    const bool again = pass == 0 && caption.Width() > next.Width() && caption.LineCount() <= 2;
    area = next;
    if (!again) break;
  }
  // A narrower caption is stretched over the whole area, so that it covers the node's text width;
  // a wider one keeps its own edges.
  if (area.Width() > caption.Width()) {
    caption.left = area.left;
    caption.right = area.right;
  }
}

void CGVuvaZova::AdjustEventHeightToText(CDC* dc, CGEVENT& event) {
  const double line = event.GetText().SpaceSize(dc).cy;
  const int n = event.GetText().LineCount();
  const int shown = n > 2 || (n == 2 && !event.TextCanFitInNode(dc, false, false)) ? 1 : n;
  CDeviceNode& node = event.GetNode();
  const CTRect<double> padding = node.GetInnerTextPadding();
  const CTRect<double> place = node;
  node.SetRectHeight(dc, shown * line + padding.top + padding.bottom, &place);
}

// Besides the answer it hands back in x1 the left edge the node should take, which
// PrepareNodePosition uses. x1 is set whether or not the event is clipped.
bool CGVuvaZova::IsClipped(CDC* dc, const CGEVENT& event, double& x1) {
  tagBIGDATETIME from, to;
  event.GetDateRange(from, to);
  double x2 = 0;
  TimeSpanToChartSpan(dc, from, to, x1, x2);
  const bool dot = event.GetNode().DotOverride();
  // A dot stands centred on its x1, so its left edge lies half its width before that.
  if (dot) x1 -= event.GetNode().Width() / 2;
  const CTRect<double> band = GetInnermostRect();
  const double rightLimit = band.right + (dot ? 0.0 : m_InnerMargin.right);
  const double leftLimit = band.left - m_InnerMargin.left;
  // Each test uses the end that was not held to the axis on that side. An event just touching a
  // limit still counts as shown.
  return x1 > rightLimit || x2 < leftLimit;
}

// The index counts through AllBarEvents, not through a group; one out of range gives false, the
// same answer as for a hidden event.
bool CGVuvaZova::PrepareNodePosition(CDC* dc, long index) {
  const std::vector<CGEVENT*> all = AllBarEvents();
  if (index < 0 || index >= static_cast<long>(all.size())) return false;
  return PrepareNodePosition(dc, *all[static_cast<size_t>(index)]);
}

// Puts the event at its date, at the common starting height that stacking then works down from. It
// has a side effect: a clipped event is hidden, and since hidden events are refused at the top,
// this method never shows one again.
bool CGVuvaZova::PrepareNodePosition(CDC* dc, CGEVENT& event) {
  if (!event.IsVisible()) return false;
  double x1 = 0;
  if (IsClipped(dc, event, x1)) {
    event.Show(false);
    return false;
  }
  CDeviceNode& node = event.GetNode();
  CDeviceText& caption = event.GetText();
  // Taken before the node moves, because it needs the old distance between the two: node at 1,
  // caption at 3 and x1 = 5 give 7. Only this sideways distance is kept; both tops go to kStep.
  const double captionLeft = x1 + caption.left - node.left;
  node.OffsetRect(x1 - node.left, kStep - node.top);
  caption.OffsetRect(captionLeft - caption.left, kStep - caption.top);
  AdjustEventHeightToText(dc, event);
  return true;
}

void CGVuvaZova::HideClippedEvents(CDC* dc) {
  for (CGEVENT* event : AllBarEvents()) {
    double x1 = 0;
    if (event->CanAutoArrange() && IsClipped(dc, *event, x1)) event->Show(false);
  }
}

// Sets the movable events to their dates at one height, then stacks group by group. Each group
// gets its own record of placed events, so nothing here keeps two groups apart; that is left to
// VerticallyPositionGroups, which is not called for a custom layout.
void CGVuvaZova::PositionEvents(CDC* dc) {
  for (CGEVENT* event : AllBarEvents()) {
    if (event->CanAutoArrange()) PrepareNodePosition(dc, *event);
  }
  ARRAY<ARRAY<CGEVENT*>> groups;
  GetGroupedEvents(groups);
  const POSITION_EVENT_TYPE positioning = m_AppliedOptions.GetPositioning();
  const bool compact = m_bCustomLayout || positioning == 0 || positioning == 3;
  for (int32_t g = 0; g < groups.Length(); ++g) {
    if (compact) {
      VerticallyPositionEvents_Compact(dc, groups[g]);
    } else {
      VerticallyPositionEvents_TBLRStairCase(dc, groups[g]);
    }
  }
  if (!m_bCustomLayout) VerticallyPositionGroups(groups);
}

// A fresh index for each group, since the positions stored in it are places within that group.
std::unique_ptr<PlacedEvents> CGVuvaZova::NewPlacedEvents() const { return std::make_unique<PlacedExtentIndex>(); }

// Tells whether no part of event i runs into an event before it; on false the caller drops the
// event beneath offender and asks again. The index is filled as i grows, its size being the next
// position to add, so the group must not be reordered once the first call is made.
bool CGVuvaZova::IsClearOfEarlier(CDC* dc, const ARRAY<CGEVENT*>& group, long i, bool withIcon,
                                  CTRect<double>& offender, PlacedEvents& index) {
  // The events before i no longer move: those not yet indexed go in now.
  for (long j = static_cast<long>(index.Size()); j < i; ++j) index.Add(j, EverythingOf(*group[static_cast<int32_t>(j)]));
  const CGEVENT& event = *group[static_cast<int32_t>(i)];
  const EventRects parts(event);
  // The icon is the last of the parts, so a count of 3 leaves it out of the test.
  const int count = withIcon ? 4 : 3;
  std::vector<long> candidates;
  for (int p = 0; p < count; ++p) {
    // The index only narrows the choice; CanMoveRect decides, one earlier event at a time.
    index.Candidates(parts.rects[p], candidates);
    for (long j : candidates) {
      if (!CanMoveRect(dc, parts.rects[p], group, i, j, j + 1, &offender)) return false;
    }
  }
  return true;
}

// Places wide events first and lets each later one sink from the top until it is clear, so that
// small events can fill the gaps left between larger ones.
void CGVuvaZova::VerticallyPositionEvents_Compact(CDC* dc, ARRAY<CGEVENT*>& group) {
  for (int32_t i = 0; i < group.Length(); ++i) {
    // Must come before the sort: this is where the attachment rows get the widths that TotalWidth
    // adds up.
    if (group[i]->CanAutoArrange()) AlignTxt2Node(dc, group, i);
  }
  StableSortGroup(group, WiderFirst);
  const std::unique_ptr<PlacedEvents> index = NewPlacedEvents();
  PlacedColumns columns;
  std::vector<EventFootprint> placed;
  for (int32_t i = 0; i < group.Length(); ++i) {
    CGEVENT& event = *group[i];
    if (!event.CanAutoArrange()) continue;
    // Still empty at the first move, which is therefore a plain step of kStep rather than a drop
    // beneath something.
    CTRect<double> offender(0, 0, 0, 0);
    MoveBeneathOffender(dc, event, offender);
    AlignTxt2Node(dc, group, i);
    while (!IsClearOfEarlier(dc, group, i, true, offender, *index)) {
      DropPastObstacles(dc, group, i, offender, columns, placed);
      // The fall moved the event as a whole, but at its new height the caption may be placed
      // differently, so the parts are set again and the full test repeated.
      AlignTxt2Node(dc, group, i);
    }
  }
}

void CGVuvaZova::DropPastObstacles(CDC* dc, const ARRAY<CGEVENT*>& group, long i, CTRect<double>& offender,
                                   PlacedColumns& columns, std::vector<EventFootprint>& placed) {
  // Below an obstacle the caption placement only follows the node down, so the event is tried moved
  // whole, its caption and icons with it, and placed afresh only where it comes clear: a deep column of
  // earlier events costs one cheap test per obstacle instead of one placement each.
  //
  // The events before i no longer move: those not yet in the columns go in now, with copies of their
  // rectangles for the tests.
  for (long j = static_cast<long>(columns.Size()); j < i; ++j) {
    // Columns and copies grow together, so placed[j] belongs to position j, the number the sweep
    // reports.
    const CGEVENT& earlier = *group[static_cast<int32_t>(j)];
    columns.Add(j, EverythingOf(earlier));
    placed.emplace_back(earlier);
  }
  CGEVENT& event = *group[static_cast<int32_t>(i)];
  // The fall runs on a copy of the event's parts, moved as the event itself would be.
  EventRects parts(event);
  // The fall is straight down, so the left and right edges found here hold for the whole sweep.
  // The sweep keeps iterators into the columns, which is why the earlier events had to be added
  // before it is built.
  const CTRect<double> start = parts.Everything();
  ObstacleSweep sweep(columns, start.left, start.right, start.top);
  const double gapX = ConvertPix::PixToInch(CPoint(2, 2), dc).x;
  // The earliest event that stops the first part that any event stops, or -1.
  const auto firstStop = [&] {
    // Follows the order of IsClearOfEarlier, parts first and then positions, and includes the icon
    // as the compact layout does, so that both pick the same offender.
    for (const CTRect<double>& part : parts.rects) {
      const long met = sweep.FirstMeeting(part, [&](long j) { return placed[static_cast<size_t>(j)].Collides(part, gapX); });
      if (met >= 0) return met;
    }
    return -1L;
  };
  // Say the highest part is at 1.0, the lowest edge at 1.4 and the offender ends at 1.8. The drop
  // of 0.875 gives a span from 1.875 to 2.275; an event from 2.0 to 2.5 stops it there, and the
  // next drop of 0.7 brings the top to 2.575. The loop ends at the first drop where nothing stops
  // a part.
  for (;;) {
    const EventRects before = parts;
    parts.MoveDown(parts.DropBeneath(offender));
    const CTRect<double> span = parts.Everything();
    sweep.FallTo(span.top, span.bottom);
    if (const long met = firstStop(); met >= 0) {
      offender = placed[static_cast<size_t>(met)].whole;
      continue;
    }
    // The last drop is made again as the step-by-step placement makes it, from the node with its height
    // set where it stood, so that the placement that follows rounds every edge as that one would.
    before.PutBack(event);
    AdjustEventHeightToText(dc, event);
    MoveBeneathOffender(dc, event, offender);
    return;
  }
}

// Goes down the group in date order, each movable event starting below the one before it, which
// gives the staircase. Fixed events sort to the front, so they are in the index and are avoided,
// but they never serve as a step.
void CGVuvaZova::VerticallyPositionEvents_TBLRStairCase(CDC* dc, ARRAY<CGEVENT*>& group) {
  SortByDates(group);
  const std::unique_ptr<PlacedEvents> index = NewPlacedEvents();
  const CGEVENT* previous = nullptr;
  for (int32_t i = 0; i < group.Length(); ++i) {
    CGEVENT& event = *group[i];
    if (!event.CanAutoArrange()) continue;
    if (previous) {
      // The lower of the two bottoms counts: a node ending at 1.0 with its caption ending at 1.3
      // starts the next event at 1.3, before its first step down. The first movable event keeps
      // the height from PrepareNodePosition.
      const double c = std::max(previous->GetNode().bottom, previous->GetText().bottom);
      MoveVertically(event.GetNode(), c - event.GetNode().top);
      MoveVertically(event.GetText(), c - event.GetText().top);
    }
    CTRect<double> offender(0, 0, 0, 0);
    // The parts are set before the move, because the drop is measured from the caption and
    // attachment row too, and again after it, because only node and caption were moved. The first
    // round always goes down one kStep, as there is no offender yet. Icons are not tested in this
    // layout.
    do {
      AlignTxt2Node(dc, group, i);
      MoveBeneathOffender(dc, event, offender);
      AlignTxt2Node(dc, group, i);
    } while (!IsClearOfEarlier(dc, group, i, false, offender, *index));
    previous = &event;
  }
}

bool CGVuvaZova::MoveBeneathOffender(CDC*, CGEVENT& event, CTRect<double>& offender) {
  // The attachment row's rectangle must be up to date, since DropBeneath measures from it although
  // it is not moved here.
  MoveNodeAndCaption(event, IsEmptyOffender(offender) ? kStep : EventRects(event).DropBeneath(offender));
  return true;
}

// Brings caption, icons and node height in line with where the node now stands. It can also lower
// the event, so that positions must be tested after this call and not before.
void CGVuvaZova::AlignTxt2Node(CDC* dc, ARRAY<CGEVENT*>& group, long index) {
  CGEVENT& event = *group[static_cast<int32_t>(index)];
  AdjustIconsToEvent(event);
  const PreparedDC<CDeviceText> font(event.GetText(), dc);
  const double bandTop = GetInnermostRect().top;
  // A caption reaching above the chart's band takes the node down with it, which keeps the
  // distance between them.
  if (bandTop > event.GetText().top) MoveNodeAndCaption(event, bandTop - event.GetText().top);
  // A caption set to stand inside is treated as such even when it lies outside the node at the
  // moment.
  if (!event.TextIsInNode() && event.GetTextPos() != ETP_INSIDE) {
    AlignTxt2NodeQuick(dc, event, true, true);
  } else {
    AdjustIconsToNode(event);
    AdjustEventHeightToText(dc, event);
  }
}

void CGVuvaZova::AlignTxt2NodeQuick(CDC* dc, CGEVENT& event, bool rightFirst, bool roomiestSide) {
  // The places are: 0 right and 1 left, without wrapping beyond the estimated lines; 2 right and 3
  // left, with any wrapping that fits; 4 above, across the whole band; 5 whichever side has more
  // room, again with any wrapping. They are tried in the order listed.
  static constexpr int kLeftOnly[] = {1, 3}, kRightOnly[] = {0, 2}, kAboveOnly[] = {4};
  static constexpr int kRightRoomiest[] = {0, 1, 5, 4}, kRightFirst[] = {0, 1, 2, 3, 4};
  static constexpr int kLeftRoomiest[] = {1, 0, 5, 4}, kLeftFirst[] = {1, 0, 3, 2, 4};
  std::span<const int> candidates;
  switch (static_cast<int32_t>(event.GetTextPos())) {
    case ETP_LEFT: candidates = kLeftOnly; break;
    case ETP_RIGHT: candidates = kRightOnly; break;
    case ETP_ABOVE: candidates = kAboveOnly; break;
    default:
      if (rightFirst) {
        candidates = roomiestSide ? std::span<const int>(kRightRoomiest) : std::span<const int>(kRightFirst);
      } else {
        candidates = roomiestSide ? std::span<const int>(kLeftRoomiest) : std::span<const int>(kLeftFirst);
      }
  }
  const CTRect<double> band = GetInnermostRect();
  const CDeviceNode& node = event.GetNode();
  // In a band from 0 to 10, a node from 6 to 7 has 6 on its left and 3 on its right, so the left
  // is roomier. A tie goes to the right.
  const bool roomierLeft = node.left - band.left > band.right - node.right;
  const int lines = CaptionLineEstimate(event.GetText().GetExpandedText());

  // One trial per side and one above, each built on first use.
  std::optional<CaptionTrial> trials[3];
  auto trialFor = [&](int place) -> CaptionTrial& {
    // Places on the same side share one trial, as they differ only in how many lines are allowed,
    // so the caption is wrapped at most three times here.
    const int slot = place == 4 ? 2 : (place == 0 || place == 2 || (place == 5 && !roomierLeft)) ? 0 : 1;
    std::optional<CaptionTrial>& trial = trials[slot];
    if (trial) return *trial;
    trial.emplace(event);
    CDeviceNode& box = trial->box;
    if (slot == 2) {
      box.left = band.left;
      box.right = band.right;
    } else {
      const bool right = slot == 0;
      box.SetNodeType(NODE_TYPE(kPlainBox));
      box.Move(node, right ? kRight : kLeft);
      box.Align(node, kUp);
      // Leaves the usual gap and room for the triangle on that side; the outer edge is then
      // stretched to the band's, so the trial has all the width that is left.
      box.OffsetRect((kStep + ArrowGap(event, right)) * (right ? 1 : -1), kStep);
      if (right) {
        box.right = band.right;
      } else {
        box.left = band.left;
      }
    }
    trial->bounds = event.WrapWithIcons(dc, box.GetInnerTextArea(), trial->lines);
    return *trial;
  };
  auto fits = [&](int place) {
    const CaptionTrial& trial = trialFor(place);
    if (!trial.box.CanFitInNode(trial.bounds)) return false;
    return place > 1 || trial.lines <= lines;
  };
  // The last candidate is taken when none fits, so a place is chosen in any case.
  int chosen = candidates.back();
  for (int place : candidates) {
    if (fits(place)) {
      chosen = place;
      break;
    }
  }
  // The caption takes over the trial's box as the room to wrap in; the real wrapping and the final
  // place follow from there.
  static_cast<BINDING_OBJ&>(event.GetText()) = static_cast<const CTRect<double>&>(trialFor(chosen).box);
  if (chosen == 4) {
    event.PrepareTextAndIcons(dc, event.GetText());
    AdjustEventHeightToText(dc, event);
    event.MoveCaption(DIRECTION(kUp));
    event.GetText().OffsetRect(0, -kStep);
    AdjustIconsToText(event);
    return;
  }
  const bool right = chosen == 0 || chosen == 2 || (chosen == 5 && !roomierLeft);
  AlignTxt2Node_Move(dc, event, right ? kRight : kLeft, kUp);
}

// Wrapping and node height come before the move, because the caption is set against the node's
// edges and both sizes must be final by then.
void CGVuvaZova::AlignTxt2Node_Move(CDC* dc, CGEVENT& event, int32_t side, int32_t align) {
  CDeviceText& caption = event.GetText();
  event.PrepareTextAndIcons(dc, caption);
  AdjustEventHeightToText(dc, event);
  const CDeviceNode& node = event.GetNode();
  caption.Move(node, side);
  caption.Align(node, align);
  const bool right = side == kRight;
  caption.OffsetRect((kStep + ArrowGap(event, right)) * (right ? 1 : -1), kSideCaptionDrop);
  // AdjustIconsToText puts the attachment row to the right of the caption, so on the left side it
  // would come between caption and node and needs its width there. On the right side it is the
  // icon, normally before the caption, that needs the room.
  if (caption.left < node.left) {
    caption.OffsetRect(-event.GetDocList().Width(), 0);
  } else if (caption.left >= node.right) {
    caption.OffsetRect(event.GetIcon().Width(), 0);
  }
  AdjustIconsToText(event);
}

void CGVuvaZova::AdjustIconsToEvent(CGEVENT& event) {
  CGDocList& docs = event.GetDocList();
  // The row is laid at the origin only to give it a size; the two methods below read its width and
  // height and set its real place.
  const double height = docs.GetMinHeight(kDocListHeightBasis);
  docs.SetRect(0, 0, docs.GetMinWidth(height), height);
  if (event.TextIsInNode()) {
    AdjustIconsToNode(event);
  } else {
    AdjustIconsToText(event);
  }
}

void CGVuvaZova::AdjustIconsToNode(CGEVENT& event) {
  CGDocList& docs = event.GetDocList();
  CGImage& icon = event.GetIcon();
  const CTRect<double> withTris = event.GetNodeAndTriRect();
  const CTRect<double> block = withTris.Union(event.GetText());
  const double middle = (withTris.top + withTris.bottom) / 2;
  const double iconWidth = icon.Width(), iconHeight = icon.Height();
  const double docsWidth = docs.Width(), docsHeight = docs.Height();
  double iconLeft = block.right, docsLeft = block.right + iconWidth;
  const CTRect<double> band = GetInnermostRect();
  // The icons move to the left only if they overrun the band and fit there. In a band from 0 to
  // 10, with a block from 7 to 9.6, an icon 0.2 wide and a row 0.4 wide, the row would end at
  // 10.2, so it goes to 6.6 and the icon to 6.4. With no room on either side they stay on the
  // right.
  if (docsLeft + docsWidth > band.right && block.left - band.left >= iconWidth + docsWidth) {
    docsLeft = block.left - docsWidth;
    iconLeft = docsLeft - iconWidth;
  }
  icon.SetRect(iconLeft, middle - iconHeight / 2, iconLeft + iconWidth, middle + iconHeight / 2);
  docs.SetRect(docsLeft, middle - docsHeight / 2, docsLeft + docsWidth, middle + docsHeight / 2);
}

void CGVuvaZova::AdjustIconsToText(CGEVENT& event) {
  CGDocList& docs = event.GetDocList();
  CGImage& icon = event.GetIcon();
  CDeviceText& caption = event.GetText();
  const double iconWidth = icon.Width(), iconHeight = icon.Height();
  const double docsWidth = docs.Width(), docsHeight = docs.Height();
  const bool iconRight = event.GetIconAlignment() && *event.GetIconAlignment() == kRight;
  // An icon on the right takes its room from the caption's place, so this method moves the caption
  // too and not only the icons.
  if (iconRight) caption.OffsetRect(-iconWidth, 0);
  const double iconLeft = iconRight ? caption.right : caption.left - iconWidth;
  const double docsLeft = iconRight ? caption.right + iconWidth : caption.right;
  // Beside the node the icons are centred on it and its triangles, not on the caption; above it
  // they stand level with the caption's bottom edge, clear of the node's top.
  const bool above = caption.bottom < event.GetNode().top;
  const CTRect<double> withTris = event.GetNodeAndTriRect();
  const double middle = (withTris.top + withTris.bottom) / 2;
  const double iconTop = above ? caption.bottom - iconHeight : middle - iconHeight / 2;
  const double docsTop = above ? caption.bottom - docsHeight : middle - docsHeight / 2;
  icon.SetRect(iconLeft, iconTop, iconLeft + iconWidth, iconTop + iconHeight);
  docs.SetRect(docsLeft, docsTop, docsLeft + docsWidth, docsTop + docsHeight);
}

void CGVuvaZova::ReloadEventIcons(CGEVENT& event) {
  event.LoadEventAttachmentIcons();
  AdjustIconsToEvent(event);
  event.LoadEventIcon();
}
