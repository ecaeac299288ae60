// CPoint, CSize and CRect: the class forms of POINT, SIZE and RECT with their member arithmetic.
#pragma once

#include <algorithm>

#include "platform/win/types.h"

// Adds arithmetic, comparison and set operations to the plain SIZE, POINT and RECT structs without
// adding data, so each object has the layout of its base. Implicit constructors take the plain
// structs in, and the results come back as class forms, so the two kinds mix freely in
// expressions. Moves of a CRect end in OffsetRect and changes of its margins in the four-argument
// InflateRect, so sign and edge rules sit in one place each. Edges are stored as given: nothing
// sorts them until NormalizeRect is called, and a rectangle with crossed edges counts as empty.
class CSize : public SIZE {
 public:
  constexpr CSize() : SIZE{0, 0} {}
  constexpr CSize(LONG x, LONG y) : SIZE{x, y} {}
  constexpr CSize(SIZE s) : SIZE(s) {}

  friend constexpr bool operator==(const CSize& a, const CSize& b) { return a.cx == b.cx && a.cy == b.cy; }
  constexpr CSize operator+(SIZE s) const { return {cx + s.cx, cy + s.cy}; }
  constexpr CSize operator-(SIZE s) const { return {cx - s.cx, cy - s.cy}; }
  constexpr CSize operator-() const { return {-cx, -cy}; }
  CSize& operator+=(SIZE s) { cx += s.cx; cy += s.cy; return *this; }
  CSize& operator-=(SIZE s) { cx -= s.cx; cy -= s.cy; return *this; }
};

class CPoint : public POINT {
 public:
  constexpr CPoint() : POINT{0, 0} {}
  constexpr CPoint(LONG x0, LONG y0) : POINT{x0, y0} {}
  constexpr CPoint(POINT p) : POINT(p) {}
  // Explicit, so that a size turns into a position only where the code asks for it.
  constexpr explicit CPoint(SIZE s) : POINT{s.cx, s.cy} {}

  void SetPoint(LONG x0, LONG y0) { x = x0; y = y0; }
  void Offset(LONG dx, LONG dy) { x += dx; y += dy; }
  void Offset(POINT p) { Offset(p.x, p.y); }
  void Offset(SIZE s) { Offset(s.cx, s.cy); }

  friend constexpr bool operator==(const CPoint& a, const CPoint& b) { return a.x == b.x && a.y == b.y; }
  constexpr CPoint operator+(SIZE s) const { return {x + s.cx, y + s.cy}; }
  constexpr CPoint operator-(SIZE s) const { return {x - s.cx, y - s.cy}; }
  // Adds component by component, so one operand serves as an offset: (3, 4) + (10, 20) is (13,
  // 24).
  constexpr CPoint operator+(POINT p) const { return {x + p.x, y + p.y}; }
  // The difference of two points is a size, as in MFC.
  constexpr CSize operator-(POINT p) const { return {x - p.x, y - p.y}; }
  constexpr CPoint operator-() const { return {-x, -y}; }
  CPoint& operator+=(SIZE s) { Offset(s); return *this; }
  CPoint& operator-=(SIZE s) { Offset(-s.cx, -s.cy); return *this; }
  CPoint& operator+=(POINT p) { Offset(p); return *this; }
  CPoint& operator-=(POINT p) { Offset(-p.x, -p.y); return *this; }
};

