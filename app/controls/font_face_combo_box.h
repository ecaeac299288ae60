// CFontFaceComboBox: a combo box of the installed font faces, one item per face (its first font's full
// name), optionally only scalable faces of variable pitch.
#pragma once

#include <cstdint>

#include "app/controls/font_enum.h"
#include "platform/mfc/combo_box.h"

class CFontFaceComboBox : public CComboBox {
  VZ_DECLARE_DYNAMIC(CFontFaceComboBox)
  VZ_DECLARE_MESSAGE_MAP()

 public:
  explicit CFontFaceComboBox(int32_t scalableVariablePitchOnly = 0) : m_bScalableVariablePitch(scalableVariablePitchOnly) {}

  // Empties the box and lists the installed faces.
  void Fill();
  // FALSE when the face is missing and was not (or could not be) added; a missing face without adding
  // clears the selection of an enabled box.
  BOOL SelectFace(const wchar_t* face, BOOL add = FALSE);
  // The item of the face, a missing installed face added; -1 when there is none.
  int FindFace(const wchar_t* face);
  // Empty when nothing is selected or the item is not in the list.
  CString GetSelectedFace();

  // One entry per face, in the order the last operation sorted it.
  ARRAY<FontFaceInfo>& GetFontList() { return m_fonts; }
  // Whether an entry is offered as an item.
  bool Offers(const FontFaceInfo& font) const;

 private:
  int OnCreate(LPCREATESTRUCT cs);
  // The item of the face (added when asked), -1 when missing.
  int LocateFace(const wchar_t* face, bool add);

  int32_t m_bScalableVariablePitch;
  ARRAY<FontFaceInfo> m_fonts;
};
