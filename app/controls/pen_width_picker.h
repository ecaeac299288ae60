// CPenWidthPicker: an owner-drawn combo box of line widths in points, each item drawn as that many
// one-pixel lines.
#pragma once

#include "core/foundations/array.h"
#include "platform/mfc/combo_box.h"

class CPenWidthPicker : public CComboBox {
  VZ_DECLARE_DYNAMIC(CPenWidthPicker)
  VZ_DECLARE_MESSAGE_MAP()

 public:
  // Empties the box and lists 0, 1, 2 and 4 points.
  void Fill();
  // The item of the width, added at the end when missing; -1 for a negative width.
  int AddWidth(double points);
  // FALSE when no item holds the width and it was not (or could not) be added.
  BOOL SelectWidth(double points, BOOL add = FALSE);
  // -1 when nothing is selected.
  double GetSelectedWidth() const;

  // "1½ pt": the whole points (none below 1) and a quarter, half or three quarters.
  static CString WidthLabel(double points);

  void DrawItem(LPDRAWITEMSTRUCT item) override;
  void MeasureItem(LPMEASUREITEMSTRUCT) override {}
  int CompareItem(LPCOMPAREITEMSTRUCT) override { return 0; }

 private:
  int OnCreate(LPCREATESTRUCT cs);
  int FindWidth(double points) const;
  static double WidthOf(DWORD_PTR data);

  // One "%lf" text per item, the item's data pointing at it; the elements never move.
  ARRAY<CString> m_texts;
};
