// The flag chart drawn in its fixed order: background, axis, title and footers, pictures, connectors
// under shadows under flags, annotations and the border; and the faded forms of each layer.
#include "core/engine/draw_areas_private.h"
#include "core/engine/faded_look.h"
#include "core/engine/flag_chart.h"
#include "core/engine/graphic_event_flag.h"
#include "core/styles/shadow.h"

using chart_drawing::InchAreas;
using chart_drawing::IndexRange;
using chart_drawing::RangeOf;

namespace {

// Touching edges count, so a connector of no width still meets the view: one at x = 3 passes
// against 0 to 8. Both rectangles must have left <= right and top <= bottom.
bool Meets(const CTRect<double>& a, const CTRect<double>& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

}  // namespace

void CGFlagChart::DrawAll(double fade, CDC* dc, CRect* paint, CRect* view) {
  DrawChartLayers(fade, dc, paint, view);
}

void CGFlagChart::PaintBackground(CDC* dc, CRect* paint, CRect* view) {
  PaintChartBackground(dc, paint, view);
}

void CGFlagChart::PaintForeground(CDC* dc, CRect* paint, CRect* view) {
  PaintChartForeground(dc, paint, view);
}

void CGFlagChart::DrawBackground(double fade, CDC* dc, CRect* paint, CRect* view) {
  DrawChartBackground(fade, dc, paint, view);
}

void CGFlagChart::DrawBackground(CDC* dc, CRect* paint, CRect* view) {
  DrawChartBackground(dc, paint, view);
}

void CGFlagChart::DrawGrid(double fade, CDC* dc, CRect* paint, CRect* view) {
  // The look must stay a named local: its destructor puts the axis back, which may happen only
  // after the draw below.
  FadedLook look(fade);
  look.Axis(m_Axis);
  look.DropAddedFills();
  DrawGrid(dc, paint, view);
}

void CGFlagChart::DrawGrid(CDC* dc, CRect* paint, CRect* view) {
  const InchAreas inches(dc, paint, view);
  // The shadow goes first so that the axis covers it. It takes its areas in inches, while the axis
  // takes device pixels.
  if (const CShadow* shadow = m_Axis.GetShadow()) shadow->Draw(dc, m_Axis, inches.paint, inches.view);
  m_Axis.Draw(dc, paint, view);
}

void CGFlagChart::DrawEvents(double fade, CDC* dc, CRect* paint, CRect* view, long first, long last) {
  FadedLook look(fade);
  for (long i = 0; i < BrosLength(); ++i) {
    if (auto* flag = dynamic_cast<CGFlagEvent*>(GetBros(i))) look.Flag(*flag);
  }
  // This has to wait until the last flag is dimmed and still come before the first is drawn.
  look.DropAddedFills();
  DrawEvents(dc, paint, view, first, last);
}

// Three separate passes keep any flag in the range from being covered by a neighbour's shadow or
// connector, even where flags overlap.
void CGFlagChart::DrawEvents(CDC* dc, CRect* paint, CRect* view, long first, long last) {
  const IndexRange range = RangeOf(BrosLength(), first, last);
  if (range.first == range.end) return;
  const InchAreas inches(dc, paint, view);
  // All three passes choose their flags through this, so a hidden flag, or an entry that is no
  // flag, is left out of each layer alike.
  const auto flagAt = [this](long i) -> CGFlagEvent* {
    auto* flag = dynamic_cast<CGFlagEvent*>(GetBros(i));
    return flag && flag->IsVisible() ? flag : nullptr;
  };
  if (m_Axis.IsVisible()) {
    for (long i = range.first; i < range.end; ++i) {
      CGFlagEvent* flag = flagAt(i);
      // The test is made in inches against the visible area, not the paint area; the drawing
      // itself takes pixels.
      if (flag && Meets(flag->GetConnector().AsRect(), inches.view)) flag->GetConnector().Draw(dc, paint, view);
    }
  }
  for (long i = range.first; i < range.end; ++i) {
    CGFlagEvent* flag = flagAt(i);
    const CShadow* shadow = flag ? flag->GetShadow() : nullptr;
    if (shadow) shadow->Draw(dc, *flag, inches.paint, inches.view);
  }
  for (long i = range.first; i < range.end; ++i) {
    if (CGFlagEvent* flag = flagAt(i)) flag->DrawCells(dc, inches.paint, inches.view);
  }
}
