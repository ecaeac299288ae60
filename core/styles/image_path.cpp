// The picture path's clearing and its order.
#include "core/styles/image_path.h"

#include "core/foundations/three_way.h"

// Resets a picture by assigning a default-built one, so the defaults in the struct serve both, and
// orders pictures by their numbers before their paths.
void tagImagePath::Clear() { *this = tagImagePath(); }

int tagImagePath::Compare(const tagImagePath& other) const {
  if (int c = ThreeWay(m_nOffset, other.m_nOffset)) return c;
  if (int c = ThreeWay(m_nLength, other.m_nLength)) return c;
  if (int c = ThreeWay(m_nWidth, other.m_nWidth)) return c;
  if (int c = ThreeWay(m_nHeight, other.m_nHeight)) return c;
  // The string comparison promises only a sign, so ThreeWay against 0 brings it to the same form
  // as the numeric results.
  return ThreeWay(m_Path.str().compare(other.m_Path.str()), 0);
}
