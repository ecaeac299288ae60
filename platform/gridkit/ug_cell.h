// CUGCell: what a grid cell shows and how: texts, number, type, colours, font, alignment and border.
#pragma once

#include "platform/win/cstring.h"
#include "platform/win/types.h"

class CFont;
class CPen;

// Alignment bits: horizontal left, right or centred; vertical top, bottom or (without either) centred.
inline constexpr short UG_ALIGNLEFT = 1, UG_ALIGNRIGHT = 2, UG_ALIGNCENTER = 4, UG_ALIGNTOP = 8,
                       UG_ALIGNBOTTOM = 16;
// Border bits: thin lines at the left, top, right and bottom, or a sunken or raised frame.
inline constexpr short UG_BDR_LTHIN = 1, UG_BDR_TTHIN = 2, UG_BDR_RTHIN = 4, UG_BDR_BTHIN = 8,
                       UG_BDR_RECESSED = 4096, UG_BDR_RAISED = 8192;

class CUGCell {
 public:
  // Every property at its default: no texts, no number, cell type 0, window colours, no font, border
  // or pen, left and vertically centred.
  CUGCell();

  // Back to the defaults, for a cell object used again.
  void ClearAll() { *this = CUGCell(); }

  void SetText(const wchar_t* text) { m_text = text ? text : L""; }
  const CString& GetText() const { return m_text; }
  void SetLabelText(const wchar_t* text) { m_label = text ? text : L""; }
  const CString& GetLabelText() const { return m_label; }

  void SetNumber(double number) {
    m_number = number;
    m_bNumberSet = true;
  }
  // 0 when no number was set.
  double GetNumber() const { return m_number; }
  bool IsNumberSet() const { return m_bNumberSet; }

  void SetCellType(int type) { m_cellType = type; }
  int GetCellType() const { return m_cellType; }
  // The cell type's own style bits; a cell has none until they are set.
  void SetCellTypeEx(long style) {
    m_cellTypeEx = style;
    m_bCellTypeExSet = true;
  }
  long GetCellTypeEx() const { return m_cellTypeEx; }
  bool IsCellTypeExSet() const { return m_bCellTypeExSet; }
  void SetParam(long param) { m_param = param; }
  long GetParam() const { return m_param; }

  // Not owned: the grid's fonts (CUGCtrl::AddFont) outlive the cells. Null: the grid's default font.
  void SetFont(CFont* font) { m_font = font; }
  CFont* GetFont() const { return m_font; }
  void SetAlignment(short alignment) { m_alignment = alignment; }
  short GetAlignment() const { return m_alignment; }

  void SetBackColor(COLORREF color) { m_backColor = color; }
  COLORREF GetBackColor() const { return m_backColor; }
  void SetTextColor(COLORREF color) { m_textColor = color; }
  COLORREF GetTextColor() const { return m_textColor; }
  void SetHBackColor(COLORREF color) { m_hBackColor = color; }
  COLORREF GetHBackColor() const { return m_hBackColor; }
  void SetHTextColor(COLORREF color) { m_hTextColor = color; }
  COLORREF GetHTextColor() const { return m_hTextColor; }

  void SetBorder(short border) { m_border = border; }
  short GetBorder() const { return m_border; }
  // Not owned. Null: the border lines are drawn in the system's button-shadow colour.
  void SetBorderColor(CPen* pen) { m_borderPen = pen; }
  CPen* GetBorderColor() const { return m_borderPen; }

  void SetReadOnly(BOOL readOnly) { m_bReadOnly = readOnly != FALSE; }
  BOOL GetReadOnly() const { return m_bReadOnly; }
  void SetMask(const wchar_t* mask) { m_mask = mask ? mask : L""; }
  const CString& GetMask() const { return m_mask; }

 private:
  CString m_text, m_label, m_mask;
  double m_number = 0;
  bool m_bNumberSet = false;
  int m_cellType = 0;
  long m_cellTypeEx = 0;
  bool m_bCellTypeExSet = false;
  long m_param = 0;
  CFont* m_font = nullptr;
  short m_alignment = UG_ALIGNLEFT;
  COLORREF m_backColor, m_textColor, m_hBackColor, m_hTextColor;
  short m_border = 0;
  CPen* m_borderPen = nullptr;
  bool m_bReadOnly = false;
};
