// CDeviceAxis: laying the labels out as text boxes, sizing the label zones, stacking them and the depth
// they give the axis.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/axis/device_axis.h"
#include "core/axis/label_thinning.h"
#include "core/axis/screen_dc.h"
#include "core/devices/convert_pix.h"

namespace {

constexpr double kMainMargin = 0.1;  // inches kept between the main row and the axis ends

// Two absent fonts count as equal, one absent font as a change. The comparison covers every byte
// of the structure, so a difference behind the end of the face name also counts; it costs a
// rebuild and nothing more.
bool SameFont(const std::optional<LOGFONTW>& cached, const LOGFONTW* current) {
  if (!cached || current == nullptr) return !cached && current == nullptr;
  return std::memcmp(&*cached, current, sizeof(LOGFONTW)) == 0;
}

std::optional<LOGFONTW> Recorded(const LOGFONTW* font) {
  return font ? std::optional<LOGFONTW>(*font) : std::nullopt;
}

void Shift(CTRect<double>& box, double dx, double dy) {
  box.left += dx, box.right += dx;
  box.top += dy, box.bottom += dy;
}

// Moves a box along the axis to start at position, keeping its length.
void MoveAlong(CDeviceText& box, bool vertical, double position) {
  if (vertical) Shift(box, 0, position - box.top);
  else Shift(box, position - box.left, 0);
}

}  // namespace

// Every zone without a case here, the main row among them, shares number 1.
int CDeviceAxis::ZoneTypeToTextZone(ZONE_TYPE zone) {
  switch (zone) {
    case ZONE_SECONDARY_ABOVE: return 0;
    case ZONE_SECONDARY_BELOW: return 2;
    case ZONE_LEFT: return 3;
    case ZONE_RIGHT: return 4;
    default: return 1;
  }
}

// Left and right zones get the greater font here. The secondary texts still come out in the lesser
// one on a vertical axis, because BuildLabels builds that row as ZONE_SECONDARY_ABOVE whatever the
// orientation.
const LOGFONTW* CDeviceAxis::GetFont(ZONE_TYPE zone) const {
  return zone == ZONE_SECONDARY_ABOVE || zone == ZONE_SECONDARY_BELOW ? GetLesserFont() : GetGreaterFont();
}

const COLORREF* CDeviceAxis::GetFontColor(ZONE_TYPE zone) const {
  return zone == ZONE_SECONDARY_ABOVE || zone == ZONE_SECONDARY_BELOW ? GetLesserFontColor() : GetGreaterFontColor();
}

bool CDeviceAxis::IsChangedFonts() const {
  return !m_bFontsRecorded || !SameFont(m_CachedGreaterFont, GetGreaterFont()) ||
         !SameFont(m_CachedLesserFont, GetLesserFont());
}

void CDeviceAxis::SetFontsUnChanged() {
  m_CachedGreaterFont = Recorded(GetGreaterFont());
  m_CachedLesserFont = Recorded(GetLesserFont());
  m_bFontsRecorded = true;
}

// Yields a box whose size matters and whose position does not: it ends up at 0,0 and
// BuildTextOutput moves it into place. The room offered to the text runs to the next label, or for
// the last label back to the previous one; with labels at 2 and 5 both get the room 2 to 5. A lone
// label gets the room up to the axis end.
void CDeviceAxis::BuildLabel(CDC* dc, ZONE_TYPE zone, CDeviceText& out, const CLabel& label, const CLabel* next,
                             const CLabel* previous) const {
  const bool vertical = IsVertical();
  const double at = vertical ? label.y : label.x;
  double from = at, to = vertical ? bottom : right;
  if (next != nullptr) to = vertical ? next->y : next->x;
  else if (previous != nullptr) from = vertical ? previous->y : previous->x, to = at;
  CTRect<double> box = vertical ? CTRect<double>(0, from, 0, to) : CTRect<double>(from, 0, to, 0);
  out.SetText(label.text);
  if (const LOGFONTW* font = GetFont(zone)) out.SetFont(font);
  if (const COLORREF* color = GetFontColor(zone)) out.SetColor(color);
  // An empty text has nothing to measure, so its box keeps the whole room along the axis and no
  // depth across it.
  if (label.text.IsEmpty()) out = box;
  else out.PrepareRect(dc, &box, 1);
  Shift(out, -out.left, -out.top);
}

