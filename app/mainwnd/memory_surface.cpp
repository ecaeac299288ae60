// The off-screen picture's context and bitmap, made together and released in reverse order.
#include "app/mainwnd/memory_surface.h"

#include "platform/gdi/dc.h"

MemorySurface::MemorySurface(CDC* dc, const RECT& rect) {
  if (!dc || !dc->GetSafeHdc()) return;
  m_nWidth = rect.right - rect.left;
  m_nHeight = rect.bottom - rect.top;
  m_hDC = ::CreateCompatibleDC(dc->GetSafeHdc());
  m_hBitmap = ::CreateCompatibleBitmap(dc->GetSafeHdc(), m_nWidth, m_nHeight);
  if (m_hDC && m_hBitmap) m_hPrevious = ::SelectObject(m_hDC, m_hBitmap);
}

MemorySurface::~MemorySurface() {
  if (m_hDC) {
    if (m_hPrevious) ::SelectObject(m_hDC, m_hPrevious);
    ::DeleteDC(m_hDC);
  }
  if (m_hBitmap) ::DeleteObject(m_hBitmap);
}
