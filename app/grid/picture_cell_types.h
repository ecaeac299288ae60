// CUGbitmapType and CUGIconType: cells that show one of the program's pictures, or the shared icon,
// on their background.
#pragma once

#include <map>
#include <memory>

#include "platform/gridkit/ug_cell_type.h"

class CTransparentBitmap;

// The picture is the bitmap resource in the low 16 bits of the cell's parameter, magenta left out; it
// shows in a heading, and in a body cell whose value is above 0.
class CUGbitmapType : public CUGCellType {
 public:
  CUGbitmapType();
  ~CUGbitmapType() override;
  // The border is drawn last, over the rectangle as passed in, which it leaves at its inside.
  void OnDraw(CDC* dc, RECT* rect, int col, int row, CUGCell* cell, int selected, int current) override;

 private:
  // The picture of a resource with its mask, loaded at its first paint; null for one that cannot load.
  CTransparentBitmap* Picture(UINT id);

  std::map<UINT, std::unique_ptr<CTransparentBitmap>> m_pictures;
};

// The icon shows in a heading, and in a body cell with text.
class CUGIconType : public CUGCellType {
 public:
  // The border is drawn last, over the rectangle as passed in, which it leaves at its inside.
  void OnDraw(CDC* dc, RECT* rect, int col, int row, CUGCell* cell, int selected, int current) override;
};
