// The chart base's frame layers: title, footer and legend, free annotations, pictures and the border.
#include "core/devices/convert_pix.h"
#include "core/devices/device_node.h"
#include "core/engine/draw_areas_private.h"
#include "core/engine/report_engine.h"
#include "core/styles/pen_style.h"
#include "core/styles/shadow.h"
#include "platform/gdi/dc.h"

using chart_drawing::InchAreas;
using chart_drawing::IndexRange;
using chart_drawing::RangeOf;

// Paints the chart's layers from back to front: background and grid, then title, footer and
// legend, pictures, events, annotations and last the border. Where an object has a shadow, the
// shadow is painted before the object, so the object covers it. Shadows, legend and background
// take the rectangles held by InchAreas, while annotations and pictures take the caller's own
// paint and view. Hidden title, footer and legend are skipped together with their shadows.
void CReportEngine::DrawTitleAndFooters(CDC* dc, CRect* paint, CRect* view) {
  const InchAreas inches(dc, paint, view);
  for (CGAnnotation* text : {&GetTitle(), &GetFooter()}) {
    if (!text->IsVisible()) continue;
    if (const CShadow* shadow = text->GetShadow()) shadow->Draw(dc, *text, inches.paint, inches.view);
    text->Draw(dc, paint, view);
  }
  // Leaving here skips only the legend, because it comes last; anything added below would vanish
  // along with a hidden legend.
  if (!m_Legend.IsVisible()) return;
  if (const CShadow* shadow = m_Legend.GetFrame().GetShadow()) shadow->Draw(dc, m_Legend, inches.paint, inches.view);
  m_Legend.Draw(dc, inches.paint, inches.view);
}

void CReportEngine::DrawBorder(CDC* dc, CRect* paint, CRect* view) {
  CDeviceNode frame(KcxTypes::KCX_CDeviceNode);
  frame.SetNodeType(NODE_RECTANGLE);
  const COLORREF black = 0;
  frame.SetFgColor(&black);
  const CPenStyle pen(PS_SOLID, 1.0 / 72);
  frame.SetFgStyle(&pen);
  const double point = ConvertPix::PointToInch(1.0);
  const bool printing = dc->IsPrinting();
  const CTRect<double> chart = GetChartRect();
  // Pulls the frame inside the chart so that the line is not cut off at the edge. For a chart from
  // 0,0 to 10 x 7.5 the right and bottom edges land near 9.986 and 7.493 on screen, and near 9.979
  // and 7.486 in print.
  frame = CTRect<double>(chart.left + point, chart.top + point, chart.right - (printing ? 1.5 : 1.0) * point,
                         chart.bottom - (printing ? 1.0 : 0.5) * point);
  frame.Draw(dc, paint, view, 0);
}

void CReportEngine::DrawAnnotations(CDC* dc, CRect* paint, CRect* view, long first, long last) {
  const IndexRange range = RangeOf(m_Annotations.Length(), first, last);
  if (range.first == range.end) return;
  const InchAreas inches(dc, paint, view);
  // Shadows of the whole range go down before the first annotation, so no shadow falls across a
  // neighbour drawn earlier.
  for (long i = range.first; i < range.end; ++i) {
    CGAnnotation& annotation = m_Annotations[i];
    if (const CShadow* shadow = annotation.GetShadow()) shadow->Draw(dc, annotation, inches.paint, inches.view);
  }
  for (long i = range.first; i < range.end; ++i) m_Annotations[i].Draw(dc, paint, view);
}

void CReportEngine::DrawImages(CDC* dc, CRect* paint, CRect* view, long first, long last) {
  const IndexRange range = RangeOf(m_Images.Length(), first, last);
  if (range.first == range.end) return;
  const InchAreas inches(dc, paint, view);
  for (long i = range.first; i < range.end; ++i) {
    CGImage& image = m_Images[i];
    const CShadow* shadow = image.GetNode().GetShadow();
    if (!shadow) continue;
    // The shadow is cast from the image's node, so the node is brought up to date first.
    image.UpdateNode();
    shadow->Draw(dc, image.GetNode(), inches.paint, inches.view, 0);
  }
  for (long i = range.first; i < range.end; ++i) m_Images[i].Draw(dc, paint, view);
}

void CReportEngine::DrawAll(CDC* dc, CRect* paint, CRect* view) {
  PaintBackground(dc, paint, view);
  PaintForeground(dc, paint, view);
}

void CReportEngine::PaintChartBackground(CDC* dc, CRect* paint, CRect* view) {
  DrawBackground(dc, paint, view);
  DrawGrid(dc, paint, view);
}

void CReportEngine::PaintChartForeground(CDC* dc, CRect* paint, CRect* view) {
  DrawTitleAndFooters(dc, paint, view);
  DrawImages(dc, paint, view, -1, -1);
  DrawEvents(dc, paint, view, -1, -1);
  DrawAnnotations(dc, paint, view, -1, -1);
  DrawBorderWhenOn(dc, paint, view);
}

void CReportEngine::DrawBorderWhenOn(CDC* dc, CRect* paint, CRect* view) {
  // A null pointer counts as no border, just like a false value.
  const bool* border = GetBorder();
  if (border && *border) DrawBorder(dc, paint, view);
}

void CReportEngine::DrawChartBackground(CDC* dc, CRect* paint, CRect* view) {
  const InchAreas inches(dc, paint, view);
  m_Background.Draw(dc, GetChartRect(), inches.paint, inches.view);
}
