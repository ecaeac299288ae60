// The window of a picture static (SS_BITMAP): it shows the bitmap handed to it with STM_SETIMAGE at its
// top left, at the bitmap's size (private to the control files).
#pragma once

#include <wx/window.h>

#include "platform/gdi/gdi_types.h"

namespace mfc_detail {

class BitmapStatic : public wxWindow {
 public:
  BitmapStatic(wxWindow* parent, const wxPoint& at, const wxSize& size);

  // The bitmap is not owned: its owner keeps it alive while it is shown, and a deleted one shows
  // nothing. Answers the bitmap shown before (null at first).
  HBITMAP SetImage(HBITMAP bitmap);
  HBITMAP Image() const { return m_bitmap; }

 private:
  void OnPaint(wxPaintEvent& e);

  HBITMAP m_bitmap = nullptr;
};

}  // namespace mfc_detail
