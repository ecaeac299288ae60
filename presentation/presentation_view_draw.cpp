// The slide view's painting: the chart drawn into the back buffer by the focus effect, the glow around
// the focused or hovered object, the base's overlay and the toolbar over it, and the paint's part copied
// to the window.
#include "app/mainwnd/presentation_toolbar.h"
#include "core/devices/convert_pix.h"
#include "core/engine/annotation.h"
#include "core/engine/graphic_event_flag.h"
#include "core/engine/placed_image.h"
#include "core/engine/report_engine.h"
#include "core/engine/time_line_event.h"
#include "platform/gdi/dc.h"
#include "presentation/presentation_view.h"

namespace showdeck {
namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);

void DrawBorderWhenSet(CReportEngine& chart, CDC* dc, CRect* drawing) {
  const bool* border = chart.GetBorder();
  if (border && *border) chart.DrawBorder(dc, drawing, drawing);
}

}  // namespace

void CPresentationView::OnDraw(CDC* dc) {
  CRect clip;
  if (!m_pDoc || !m_pChart || dc->GetClipBox(&clip) <= NULLREGION || clip.IsRectEmpty()) return;
  CRect client;
  GetClientRect(&client);
  if (client != m_rcBackBuffer || !m_BackBufferDC.GetSafeHdc()) {
    CreateBackBuffer();
    m_rcBackBuffer = client;
  }
  if (!m_BackBufferDC.GetSafeHdc()) return;
  if (m_bFirstDraw) {
    ReplaceView();
    m_bFirstDraw = false;
  }

  CDC& memory = m_BackBufferDC;
  const int unprepared = memory.SaveDC();
  memory.FillSolidRect(&clip, kWhite);
  // The toolbar blends with what lies under it: that part is always painted afresh.
  const CRect toolbar = m_pToolbar->GetRectInView();
  memory.FillSolidRect(&toolbar, kWhite);
  PrepareChartDC(&memory);
  // The chart draws its rectangle's top-left at the context's origin: the drawing rectangle, in the
  // chart's logical pixels, says which part of it the window shows.
  CRect drawing = client;
  const CPoint scrolled = memory.GetViewportOrg();
  drawing.OffsetRect(-scrolled.x + m_ptCentringOffset.x, -scrolled.y + m_ptCentringOffset.y);
  memory.SetViewportOrg(0, 0);
  memory.DPtoLP(&drawing);
  DrawChart(&memory, drawing);
  memory.RestoreDC(unprepared);
  DrawHoverIcons(&memory, &m_BackBuffer, client);

  const CPoint before = memory.SetViewportOrg(toolbar.left, toolbar.top);
  m_pToolbar->Paint(&memory);
  memory.SetViewportOrg(before);
  const int saved = dc->SaveDC();
  dc->SetMapMode(MM_TEXT);
  dc->SetViewportOrg(0, 0);
  dc->BitBlt(clip.left, clip.top, clip.Width(), clip.Height(), &memory, clip.left, clip.top, SRCCOPY);
  dc->RestoreDC(saved);
}

void CPresentationView::DrawChart(CDC* dc, CRect& drawing) {
  CReportEngine& chart = *m_pChart;
  CRect* area = &drawing;
  chart.DrawBackground(dc, area, area);
  chart.DrawGrid(dc, area, area);
  chart.DrawTitleAndFooters(dc, area, area);
  chart.DrawImages(dc, area, area, -1, -1);
  if (m_nStepMode == CChartSlide::kNoJustify) {
    chart.DrawEvents(dc, area, area, -1, -1);
    chart.DrawAnnotations(dc, area, area, -1, -1);
    DrawBorderWhenSet(chart, dc, area);
    m_nCurrentEvent = static_cast<int>(chart.BrosLength()) - 1;
    return;
  }
  DrawBorderWhenSet(chart, dc, area);
  const int current = m_nCurrentEvent;
  switch (m_nFocusEffect) {
    case CChartSlide::kFade:
      if (m_nHoveredEvent >= 0 && m_nHoveredEvent != current && !m_bKeyboardStepping) {
        chart.DrawEvents(kFadeFactor, dc, area, area, 0, current);
        chart.DrawEvents(dc, area, area, m_nHoveredEvent, m_nHoveredEvent);
      } else if (current >= 0) {
        if (current > 0) chart.DrawEvents(kFadeFactor, dc, area, area, 0, current - 1);
        chart.DrawEvents(dc, area, area, current, current);
      }
      chart.DrawAnnotations(dc, area, area, -1, -1);
      break;
    case CChartSlide::kGlow:
      if (current >= 0) chart.DrawEvents(dc, area, area, 0, current);
      chart.DrawAnnotations(dc, area, area, -1, -1);
      DrawGlow(dc, drawing);
      break;
    default:
      if (current >= 0) chart.DrawEvents(dc, area, area, 0, current);
      chart.DrawAnnotations(dc, area, area, -1, -1);
      break;
  }
}

void CPresentationView::DrawGlow(CDC* dc, CRect& drawing) {
  CReportEngine& chart = *m_pChart;
  const CTRect<double> inches = ConvertPix::PixToInch(drawing, dc);
  // What the pointer rests on glows in place of the current event, but only while the presenter is not
  // stepping with the keys.
  const bool hover = !m_bKeyboardStepping;
  if (hover && m_nHoveredAnnotation >= 0) {
    ARRAY<CChartObject*> annotations;
    chart.GetAnnotations(annotations);
    if (m_nHoveredAnnotation < annotations.Length()) {
      chart.DrawAnnotations(dc, &drawing, &drawing, m_nHoveredAnnotation, m_nHoveredAnnotation);
      m_Glow.Draw(dc, *dynamic_cast<CGAnnotation*>(annotations[m_nHoveredAnnotation]), inches, inches);
    }
    return;
  }
  if (hover && m_nHoveredEvent < 0 && m_nHoveredPicture >= 0) {
    if (m_nHoveredPicture >= chart.GetImages().Length()) return;
    chart.DrawImages(dc, &drawing, &drawing, m_nHoveredPicture, m_nHoveredPicture);
    CGImage& picture = chart.GetImages()[m_nHoveredPicture];
    picture.UpdateNode();
    m_Glow.Draw(dc, picture.GetNode(), inches, inches, 0);
    return;
  }
  const int event = hover && m_nHoveredEvent >= 0 ? m_nHoveredEvent : m_nCurrentEvent;
  CGBaseEvent* shown = event >= 0 ? chart.GetBros(event) : nullptr;
  if (!shown) return;
  chart.DrawEvents(dc, &drawing, &drawing, event, event);
  if (chart.GetID() == KcxTypes::KCX_TIMELINE) {
    if (auto* bar = dynamic_cast<CGEVENT*>(shown)) m_Glow.Draw(dc, *bar, inches, inches);
  } else if (chart.GetID() == KcxTypes::KCX_FLAGCHART) {
    if (auto* flag = dynamic_cast<CGFlagEvent*>(shown)) m_Glow.Draw(dc, *flag, inches, inches);
  }
}

}  // namespace showdeck
