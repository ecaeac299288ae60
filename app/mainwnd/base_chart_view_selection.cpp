// CBaseChartView's selection with the mouse: clicks and rubber bands select, handles resize, the
// selection moves, the view scrolls near its edges, and a release applies the drag as one chart change.
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <memory>

#include "app/mainwnd/base_chart_view.h"
#include "app/shell/yarnlog_doc.h"
#include "core/engine/report_engine.h"
#include "platform/gdi/dc.h"
#include "platform/mfc/cursor.h"
#include "platform/mfc/window_dc.h"

namespace {

// A context with the screen's resolution for hit tests and conversions: nothing is drawn on it.
class MeasuringDC : public CDC {
 public:
  MeasuringDC() { CreateCompatibleDC(nullptr); }
};

bool ControlInFlags(UINT flags) { return (flags & MK_CONTROL) != 0; }

}  // namespace

// The press picks one of three drags. A handle under the pointer starts a resize. A press inside
// the selection starts a move, and one elsewhere selects afresh first. OnChartMouseMove and
// OnChartLButtonUp then carry on from m_ptDown and the handler's mode.
void CBaseChartView::OnChartLButtonDown(UINT flags, CPoint point) {
  // A click on the hover icon pins the event's popup and goes no further.
  if (ShowEventPopup(true)) return;
  // Both the move and the release handler check for this capture, so without it a drag would
  // neither track nor be applied.
  SetCapture();
  if (HitTestSelectionHandles(point)) {
    ReloadSelectionHandles();
    BeginTrackAt(point, CSelectionHandler::kResize);
  } else {
    // A press inside the existing selection leaves it alone, so several selected objects can be
    // dragged together.
    if (!IsPointInSelection(point)) {
      m_SelectionHandler.Reset();
      SelectInRubberBand(flags, point, true);
    }
    ReloadSelectionHandles();
    ARRAY<BINDING_OBJ*> objects;
    m_SelectionHandler.GetAllObjects(objects);
    // The test is repeated because the selection may just have changed: an object selected by this
    // press can be moved without a second click.
    const bool move = objects.Length() > 0 && IsPointInSelection(point);
    BeginTrackAt(point, move ? CSelectionHandler::kMove : CSelectionHandler::kMarksOnly);
  }
  m_ptDown = point;
  m_bTracking = false;
}

// Hover tracking runs on every move. The drag part needs the capture and the left button, and
// becomes either a rubber band or a track of the handler's groups.
void CBaseChartView::OnChartMouseMove(UINT flags, CPoint point) {
  if (CReportEngine* chart = GetChart()) {
    TrackDocIconHover(flags, point, chart, 0, INT_MAX);
    if (SlideShowsEventPopups()) TrackEventHover(flags, point, chart, 0, INT_MAX);
  }
  if (GetCapture() != this || !(flags & MK_LBUTTON)) {
    if (m_Selection.m_Axes.Length() == 0) ClearBreakHighlight();
    else TrackBreakHighlight(flags, point);
    return;
  }
  // Once either flag is set the drag goes on, even if the pointer comes back within kDragThreshold
  // of m_ptDown; until then the press still counts as a click.
  const bool dragging = m_bRubberBand || m_bTracking || std::abs(point.x - m_ptDown.x) > kDragThreshold ||
                        std::abs(point.y - m_ptDown.y) > kDragThreshold;
  if (!dragging) return;
  // With no groups there is nothing to move or resize, so the drag draws a band. The band last
  // drawn, ending at m_ptBandEnd, is passed to DrawRubberBand again before the new one;
  // m_bBandShown skips that on the first move.
  if (m_SelectionHandler.GetGroupCount() == 0) {
    if (m_bBandShown) DrawRubberBand(m_ptDown, m_ptBandEnd);
    m_bRubberBand = true;
    DrawRubberBand(m_ptDown, point);
    m_ptBandEnd = point;
    m_bBandShown = true;
  } else {
    m_bTracking = true;
    TrackTo(point, true);
  }
  if (!m_bTracking) return;
  const int edges = GetAutoScrollEdges(point, CSize(kAutoScrollMargin, kAutoScrollMargin));
  if (edges == 0) {
    m_nAutoScrollEdges = 0;
    // Setting the timer again restarts its delay, so it is set only when the edges change.
    // Otherwise steady movement along one edge would keep putting off the scroll.
    KillTimer(kAutoScrollTimer);
  } else if (edges != m_nAutoScrollEdges) {
    m_nAutoScrollEdges = edges;
    SetTimer(kAutoScrollTimer, kAutoScrollFirstDelay);
  }
}

