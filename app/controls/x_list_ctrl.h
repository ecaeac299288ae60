// CXListCtrl: a report list with a current cell, moved by clicks and keys, whose column is shaded.
#pragma once

#include <cstdint>

#include "platform/mfc/list_ctrl.h"

class CXListCtrl : public CListCtrl {
  VZ_DECLARE_DYNAMIC(CXListCtrl)
  VZ_DECLARE_MESSAGE_MAP()

 public:
  // The keys keep the current cell within these counts; with a count of 0 they leave it at -1.
  void SetRowCount(int rows) { m_nRowCount = rows; }
  void SetColumnCount(int columns) { m_nColumnCount = columns; }
  int GetCurrentRow() const { return m_nCurrentRow; }
  int GetCurrentColumn() const { return m_nCurrentColumn; }

 protected:
  void OnClick(NMHDR* header, LRESULT* result);
  void OnColumnClick(NMHDR* header, LRESULT* result);
  void OnKeyDown(NMHDR* header, LRESULT* result);
  // Each cell's text drawn here, the current column's on grey.
  void OnCustomDraw(NMHDR* header, LRESULT* result);

  int32_t m_bCustomDraw = 1;
  int32_t m_nMark = 0;  // the owner's, cleared by every click
  int m_nRowCount = 0;
  int m_nColumnCount = 0;
  int m_nCurrentRow = -1;
  int m_nCurrentColumn = -1;

 private:
  void MakeCurrent(int row, int column);
};
