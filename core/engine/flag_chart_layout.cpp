// The flag chart's layout: the theme's defaults, the axis across the page, the title, footer and legend
// around it, the flags placed in passes, and the space between them closed up.
#include <algorithm>
#include <memory>

#include "core/devices/convert_pix.h"
#include "core/engine/event_style_tally.h"
#include "core/engine/flag_chart.h"
#include "core/engine/graphic_event_flag.h"
#include "core/engine/object_time_span.h"
#include "core/events/event_array.h"
#include "core/styles/object_style.h"

namespace {

// The axis's zones: the main label row (4), the tic band above (2), and the tic band with the secondary
// row below (8, 16); the secondary row above (1) shows while no flag stands below.
constexpr uint32_t kMainRow = 0x04;
constexpr uint32_t kUpperTicBand = 0x02;
// 4 + 8 + 16: the main row with the tic band and secondary row below it.
constexpr uint32_t kBelowTheAxis = 0x1C;
// 4 + 1: the main row with the secondary row above it.
constexpr uint32_t kAboveTheAxis = 0x05;
constexpr double kCompressedGap = 0.5;

// A width of 0, a negative one or one of 280 and more means not yet laid out; 279.9 counts as set.
bool IsUnset(double size) { return size <= 0 || size >= CGFlagChart::kUnsetLimit; }

}  // namespace

// Scaling the axis and asking whether it is already built both take their dates from here, so the
// two compare the same span.
void CGFlagChart::ExpandedDataDates(tagBIGDATETIME& first, tagBIGDATETIME& last) const {
  first = GetMinDataDate().Expand().GetEarliest();
  last = GetMaxDataDate().Expand().GetLatest();
}

void CGFlagChart::RescaleAxis() {
  tagBIGDATETIME first, last;
  ExpandedDataDates(first, last);
  m_Axis.ApproximateDateScale(&first, &last, GetMaxPrecision(), GetMinPrecision());
}

// An axis already built for the data is rebuilt while its objects' time spans are collected, and
// the last step returns the objects to their dates. Otherwise the axis gets its first layout and
// there is nothing to return. Title, footer and axis are laid out before the flags, which must be
// placed clear of them.
void CGFlagChart::Create(CDC* dc) {
  NotePlacementChange();
  SetDefaults(m_Theme);
  tagBIGDATETIME first, last;
  ExpandedDataDates(first, last);
  ARRAY<CChartObject*> objects;
  ARRAY<ObjectTimeSpan> spans;
  const bool built = m_Axis.HaveBuiltAxis(first, last);
  if (built) {
    RebuildAxis(&objects, &spans);
  } else {
    SetInitialAxisLayout(m_Axis);
    RebuildAxis(nullptr, nullptr);
  }
  m_Axis.MarkTicsAndLabelsStale();
  ShuffleTitle(dc);
  ShuffleFooter(dc);
  ShuffleAxis();
  RefreshVisibleEvents();
  if (m_pOptions) SetEventDefaults(m_Theme);
  // Each pass that ends early has fixed at least the flag that moved the legend.
  const long passes = BrosLength() + 1;
  for (long pass = 0; pass < passes; ++pass) {
    if (ShuffleEvents(dc)) break;
  }
  if (m_Legend.CanAutoArrange()) {
    const double lowest = std::max(m_Axis.bottom, GetEventBoundingRect().bottom);
    // With the lowest edge at 5 and the legend's top at 7, it moves by -1.925 to 5.075. A legend
    // starting at or above that edge stays where it is.
    if (lowest < m_Legend.top) m_Legend.Offset(0, lowest + kObjectGap - m_Legend.top);
  }
  // The flags now stand, so the axis can choose its zones by the sides they occupy.
  ApplyOptions();
  // ApplyOptions can return before its own connector step, so the connectors are built here in any
  // case.
  BuildConnectors();
  // The first call gave the footer a width; this one can put it below the placed flags and legend.
  ShuffleFooter(dc);
  for (int32_t i = 0; i < m_Annotations.Length(); ++i) {
    CGAnnotation& annotation = m_Annotations[i];
    // The wrapped rectangle is taken as it is, whereas the title and footer keep the larger of the
    // old and wrapped heights.
    annotation = annotation.WrapText(dc);
  }
  // Later layouts leave the legend in place until Reshuffle frees it again.
  m_Legend.SetAutoArrange(false);
  if (built && spans.Length() > 0) RedistributeChartObjects(spans, objects);
}

void CGFlagChart::SetDefaults(CTheme& theme) { SetFrameDefaults(theme); }

