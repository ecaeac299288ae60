// Points, sizes and rectangles in chart units (inches, as double), independent of any device.
#pragma once

#include "core/foundations/array.h"
#include "platform/win/types.h"

// Plain bases, laid out as their fields; all zero by default. The y axis grows downwards.
template <class V>
struct TPOINT {
  V x{}, y{};
};

template <class V>
struct TSIZE {
  V cx{}, cy{};
};

template <class V>
struct TRECT {
  V left{}, top{}, right{}, bottom{};
};

template <class V>
class CTSize : public TSIZE<V> {
 public:
  CTSize() = default;
  CTSize(V cx, V cy) : TSIZE<V>{cx, cy} {}
  CTSize(const TSIZE<V>& size) : TSIZE<V>(size) {}
};

template <class V>
class CTRect;

template <class V>
class CTPoint : public TPOINT<V> {
 public:
  CTPoint() = default;
  CTPoint(V x, V y) : TPOINT<V>{x, y} {}
  CTPoint(const TPOINT<V>& point) : TPOINT<V>(point) {}
  explicit CTPoint(const TSIZE<V>& size) : TPOINT<V>{size.cx, size.cy} {}

  // Exact comparisons: a NaN coordinate makes two points unequal.
  bool operator==(const TPOINT<V>& other) const { return this->x == other.x && this->y == other.y; }
  bool operator!=(const TPOINT<V>& other) const { return !(*this == other); }

  CTPoint operator+(const TPOINT<V>& other) const { return CTPoint(this->x + other.x, this->y + other.y); }
  CTPoint operator+(const TSIZE<V>& size) const { return CTPoint(this->x + size.cx, this->y + size.cy); }
  CTPoint operator-(const TSIZE<V>& size) const { return CTPoint(this->x - size.cx, this->y - size.cy); }
  CTSize<V> operator-(const TPOINT<V>& other) const { return CTSize<V>(this->x - other.x, this->y - other.y); }
  CTPoint operator-() const { return CTPoint(-this->x, -this->y); }
  CTPoint& operator+=(const TPOINT<V>& other) { return Offset(other.x, other.y); }
  CTPoint& operator+=(const TSIZE<V>& size) { return Offset(size.cx, size.cy); }
  CTPoint& operator-=(const TPOINT<V>& other) { return Offset(-other.x, -other.y); }
  CTPoint& operator-=(const TSIZE<V>& size) { return Offset(-size.cx, -size.cy); }

  CTPoint& Offset(V dx, V dy);
  CTPoint& Offset(const TPOINT<V>& delta) { return Offset(delta.x, delta.y); }
  CTPoint& Offset(const SIZE& delta) { return Offset(static_cast<V>(delta.cx), static_cast<V>(delta.cy)); }

  // Unlike a rectangle's offset: (r.left, r.top, x + r.right, y + r.bottom), and for minus
  // (-r.left, -r.top, x - r.right, y - r.bottom).
  CTRect<V> operator+(const TRECT<V>* rect) const;
  CTRect<V> operator-(const TRECT<V>* rect) const;

  // Appends `count` points on the segment from this point to the target, the target last; this point
  // itself is not appended, and a count below 1 appends nothing.
  void LinearPlot(const TPOINT<V>& target, int count, ARRAY<CTPoint>& points) const;
};

template <class V>
class CTRect : public TRECT<V> {
 public:
  CTRect() = default;
  CTRect(V left, V top, V right, V bottom) : TRECT<V>{left, top, right, bottom} {}
  CTRect(const TRECT<V>& rect) : TRECT<V>(rect) {}
  explicit CTRect(const TRECT<V>* rect) : TRECT<V>(*rect) {}
  CTRect(const TPOINT<V>& topLeft, const TPOINT<V>& bottomRight)
      : TRECT<V>{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y} {}
  CTRect(const TPOINT<V>& topLeft, const TSIZE<V>& size)
      : TRECT<V>{topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy} {}

  CTRect& operator=(const TRECT<V>& rect);
  operator TRECT<V>*() { return this; }
  operator const TRECT<V>*() const { return this; }

  void SetRect(V left, V top, V right, V bottom);
  void SetRect(const TPOINT<V>& topLeft, const TPOINT<V>& bottomRight);
  void SetRectEmpty() { SetRect(0, 0, 0, 0); }
  void CopyRect(const TRECT<V>* rect) { *this = *rect; }

  V Width() const { return this->right - this->left; }
  V Height() const { return this->bottom - this->top; }
  V Area() const { return Width() * Height(); }
  CTSize<V> Size() const { return CTSize<V>(Width(), Height()); }
  CTPoint<V> TopLeft() const { return CTPoint<V>(this->left, this->top); }
  CTPoint<V> BottomRight() const { return CTPoint<V>(this->right, this->bottom); }
  CTPoint<V> CenterPoint() const { return CTPoint<V>(this->left + Width() / 2, this->top + Height() / 2); }