// Scrolls while the pointer rests near an edge. The position is read from the cursor because a
// timer brings none and a still mouse sends no moves.
void CBaseChartView::OnChartTimer(UINT_PTR id) {
  if (OnHoverTimer(id) || id != kAutoScrollTimer) return;
  CPoint point;
  GetCursorPos(&point);
  ScreenToClient(&point);
  const int edges = GetAutoScrollEdges(point, CSize(kAutoScrollMargin, kAutoScrollMargin));
  if (edges == 0) {
    KillTimer(kAutoScrollTimer);
    m_nAutoScrollEdges = 0;
    return;
  }
  const LONG line = m_lineDev.cx, height = m_lineDev.cy;
  const CSize by((edges & kEdgeLeft) ? -line : (edges & kEdgeRight) ? line : 0,
                 (edges & kEdgeTop) ? -height : (edges & kEdgeBottom) ? height : 0);
  TrackTo(point, true);
  const CPoint before = GetDeviceScrollPosition();
  OnScrollBy(by);
  // At the end of the scroll range the position stays the same, and the second track is skipped.
  if (GetDeviceScrollPosition() != before) {
    // The repaint draws the marks where they were last drawn; the pointer's document point has moved on.
    UpdateWindow();
    TrackTo(point, true);
  }
  // Using the same id replaces the longer-lived setting from OnChartMouseMove: after the first
  // tick the timer runs at kAutoScrollRepeat.
  SetTimer(kAutoScrollTimer, kAutoScrollRepeat);
}

// Ends the drag in one of three ways: a track is applied or merely ended, a plain click reloads
// the handles, and a rubber band selects what it encloses. A release without the capture is
// ignored, as no press here began it.
void CBaseChartView::OnChartLButtonUp(UINT flags, CPoint point) {
  if (GetCapture() != this) return;
  if (m_bTracking && !m_bRubberBand) {
    CReportEngine* chart = GetChart();
    CYarnlogDoc* doc = GetDocument();
    const int mode = m_SelectionHandler.GetMode();
    // Marks alone change nothing, so they leave no chart change behind.
    if (chart && doc && (mode == CSelectionHandler::kResize || mode == CSelectionHandler::kMove)) {
      chart->SetAllDirty();
      BeginChartChange();
      OnObjectsMoved(true);
      ApplyTrack(point);
      EndChartChange();
      doc->SetModifiedFlag();
      chart->ClearDirty();
    } else {
      CClientDC dc(this);
      PrepareChartDC(&dc);
      m_SelectionHandler.EndTracking(&dc, this, ClientToDocPixels(point));
    }
  } else if (!m_bTracking && !m_bRubberBand) {
    ReloadSelectionHandles();
  } else {
    if (m_bBandShown) DrawRubberBand(m_ptDown, m_ptBandEnd);
    // m_bRubberBand must still be set here: SelectInRubberBand reads it to span from m_ptDown to
    // the release point. The flags are cleared only afterwards.
    SelectInRubberBand(flags, point, true);
    ReloadSelectionHandles();
  }
  m_bTracking = m_bRubberBand = m_bBandShown = false;
  // Released, the drag is over: the view stops scrolling with it.
  KillTimer(kAutoScrollTimer);
  m_nAutoScrollEdges = 0;
  ReleaseCapture();
}