void CGFlagChart::SetEventDefaults(CTheme& theme) {
  ARRAY<CGFlagEvent*> flags;
  GetGraphicEvents(flags);
  // The tally is taken once and told of each flag as it is finished, so the default chosen for a
  // later flag reflects those before it.
  CEventStyleTally tally = TallyEventStyles();
  for (int32_t i = 0; i < flags.Length(); ++i) {
    CGFlagEvent& flag = *flags[i];
    // The caller owns the look GetStyle returns. A complete look is kept; a missing or incomplete
    // one is replaced if the tally has a style for the flag's category.
    const std::unique_ptr<CGBaseObjectStyle> look(flag.GetStyle());
    if (!look || !look->IsComplete()) {
      if (const CGBaseObjectStyle* style = tally.DefaultFor(flag.GetCategory())) flag.SetStyle(style);
    }
    SetEventDefaults(m_pOptions, flag);
    tally.Restyled(flag);
  }
  for (int32_t i = 0; i < flags.Length(); ++i) {
    CConnector& connector = flags[i]->GetConnector();
    SetDefault(connector, theme.Pool(CTheme::kConnectorStyles).GetDefaultStyle());
    SetConnectorDefaults(m_pOptions, connector);
  }
}

void CGFlagChart::ShuffleAxis() {
  // Only the main row is shown at first, so the axis is measured without bands left from an
  // earlier layout.
  m_Axis.SetVisibleZones(kMainRow);
  tagBIGDATETIME first, last;
  ExpandedDataDates(first, last);
  if (!m_Axis.HaveBuiltAxis(first, last)) {
    ClearLayout(m_Axis);
    SetInitialAxisLayout(m_Axis);
  }
  if (GetAxisOrientation() == 1) {
    m_Axis.right = m_Axis.left + m_Axis.GetWidth();
    // A vertical axis shows the same zones whichever side its flags stand on.
    m_Axis.SetVisibleZones(kAboveTheAxis);
    m_Axis.right = m_Axis.left + m_Axis.GetWidth();
  } else {
    m_Axis.bottom = m_Axis.top + m_Axis.GetHeight();
    const CTRect<double> flags = GetEventBoundingRect();
    // For an axis from 4 to 4.3, flags reaching from 2 to 6 give 0x1C | 0x02 = 0x1E, while flags
    // from 2 to 3.9 give 0x05 | 0x02 = 0x07.
    uint32_t zones = flags.bottom > m_Axis.bottom ? kBelowTheAxis : kAboveTheAxis;
    if (flags.top < m_Axis.top) zones |= kUpperTicBand;
    m_Axis.SetVisibleZones(zones);
    // The zones have just changed, so the height is taken again before they are arranged.
    m_Axis.bottom = m_Axis.top + m_Axis.GetHeight();
  }
  m_Axis.ShuffleZones();
}

void CGFlagChart::SetInitialAxisLayout(CDeviceAxis& axis) {
  const LOGFONTW* font = axis.GetGreaterFont();
  // Without a font both tic heights become 0. A major tic of 1/6 inch gives a minor one of 1/9.
  const double major = font ? ConvertPix::PointToInch(static_cast<double>(font->lfHeight)) : 0;
  axis.GetMajorTic().SetHeight(major);
  axis.GetMinorTic().SetHeight(major * 2 / 3);
  axis.GetMajorTic().SetVisibility(true);
  const CTRect<double> working = GetWorkingRect();
  if (GetAxisOrientation() == 1) {
    axis.SetHeight(working.Height());
    axis.SetOrientation(GetAxisOrientation());
    axis.SetHeight(working.bottom);
    // Dividing by 2.1 sets the axis slightly left of centre: 6.3 inches of spare width put it 3
    // inches in, not 3.15. Its top is fixed at 1 inch.
    axis.SetTopLeft(CTPoint<double>(working.left + (working.Width() - axis.GetWidth()) / 2.1, 1.0));
    return;
  }
  axis.SetWidth(working.Width());
  const double height = axis.GetHeight();
  axis.SetWidth(working.Width());
  // In a working area from 0.5 to 8, an axis 0.5 high starts at 0.5 + 7 * 0.5 = 4.
  axis.SetTopLeft(CTPoint<double>(working.left, working.top + (working.Height() - height) * 0.5));
}

void CGFlagChart::ClearLayout(CDeviceAxis& axis) {
  axis.left = axis.top = axis.right = axis.bottom = 0;
  axis.GetMajorTic().SetHeight(0);
  axis.GetMinorTic().SetHeight(0);
}

