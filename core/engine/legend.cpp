// CGLegend: construction, copying, its item list, fonts, caps and colours.
#include "core/engine/legend.h"

// Holds the legend's contents: an item list, a left and a right cap and a frame, which
// construction, copying and clearing handle as one set. Index-based edits go through Get's range
// check, except insertion, which turns a bad index into an append. Fonts and font colours are
// pushed to the items and the left cap together. Colours travel through a flat array whose order
// GetColors and SetColors must share.
CGLegend::CGLegend() : CChartObject(CO_LEGEND), cKCXobject(KcxTypes::KCX_CGLegend, true) { Clear(); }

CGLegend::CGLegend(const CGLegend& other)
    : CChartObject(other), BINDING_OBJ(other), cKCXobject(other), m_Frame(other.m_Frame, KcxTypes::KCX_CDeviceNode) {
  m_Items = other.m_Items;
  m_LeftCap = other.m_LeftCap;
  m_RightCap = other.m_RightCap;
}

CGLegend& CGLegend::operator=(const CGLegend& other) {
  if (this == &other) return *this;
  BINDING_OBJ::operator=(other);
  cKCXobject::operator=(other);
  m_Items = other.m_Items;
  m_Frame = other.m_Frame;
  m_LeftCap = other.m_LeftCap;
  m_RightCap = other.m_RightCap;
  return *this;
}

CGLegend& CGLegend::operator=(const CTRect<double>& rect) {
  BINDING_OBJ::operator=(rect);
  return *this;
}

CGLegend& CGLegend::operator=(const BINDING_OBJ& binding) {
  BINDING_OBJ::operator=(binding);
  return *this;
}

CGLegend::~CGLegend() { Clear(); }

void CGLegend::Clear() {
  m_Items.destroy();  // spare items would keep their swatches pooled
  m_LeftCap.Clear();
  m_RightCap.Clear();
  m_Frame.Clear();
}

CGLegendItem* CGLegend::Get(int32_t index) {
  return index >= 0 && index < m_Items.Length() ? &m_Items[index] : nullptr;
}

int32_t CGLegend::InsertItem(const CGLegendItem& item, int32_t index) {
  // An index equal to the length stays as it is: with 3 items, 3 passes through, while 4 or -5
  // becomes -1 and appends.
  if (index < 0 || index > m_Items.Length()) index = -1;
  return m_Items.Insert(item, index);
}

int32_t CGLegend::Set(const CGLegendItem& item, int32_t index) {
  CGLegendItem* existing = Get(index);
  if (!existing) return -1;
  *existing = item;
  return index;
}

int32_t CGLegend::RemoveItem(int32_t index, CGLegendItem& removed) {
  const CGLegendItem* existing = Get(index);
  if (!existing) return -1;
  // Copied before the removal, because existing points into the list itself.
  removed = *existing;
  m_Items.Remove(index);
  return index;
}

// The right cap keeps its own font, set through SetRightCapFont.
void CGLegend::SetFont(const LOGFONTW* font) {
  for (int32_t i = 0; i < m_Items.Length(); ++i) m_Items[i].SetFont(font);
  m_LeftCap.SetFont(font);
}

void CGLegend::SetFontColor(const COLORREF* color) {
  for (int32_t i = 0; i < m_Items.Length(); ++i) m_Items[i].SetFontColor(color);
  m_LeftCap.SetFontColor(color);
}

void CGLegend::ReplaceSwatches(CGLegendItem& cap, const CFillStyle* fill) {
  while (cap.GetSwatchCount() > 0) cap.RemoveSwatch(0);
  // With a null fill the cap is left without swatches.
  if (fill) cap.AddSwatch(fill);
}

void CGLegend::GetColors(ARRAY<COLORREF>& colors) const {
  // Walks backwards to match SetColors; changing one loop's direction alone would give items each
  // other's colours.
  for (int32_t i = m_Items.Length() - 1; i >= 0; --i) m_Items[i].GetColors(colors);
  m_LeftCap.GetColors(colors);
  m_RightCap.GetColors(colors);
  m_Frame.GetColors(colors);
}

int32_t CGLegend::SetColors(const ARRAY<COLORREF>& colors, int32_t index) {
  // With 5 colours, index 3 still serves an item (4 < 5) but index 4 ends the loop; the caps and
  // frame are then called regardless, each continuing from the index the previous call returned.
  for (int32_t i = m_Items.Length() - 1; i >= 0 && index + 1 < colors.Length(); --i)
    index = m_Items[i].SetColors(colors, index);
  index = m_LeftCap.SetColors(colors, index);
  index = m_RightCap.SetColors(colors, index);
  return m_Frame.SetColors(colors, index);
}
