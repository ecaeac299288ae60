// CClrButton: a custom button whose face shows a colour swatch; it never shows the checked look.
#pragma once

#include <cstdint>

#include "app/controls/custom_button.h"

class CClrButton : public CCustomButton {
  VZ_DECLARE_DYNCREATE(CClrButton)

 public:
  CClrButton() = default;
  ~CClrButton() override = default;
  void DrawItem(LPDRAWITEMSTRUCT drawItem) override;

  // The swatch's colour; the owner invalidates the button after setting it.
  uint8_t m_red = 0, m_green = 0, m_blue = 0;
};
