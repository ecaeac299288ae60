// CProgressCtrl: a progress bar over wxGauge, with a range, a position and a step.
#pragma once

#include "platform/mfc/common_control.h"

class CProgressCtrl : public CCommonControl {
  VZ_DECLARE_DYNAMIC(CProgressCtrl)

 public:
  static constexpr const wchar_t* kClassName = L"msctls_progress32";
  static CWnd* CreateFromTable(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateControlFromTable<CProgressCtrl>(style, rect, parent, id);
  }

  // 0 to 100 until set; a position outside the range is held at its ends.
  void SetRange(short lower, short upper) { SetRange32(lower, upper); }
  void SetRange32(int lower, int upper);
  void GetRange(int& lower, int& upper) const;
  // These answer the previous position.
  int SetPos(int position);
  int GetPos() const { return m_nPos; }
  int OffsetPos(int delta) { return SetPos(m_nPos + delta); }
  int SetStep(int step);
  // Moves on by the step, starting again at the lower end after the upper one.
  int StepIt();

 protected:
  wxWindow* CreateControl(wxWindow* parent, DWORD style, const CRect& rect, int wxId) override;

 private:
  void UpdateGauge();

  int m_nLower = 0, m_nUpper = 100, m_nPos = 0, m_nStep = 10;
};

// Makes "msctls_progress32" in dialog templates the toolkit's gauge, which CProgressCtrl takes over: the
// framework's templates know the standard classes only. A module whose templates hold a progress bar
// registers it once.
void RegisterProgressBarClass();
