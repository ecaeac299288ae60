// Gdiplus::Matrix: an affine transform (m11 m12 m21 m22 dx dy) with GDI+'s prepend and append orders.
#pragma once

#include <cairo.h>

#include "platform/gdiplus/gdiplus_types.h"

namespace Gdiplus {

class Matrix {
 public:
  Matrix();
  Matrix(REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy);
  Matrix* Clone() const { return new Matrix(*this); }

  Status Translate(REAL dx, REAL dy, MatrixOrder order = MatrixOrderPrepend);
  Status Scale(REAL sx, REAL sy, MatrixOrder order = MatrixOrderPrepend);
  Status Rotate(REAL degrees, MatrixOrder order = MatrixOrderPrepend);
  Status RotateAt(REAL degrees, const PointF& centre, MatrixOrder order = MatrixOrderPrepend);
  Status Multiply(const Matrix* other, MatrixOrder order = MatrixOrderPrepend);
  Status Invert();  // InvalidParameter for a singular matrix
  Status Reset();
  Status TransformPoints(PointF* points, INT count = 1) const;
  Status GetElements(REAL* six) const;
  BOOL IsIdentity() const;

  // cairo's form: x' = xx x + xy y + x0.
  const cairo_matrix_t& Native() const { return m_; }
  void SetNative(const cairo_matrix_t& m) { m_ = m; }

 private:
  void Apply(const cairo_matrix_t& op, MatrixOrder order);
  cairo_matrix_t m_;
};

}  // namespace Gdiplus
