// CBaseChartView's axis breaks: the highlight of the span a break covers under the cursor, and
// inserting and deleting a break at a point.
#include <vector>

#include "app/mainwnd/base_chart_view.h"
#include "app/shell/yarnlog_doc.h"
#include "core/axis/axis_break.h"
#include "core/axis/device_axis.h"
#include "core/devices/convert_pix.h"
#include "core/engine/report_engine.h"
#include "platform/gdi/gdi_constants.h"
#include "platform/mfc/menu.h"

namespace {

// Finds the span of the time axis that a break under the cursor covers or would cover, keeps it as
// a from/to pair in chart inches, and inserts or deletes breaks at a point. Tracking stores the
// span and invalidates its area; the next paint draws it through DrawBreakHighlight. Vertical
// charts use the Y pair of members and horizontal ones the X pair, and equal ends mean that
// nothing is highlighted. The insert and delete methods also serve as dry runs, by which the
// context menu chooses its entries.
bool IsVerticalChart(const CReportEngine& chart) { return chart.GetAxisOrientation() != 0; }

// A tic number's place along the axis, in chart inches.
double PositionOfTic(const CDeviceAxis& axis, bool vertical, double tic) {
  return vertical ? axis.GetYPosFromTic(tic) : axis.GetXPosFromTic(tic);
}

// The point with its coordinate along the axis replaced.
CTPoint<double> AlongAxis(const CTPoint<double>& point, bool vertical, double position) {
  CTPoint<double> moved = point;
  (vertical ? moved.y : moved.x) = position;
  return moved;
}

}  // namespace

void CBaseChartView::ClearBreakHighlight() {
  CReportEngine* chart = GetChart();
  if (!chart) return;
  double& from = IsVerticalChart(*chart) ? m_dBreakFromY : m_dBreakFromX;
  double& to = IsVerticalChart(*chart) ? m_dBreakToY : m_dBreakToX;
  // The invalidation reads the stored span, so it has to come before the reset below; with the
  // ends already zeroed, the old highlight's area would stay unpainted.
  if (from != to) InvalidateBreakHighlight();
  from = to = 0;
}

void CBaseChartView::TrackBreakHighlight(UINT, CPoint point) {
  CReportEngine* chart = GetChart();
  if (!chart) {
    ClearBreakHighlight();
    return;
  }
  const CTPoint<double> at = ClientToChartPoint(point);
  const bool timeLine = GetChartType() == KcxTypes::KCX_TIMELINE;
  // Only a time line also answers on its second axis; on other chart types a point there counts as
  // off the axis and clears the highlight.
  const bool onAxis = chart->GetAxis().PtInRect(at) || (timeLine && chart->GetSecondAxis().PtInRect(at));
  CTPoint<double> start, end;
  // An existing break wins over a new one: FindNewBreakSpan runs only when no break lies at the
  // point.
  const bool found = onAxis && (FindExistingBreakSpan(at, start, end) || FindNewBreakSpan(at, start, end));
  const bool vertical = IsVerticalChart(*chart);
  double& from = vertical ? m_dBreakFromY : m_dBreakFromX;
  double& to = vertical ? m_dBreakToY : m_dBreakToX;
  const double newFrom = vertical ? start.y : start.x, newTo = vertical ? end.y : end.x;
  // Moving within the span shown repaints nothing.
  if (found && newFrom == from && newTo == to) return;
  // Repaints the old span and zeroes the members that from and to refer to, so the new ends can be
  // stored only after this call. The new area is then invalidated separately.
  ClearBreakHighlight();
  if (!found) return;
  from = newFrom;
  to = newTo;
  InvalidateBreakHighlight();
}

// Goes from the point to a date, from the date to the span the chart would break there, and from
// that span to whole tics in the axis's units, whose positions become the ends. Both ends keep the
// cursor's coordinate across the axis. Without a document, a chart or a span it returns false and
// leaves start and end untouched.
bool CBaseChartView::FindNewBreakSpan(const CTPoint<double>& at, CTPoint<double>& start, CTPoint<double>& end) {
  CReportEngine* chart = GetChart();
  if (!GetDocument() || !chart) return false;
  const CDeviceAxis& axis = chart->GetAxis();
  const bool vertical = IsVerticalChart(*chart);
  const tagBIGDATETIME date = vertical ? axis.GetDateFromYPos(at.y) : axis.GetDateFromXPos(at.x);
  tagBIGDATETIME first, last;
  if (!chart->FindBreakSpan(date, first, last)) return false;
  CBreak span;
  span.SetUnit(axis.GetUnits());
  span.SetRange(&first, &last);
  double fromTic = 0, toTic = 0;
  span.GetRangeAsWhole(fromTic, toTic);
  start = AlongAxis(at, vertical, PositionOfTic(axis, vertical, fromTic));
  end = AlongAxis(at, vertical, PositionOfTic(axis, vertical, toTic));
  return true;
}

