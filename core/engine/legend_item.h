// CGLegendItem: one entry of a legend, a text beside the colour swatches of its category.
#pragma once

#include <cstdint>

#include "core/devices/device_text.h"
#include "core/foundations/bound_object.h"
#include "core/styles/legend_item_properties.h"

class CDC;

// The rectangle (inches) is where the legend's flow put the entry, relative to the legend's body. The
// text's box is the legend's to set while it sizes and draws the entry.
// Journal body, inside the owner's record: the rectangle's journal data, the text's own record (it takes
// the owner's journal number), then the swatches and visibility.
class CGLegendItem : public CGLegendItemProperties, public BINDING_OBJ {
 public:
  CGLegendItem() { Clear(); }
  CGLegendItem(const CGLegendItem& other) : CGLegendItemProperties(), BINDING_OBJ() {
    Clear();
    *this = other;
  }
  ~CGLegendItem() override { Clear(); }

  // The rectangle, the swatches (shared) and visibility, and the text with its look.
  CGLegendItem& operator=(const CGLegendItem& other);
  CGLegendItem& operator=(const CTRect<double>& rect);
  CGLegendItem& operator=(const CGLegendItemProperties& properties);

  // No text, no swatches, hidden; the text forgets its font and colour.
  void Clear();

  const CString& GetText() const { return m_Text.GetText(); }
  void SetText(const wchar_t* text) { m_Text.SetText(text); }
  const LOGFONTW* GetFont() const { return m_Text.GetFont(); }
  void SetFont(const LOGFONTW* font) { m_Text.SetFont(font); }
  const COLORREF* GetFontColor() const { return m_Text.GetColor(); }
  void SetFontColor(const COLORREF* color) { m_Text.SetColor(color); }
  CDeviceText& TextBox() { return m_Text; }
  const CDeviceText& TextBox() const { return m_Text; }

  // The side of one swatch in inches: the font's size in points, a fifth larger; 0 without a font.
  double SwatchWidth() const;

  // The swatch colours, then the text colour.
  void GetColors(ARRAY<COLORREF>& colors) const;
  int32_t SetColors(const ARRAY<COLORREF>& colors, int32_t index);

  // The swatches side by side across rect, each an equal share of its width; origin is the visible
  // part of the chart, its top-left at the context's origin (pixels, as rect).
  void Draw(CDC* dc, const CRect& origin, const CRect& rect) const;

  // False when a part fails; the owner's record is the one open.
  bool jwrite(cKCXobject& owner, JOURNAL_OPERATIONS op);
  bool jread(cKCXobject& owner, JOURNAL_OPERATIONS& op);

 private:
  CDeviceText m_Text{false, true};
};
