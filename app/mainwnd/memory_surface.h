// MemorySurface: a small picture in memory with a device context on it, for drawing off screen.
#pragma once

#include <cstdint>

#include "platform/gdi/gdi_types.h"
#include "platform/win/rect.h"

class CDC;

// Compatible with the given context. Without one it stays empty: no context and no picture.
class MemorySurface {
 public:
  MemorySurface(CDC* dc, const RECT& rect);
  ~MemorySurface();
  MemorySurface(const MemorySurface&) = delete;
  MemorySurface& operator=(const MemorySurface&) = delete;

  HDC GetDC() const { return m_hDC; }
  CRect GetRect() const { return CRect(0, 0, m_nWidth, m_nHeight); }

 private:
  HBITMAP m_hBitmap = nullptr;
  HDC m_hDC = nullptr;
  int32_t m_nWidth = 0;
  int32_t m_nHeight = 0;
  HGDIOBJ m_hPrevious = nullptr;
};
