// gdi::RealizeFont: LOGFONTW -> a pango font with GDI's metrics, cached by the whole description.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <pango/pangocairo.h>

#include "platform/gdi/gdi_types.h"

namespace gdi {

// The faces the system's documents name and the families they are drawn with: the metric-compatible
// faces stand in for the system's own.
struct MappedFace {
  const wchar_t* face;
  const char* family;
};
inline constexpr MappedFace kFaceMap[] = {
    {L"Arial", "Liberation Sans"},   {L"MS Sans Serif", "Liberation Sans"},  {L"MS Shell Dlg", "Liberation Sans"},
    {L"Helv", "Liberation Sans"},    {L"Tahoma", "Liberation Sans"},         {L"Times New Roman", "Liberation Serif"},
    {L"Courier New", "Liberation Mono"}};

// The fontconfig family a face name stands for: the Windows faces map to the metric-compatible
// Liberation faces, an empty face follows the pitch and family, any other name is itself when fontconfig
// has it and is drawn as "Arial" is when not (the name itself is kept wherever it is stored).
std::string FontFamilyFor(const LOGFONTW& font);
// The face names this machine draws as themselves or through the face map above, sorted: fontconfig's
// families with the mapped faces ("Arial", "Times New Roman", "Courier New", ...). Asks fontconfig anew.
std::vector<std::wstring> InstalledFaceNames();

// A font realised at its em size in logical units. Metrics follow GDI's rules for outline fonts:
// cell height and descent rounded from the Windows ascent and descent, ascent their difference.
struct RealizedFont {
  LOGFONTW font;
  PangoFontDescription* description;
  PangoLayout* layout;       // reused for shaping; one text at a time
  PangoAttrList* attributes; // the description over a whole text, for itemizing without the layout
  double em;                 // character height, logical units
  double xScale;             // lfWidth against the face's average width; 1 when lfWidth is 0
  double ascent;             // exact baseline offset below the cell top, logical units
  double underlineOffset;    // below the baseline
  double underlineThickness;
  double strikeOffset;       // above the baseline
  TEXTMETRICW metrics;
};

// Realised once per distinct description and kept for the process (fonts are few, captions many).
// Not thread-safe: drawing runs on the user-interface thread.
const RealizedFont& RealizeFont(const LOGFONTW& font);
std::size_t RealizedFontCount();

// The one pango context every measurement and drawing goes through: 96 dpi, hinting off, unrounded
// glyph positions, so a text measures the same on every surface.
PangoContext* TextContext();

}  // namespace gdi
