// The vector drawing's commands: copying, clearing, bounds and scale.
#include "core/devices/device_vector.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "core/devices/convert_pix.h"

namespace {

// Tells the commands whose operands are x, y pairs from the rest, whose operands must be neither
// measured nor shifted.
bool IsCoordinateCommand(VECTOR_OPERATION op) {
  return op == &CDeviceVector::fnMoveTo || op == &CDeviceVector::fnLineTo || op == &CDeviceVector::fnCurveTo;
}

}  // namespace

tagVectorCommand& tagVectorCommand::operator=(const tagVectorCommand& other) {
  if (this == &other) return *this;
  m_pOperation = other.m_pOperation;
  m_Operands = other.m_Operands;
  return *this;
}

void tagVectorCommand::Clear() {
  m_pOperation = nullptr;
  m_Operands.destroy();
}

// Only the commands and bounds are copied. The context, target, path, pen and data position belong
// to one run of drawing and stay behind.
CDeviceVector::CDeviceVector(const CDeviceVector& other) : m_Commands(other.m_Commands), m_Bounds(other.m_Bounds) {}

CDeviceVector& CDeviceVector::operator=(const CDeviceVector& other) {
  if (this == &other) return *this;
  m_Commands = other.m_Commands;
  m_Bounds = other.m_Bounds;
  return *this;
}

void CDeviceVector::Clear() {
  m_Commands.destroy();
  // The pointers are dropped, not deleted. m_Bounds is left as it was.
  m_pDC = nullptr;
  m_pTarget = m_pClip = nullptr;
  m_pPath = nullptr;
  m_pPen = nullptr;
  m_pClipRegion = nullptr;
  m_pData = nullptr;
  m_nSize = m_nPosition = 0;
}

// Measures the coordinates, then moves them so that the smallest x and y become 0. Points (3, 4)
// and (5, 9) give bounds 3, 4, 5, 9 and become (0, 0) and (2, 5). The bounds keep the old
// position, but their width and height still fit the moved points.
void CDeviceVector::RefreshBounds() {
  // Left and top start at the largest double so that any coordinate lowers them; right and bottom
  // start at 0 and so never fall below it.
  m_Bounds.SetRect(DBL_MAX, DBL_MAX, 0, 0);
  for (int32_t i = 0; i < m_Commands.Length(); ++i) {
    const tagVectorCommand& command = m_Commands[i];
    if (!IsCoordinateCommand(command.m_pOperation)) continue;
    for (int32_t k = 0; k < command.m_Operands.Length(); ++k) {
      const double v = command.m_Operands[k];
      if (k % 2 == 0) m_Bounds.left = std::min(m_Bounds.left, v), m_Bounds.right = std::max(m_Bounds.right, v);
      else m_Bounds.top = std::min(m_Bounds.top, v), m_Bounds.bottom = std::max(m_Bounds.bottom, v);
    }
  }
  // A second pass is needed because the minimum is known only after every command has been seen.
  for (int32_t i = 0; i < m_Commands.Length(); ++i) {
    tagVectorCommand& command = m_Commands[i];
    if (!IsCoordinateCommand(command.m_pOperation)) continue;
    for (int32_t k = 0; k < command.m_Operands.Length(); ++k)
      command.m_Operands[k] -= k % 2 == 0 ? m_Bounds.left : m_Bounds.top;
  }
}

// The drawing's extent in pixels, taken apart in double: a file's bounds may reach the ends of the pixel range,
// where the difference of the integer edges would overflow.
float CDeviceVector::AspectX() const {
  // Without a target, or with one of no width, 1 means unscaled and avoids dividing by zero.
  if (!m_pTarget || m_pTarget->Width() == 0) return 1;
  const CRect extent = ConvertPix::InchToPix(m_Bounds, m_pDC);
  return static_cast<float>(static_cast<double>(extent.right) - static_cast<double>(extent.left)) / static_cast<float>(m_pTarget->Width());
}

float CDeviceVector::AspectY() const {
  if (!m_pTarget || m_pTarget->Height() == 0) return 1;
  const CRect extent = ConvertPix::InchToPix(m_Bounds, m_pDC);
  return static_cast<float>(static_cast<double>(extent.bottom) - static_cast<double>(extent.top)) / static_cast<float>(m_pTarget->Height());
}

float CDeviceVector::Aspect() const {
  // A drawing without extent (a single point, or no coordinates at all) is not scaled.
  const float aspect = std::max(AspectX(), AspectY());
  // Infinity and NaN are also turned into 1, because Place divides by this value.
  return aspect > 0 && std::isfinite(aspect) ? aspect : 1;
}

// Needs m_pTarget set, as its corner is read here unchecked. The aspect is a divisor: at 96 pixels
// per inch, x = 1.5 gives 144, which an aspect of 2 and a target left of 10 turn into 82.
Gdiplus::PointF CDeviceVector::Place(double x, double y) const {
  double dpiX = 0, dpiY = 0;
  ConvertPix::InchToPix(m_pDC, ConvertPix::AXIS_X, 1.0, dpiX);
  ConvertPix::InchToPix(m_pDC, ConvertPix::AXIS_Y, 1.0, dpiY);
  const float aspect = Aspect();
  return Gdiplus::PointF(static_cast<float>(std::trunc(x * dpiX)) / aspect + static_cast<float>(m_pTarget->left),
                         static_cast<float>(std::trunc(y * dpiY)) / aspect + static_cast<float>(m_pTarget->top));
}
