// CPresentationView's painting: the slide drawn into the back buffer by its step mode and highlight,
// the glow around the focused object, the hover marks and the toolbar over it, and the part the paint
// needs copied to the window.
#include "app/mainwnd/presentation_toolbar.h"
#include "app/mainwnd/presentation_view.h"
#include "core/devices/convert_pix.h"
#include "core/engine/annotation.h"
#include "core/engine/graphic_event_flag.h"
#include "core/engine/placed_image.h"
#include "core/engine/report_engine.h"
#include "core/engine/time_line_event.h"
#include "platform/gdi/dc.h"

namespace {

// Paints the slide into an off-screen buffer and copies the part inside the clip box to the
// window. OnDraw sets up the buffer and the drawing rectangle, and DrawSlide fills it layer by
// layer, showing the events up to m_nCurrentStep, or the whole chart when the slide has no step
// mode. For the glow highlight, DrawFocusGlow takes the one object chosen by GetGlowFocus and
// draws it again with its glow. The hover icons and the toolbar follow once the chart's mapping
// has been undone.
constexpr COLORREF kSlideBackground = RGB(255, 255, 255);

void DrawBorderIfOn(CReportEngine& chart, CDC* dc, CRect* drawing) {
  const bool* border = chart.GetBorder();
  if (border && *border) chart.DrawBorder(dc, drawing, drawing);
}

}  // namespace

void CPresentationView::OnDraw(CDC* dc) {
  if (!m_pDoc || !m_pChart) return;
  CRect client;
  GetClientRect(&client);
  if (client != m_rcLastClient || !m_BackBufferDC.GetSafeHdc()) {
    CreateBackBuffer();
    m_rcLastClient = client;
  }
  CRect clip;
  // With nothing to paint or no buffer, a pending fit stays pending for the next paint.
  if (dc->GetClipBox(&clip) <= NULLREGION || clip.IsRectEmpty() || !m_BackBufferDC.GetSafeHdc()) return;
  const int saved = dc->SaveDC();
  if (m_bFitPending) {
    FitAndPosition();
    // Cleared only after the call, because FitAndPosition itself reads the flag to decide whether
    // to fit the height.
    m_bFitPending = false;
  }

  CDC& memory = m_BackBufferDC;
  const int unprepared = memory.SaveDC();
  memory.FillSolidRect(&client, kSlideBackground);
  PrepareChartDC(&memory);
  CRect drawing = client;
  const CPoint scrolled = memory.GetViewportOrg();
  // The scroll moves from the viewport origin into the rectangle: with an origin of (-300, 0), no
  // drawing offset and a client 800 wide, it runs from 300 to 1100.
  drawing.OffsetRect(-scrolled.x, -scrolled.y);
  drawing.OffsetRect(m_ptDrawingOffset.x, m_ptDrawingOffset.y);
  memory.SetViewportOrg(0, 0);
  memory.DPtoLP(&drawing);
  DrawSlide(&memory, drawing);
  // Drops the chart's mapping, since the toolbar below is placed in client pixels.
  memory.RestoreDC(unprepared);

  dc->RestoreDC(saved);
  dc->SetViewportOrg(0, 0);
  DrawHoverIcons(dc, &m_BackBuffer, client);
  const CRect toolbar = m_pToolbar->GetRectInView();
  const CPoint before = memory.SetViewportOrg(toolbar.left, toolbar.top);
  m_pToolbar->Paint(&memory);
  memory.SetViewportOrg(before);
  dc->BitBlt(clip.left, clip.top, clip.Width(), clip.Height(), &memory, clip.left, clip.top, SRCCOPY);
}

