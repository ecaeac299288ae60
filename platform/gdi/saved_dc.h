// A scope that gives a device context back the state it had when the scope began (SaveDC/RestoreDC),
// whichever way the scope is left.
#pragma once

#include "platform/gdi/dc.h"

class ScopedSavedDC {
 public:
  explicit ScopedSavedDC(CDC* dc) : m_dc(dc), m_saved(dc->SaveDC()) {}
  ScopedSavedDC(const ScopedSavedDC&) = delete;
  ScopedSavedDC& operator=(const ScopedSavedDC&) = delete;
  ~ScopedSavedDC() { m_dc->RestoreDC(m_saved); }

 private:
  CDC* m_dc;
  int m_saved;
};
