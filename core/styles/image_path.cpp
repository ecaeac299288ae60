// The picture path's clearing and its order.
#include "core/styles/image_path.h"

namespace {

template <typename V>
int Sign(V a, V b) {
  return a < b ? -1 : (a > b ? 1 : 0);
}

}  // namespace

void tagImagePath::Clear() { *this = tagImagePath(); }

int tagImagePath::Compare(const tagImagePath& other) const {
  if (int c = Sign(m_nOffset, other.m_nOffset)) return c;
  if (int c = Sign(m_nLength, other.m_nLength)) return c;
  if (int c = Sign(m_nWidth, other.m_nWidth)) return c;
  if (int c = Sign(m_nHeight, other.m_nHeight)) return c;
  return Sign(m_Path.str().compare(other.m_Path.str()), 0);
}