// Puts one box per label, in label order, before any thinning. On a horizontal main row from 0 to
// 10 with boxes 1 long, the first label at 0 starts at 0.1, one at 5 is centred to 4.5, and a last
// one at 9.5 would pass the end (9.5 + 1 + 0.1 > 10) and is pulled back to 8.9.
void CDeviceAxis::BuildTextOutput(CDC* dc, const std::vector<CLabel>& labels, std::vector<CDeviceText>& texts,
                                  ZONE_TYPE zone) const {
  texts.clear();
  if (dc == nullptr) return;
  const bool vertical = IsVertical(), main = zone == ZONE_MAIN;
  const double margin = main ? kMainMargin : 0, end = vertical ? bottom : right;
  texts.reserve(labels.size());
  for (size_t i = 0; i < labels.size(); ++i) {
    const bool first = i == 0, last = i + 1 == labels.size();
    CDeviceText box(false, false);
    BuildLabel(dc, zone, box, labels[i], last ? nullptr : &labels[i + 1], first ? nullptr : &labels[i - 1]);
    MoveAlong(box, vertical, vertical ? labels[i].y : labels[i].x);
    const double length = vertical ? box.Height() : box.Width();
    const double start = vertical ? box.top : box.left;
    // The first label is tested before the last, so a lone horizontal label gets the margin at its
    // start and is not pulled back from the end. A vertical first label stays at its tic unless it
    // is also the last and passes the end.
    if (!vertical && first) {
      MoveAlong(box, vertical, start + margin);
    } else if (last && start + length + margin > end) {
      MoveAlong(box, vertical, end - margin - length);
    } else if (main && !first) {
      MoveAlong(box, vertical, start - length / 2);  // centred on its tic
    }
    texts.push_back(box);
  }
}

// Each span carries the index of its text, so the texts can be found again after ThinLabelRow has
// changed the list. Only the start of a span is read back; the box keeps its measured length.
void CDeviceAxis::ShuffleTextOutput(std::vector<CDeviceText>& texts) const {
  const bool vertical = IsVertical();
  std::vector<LabelSpan> spans;
  spans.reserve(texts.size());
  for (size_t i = 0; i < texts.size(); ++i) {
    spans.push_back(vertical ? LabelSpan{texts[i].top, texts[i].bottom, i} : LabelSpan{texts[i].left, texts[i].right, i});
  }
  ThinLabelRow(spans);
  std::vector<CDeviceText> kept;
  kept.reserve(spans.size());
  for (const LabelSpan& span : spans) {
    kept.push_back(texts[span.label]);
    MoveAlong(kept.back(), vertical, span.start);
  }
  texts.swap(kept);
}

// An empty row gives 0, so its zone takes up no depth.
double CDeviceAxis::MaxTextDepth(const std::vector<CDeviceText>& texts, bool across) const {
  double depth = 0;
  for (const CDeviceText& text : texts) depth = std::max(depth, across ? text.Width() : text.Height());
  return depth;
}

// Builds the labels if they are out of date and takes the tallest text of the zone's row; if they
// cannot be built, a sample label stands in. As each call marks the labels dirty again, asking for
// several zones in a row builds them each time.
double CDeviceAxis::GetRequiredTextHeight(CDC* dc, ZONE_TYPE zone) {
  if (m_bLabelsDirty && !BuildLabels(dc)) return SampleLabelHeight(dc, zone);
  double height = 0;
  if (zone == ZONE_MAIN) height = MaxTextDepth(m_MajorTexts, false);
  else if (zone == ZONE_SECONDARY_ABOVE || zone == ZONE_SECONDARY_BELOW) height = MaxTextDepth(m_SecondaryTexts, false);
  // Measuring leaves the labels to be built again at the next rebuild.
  m_bLabelsDirty = true;
  return height;
}

double CDeviceAxis::SampleLabelHeight(CDC* dc, ZONE_TYPE zone) const {
  if (!m_pUnit) return 0;
  // With unit type 0 BuildMajorLabel makes no label to measure, so the font's own height serves.
  // The sign of lfHeight only tells cell height from character height, hence the absolute value:
  // -12 and 12 give the same result.
  if (m_pUnit->GetUnitType() == 0) {
    const LOGFONTW* font = GetFont(zone);
    return font ? ConvertPix::PointToInch(std::abs(static_cast<double>(font->lfHeight))) : 0;
  }
  // Only the first label is measured; the second one sets the room the first may fill.
  CLabel first, second;
  if (zone == ZONE_MAIN) {
    const double origin = IsVertical() ? GetYPosFromTic(0) : GetXPosFromTic(0);
    if (!BuildMajorLabel(0, origin, first) || !BuildMajorLabel(1, origin, second)) return 0;
  } else {
    tagBIGDATETIME date, start;
    if (m_nSecondaryUnit <= DTU_NONE || !m_pUnit->TicToUnit(0, &date) || !GetStartUnit(&start)) return 0;
    tagBIGDATETIME next = date.AddUnits(m_nSecondaryUnit, 1);
    // A next date hidden by a break is taken at the break's end, from the start of its secondary period
    // (of its month's first day for months).
    if (const int gap = GetBreakFromDate(next); gap >= 0) {
      tagBIGDATETIME unused;
      m_Breaks[gap].GetRange(&unused, &next);
      next.ClearUnit(GetFinerUnit(m_nSecondaryUnit));
      if (m_nSecondaryUnit == DTU_MONTH) next.date.day = 1;
    }
    const double offset = GetXPosFromUnit(&start);
    if (!BuildMinorLabel(date, nullptr, offset, first) || !BuildMinorLabel(next, &date, offset, second)) return 0;
  }
  CDC memory;
  memory.CreateCompatibleDC(dc);
  CDeviceText box(false, false);
  BuildLabel(&memory, zone, box, first, &second, nullptr);
  return box.Height();
}

