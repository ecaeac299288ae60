// A screen-resolution memory context borrowed for measuring label text.
#pragma once

#include "platform/gdi/dc.h"

// Either the caller's context or, for null, a 96-dpi memory one that lives as long as this object.
class CMeasuringDC {
 public:
  explicit CMeasuringDC(CDC* dc) : m_pDC(dc) {
    if (m_pDC != nullptr) return;
    m_Screen.CreateCompatibleDC(nullptr);
    m_pDC = &m_Screen;
  }
  CMeasuringDC(const CMeasuringDC&) = delete;
  CMeasuringDC& operator=(const CMeasuringDC&) = delete;
  CDC* get() const { return m_pDC; }

 private:
  CDC m_Screen;
  CDC* m_pDC;
};
