// CUGTLEditType: the event grid's edit cell type, which can place the next editor at a rectangle set
// in advance.
#pragma once

#include "platform/gridkit/ug_cell_type.h"

class CUGTLEditType : public CUGCellType {
 public:
  // From now on every editor of the type's cells goes to rect (the grid sets it again before each edit).
  void SetEditArea(const RECT& rect) {
    m_bPreset = true;
    m_presetArea = rect;
  }
  int GetEditArea(RECT* rect) override {
    if (m_bPreset && rect) *rect = m_presetArea;
    return 0;
  }

 private:
  bool m_bPreset = false;
  RECT m_presetArea{0, 0, 0, 0};
};
