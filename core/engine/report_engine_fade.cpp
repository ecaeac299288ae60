// The chart base's faded frame layers: each object dimmed in place, drawn, and put back as it was.
#include "core/engine/faded_look.h"
#include "core/engine/report_engine.h"

// Paints the chart's layers at a given fade by running the live objects through a FadedLook and
// then calling the ordinary drawing methods on them. The look is a local that has to outlive the
// drawing call, since it ends with the method. DropAddedFills comes after the last object is
// handed over and before drawing starts.
void CReportEngine::DrawTitleAndFooters(double fade, CDC* dc, CRect* paint, CRect* view) {
  FadedLook look(fade);
  look.Annotation(GetTitle());
  look.Annotation(GetFooter());
  look.Legend(m_Legend);
  look.DropAddedFills();
  DrawTitleAndFooters(dc, paint, view);
}

void CReportEngine::DrawAnnotations(double fade, CDC* dc, CRect* paint, CRect* view, long first, long last) {
  FadedLook look(fade);
  // The whole list is faded even when first and last narrow what is drawn.
  for (int32_t i = 0; i < m_Annotations.Length(); ++i) look.Annotation(m_Annotations[i]);
  look.DropAddedFills();
  DrawAnnotations(dc, paint, view, first, last);
}

void CReportEngine::DrawImages(double fade, CDC* dc, CRect* paint, CRect* view, long first, long last) {
  FadedLook look(fade);
  for (int32_t i = 0; i < m_Images.Length(); ++i) look.Image(m_Images[i]);
  look.DropAddedFills();
  DrawImages(dc, paint, view, first, last);
}

void CReportEngine::DrawChartLayers(double fade, CDC* dc, CRect* paint, CRect* view) {
  DrawBackground(fade, dc, paint, view);
  DrawGrid(fade, dc, paint, view);
  DrawTitleAndFooters(fade, dc, paint, view);
  DrawImages(fade, dc, paint, view, -1, -1);
  DrawEvents(fade, dc, paint, view, -1, -1);
  DrawAnnotations(fade, dc, paint, view, -1, -1);
  // The border has no faded form and is drawn at full strength, on top as in the unfaded order.
  DrawBorderWhenOn(dc, paint, view);
}

void CReportEngine::DrawChartBackground(double fade, CDC* dc, CRect* paint, CRect* view) {
  FadedLook look(fade);
  look.Background(m_Background);
  look.DropAddedFills();
  DrawBackground(dc, paint, view);
}
