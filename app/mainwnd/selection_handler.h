// CSelectionHandler: the selection marks of a chart view and the drag that moves or resizes the selected
// objects, each object limiting the change.
#pragma once

#include <cstdint>
#include <vector>

#include "app/mainwnd/rect_group.h"
#include "app/mainwnd/selection_view.h"
#include "core/foundations/array.h"
#include "platform/win/rect.h"

class CDC;

// Points and the offset are device pixels of the view's prepared context (zoomed document pixels); what
// reaches the objects is in inches. The marks are drawn in exclusive-or, so drawing them again removes
// them. A null view counts as no zoom.
class CSelectionHandler {
 public:
  enum Mode : int32_t { kNone = 0, kResize = 1, kMove = 2, kMarksOnly = 3 };
  // Side bits of a resize and of the handles offered; kCornersOnly takes the edge-middle handles away.
  enum Side : int32_t { kLeft = 1, kRight = 2, kTop = 4, kBottom = 8, kCornersOnly = 16 };
  static constexpr int kHandleSize = 6;

  CSelectionHandler() { Reset(); }
  virtual ~CSelectionHandler() { Reset(); }

  // No groups, every handle allowed, nothing tracked or shown.
  void Reset();
  void AddGroup(const RectGroup& group) { m_Groups.Insert(group); }
  void ClearGroups() { m_Groups.Clear(); }
  int32_t GetGroupCount() const { return m_Groups.Length(); }
  RectGroup& GetGroup(int32_t index) { return m_Groups[index]; }
  // Every group's objects, group after group.
  void GetAllObjects(ARRAY<BINDING_OBJ*>& objects) const;

  // Starts a drag at the point; a resize takes the sides of the handle under it, which are answered
  // (the mode is answered otherwise).
  int BeginTracking(CDC* dc, SelectionView* view, CPoint point, int mode);
  // Erases the marks last drawn (when shown) and, unless eraseOnly, draws them at the point.
  void DrawTracking(CDC* dc, SelectionView* view, CPoint point, bool eraseOnly);
  void ShowTracking(CDC* dc, SelectionView* view, CPoint point);
  // Erases shown marks and forgets the offset.
  void EndTracking(CDC* dc, SelectionView* view, CPoint point);
  // The marks where they were last drawn, drawn once, for a picture painted afresh: what shows on the
  // screen then matches what the next erasing takes away.
  void DrawMarks(CDC* dc, SelectionView* view);

  // The side bits of the handle under the point (a corner gives two), 0 when none.
  int HitTestHandles(CDC* dc, SelectionView* view, CPoint point);
  bool HitTestRects(CDC* dc, SelectionView* view, CPoint point);
  // In inches: inside some group's union, left and top edges included, right and bottom excluded.
  bool ContainsPoint(const CTPoint<double>& point) const;
  // The limited offset of the drag, in inches.
  CTPoint<double> GetOffsetInches(CDC* dc) const;
  // The corners of the span from the drag's start to its current point, in inches.
  CTPoint<double> GetTrackTopLeft(CDC* dc) const;
  CTPoint<double> GetTrackBottomRight(CDC* dc) const;

  // The device rectangles of the groups with the drag to the point applied, each object limiting the
  // drag; narrows the handles allowed and keeps the limited offset. Appends to rects.
  void ComputeRects(CDC* dc, SelectionView* view, CPoint point, std::vector<CRect>& rects);
  // The handles of the rectangle that the allowed sides offer, appended in a fixed order: the edge
  // middles left, top, bottom, right, then the corners top-left, bottom-left, top-right, bottom-right.
  void ComputeHandles(CSize handle, const CRect& rect, std::vector<CRect>& handles) const;
  // Outlines one pixel outside each rectangle, dotted, with its handles, in exclusive-or.
  void DrawTrackRects(CDC* dc, const std::vector<CRect>& rects) const;

  int GetMode() const { return m_nMode; }
  int GetEdges() const { return m_nEdges; }
  int GetAllowed() const { return m_nAllowed; }
  bool AreMarksShown() const { return m_bMarksShown; }
  CPoint GetOffset() const { return m_ptOffset; }
  CPoint GetLastDrawn() const { return m_ptLastDrawn; }

 private:
  CPoint m_ptStart;
  CPoint m_ptCurrent;
  CPoint m_ptLastDrawn;
  CPoint m_ptOffset;
  bool m_bMarksShown = false;
  int32_t m_nAllowed = 31;
  int32_t m_nEdges = 0;
  int32_t m_nMode = kNone;
  ARRAY<RectGroup> m_Groups;
};
