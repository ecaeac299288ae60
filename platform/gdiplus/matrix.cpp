// Matrix arithmetic over cairo matrices.
#include "platform/gdiplus/matrix.h"

#include <cmath>

namespace Gdiplus {

// Keeps one affine transform in a cairo matrix and changes it by composing further operations onto
// it. Translate, Scale, Rotate, RotateAt and Multiply prepare an operand and leave the order of
// composition to Apply. Arithmetic is in double; values narrow to REAL when points or elements are
// handed back.
Matrix::Matrix() { cairo_matrix_init_identity(&m_); }

Matrix::Matrix(REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy) {
  cairo_matrix_init(&m_, m11, m12, m21, m22, dx, dy);
}

// Prepend: op applies first (to points), then this; append: this first, then op.
void Matrix::Apply(const cairo_matrix_t& op, MatrixOrder order) {
  cairo_matrix_t r;
  // cairo_matrix_multiply applies its first operand first. After Scale(2, 2), a prepended
  // Translate(10, 0) takes x = 1 to 11 and then 22; appended, it takes 1 to 2 and then 12.
  if (order == MatrixOrderPrepend) cairo_matrix_multiply(&r, &op, &m_);
  else cairo_matrix_multiply(&r, &m_, &op);
  m_ = r;
}

Status Matrix::Translate(REAL dx, REAL dy, MatrixOrder order) {
  cairo_matrix_t op;
  cairo_matrix_init_translate(&op, dx, dy);
  Apply(op, order);
  return Ok;
}

Status Matrix::Scale(REAL sx, REAL sy, MatrixOrder order) {
  cairo_matrix_t op;
  cairo_matrix_init_scale(&op, sx, sy);
  Apply(op, order);
  return Ok;
}

Status Matrix::Rotate(REAL degrees, MatrixOrder order) {
  cairo_matrix_t op;
  cairo_matrix_init_rotate(&op, degrees * M_PI / 180.0);
  Apply(op, order);
  return Ok;
}

Status Matrix::RotateAt(REAL degrees, const PointF& c, MatrixOrder order) {
  cairo_matrix_t op, t;
  cairo_matrix_init_translate(&op, -c.X, -c.Y);
  cairo_matrix_init_rotate(&t, degrees * M_PI / 180.0);
  // Moves c to the origin, turns, then moves back. With c = (10, 0) and 90 degrees, (11, 0)
  // becomes (1, 0), (0, 1) and finally (10, 1).
  cairo_matrix_multiply(&op, &op, &t);
  cairo_matrix_init_translate(&t, c.X, c.Y);
  cairo_matrix_multiply(&op, &op, &t);
  Apply(op, order);
  return Ok;
}

Status Matrix::Multiply(const Matrix* other, MatrixOrder order) {
  if (!other) return InvalidParameter;
  Apply(other->m_, order);
  return Ok;
}

Status Matrix::Invert() {
  // Inverts a copy, so a singular matrix leaves m_ as it was.
  cairo_matrix_t copy = m_;
  if (cairo_matrix_invert(&copy) != CAIRO_STATUS_SUCCESS) return InvalidParameter;
  m_ = copy;
  return Ok;
}

Status Matrix::Reset() {
  cairo_matrix_init_identity(&m_);
  return Ok;
}

Status Matrix::TransformPoints(PointF* points, INT count) const {
  if (!points || count < 0) return InvalidParameter;
  for (INT i = 0; i < count; ++i) {
    double x = points[i].X, y = points[i].Y;
    cairo_matrix_transform_point(&m_, &x, &y);
    points[i] = PointF(static_cast<REAL>(x), static_cast<REAL>(y));
  }
  return Ok;
}

Status Matrix::GetElements(REAL* e) const {
  if (!e) return InvalidParameter;
  // cairo's yx is m12 and its xy is m21, hence this order; e needs room for six values.
  const double v[6] = {m_.xx, m_.yx, m_.xy, m_.yy, m_.x0, m_.y0};
  for (int i = 0; i < 6; ++i) e[i] = static_cast<REAL>(v[i]);
  return Ok;
}

BOOL Matrix::IsIdentity() const {
  return m_.xx == 1 && m_.yy == 1 && m_.xy == 0 && m_.yx == 0 && m_.x0 == 0 && m_.y0 == 0;
}

}  // namespace Gdiplus
