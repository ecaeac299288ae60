// The window of an owner-drawn combo box (CBS_OWNERDRAWFIXED): every shown item and the closed box's
// face are drawn by the control's object (CComboBox::DrawItem) on a picture in memory that then goes to
// the screen. Without CBS_HASSTRINGS an added item keeps the "text" argument as its data and no text
// (private to the control files).
#pragma once

#include <wx/odcombo.h>

namespace mfc_detail {

class OwnerDrawnCombo : public wxOwnerDrawnComboBox {
 public:
  OwnerDrawnCombo(wxWindow* parent, const wxPoint& at, const wxSize& size, bool hasStrings);
  bool HasStrings() const { return m_bHasStrings; }

 protected:
  void OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const override;
  wxCoord OnMeasureItem(size_t item) const override;
  // The background is the object's to draw.
  void OnDrawBackground(wxDC&, const wxRect&, int, int) const override {}

 private:
  bool m_bHasStrings;
};

}  // namespace mfc_detail