void CPresentationView::DrawSlide(CDC* dc, CRect& drawing) {
  CReportEngine& chart = *m_pChart;
  CRect* area = &drawing;
  chart.DrawBackground(dc, area, area);
  chart.DrawGrid(dc, area, area);
  chart.DrawTitleAndFooters(dc, area, area);
  chart.DrawImages(dc, area, area, -1, -1);
  if (m_WorkingSlide.m_nJustify == CChartSlide::kNoJustify) {
    chart.DrawEvents(dc, area, area, -1, -1);
    chart.DrawAnnotations(dc, area, area, -1, -1);
    DrawBorderIfOn(chart, dc, area);
    // The whole chart is visible, so the step is set to the last event; hover tracking and the
    // toolbar buttons then treat every event as revealed.
    m_nCurrentStep = static_cast<int>(chart.BrosLength()) - 1;
    return;
  }
  DrawBorderIfOn(chart, dc, area);
  const int step = m_nCurrentStep;
  switch (m_WorkingSlide.m_nHighlight) {
    case CChartSlide::kFade:
      if (m_nHoverEvent >= 0 && m_nHoverEvent != step && !m_bKeyboardStep) {
        // At step 4 with event 1 hovered, events 0 to 4 are drawn faded and event 1 again at full
        // strength over them.
        chart.DrawEvents(m_dFadeFactor, dc, area, area, 0, step);
        chart.DrawEvents(dc, area, area, m_nHoverEvent, m_nHoverEvent);
      } else if (step >= 0) {
        // At step 4, events 0 to 3 fade and 4 stays full; at step 0 there is nothing earlier to
        // fade.
        if (step > 0) chart.DrawEvents(m_dFadeFactor, dc, area, area, 0, step - 1);
        chart.DrawEvents(dc, area, area, step, step);
      }
      chart.DrawAnnotations(dc, area, area, -1, -1);
      break;
    case CChartSlide::kGlow:
      if (step >= 0) chart.DrawEvents(dc, area, area, 0, step);
      chart.DrawAnnotations(dc, area, area, -1, -1);
      DrawFocusGlow(dc, drawing);
      break;
    default:
      if (step >= 0) chart.DrawEvents(dc, area, area, 0, step);
      chart.DrawAnnotations(dc, area, area, -1, -1);
      break;
  }
}

// Looks at annotations first, then events, then pictures. Each index is checked against the
// chart's current count, so DrawFocusGlow can use it as a subscript.
CPresentationView::GlowFocus CPresentationView::GetGlowFocus() {
  CReportEngine* chart = m_pChart;
  if (!chart) return {};
  // What the pointer rests on glows in place of the current event, unless the last step came from a key,
  // a command or a click.
  if (!m_bKeyboardStep) {
    ARRAY<CChartObject*> annotations;
    chart->GetAnnotations(annotations);
    if (m_nHoverAnnotation >= 0 && m_nHoverAnnotation < annotations.Length())
      return {GlowFocus::kAnnotation, m_nHoverAnnotation};
    if (m_nHoverEvent >= 0 && m_nHoverEvent < chart->BrosLength()) return {GlowFocus::kEvent, m_nHoverEvent};
    if (m_nHoverImage >= 0 && m_nHoverImage < chart->GetImages().Length()) return {GlowFocus::kPicture, m_nHoverImage};
  }
  if (m_nCurrentStep >= 0 && m_nCurrentStep < chart->BrosLength()) return {GlowFocus::kEvent, m_nCurrentStep};
  return {};
}

// Runs after the normal layers, so the focused object comes out on top of anything that overlapped
// it.
void CPresentationView::DrawFocusGlow(CDC* dc, const CRect& drawing) {
  CReportEngine& chart = *m_pChart;
  const GlowFocus focus = GetGlowFocus();
  CRect area = drawing;
  const CTRect<double> inches = ConvertPix::PixToInch(drawing, dc);
  switch (focus.kind) {
    case GlowFocus::kAnnotation: {
      ARRAY<CChartObject*> annotations;
      chart.GetAnnotations(annotations);
      auto* annotation = dynamic_cast<CGAnnotation*>(annotations[focus.index]);
      if (!annotation) return;
      chart.DrawAnnotations(dc, &area, &area, focus.index, focus.index);
      m_Glow.Draw(dc, *annotation, inches, inches);
      return;
    }
    case GlowFocus::kPicture: {
      CGImage& picture = chart.GetImages()[focus.index];
      chart.DrawImages(dc, &area, &area, focus.index, focus.index);
      picture.UpdateNode();
      m_Glow.Draw(dc, picture.GetNode(), inches, inches, 0);
      return;
    }
    case GlowFocus::kEvent: break;
    case GlowFocus::kNone: return;
  }
  // The event is redrawn in any chart, but only the time line and the flag chart add a glow, each
  // for its own event class.
  chart.DrawEvents(dc, &area, &area, focus.index, focus.index);
  CGBaseEvent& event = chart.Bros(focus.index);
  if (chart.GetID() == KcxTypes::KCX_TIMELINE) {
    if (auto* bar = dynamic_cast<CGEVENT*>(&event)) m_Glow.Draw(dc, *bar, inches, inches);
  } else if (chart.GetID() == KcxTypes::KCX_FLAGCHART) {
    if (auto* flag = dynamic_cast<CGFlagEvent*>(&event)) m_Glow.Draw(dc, *flag, inches, inches);
  }
}