// Outside a band drag the rectangle is the point itself, with no width or height, so a click and a
// band share one path. The parent is told only when something ends up selected.
void CBaseChartView::SelectInRubberBand(UINT flags, CPoint point, bool invalidate) {
  CRect band = m_bRubberBand ? CRect(m_ptDown, point) : CRect(point, point);
  band.NormalizeRect();
  const CRect logical(ClientToLogical(band.TopLeft()), ClientToLogical(band.BottomRight()));
  SelectInRect(logical, ControlInFlags(flags));
  if (!invalidate) return;
  Invalidate();
  if (m_Selection.GetCount() > 0) NotifyParent(kSelectionChanged);
}

// The band stays in client pixels, so this DC is not passed through PrepareChartDC as the tracking
// ones are.
void CBaseChartView::DrawRubberBand(CPoint from, CPoint to) {
  if (!m_hWnd) return;
  CClientDC dc(this);
  CRect band(from, to);
  band.NormalizeRect();
  m_SelectionHandler.DrawTrackRects(&dc, {band});
}

int CBaseChartView::HitTestSelectionHandles(CPoint point) {
  MeasuringDC dc;
  PrepareChartDC(&dc);
  return m_SelectionHandler.HitTestHandles(&dc, this, ClientToDocPixels(point));
}

bool CBaseChartView::IsPointInSelection(CPoint point) {
  return m_SelectionHandler.ContainsPoint(ClientToChartPoint(point));
}

void CBaseChartView::BeginTrackAt(CPoint point, int mode) {
  MeasuringDC dc;
  PrepareChartDC(&dc);
  m_SelectionHandler.BeginTracking(&dc, this, ClientToDocPixels(point), mode);
}

// The point goes to the handler in document pixels, which include the scrolled origin. A still
// cursor therefore gives a new position after the view scrolls.
void CBaseChartView::TrackTo(CPoint point, bool redraw) {
  if (!m_hWnd) return;
  CClientDC dc(this);
  PrepareChartDC(&dc);
  const CPoint at = ClientToDocPixels(point);
  if (redraw) {
    m_SelectionHandler.ShowTracking(&dc, this, at);
  } else {
    m_SelectionHandler.DrawTracking(&dc, this, at, true);
  }
}

// Mode, edges and offset are taken before EndTracking closes the drag, as the loop below still
// needs them. The inner block releases the window DC before the groups change.
void CBaseChartView::ApplyTrack(CPoint point) {
  CTPoint<double> offset;
  const int mode = m_SelectionHandler.GetMode(), edges = m_SelectionHandler.GetEdges();
  {
    CClientDC dc(this);
    PrepareChartDC(&dc);
    offset = m_SelectionHandler.GetOffsetInches(&dc);
    m_SelectionHandler.EndTracking(&dc, this, ClientToDocPixels(point));
  }
  Invalidate();
  for (int32_t i = 0; i < m_SelectionHandler.GetGroupCount(); ++i)
    ApplyTrackToGroup(m_SelectionHandler.GetGroup(i), mode, edges, offset);
  if (mode == CSelectionHandler::kResize) NotifyParent(kObjectsResized);
  if (mode == CSelectionHandler::kMove) NotifyParent(kObjectsMoved);
  OnChartChanged();
}

void CBaseChartView::ApplyTrackToGroup(RectGroup& group, int mode, int edges, const CTPoint<double>& offset) {
  const CTRect<double> before = group.GetBounds();
  CTRect<double> after = before;
  if (mode == CSelectionHandler::kResize) {
    if (edges & CSelectionHandler::kLeft) after.left += offset.x;
    else if (edges & CSelectionHandler::kRight) after.right += offset.x;
    if (edges & CSelectionHandler::kTop) after.top += offset.y;
    else if (edges & CSelectionHandler::kBottom) after.bottom += offset.y;
  } else if (mode == CSelectionHandler::kMove) {
    after.OffsetRect(offset.x, offset.y);
  } else {
    return;
  }
  after.NormalizeRect();
  ApplyTrackedRect(&group, mode, before, after);
}

// The handler keeps its own list of groups, so this has to run after the selection changes, or hit
// tests and drags would use the old ones.
void CBaseChartView::ReloadSelectionHandles() {
  ARRAY<RectGroup> groups;
  GetSelectionGroups(groups);
  m_SelectionHandler.ClearGroups();
  for (int32_t i = 0; i < groups.Length(); ++i) m_SelectionHandler.AddGroup(groups[i]);
}

