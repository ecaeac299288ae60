// CHuechooserWindow: the colour palette pop-up, 40 fixed colours and a row of 8 custom colours, with a
// button that opens the full colour dialog. Custom colours may be kept in an INI file.
#pragma once

#include <array>

#include "app/controls/picker_window.h"

class CHuechooserWindow : public CPickerWindow {
  VZ_DECLARE_DYNAMIC(CHuechooserWindow)

 public:
  static constexpr int kColumns = 8, kRows = 6, kPaletteColors = 40, kCustomColors = 8;

  CHuechooserWindow();

  // Opens at the control's bottom-left corner, the last cell holding colour marked; TRUE when a colour
  // was chosen, which is then the current colour.
  BOOL Show(CWnd* control, COLORREF color);
  COLORREF GetColor() const { return m_color; }
  // The colour a cell shows: row * 8 + column of the 40 palette colours and then the custom ones.
  COLORREF GetCellColor(int row, int column) const;
  COLORREF GetCustomColor(int index) const { return m_custom[static_cast<size_t>(index)]; }

  void SaveCustomColors(const wchar_t* iniPath) const;
  void LoadCustomColors(const wchar_t* iniPath);

 protected:
  void OnButton() override;
  void OnCellChosen(int row, int column) override;
  void DrawCell(CDC* dc, int row, int column, const CRect& rect) override;

 private:
  // The last cell holding the colour, as row * 8 + column; -1 when none does.
  int FindCell(COLORREF color) const;

  std::array<COLORREF, kCustomColors> m_custom;
  COLORREF m_color = RGB(0, 0, 0);
  BOOL m_bChosen = FALSE;
};
