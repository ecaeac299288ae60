// CGLegendItem: copying, colours, swatch drawing and journal body of a legend entry.
#include "core/engine/legend_item.h"

#include <cmath>

#include "core/devices/convert_pix.h"
#include "core/engine/legend_fill_private.h"
#include "core/engine/nested_record_private.h"
#include "core/foundations/journal_guard.h"
#include "core/styles/fill_style.h"

// Carries one legend entry's rectangle, swatches with visibility, and text through copying, colour
// lists, drawing and the undo record. The first two live in base classes and the text is a member,
// so most operations hand over to these parts one after another. SetColors has to visit the parts
// in the order GetColors did, and jread in the order jwrite did.
CGLegendItem& CGLegendItem::operator=(const CGLegendItem& other) {
  if (this == &other) return *this;
  BINDING_OBJ::operator=(static_cast<const CTRect<double>&>(other));
  CGLegendItemProperties::operator=(other);
  m_Text = other.m_Text;
  return *this;
}

CGLegendItem& CGLegendItem::operator=(const CTRect<double>& rect) {
  BINDING_OBJ::operator=(rect);
  return *this;
}

CGLegendItem& CGLegendItem::operator=(const CGLegendItemProperties& properties) {
  CGLegendItemProperties::operator=(properties);
  return *this;
}

void CGLegendItem::Clear() {
  m_Text.Clear();
  m_Text.SetText(L"");
  while (GetSwatchCount() > 0) RemoveSwatch(0);
  SetVisibility(false);
}

double CGLegendItem::SwatchWidth() const {
  // A font height of -10 or of 10 both give PointToInch(10) * 1.2, the width of 12 points.
  const LOGFONTW* font = GetFont();
  // The sign of a font height only chooses cell or character height; the size is its magnitude.
  return font ? ConvertPix::PointToInch(std::abs(double(font->lfHeight))) * 1.2 : 0.0;
}

void CGLegendItem::GetColors(ARRAY<COLORREF>& colors) const {
  CGLegendItemProperties::GetColors(colors);
  m_Text.GetColors(colors);
}

int32_t CGLegendItem::SetColors(const ARRAY<COLORREF>& colors, int32_t index) {
  // The returned index tells the text where its own colour stands in the list.
  index = CGLegendItemProperties::SetColors(colors, index);
  return m_Text.SetColors(colors, index);
}

void CGLegendItem::Draw(CDC* dc, const CRect& origin, const CRect& rect) const {
  const int32_t count = GetSwatchCount();
  if (count == 0) return;
  const CTRect<double> shown = ConvertPix::PixToInch(origin, dc), strip = ConvertPix::PixToInch(rect, dc);
  // The early return for no swatches keeps this division from zero. A strip 3 inches wide with
  // four swatches gives each 0.75.
  const double share = strip.Width() / count;
  for (int32_t i = 0; i < count; ++i) {
    const CFillStyle* fill = GetSwatch(i);
    // A swatch without a fill leaves its share blank, and the others keep their places.
    if (!fill) continue;
    const double left = strip.left + i * share;
    DrawLegendFill(dc, *fill, CTRect<double>(left, strip.top, left + share, strip.bottom), shown);
  }
}

bool CGLegendItem::jwrite(cKCXobject& owner, JOURNAL_OPERATIONS op) {
  if (!BINDING_OBJ::jwrite(owner, op)) return false;
  return nested_record::Write(owner, m_Text, op) && CGLegendItemProperties::jwrite(owner, op);
}

bool CGLegendItem::jread(cKCXobject& owner, JOURNAL_OPERATIONS& op) {
  if (!BINDING_OBJ::jread(owner, op)) return false;
  return nested_record::Read(owner, m_Text) && CGLegendItemProperties::jread(owner, op);
}