  // Empty only when both extents are not positive: a line (zero height, positive width) is not empty.
  bool IsRectEmpty() const { return this->left >= this->right && this->top >= this->bottom; }
  bool IsRectNull() const { return this->left == 0 && this->top == 0 && this->right == 0 && this->bottom == 0; }
  // The left and top edges are inside, the right and bottom ones outside.
  bool PtInRect(const TPOINT<V>& point) const;
  bool EqualRect(const TRECT<V>* rect) const { return *this == *rect; }
  bool operator==(const TRECT<V>& rect) const;
  // Two of these compare through the one above; without this overload C++20 finds that one and its
  // reversed form equally good.
  bool operator==(const CTRect& rect) const { return *this == static_cast<const TRECT<V>&>(rect); }
  bool operator!=(const TRECT<V>& rect) const { return !(*this == rect); }

  void OffsetRect(V dx, V dy);
  void OffsetRect(const TPOINT<V>& delta) { OffsetRect(delta.x, delta.y); }
  void OffsetRect(const TSIZE<V>& delta) { OffsetRect(delta.cx, delta.cy); }
  void InflateRect(V dx, V dy) { InflateRect(dx, dy, dx, dy); }
  void InflateRect(V l, V t, V r, V b);
  void InflateRect(const TRECT<V>* rect) { InflateRect(rect->left, rect->top, rect->right, rect->bottom); }
  void InflateRect(const TSIZE<V>& size) { InflateRect(size.cx, size.cy); }
  void DeflateRect(V dx, V dy) { InflateRect(-dx, -dy); }
  void DeflateRect(V l, V t, V r, V b) { InflateRect(-l, -t, -r, -b); }
  void DeflateRect(const TRECT<V>* rect) { DeflateRect(rect->left, rect->top, rect->right, rect->bottom); }
  void DeflateRect(const TSIZE<V>& size) { DeflateRect(size.cx, size.cy); }
  void NormalizeRect();
  void SwapLeftRight() { SwapLeftRight(this); }
  static void SwapLeftRight(TRECT<V>* rect);
  CTRect FlipHorizontally() const { return CTRect(this->right, this->top, this->left, this->bottom); }
  CTRect FlipVertically() const { return CTRect(this->left, this->bottom, this->right, this->top); }

  // The overlap; rectangles that only touch give a zero-width or zero-height rectangle on the shared edge,
  // rectangles that do not meet give (0, 0, 0, 0).
  CTRect Intersect(const CTRect& other) const;
  // (min left, min top, max right, max bottom); an empty rectangle is not skipped.
  CTRect Union(const CTRect& other) const;
  // Both set this rectangle and return IsRectEmpty of it: non-zero when the result is empty.
  BOOL IntersectRect(const TRECT<V>* a, const TRECT<V>* b);
  BOOL UnionRect(const TRECT<V>* a, const TRECT<V>* b);
  // Does nothing.
  BOOL SubtractRect(const TRECT<V>*, const TRECT<V>*) { return 0; }

  CTRect operator+(const TPOINT<V>& delta) const { return Moved(delta.x, delta.y); }
  CTRect operator+(const TSIZE<V>& delta) const { return Moved(delta.cx, delta.cy); }
  CTRect operator-(const TPOINT<V>& delta) const { return Moved(-delta.x, -delta.y); }
  CTRect operator-(const TSIZE<V>& delta) const { return Moved(-delta.cx, -delta.cy); }
  CTRect& operator+=(const TPOINT<V>& delta) { return *this = Moved(delta.x, delta.y); }
  CTRect& operator+=(const TSIZE<V>& delta) { return *this = Moved(delta.cx, delta.cy); }
  CTRect& operator-=(const TPOINT<V>& delta) { return *this = Moved(-delta.x, -delta.y); }
  CTRect& operator-=(const TSIZE<V>& delta) { return *this = Moved(-delta.cx, -delta.cy); }
  // With a rectangle: inflated (plus) or deflated (minus) by its edges.
  CTRect operator+(const TRECT<V>* rect) const;
  CTRect operator-(const TRECT<V>* rect) const;
  CTRect& operator+=(const TRECT<V>* rect);
  CTRect& operator-=(const TRECT<V>* rect);
  CTRect operator&(const TRECT<V>& rect) const;
  CTRect& operator&=(const TRECT<V>& rect);
  CTRect operator|(const TRECT<V>& rect) const;
  CTRect& operator|=(const TRECT<V>& rect);

 private:
  CTRect Moved(V dx, V dy) const;
};

// Only the double forms exist; their code lives in the library.
extern template struct TPOINT<double>;
extern template struct TSIZE<double>;
extern template struct TRECT<double>;
extern template class CTPoint<double>;
extern template class CTSize<double>;
extern template class CTRect<double>;