void CGFlagChart::ShuffleTitle(CDC* dc) {
  const bool unset = IsUnset(m_Title.Width());
  CTRect<double> title = m_Title;
  if (unset) {
    const CTRect<double> working = GetWorkingRect();
    title = CTRect<double>(working.left, working.top, working.right, working.top + title.Height());
    // The new width must be in place before WrapText measures the text against it.
    m_Title = title;
  }
  const CTRect<double> wrapped = m_Title.WrapText(dc);
  // The title grows to fit its text but is not shrunk to it.
  title.bottom = title.top + std::max(wrapped.Height(), title.Height());
  m_Title = title;
  m_Title.UpdateVisibleText();
  const double grown = title.Height() - m_PrevTitleRect.Height();
  // A title grown from 0.5 to 0.8 pushes what lay below its old bottom down by 0.3; a lower one
  // pulls it up. A title laid out for the first time moves nothing.
  if (!unset && !m_PrevTitleRect.IsRectEmpty() && grown != 0) {
    ARRAY<CChartObject*> below;
    GetLowerObjects(m_PrevTitleRect.bottom, m_Title, below);
    for (int32_t i = 0; i < below.Length(); ++i) below[i]->Offset(0, grown);
  }
  m_PrevTitleRect = title;
}

void CGFlagChart::ShuffleFooter(CDC* dc) {
  CTRect<double> footer = m_Footer;
  double top = 0;
  if (IsUnset(footer.Width())) {
    const CTRect<double> strip = GetFooterRect();
    footer.left = strip.left;
    footer.right = strip.right;
    top = strip.top;
  } else {
    // Counting the footer itself would push it further down at each call. With the lowest other
    // object ending at 7, its top is 7.075.
    CChartObject* excluded[] = {&m_Footer, &m_Background};
    top = GetBoundingRect(excluded, 2).bottom + kObjectGap;
  }
  footer = CTRect<double>(footer.left, top, footer.right, top + footer.Height());
  m_Footer = footer;
  const CTRect<double> wrapped = m_Footer.WrapText(dc);
  footer.bottom = footer.top + std::max(wrapped.Height(), footer.Height());
  m_Footer = footer;
  m_Footer.UpdateVisibleText();
}

void CGFlagChart::ShuffleLegend() {
  if (!m_Legend.IsVisible()) return;
  const bool unset = IsUnset(m_Legend.Width());
  if (unset) {
    // The width is settled before the items are arranged, and the position only afterwards, when
    // the height is known.
    const CTRect<double> strip = GetFooterRect();
    m_Legend.left = strip.left;
    m_Legend.right = strip.right;
  }
  ARRAY<CGBaseEvent*> flags;
  GetGraphicEvents(&flags);
  if (m_pEventArray) m_Legend.BuildItems(m_pEventArray->m_Categories, flags);
  m_Legend.ShuffleItems();
  if (unset) {
    const double height = m_Legend.Height();
    m_Legend.top = std::max(m_Axis.bottom, GetEventBoundingRect().bottom) + kObjectGap;
    m_Legend.bottom = m_Legend.top + height;
  }
  const double height = m_Legend.GetCalculatedHeight(), width = m_Legend.GetCalculatedWidth();
  // The legend grows to what its items need, up to 280, and keeps any spare room. A height of 300
  // is replaced by the calculated one.
  if (height > m_Legend.Height() || m_Legend.Height() >= kUnsetLimit) {
    m_Legend.bottom = m_Legend.top + std::min(height, kUnsetLimit);
  }
  if (width > m_Legend.Width() || m_Legend.Width() >= kUnsetLimit) {
    m_Legend.right = m_Legend.left + std::min(width, kUnsetLimit);
  }
}

void CGFlagChart::CompressEmptySpace() {
  CReportEngine::CompressEmptySpace(m_Axis, kCompressedGap);
  ARRAY<CChartObject*> higher;
  if (GetHigherObjects(m_Axis.bottom, m_Axis, higher) > 0) {
    // Of objects ending at 2, 3.1 and 2.6, the one at 3.1 is chosen, so the space closed up is
    // that below all of them.
    CChartObject* lowest = higher[0];
    for (int32_t i = 1; i < higher.Length(); ++i) {
      if (static_cast<CTRect<double>>(*higher[i]).bottom > static_cast<CTRect<double>>(*lowest).bottom) lowest = higher[i];
    }
    CReportEngine::CompressEmptySpace(*lowest, kCompressedGap);
  }
  CReportEngine::CompressEmptySpace(m_Title, kObjectGap);
}