// Works in tic numbers throughout, where FindNewBreakSpan starts from a date, because the chart
// looks up its existing breaks by tic.
bool CBaseChartView::FindExistingBreakSpan(const CTPoint<double>& at, CTPoint<double>& start, CTPoint<double>& end) {
  CReportEngine* chart = GetChart();
  if (!GetDocument() || !chart) return false;
  const CDeviceAxis& axis = chart->GetAxis();
  const bool vertical = IsVerticalChart(*chart);
  const double tic = vertical ? axis.GetTicFromYPos(at.y) : axis.GetTicFromXPos(at.x);
  double fromTic = 0, toTic = 0;
  if (!chart->FindExistingBreakSpan(tic, fromTic, toTic)) return false;
  start = AlongAxis(at, vertical, PositionOfTic(axis, vertical, fromTic));
  end = AlongAxis(at, vertical, PositionOfTic(axis, vertical, toTic));
  return true;
}

// Each rectangle runs from one end of the span to the other and over the full thickness of its
// axis. The second one is filled in for every chart type, so the caller must decide whether it
// applies.
bool CBaseChartView::GetBreakHighlightRects(CTRect<double>& first, CTRect<double>& second) {
  CReportEngine* chart = GetChart();
  if (!chart) return false;
  const CDeviceAxis& axis = chart->GetAxis();
  const CDeviceAxis& secondAxis = chart->GetSecondAxis();
  if (IsVerticalChart(*chart)) {
    first = CTRect<double>(axis.left, m_dBreakFromY, axis.right, m_dBreakToY);
    second = CTRect<double>(secondAxis.left, m_dBreakFromY, secondAxis.right, m_dBreakToY);
  } else {
    first = CTRect<double>(m_dBreakFromX, axis.top, m_dBreakToX, axis.bottom);
    second = CTRect<double>(m_dBreakFromX, secondAxis.top, m_dBreakToX, secondAxis.bottom);
  }
  return true;
}

bool CBaseChartView::InvalidateBreakHighlight() {
  CTRect<double> first, second;
  if (!GetBreakHighlightRects(first, second)) return false;
  // Without a window there is nothing to repaint, which still counts as success; false means only
  // that there is no chart.
  if (!m_hWnd) return true;
  CRect area = ChartRectToClient(first);
  // The span's ends may come in either order on screen, and a rectangle with swapped edges would
  // count as empty and invalidate nothing.
  area.NormalizeRect();
  InvalidateRect(&area, TRUE);
  if (GetChartType() == KcxTypes::KCX_TIMELINE) {
    area = ChartRectToClient(second);
    area.NormalizeRect();
    InvalidateRect(&area, TRUE);
  }
  return true;
}

void CBaseChartView::DrawBreakHighlight(CDC* dc) {
  CReportEngine* chart = GetChart();
  if (!chart) return;
  const bool vertical = IsVerticalChart(*chart);
  const double from = vertical ? m_dBreakFromY : m_dBreakFromX, to = vertical ? m_dBreakToY : m_dBreakToX;
  if (from == to) return;
  std::vector<const CDeviceAxis*> axes{&chart->GetAxis()};
  if (GetChartType() == KcxTypes::KCX_TIMELINE) axes.push_back(&chart->GetSecondAxis());

  CPen pen(PS_SOLID, 1, RGB(255, 255, 255));
  CBrush brush(RGB(255, 255, 255));
  CPen* oldPen = dc->SelectObject(&pen);
  CBrush* oldBrush = dc->SelectObject(&brush);
  // XOR with white inverts what is already drawn: white turns black, and RGB(255, 0, 0) turns
  // RGB(0, 255, 255). Drawing the same shape a second time would erase it, so it must be drawn
  // once over a freshly drawn chart.
  const int oldRop = dc->SetROP2(R2_XORPEN);
  for (const CDeviceAxis* axis : axes) {
    ARRAY<CTPoint<double>> outline;
    axis->BuildBreakPolyPoints(from, to, 0, outline);
    std::vector<POINT> pixels;
    for (int32_t i = 0; i < outline.Length(); ++i) {
      // OnDraw calls this with the viewport origin at 0, 0, so the chart's offset has to be taken
      // off here, in inches, before the conversion to pixels.
      const CTPoint<double> moved(outline[i].x - m_ptOrigin.x, outline[i].y - m_ptOrigin.y);
      const CPoint pixel = ConvertPix::InchToPix(moved, dc);
      pixels.push_back(POINT{pixel.x, pixel.y});
    }
    if (!pixels.empty()) dc->Polygon(pixels.data(), static_cast<int>(pixels.size()));
  }
  // The old objects go back in before pen and brush are destroyed at the end of the method; GDI
  // cannot delete an object that is still selected.
  dc->SetROP2(oldRop);
  dc->SelectObject(oldBrush);
  dc->SelectObject(oldPen);
}

