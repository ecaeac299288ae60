// CPenStylePicker: an owner-drawn combo box of line styles, each item a sample line and the style's name.
#pragma once

#include "core/foundations/array.h"
#include "platform/mfc/combo_box.h"

class CPenStylePicker : public CComboBox {
  VZ_DECLARE_DYNAMIC(CPenStylePicker)
  VZ_DECLARE_MESSAGE_MAP()

 public:
  static constexpr int kNoLine = 5;

  // Empties the box and lists the styles 5, 0, 1, 2, 3, 4, the sample a quarter of the box wide.
  void Fill();
  // The item of the style, added at the end when missing; -1 for an invalid style.
  int AddStyle(int style);
  // FALSE when no item holds the style and it was not (or could not be) added.
  BOOL SelectStyle(int style, BOOL add = FALSE);
  // kNoLine when nothing is selected.
  int GetSelectedStyle() const;
  // -1 when index is not below the count.
  int RemoveItem(int index);
  int GetSampleLength() const { return m_nSampleLength; }

  virtual BOOL IsValidStyle(int style) const { return style >= 0 && style <= kNoLine; }
  // Null for an invalid style.
  virtual const wchar_t* GetStyleName(int style) const;

  void DrawItem(LPDRAWITEMSTRUCT item) override;
  void MeasureItem(LPMEASUREITEMSTRUCT) override {}
  int CompareItem(LPCOMPAREITEMSTRUCT) override { return 0; }

 private:
  int OnCreate(LPCREATESTRUCT cs);
  int FindStyle(int style) const;
  static int StyleOf(DWORD_PTR data);

  // One decimal text per item, the item's data pointing at it; the elements never move.
  ARRAY<CString> m_texts;
  int m_nSampleLength = 0;
};
