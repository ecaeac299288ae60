// HTMLView: the chronology page's view. The program has no browser engine yet, so the page stays empty
// and the Chronology command stops at its browser check.
#pragma once

#include "platform/mfc/view.h"

class HTMLView : public CView {
  VZ_DECLARE_DYNCREATE(HTMLView)

 public:
  HTMLView() = default;

  void OnDraw(CDC* dc) override;
  // Builds the report of the grid's events; without a browser there is nothing to show it in.
  void UpdateReport() {}
};