// Unlike GetRequiredTextHeight this leaves the labels marked as built, so further zones reuse the
// same texts. A failed build gives 0, with no sample label to fall back on.
double CDeviceAxis::GetRequiredTextWidth(CDC* dc, ZONE_TYPE zone) {
  CMeasuringDC measuring(dc);
  if (m_bLabelsDirty && !BuildLabels(measuring.get())) return 0;
  if (zone == ZONE_MAIN) return MaxTextDepth(m_MajorTexts, true);
  return zone == ZONE_LEFT || zone == ZONE_RIGHT ? MaxTextDepth(m_SecondaryTexts, true) : 0;
}

// A hidden zone is set to 0 rather than skipped, so that a size from when it was visible does not
// linger.
void CDeviceAxis::SetLabelAreaHeights(CDC* dc) {
  for (ZONE_TYPE zone : {ZONE_SECONDARY_ABOVE, ZONE_MAIN, ZONE_SECONDARY_BELOW}) {
    SetLabelAreaHeight(IsZoneVisible(zone) ? GetRequiredTextHeight(dc, zone) : 0, zone);
  }
}

void CDeviceAxis::SetLabelAreaWidths(CDC* dc) {
  for (ZONE_TYPE zone : {ZONE_LEFT, ZONE_MAIN, ZONE_RIGHT}) {
    SetLabelAreaWidth(IsZoneVisible(zone) ? GetRequiredTextWidth(dc, zone) : 0, zone);
  }
}

// Reads the label sizes stored by SetLabelAreaHeights or SetLabelAreaWidths, so those must run
// first whenever texts or fonts have changed.
void CDeviceAxis::ShuffleZones() {
  const bool vertical = IsVertical();
  m_Zones = LayOutZones(*this, vertical, vertical ? m_LabelWidths : m_LabelHeights, GetMaxTicHeight(), m_nVisibleZones,
                        m_LabelNode.GetInnerTextPadding());
}

// Brings everything drawing needs up to date, in order of dependence: breaks, tic types, labels,
// label sizes, zones, then tic marks. On false the later steps have not run, so the zones and
// marks may still be the old ones.
bool CDeviceAxis::RebuildTicAndLabelInformation(CDC* dc) {
  // Building the tic types records the fonts, so a font change is judged first.
  const bool fontsChanged = IsChangedFonts();
  if (!m_bTicTypesDirty && !m_bLabelsDirty && !fontsChanged) {
    // The size queries build tic types and labels without the tic marks; a moved axis moves its marks.
    if (IsTicOutputStale()) RefreshTicOutput();
    return true;
  }
  if (m_bBreakCacheDirty) CacheBreakInfo();
  if (m_bTicTypesDirty && !BuildTicTypeList()) return false;
  CMeasuringDC measuring(dc);
  // A new font changes the text sizes without setting the dirty flag, so it has to force the build
  // by itself.
  if ((m_bLabelsDirty || fontsChanged) && !BuildLabels(measuring.get())) return false;
  if (IsVertical()) SetLabelAreaWidths(measuring.get());
  else SetLabelAreaHeights(measuring.get());
  ShuffleZones();
  SetFontsUnChanged();
  RefreshTicOutput();
  return true;
}

// Adds up the five bands across the axis, measuring against the screen because no context is
// passed in. For example, 0.2 above, 0.1 of tics, 0.2 main, 0.1 of tics and a hidden row below
// make 0.6 inches.
double CDeviceAxis::DepthAcross() {
  if (!m_pUnit) return 0;
  // Judged before BuildTicTypeList, which records the fonts and would hide a font change.
  const bool remeasure = m_bTicTypesDirty || m_bLabelsDirty || IsChangedFonts();
  if (m_bTicTypesDirty) BuildTicTypeList();
  if (remeasure) {
    const CMeasuringDC screen(nullptr);
    if (IsVertical()) SetLabelAreaWidths(screen.get());
    else SetLabelAreaHeights(screen.get());
  }
  m_bTicTypesDirty = false;
  SetFontsUnChanged();
  ShuffleZones();
  const AxisZones& z = m_Zones;
  if (IsVertical()) return z.left.Width() + z.firstBand.Width() + z.main.Width() + z.secondBand.Width() + z.right.Width();
  return z.above.Height() + z.ticsAbove.Height() + z.main.Height() + z.ticsBelow.Height() + z.below.Height();
}

// Along the axis the size comes straight from the edges; across it the call may rebuild labels and
// lay the zones out again, so neither getter is a plain read.
double CDeviceAxis::GetHeight() { return IsVertical() ? bottom - top : DepthAcross(); }
double CDeviceAxis::GetWidth() { return IsVertical() ? DepthAcross() : right - left; }

// Gives the label node the rectangle of the main zone. Pass false when the zones are already
// current, as they are while drawing.
void CDeviceAxis::UpdateNode(bool reshuffle) {
  if (reshuffle) ShuffleZones();
  m_LabelNode = m_Zones.main;
}
