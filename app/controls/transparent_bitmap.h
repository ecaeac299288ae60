// CTransparentBitmap: a picture with one key colour that lets the background show, drawn through a
// one-bit mask built for that colour.
#pragma once

#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_object.h"

class CTransparentBitmap : public CBitmap {
 public:
  // The program's bitmap resource id, with its mask for key; FALSE (and no picture) when it is missing.
  BOOL LoadBitmap(UINT id, COLORREF key);
  // The mask from the current picture: 1 where the picture has key, whose pixels then become black.
  void BuildMask(COLORREF key);
  // The picture, or the part source gives (within the picture), with its top left at topLeft.
  void Draw(CDC* dc, POINT topLeft, const RECT* source = nullptr);

 private:
  CBitmap m_mask;
};