void CBaseChartView::SetHandleMode(const CPoint* point, int mode) { BeginTrackAt(point ? *point : CPoint(0, 0), mode); }

void CBaseChartView::MarkSelectionDirty() {
  ARRAY<CChartObject*> objects;
  m_Selection.GetAllObjects(objects);
  for (int32_t i = 0; i < objects.Length(); ++i) {
    if (auto* journaled = dynamic_cast<cKCXobject*>(objects[i])) journaled->SetDirty(true);
  }
}

void CBaseChartView::ClearSelection() {
  if (!m_hWnd) return;
  CloseHoverMenu();
  m_SelectionHandler.ClearGroups();
  m_Selection.Clear();
}

int CBaseChartView::SelectChartObjects(ARRAY<CChartObject*>& objects) {
  ClearSelection();
  for (int32_t i = 0; i < objects.Length(); ++i) m_Selection.SelectObject(objects[i], false);
  return m_Selection.GetCount();
}

// Indexes are positions in the chart's GetChartObjects order; those out of range are skipped. The
// caller's array comes back empty even when there is no chart.
void CBaseChartView::ReselectByIndex(ARRAY<int32_t>& indexes) {
  if (CReportEngine* chart = GetChart()) {
    ClearSelection();
    ARRAY<CChartObject*> objects;
    chart->GetChartObjects(objects);
    for (int32_t i = 0; i < indexes.Length(); ++i) {
      const int32_t index = indexes[i];
      if (index >= 0 && index < objects.Length()) m_Selection.SelectObject(objects[index], false);
    }
  }
  indexes.Clear();
}

// The object's top-left goes to the point, but not left of or above the innermost rectangle. With
// the point at x 0.2, inner left 0.5 and the object at 2, the offset is -1.5 and it lands at 0.5.
void CBaseChartView::PlaceNewObject(CChartObject* object, const CPoint* point) {
  CReportEngine* chart = GetChart();
  if (!chart || !object) return;
  const CTPoint<double> at = ClientToChartPoint(point ? *point : CPoint(10, 10));
  const CTRect<double> inner = chart->GetInnermostRect();
  const CTRect<double> bounds = *object;
  object->Offset(std::max(at.x, inner.left) - bounds.left, std::max(at.y, inner.top) - bounds.top);
}

// For a client width of 400 and a margin of 10, x from 391 to 400 is the right edge and 0 to 9 the
// left. A point outside the client area gives no edge on that axis, and in a very narrow window
// right and bottom win.
int CBaseChartView::GetAutoScrollEdges(CPoint point, CSize margin) {
  CRect client;
  GetClientRect(&client);
  int edges = 0;
  if (point.x <= client.right && point.x > client.right - margin.cx) edges |= kEdgeRight;
  else if (point.x >= client.left && point.x < client.left + margin.cx) edges |= kEdgeLeft;
  if (point.y <= client.bottom && point.y > client.bottom - margin.cy) edges |= kEdgeBottom;
  else if (point.y >= client.top && point.y < client.top + margin.cy) edges |= kEdgeTop;
  return edges;
}

// The record is freed when SendMessage returns, so the parent must not keep the pointer. Its
// objects are those of the whole chart; the selected ones are reached through pSelection.
LRESULT CBaseChartView::NotifyParent(int code) {
  CWnd* parent = m_hWnd ? GetParent() : nullptr;
  if (!parent) return 0;
  auto record = std::make_unique<ChartViewNotify>();
  record->hdr.hwndFrom = m_hWnd;
  record->hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
  record->hdr.code = static_cast<UINT>(code);
  record->pView = this;
  record->pSelection = &m_Selection;
  if (CReportEngine* chart = GetChart()) chart->GetChartObjects(record->objects);
  GetCursorPos(&record->ptCursor);
  return parent->SendMessage(WM_NOTIFY, record->hdr.idFrom, reinterpret_cast<LPARAM>(record.get()));
}

void CBaseChartView::DrawSelectionMarks(CDC* dc) { m_SelectionHandler.DrawMarks(dc, this); }
