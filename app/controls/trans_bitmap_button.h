// CTransBitmapButton: a custom button showing a small picture with one transparent colour, centred.
#pragma once

#include "app/controls/custom_button.h"
#include "app/controls/transparent_bitmap.h"

class CTransBitmapButton : public CCustomButton {
  VZ_DECLARE_DYNCREATE(CTransBitmapButton)

 public:
  CTransBitmapButton() = default;
  ~CTransBitmapButton() override = default;
  void DrawItem(LPDRAWITEMSTRUCT drawItem) override;

  // Loaded by the owner (CTransparentBitmap::LoadBitmap).
  CTransparentBitmap m_bitmap;
};
