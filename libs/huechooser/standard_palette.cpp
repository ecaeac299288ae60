// The standard palette: dark and mid tones in the first two rows, light and pure ones in the last two.
#include "libs/huechooser/standard_palette.h"

namespace huechooser {

const std::array<COLORREF, kCustomColourCount>& StandardPalette() {
  static constexpr std::array<COLORREF, kCustomColourCount> palette{
      0x000000, 0x000080, 0x004080, 0x404000, 0x804000, 0x800000,  //
      0x808080, 0x4080FF, 0x008080, 0x008000, 0x808000, 0x800080,  //
      0xC0C0C0, 0x0000FF, 0x80FFFF, 0x80FF00, 0xFF8000, 0xFF8080,  //
      0xFFFFFF, 0x8000FF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFF0000};
  return palette;
}

}  // namespace huechooser