// Edges as in RECT: the right and bottom edges lie just outside the rectangle, so Width() is right - left.
class CRect : public RECT {
 public:
  constexpr CRect() : RECT{0, 0, 0, 0} {}
  constexpr CRect(LONG l, LONG t, LONG r, LONG b) : RECT{l, t, r, b} {}
  constexpr CRect(const RECT& r) : RECT(r) {}
  // Reads through the pointer at once, so it must not be null; the edges are copied and the
  // pointer is not kept.
  constexpr CRect(const RECT* r) : RECT(*r) {}
  // The far edges are origin plus size: (10, 20) with 30 by 40 gives right 40 and bottom 60, so
  // Width() returns 30 again.
  constexpr CRect(POINT topLeft, SIZE size) : RECT{topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy} {}
  // The second point becomes the right and bottom edges, so it lies outside the rectangle itself.
  // The corners are not sorted.
  constexpr CRect(POINT topLeft, POINT bottomRight) : RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y} {}

  constexpr LONG Width() const { return right - left; }
  constexpr LONG Height() const { return bottom - top; }
  constexpr CSize Size() const { return {Width(), Height()}; }
  constexpr CPoint TopLeft() const { return {left, top}; }
  constexpr CPoint BottomRight() const { return {right, bottom}; }
  // Integer division drops the half towards zero: edges 0 and 5 give 2, edges -5 and 0 give -2.
  constexpr CPoint CenterPoint() const { return {(left + right) / 2, (top + bottom) / 2}; }
  // Lets a CRect go straight to a function that takes a RECT pointer; writes through it change
  // this object.
  operator RECT*() { return this; }
  operator const RECT*() const { return this; }

  // Empty: no area (width or height zero or negative). Null: every edge zero.
  constexpr bool IsRectEmpty() const { return right <= left || bottom <= top; }
  // Stricter than empty: (5, 5, 5, 9) is empty but not null.
  constexpr bool IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
  // Left and top count as inside, right and bottom do not: (0, 0, 10, 10) holds (9, 9) but not
  // (10, 9). Two rectangles that share an edge therefore never both claim a point, and crossed
  // edges hold none.
  constexpr bool PtInRect(POINT p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  // Compares edges, not areas, so two empty rectangles at different places are unequal.
  constexpr bool EqualRect(const RECT* r) const {
    return left == r->left && top == r->top && right == r->right && bottom == r->bottom;
  }

  void SetRect(LONG l, LONG t, LONG r, LONG b) { left = l; top = t; right = r; bottom = b; }
  void SetRectEmpty() { SetRect(0, 0, 0, 0); }
  void CopyRect(const RECT* r) { *static_cast<RECT*>(this) = *r; }
  // The amount applies to both sides, so the width grows by twice x: 10 wide inflated by 3 is 16
  // wide.
  void InflateRect(LONG x, LONG y) { InflateRect(x, y, x, y); }
  void InflateRect(SIZE s) { InflateRect(s.cx, s.cy); }
  void InflateRect(LONG l, LONG t, LONG r, LONG b) { left -= l; top -= t; right += r; bottom += b; }
  // Nothing stops the edges from crossing: 0 to 10 deflated by 6 becomes left 6 and right 4, a
  // width of -2, which IsRectEmpty reports as empty.
  void DeflateRect(LONG x, LONG y) { InflateRect(-x, -y); }
  void DeflateRect(SIZE s) { InflateRect(-s.cx, -s.cy); }
  void DeflateRect(LONG l, LONG t, LONG r, LONG b) { InflateRect(-l, -t, -r, -b); }
  void OffsetRect(LONG dx, LONG dy) { left += dx; right += dx; top += dy; bottom += dy; }
  void OffsetRect(POINT p) { OffsetRect(p.x, p.y); }
  void OffsetRect(SIZE s) { OffsetRect(s.cx, s.cy); }
  // Shifts by the distance from the present corner, so the size is kept.
  void MoveToXY(LONG x, LONG y) { OffsetRect(x - left, y - top); }
  // Sorts each pair of edges: (30, 5, 10, 20) becomes (10, 5, 30, 20). Call it before PtInRect or
  // a set operation when the corners may come in any order, since those treat crossed edges as no
  // area.
  void NormalizeRect() {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
  }

  // Both answer whether the result has an area; an empty result is set to all zeros.
  bool IntersectRect(const RECT* a, const RECT* b) {
    // All four results are computed before SetRect stores the first, so a or b may be this very
    // object, as operator&= needs. Edges 0 to 10 and 5 to 15 give 5 to 10.
    SetRect(std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
            std::min(a->bottom, b->bottom));
    if (IsRectEmpty()) SetRectEmpty();
    // After the reset above, only an empty result is all zeros, so the null test is enough.
    return !IsRectNull();
  }
  // An empty operand is ignored.
  bool UnionRect(const RECT* a, const RECT* b) {
    // A rectangle with crossed edges counts as empty here too and adds nothing to the union.
    const bool aEmpty = CRect(a).IsRectEmpty(), bEmpty = CRect(b).IsRectEmpty();
    if (aEmpty && bEmpty) { SetRectEmpty(); return false; }
    if (aEmpty) { CopyRect(b); return true; }
    if (bEmpty) { CopyRect(a); return true; }
    // The smallest rectangle around both, with any gap between them: 0 to 10 and 20 to 30 give 0
    // to 30.
    SetRect(std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
            std::max(a->bottom, b->bottom));
    return true;
  }

  friend constexpr bool operator==(const CRect& a, const CRect& b) { return a.EqualRect(&b); }
  CRect operator+(POINT p) const { CRect r(*this); r.OffsetRect(p); return r; }
  CRect operator-(POINT p) const { CRect r(*this); r.OffsetRect(-p.x, -p.y); return r; }
  CRect operator+(SIZE s) const { CRect r(*this); r.OffsetRect(s); return r; }
  CRect operator-(SIZE s) const { CRect r(*this); r.OffsetRect(-s.cx, -s.cy); return r; }
  // Works into a fresh rectangle, so both operands stay as they are; without overlap the result is
  // all zeros.
  CRect operator&(const RECT& o) const { CRect r; r.IntersectRect(this, &o); return r; }
  CRect operator|(const RECT& o) const { CRect r; r.UnionRect(this, &o); return r; }
  CRect& operator+=(POINT p) { OffsetRect(p); return *this; }
  CRect& operator-=(POINT p) { OffsetRect(-p.x, -p.y); return *this; }
  CRect& operator+=(SIZE s) { OffsetRect(s); return *this; }
  CRect& operator-=(SIZE s) { OffsetRect(-s.cx, -s.cy); return *this; }
  // Passes this object as both source and target; the answer whether anything is left is dropped,
  // so test IsRectEmpty afterwards.
  CRect& operator&=(const RECT& o) { IntersectRect(this, &o); return *this; }
  CRect& operator|=(const RECT& o) { UnionRect(this, &o); return *this; }
};
