// CGEVENT on the time line: how far it runs past the visible range, where its parts go and what fits.
#include "core/devices/convert_pix.h"
#include "core/engine/time_line_event.h"

namespace {

// Measures how far an event runs past the visible range, places its caption, node and icons
// against each other and tests what fits or overlaps. SetOverhead stores the overhangs, which then
// decide the node's width, the triangles that count towards the bounds and the trimmed range from
// GetDateRange, so it has to run again when the range or the event's dates change. Captions are
// wrapped in the space CaptionRoom leaves between the icons, for real in PrepareTextAndIcons and
// only as a measurement in WrapWithIcons.
constexpr int64_t kPicosecondsPerSecond = 1'000'000'000'000;
constexpr int64_t kPicosecondsPerDay = 86'400 * kPicosecondsPerSecond;

// Whole days (rounded down) and the picoseconds left below a day.
void SplitDays(int64_t picoseconds, int64_t& days, int64_t& within) {
  days = picoseconds / kPicosecondsPerDay;
  within = picoseconds % kPicosecondsPerDay;
  // Division truncates towards zero, so a negative remainder borrows a day: minus one second gives
  // 0 days at first, then -1 day and 86,399 seconds.
  if (within < 0) {
    within += kPicosecondsPerDay;
    --days;
  }
}

// How far the later date-time lies after the earlier one, in whole days and the picoseconds below a
// day; less than a second counts as nothing.
void Overhang(const tagBIGDATETIME& earlier, const tagBIGDATETIME& later, int64_t& days, int64_t& time) {
  // Returns without writing the outputs, so the caller has to zero them first.
  if (!(earlier < later)) return;
  SplitDays(later.time - earlier.time, days, time);
  // Added after SplitDays, which overwrites days. From day 10 at 18:00 to day 12 at 06:00 the
  // times differ by -12 hours, split as -1 day and 12 hours; the two days between the dates make
  // it 1 day and 12 hours.
  days += later.date - earlier.date;
  if (time < kPicosecondsPerSecond) time = 0;
}

bool HasNoValue(const CFuzzyDateTime& value) { return value.IsEmpty() && value.IsTimeEmpty(); }

// The date-time moved by whole days and picoseconds, the time's overflow carried into the date. Without
// picoseconds to move the time stays as it was, unset fields and all.
tagBIGDATETIME ShiftedDate(const tagBIGDATETIME& value, int64_t days, int64_t picoseconds) {
  tagBIGDATETIME result(value);
  if (picoseconds != 0) {
    int64_t carried = 0, within = 0;
    SplitDays(value.time.AsPicoseconds() + picoseconds, carried, within);
    result.time.FromPicoseconds(within);
    // The overflow has gone into days, so none may stay behind in the time.
    result.time.carry = 0;
    days += carried;
  }
  if (days != 0) result.date = BIGDATE::FromDays(value.date.AsDays() + days);
  return result;
}

// Strict comparisons: rectangles that merely share an edge do not overlap.
bool Overlaps(const CTRect<double>& a, const CTRect<double>& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

void CGEVENT::SetOverhead(const CFuzzyDateTime& visibleStart, const CFuzzyDateTime& visibleEnd) {
  SetOverhead(visibleStart.Expand().GetEarliest(), visibleEnd.Expand().GetEarliest());
}

void CGEVENT::SetOverhead(const tagBIGDATETIME& visibleFrom, const tagBIGDATETIME& visibleTo) {
  // Cleared first because a side without a date, or without an overhang, is not written below.
  m_nOverLeftDays = m_nOverLeftTime = m_nOverRightDays = m_nOverRightTime = 0;
  const CFuzzyDateTime start = GetStartDate(), end = GetEndDate();
  if (!HasNoValue(start)) Overhang(start.Expand().GetEarliest(), visibleFrom, m_nOverLeftDays, m_nOverLeftTime);
  if (!HasNoValue(end)) Overhang(visibleTo, end.Expand().GetLatest(), m_nOverRightDays, m_nOverRightTime);
}

bool CGEVENT::GetOverLeft(int64_t* days, int64_t* time) const {
  if (days) *days = m_nOverLeftDays;
  if (time) *time = m_nOverLeftTime;
  return m_nOverLeftDays != 0 || m_nOverLeftTime != 0;
}

bool CGEVENT::GetOverRight(int64_t* days, int64_t* time) const {
  if (days) *days = m_nOverRightDays;
  if (time) *time = m_nOverRightTime;
  return m_nOverRightDays != 0 || m_nOverRightTime != 0;
}

void CGEVENT::GetDateRange(tagBIGDATETIME& start, tagBIGDATETIME& end) const {
  // The overhang is added to the start and taken off the end. An end on day 12 at 06:00 with 1 day
  // and 12 hours over becomes -6 hours, that is 18:00 a day earlier, and so day 10 at 18:00. Since
  // Overhang drops fractions of a second, the result can miss the visible edge by less than a
  // second.
  start = ShiftedDate(GetStartDate().Expand().GetEarliest(), m_nOverLeftDays, m_nOverLeftTime);
  end = ShiftedDate(GetEndDate().Expand().GetLatest(), -m_nOverRightDays, -m_nOverRightTime);
}

void CGEVENT::PrepareRectWidth(CDC* dc, double width, const CTRect<double>* rect) {
  m_Node.SetRectWidth(dc, width, GetOverLeft(nullptr, nullptr), GetOverRight(nullptr, nullptr), rect);
}

// The widths count even for an icon that is not shown. With rect from 0 to 1, an icon 0.2 wide and
// attachments 0.3 wide, the caption gets 0.2 to 0.7.
CTRect<double> CGEVENT::CaptionRoom(const CTRect<double>& rect) const {
  CTRect<double> room = rect;
  room.left += GetIcon().Width();
  room.right -= GetDocList().Width();
  return room;
}

void CGEVENT::PrepareTextAndIcons(CDC* dc, const CTRect<double>& rect) {
  CTRect<double> room = CaptionRoom(rect);
  m_Caption.PrepareRect(dc, &room, 0);
  // The icons go last, as they butt against the edges the wrapped caption ends up with. They shift
  // sideways only.
  GetDocList().OffsetRect(m_Caption.right - GetDocList().left, 0);
  GetIcon().OffsetRect(m_Caption.left - GetIcon().right, 0);
}

CTRect<double> CGEVENT::WrapWithIcons(CDC* dc, const CTRect<double>& rect, int& lines) const {
  // Measured on the caption itself: a wrap changes nothing, and copying the caption costs more than it.
  CTRect<double> caption = CaptionRoom(rect);
  // The rectangle goes in as the room and comes back as the wrapped caption's bounds, which the
  // copied icon rectangles are then set against.
  lines = m_Caption.WordWrap(dc, caption, nullptr);
  CTRect<double> docs = GetDocList(), icon = GetIcon();
  docs.OffsetRect(caption.right - docs.left, 0);
  icon.OffsetRect(caption.left - icon.right, 0);
  return Joined(caption, docs, icon, GetIcon().IsVisible());
}

void CGEVENT::AlignCaption(DIRECTION direction) { m_Caption.Align(m_Node.GetInnerTextArea(), direction); }

void CGEVENT::AlignNode(DIRECTION direction) { m_Node.Align(m_Caption, direction); }

void CGEVENT::MoveCaption(DIRECTION direction) { m_Caption.Move(m_Node, direction); }

void CGEVENT::MoveNode(DIRECTION direction) { m_Node.Move(m_Caption, direction); }

void CGEVENT::MoveTextAndIcons(DIRECTION direction) {
  // Taken before the move, so that the icons can follow by the same distance and keep their places
  // beside the caption.
  const CTPoint<double> before = m_Caption.TopLeft();
  MoveCaption(direction);
  const double dx = m_Caption.left - before.x, dy = m_Caption.top - before.y;
  GetIcon().OffsetRect(dx, dy);
  GetDocList().OffsetRect(dx, dy);
}

void CGEVENT::OffsetTextAndIcons(double dx, double dy) {
  m_Caption.OffsetRect(dx, dy);
  GetDocList().OffsetRect(dx, dy);
  GetIcon().OffsetRect(dx, dy);
}

void CGEVENT::MoveAll(int dx, int dy) {
  m_Node.Move(dx, dy);
  m_Caption.Move(dx, dy);
  GetIcon().Move(dx, dy);
}

void CGEVENT::ResizeAll(CDC*, int top, int bottom, int left, int right) {
  m_Node.Resize(top, bottom, left, right);
  m_Caption.Resize(top, bottom, left, right);
}

// Answers from the caption position where that settles it, and otherwise measures. With rewrap the
// caption is wrapped afresh for the node; without it the present bounds and line count are used,
// and tight adds a check of the height.
bool CGEVENT::TextCanFitInNode(CDC* dc, bool tight, bool rewrap) const {
  // Beside or above the node never fits inside it; inside always does; every other value is measured.
  switch (static_cast<int32_t>(m_TextPos)) {
    case 1:
    case 2:
    case 4:
    case 8:
    case 15:
      return false;
    case ETP_INSIDE:
      return true;
    default:
      break;
  }
  // Rewrapping answers what the caption would measure in the node without touching the caption itself.
  CTRect<double> measured = m_Caption;
  int lines = m_Caption.LineCount();
  if (rewrap) {
    measured = m_Node.GetInnerTextArea();
    lines = m_Caption.WordWrap(dc, measured, nullptr);
    const NODE_TYPE* type = m_Node.GetNodeType();
    if (type && *type != NODE_RECTANGLE) {
      const CTRect<double> padding = m_Node.GetInnerTextPadding();
      // Other shapes are tried on a copy made taller, with room for twice the first wrap's height.
      // With measured.top 1.0, height 0.2 and paddings of 0.05, the copy runs from 0.95 to 1.40,
      // and the caption is wrapped again in its inner area.
      CDeviceNode room(m_Node);
      room.top = measured.top - padding.top;
      room.bottom = room.top + 2 * measured.Height() + padding.bottom;
      measured = room.GetInnerTextArea();
      lines = m_Caption.WordWrap(dc, measured, nullptr);
    }
  }
  if (m_Node.DotOverride() || lines > 2) return false;
  if (!m_Node.CanFitInNode(measured)) return false;
  if (!tight || rewrap) return true;
  const double shortfall = measured.Height() - m_Node.GetInnerTextArea().Height();
  // A caption too tall by less than one pixel still passes.
  return shortfall <= 0 || shortfall < PixelSize(dc).cy;
}

bool CGEVENT::TextIsInNode() const {
  return m_Caption.left >= m_Node.left && m_Caption.right <= m_Node.right && m_Caption.top >= m_Node.top &&
         m_Caption.bottom <= m_Node.bottom;
}

// This and the three tests below ask whether the caption lies wholly on that side of the node;
// touching edges count.
bool CGEVENT::IsTextLeftAligned() const { return m_Node.left >= m_Caption.right; }

bool CGEVENT::IsTextRightAligned() const { return m_Caption.left >= m_Node.right; }

bool CGEVENT::IsTextTopAligned() const { return m_Node.top >= m_Caption.bottom; }

bool CGEVENT::IsTextBottomAligned() const { return m_Caption.top >= m_Node.bottom; }

double CGEVENT::TriangleGap() const {
  if (const CPenStyle* pen = m_Node.GetFgStyle()) return 2 * pen->m_dWidth;
  return 2 * PixelSize(nullptr).cx;
}

CTRect<double> CGEVENT::GetTriRectRight() const {
  const CTSize<double>& size = m_Node.GetTriRight();
  // Centred on the node's height: a node from 1.0 to 1.5 puts a triangle 0.2 high at 1.15.
  const double left = m_Node.right + TriangleGap(), top = m_Node.top + (m_Node.Height() - size.cy) / 2;
  return CTRect<double>(left, top, left + size.cx, top + size.cy);
}

CTRect<double> CGEVENT::GetTriRectLeft() const {
  const CTSize<double>& size = m_Node.GetTriLeft();
  const double right = m_Node.left - TriangleGap(), top = m_Node.top + (m_Node.Height() - size.cy) / 2;
  return CTRect<double>(right - size.cx, top, right, top + size.cy);
}

CTRect<double> CGEVENT::GetNodeAndTriRect() const {
  CTRect<double> bounds = m_Node;
  // The triangle rectangles are computed whether or not there is an overhang, so each side is
  // tested before it may widen the bounds.
  if (GetOverRight(nullptr, nullptr)) bounds = bounds.Union(GetTriRectRight());
  if (GetOverLeft(nullptr, nullptr)) bounds = bounds.Union(GetTriRectLeft());
  return bounds;
}

CTRect<double> CGEVENT::GetTextAndIconBounds() const {
  return WithIcons(m_Caption);
}

CTSize<double> CGEVENT::PixelSize(CDC* dc) const {
  return CTSize<double>(ConvertPix::PixToInch(1.0, dc, ConvertPix::AXIS_X),
                        ConvertPix::PixToInch(1.0, dc, ConvertPix::AXIS_Y));
}

CTSize<double> CGEVENT::SpaceSize(CDC* dc) const { return m_Caption.SpaceSize(dc); }

int CGEVENT::InsideWhich(const CTRect<double>& rect) const {
  return (Overlaps(rect, m_Node) ? 1 : 0) + (Overlaps(rect, m_Caption) ? 2 : 0);
}

int CGEVENT::InsideWhich(int x, int y) const {
  const CTPoint<double> point(x, y);
  return (m_Node.PtInRect(point) ? 1 : 0) + (m_Caption.PtInRect(point) ? 2 : 0);
}

int CGEVENT::InsideWhich(int top, int bottom, int left, int right) const {
  // The edges arrive as top, bottom, left, right and are reordered for the rectangle.
  return InsideWhich(CTRect<double>(left, top, right, bottom));
}
