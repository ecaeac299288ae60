// The GDI drawing primitives that chart objects and the program's views share, clipped against the
// visible part of a chart.
#pragma once

#include "core/styles/direction.h"
#include "platform/win/rect.h"

class CDC;

// Coordinates are device pixels of the caller's context. A visible rectangle, where one is taken, is the
// part of the chart shown; when given, the shape is first moved by minus its top-left corner and nothing
// is drawn when the shape does not meet it (touching counts as meeting). Every primitive draws with the
// window origin at (0, 0), the old origin taken off the coordinates, and draws nothing when the context's
// clip region is empty. Each uses the context's current pen and brush unless it says otherwise.

// Each end is first clamped into the clip box (the end further left to at least its left edge, the other
// to at most its right; likewise in y), so a very long line stays within the device's coordinate range.
// A dotted line goes through the GDI+ line, which draws the pen's dashes over the background colour.
void DrawLine(int x1, int y1, int x2, int y2, CDC* dc, bool dotted = false);
void DrawDottedLine(int x1, int y1, int x2, int y2, CDC* dc);

// The named sides (1 top, 8 right, 2 bottom, 4 left, drawn in that order, clockwise from the top left).
// An edge beyond the visible area is first put a full inch outside it, so the cut-off shape shows no edge.
void DrawOutlineRect(CRect rect, const CRect* visible, CDC* dc, DIRECTION sides);
// The GDI rectangle, its edges held within the clip box grown by an inch on every side.
void DrawRectangle(CRect rect, const CRect* visible, CDC* dc);
// As DrawRectangle, with corners of an ellipse corner.x wide and corner.y high.
void DrawRoundRect(CRect rect, POINT corner, const CRect* visible, CDC* dc);
// The ellipse filling the rectangle; its edges are not moved.
void DrawDot(CRect rect, const CRect* visible, CDC* dc);
// Filled with the brush (alternate fill) and outlined with DrawLine.
void DrawTriangle(CPoint a, CPoint b, CPoint c, CDC* dc);
// A horizontal arrow through the middle of the rectangle: the shaft in the brush's colour at the pen's
// width, with 0.05-inch heads drawn by DrawTriangle (the right one, and the left one too when bothEnds is
// set) only when a visible rectangle is given and the head's end lies inside it.
void DrawArrow(CRect rect, const CRect* visible, CDC* dc, bool bothEnds);
