// The double forms of the chart-unit point, size and rectangle.
#include "core/foundations/geometry.h"

#include <algorithm>
#include <utility>

// Does the arithmetic behind points and rectangles: shifting, plotting along a segment, growing,
// and combining two rectangles. The operators are thin layers: shifts go through Moved and
// OffsetRect, plus and minus with a rectangle go through InflateRect and DeflateRect, and the set
// operators go through IntersectRect and UnionRect to Intersect and Union. Edges are stored as
// computed and are put in order by NormalizeRect alone, so a caller that may have crossed them has
// to call it.
template <class V>
CTPoint<V>& CTPoint<V>::Offset(V dx, V dy) {
  this->x += dx;
  this->y += dy;
  return *this;
}

template <class V>
CTRect<V> CTPoint<V>::operator+(const TRECT<V>* rect) const {
  return CTRect<V>(rect->left, rect->top, this->x + rect->right, this->y + rect->bottom);
}

template <class V>
CTRect<V> CTPoint<V>::operator-(const TRECT<V>* rect) const {
  return CTRect<V>(-rect->left, -rect->top, this->x - rect->right, this->y - rect->bottom);
}

template <class V>
void CTPoint<V>::LinearPlot(const TPOINT<V>& target, int count, ARRAY<CTPoint>& points) const {
  if (count < 1) return;
  const V dx = target.x - this->x;
  const V dy = target.y - this->y;
  // The last point is the target itself, not the sum of count steps, which rounding may miss.
  for (int i = 1; i < count; ++i) {
    // The slope form divides by dx, so a vertical segment takes the other branch. From (0, 0) to
    // (4, 2) with count 4, the steps give (1, 0.5), (2, 1) and (3, 1.5) before the target.
    if (dx != 0) {
      const V px = this->x + dx / count * i;
      points.Insert(CTPoint(px, this->y + (dy / dx) * (px - this->x)));
    } else {
      points.Insert(CTPoint(this->x, this->y + dy / count * i));
    }
  }
  points.Insert(CTPoint(target));
}

template <class V>
CTRect<V>& CTRect<V>::operator=(const TRECT<V>& rect) {
  TRECT<V>::operator=(rect);
  return *this;
}

template <class V>
void CTRect<V>::SetRect(V left, V top, V right, V bottom) {
  this->left = left;
  this->top = top;
  this->right = right;
  this->bottom = bottom;
}

template <class V>
void CTRect<V>::SetRect(const TPOINT<V>& topLeft, const TPOINT<V>& bottomRight) {
  SetRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
}

// A rectangle with zero or negative width or height contains no point.
template <class V>
bool CTRect<V>::PtInRect(const TPOINT<V>& point) const {
  return this->left <= point.x && point.x < this->right && this->top <= point.y && point.y < this->bottom;
}

template <class V>
bool CTRect<V>::operator==(const TRECT<V>& rect) const {
  return this->left == rect.left && this->top == rect.top && this->right == rect.right &&
         this->bottom == rect.bottom;
}

template <class V>
void CTRect<V>::OffsetRect(V dx, V dy) {
  SetRect(this->left + dx, this->top + dy, this->right + dx, this->bottom + dy);
}

// Positive amounts move each edge outwards and negative ones inwards, with no stop at zero: a
// width of 2 deflated by 2 on both sides becomes -2.
template <class V>
void CTRect<V>::InflateRect(V l, V t, V r, V b) {
  SetRect(this->left - l, this->top - t, this->right + r, this->bottom + b);
}

template <class V>
void CTRect<V>::NormalizeRect() {
  if (this->left > this->right) std::swap(this->left, this->right);
  if (this->top > this->bottom) std::swap(this->top, this->bottom);
}

// Swaps without comparing, so a second call restores the rectangle.
template <class V>
void CTRect<V>::SwapLeftRight(TRECT<V>* rect) {
  std::swap(rect->left, rect->right);
}

template <class V>
CTRect<V> CTRect<V>::Intersect(const CTRect& other) const {
  // The comparisons include equality so that touching rectangles count: a right edge of 2 against
  // a left edge of 2 gives left = right = 2 in the result. Edges are taken as ordered; a rectangle
  // with left 5 and right 1 does not meet one from 0 to 3.
  const bool overlap = other.left <= this->right && other.right >= this->left && other.top <= this->bottom &&
                       other.bottom >= this->top;
  if (!overlap) return CTRect();
  return CTRect(std::max(this->left, other.left), std::max(this->top, other.top),
                std::min(this->right, other.right), std::min(this->bottom, other.bottom));
}

// An empty operand still pulls the result: (0, 0, 0, 0) with (2, 2, 3, 3) gives (0, 0, 3, 3).
template <class V>
CTRect<V> CTRect<V>::Union(const CTRect& other) const {
  return CTRect(std::min(this->left, other.left), std::min(this->top, other.top),
                std::max(this->right, other.right), std::max(this->bottom, other.bottom));
}

// Both operands are copied and combined before this rectangle is assigned, so either pointer may
// point to this rectangle itself.
template <class V>
BOOL CTRect<V>::IntersectRect(const TRECT<V>* a, const TRECT<V>* b) {
  *this = CTRect(a).Intersect(CTRect(b));
  return IsRectEmpty() ? TRUE : FALSE;
}

template <class V>
BOOL CTRect<V>::UnionRect(const TRECT<V>* a, const TRECT<V>* b) {
  *this = CTRect(a).Union(CTRect(b));
  return IsRectEmpty() ? TRUE : FALSE;
}

template <class V>
CTRect<V> CTRect<V>::Moved(V dx, V dy) const {
  CTRect moved(*this);
  moved.OffsetRect(dx, dy);
  return moved;
}

template <class V>
CTRect<V> CTRect<V>::operator+(const TRECT<V>* rect) const {
  CTRect inflated(*this);
  inflated.InflateRect(rect);
  return inflated;
}

// Each field of the argument is a distance for its own edge: (0, 0, 10, 10) minus (1, 2, 3, 4)
// gives (1, 2, 7, 6).
template <class V>
CTRect<V> CTRect<V>::operator-(const TRECT<V>* rect) const {
  CTRect deflated(*this);
  deflated.DeflateRect(rect);
  return deflated;
}

template <class V>
CTRect<V>& CTRect<V>::operator+=(const TRECT<V>* rect) {
  InflateRect(rect);
  return *this;
}

template <class V>
CTRect<V>& CTRect<V>::operator-=(const TRECT<V>* rect) {
  DeflateRect(rect);
  return *this;
}

template <class V>
CTRect<V> CTRect<V>::operator&(const TRECT<V>& rect) const {
  CTRect result;
  result.IntersectRect(this, &rect);
  return result;
}

template <class V>
CTRect<V>& CTRect<V>::operator&=(const TRECT<V>& rect) {
  return *this = *this & rect;
}

template <class V>
CTRect<V> CTRect<V>::operator|(const TRECT<V>& rect) const {
  CTRect result;
  result.UnionRect(this, &rect);
  return result;
}

template <class V>
CTRect<V>& CTRect<V>::operator|=(const TRECT<V>& rect) {
  return *this = *this | rect;
}

// The member bodies above are visible only here, and the header declares these forms extern, so
// this is where their code is generated. Using another value type would need its own instantiation
// here.
template struct TPOINT<double>;
template struct TSIZE<double>;
template struct TRECT<double>;
template class CTPoint<double>;
template class CTSize<double>;
template class CTRect<double>;
