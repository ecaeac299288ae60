// A fill's two entries in a colour list (first and second colour, kNoColorEntry for none), both ways.
#pragma once

#include "core/foundations/array.h"
#include "core/styles/fill_style.h"
#include "core/styles/color_entry.h"

// Appends the fill's two colours; no fill gives two kNoColorEntry entries.
inline void AppendFillColors(const CFillStyle* fill, ARRAY<COLORREF>& colors) {
  colors.Insert(fill ? fill->m_Color1 : kNoColorEntry);
  colors.Insert(fill ? fill->m_Color2 : kNoColorEntry);
}

// The current fill (or a new one) with the two colours; a new fill becomes a gradient when the second
// colour is given, else solid when the first is.
inline CFillStyle RecolouredFill(const CFillStyle* current, COLORREF first, COLORREF second) {
  CFillStyle fill = current ? *current : CFillStyle();
  fill.m_Color1 = first;
  fill.m_Color2 = second;
  if (!current) {
    if (second != kNoColorEntry) fill.m_nKind = CFillStyle::FILL_GRADIENT;
    else if (first != kNoColorEntry) fill.m_nKind = CFillStyle::FILL_SOLID;
  }
  return fill;
}