// With testOnly the chart is only asked whether a break can be deleted at the point, and neither
// chart nor document changes. Otherwise the result tells whether a break was really deleted, and
// only then is the document marked as modified.
bool CBaseChartView::DeleteBreakAt(CPoint point, bool testOnly) {
  CYarnlogDoc* doc = GetDocument();
  CReportEngine* chart = GetChart();
  if (!doc || !chart) return false;
  const CTPoint<double> at = ClientToChartPoint(point);
  const CDeviceAxis& axis = chart->GetAxis();
  const double tic = IsVerticalChart(*chart) ? axis.GetTicFromYPos(at.y) : axis.GetTicFromXPos(at.x);
  const bool possible = chart->DeleteBreak(tic, true);
  if (testOnly || !possible) return possible;
  // The chart journals its own axis change as one transaction: a chart change around it would open a
  // second one, and undo would then take two steps.
  const bool deleted = chart->DeleteBreak(tic, false);
  if (deleted) doc->SetModifiedFlag();
  return deleted;
}

bool CBaseChartView::InsertBreakAt(CPoint point, bool testOnly) {
  CYarnlogDoc* doc = GetDocument();
  CReportEngine* chart = GetChart();
  if (!doc || !chart) return false;
  const CTPoint<double> at = ClientToChartPoint(point);
  const CDeviceAxis& axis = chart->GetAxis();
  // Insertion hands the chart a date, while deletion hands it a tic number.
  const tagBIGDATETIME date = IsVerticalChart(*chart) ? axis.GetDateFromYPos(at.y) : axis.GetDateFromXPos(at.x);
  const bool possible = chart->InsertBreak(date, true);
  if (testOnly || !possible) return possible;
  // One transaction, the chart's own, as for a deletion.
  const bool inserted = chart->InsertBreak(date, false);
  if (inserted) doc->SetModifiedFlag();
  return inserted;
}

void CBaseChartView::BuildTimeScaleMenu(CMenu& menu, CPoint point) {
  menu.CreatePopupMenu();
  menu.AppendMenu(MF_STRING, 12942, L"Format Time Scale...");
  menu.AppendMenu(MF_SEPARATOR);
  menu.AppendMenu(MF_STRING, kExpandCommand, L"Expand Time Scale...");
  menu.AppendMenu(MF_STRING, kCompressCommand, L"Compress Time Scale...");
  // Both tests are dry runs at the menu's point. Just one of the two entries appears: Delete Break
  // where a break can be deleted, otherwise Insert Break, greyed when none can be inserted there.
  if (DeleteBreakAt(point, true)) {
    menu.AppendMenu(MF_STRING, kDeleteBreakCommand, L"Delete Break");
  } else {
    menu.AppendMenu(InsertBreakAt(point, true) ? MF_STRING : MF_STRING | MF_GRAYED, kInsertBreakCommand,
                    L"Insert Break");
  }
}

void CBaseChartView::OnInsertBreak() {
  // Uses the stored m_ptContext, since the cursor has moved on to the menu by the time the command
  // arrives. A refused insertion skips OnChartChanged.
  if (InsertBreakAt(m_ptContext, false)) OnChartChanged();
}

void CBaseChartView::OnDeleteBreak() {
  if (DeleteBreakAt(m_ptContext, false)) OnChartChanged();
}
