// CHuebenchDlg: the test bench's one window: sample theme and custom colours, the dialog's flags and
// starting colour, and a Test that runs the colour picker and shows what it returned.
#pragma once

#include <array>

#include "libs/huechooser/helper/color_pick_helper.h"
#include "platform/mfc/dialog.h"

class CHuebenchDlg : public CDialog {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  // The library beside the program unless another path is given.
  explicit CHuebenchDlg(std::string libraryPath = CColorPickHelper::LibraryBesideProgram());

  BOOL OnInitDialog() override;

  std::array<COLORREF, 12> m_themeColors{};
  int m_themeCount = 0;
  std::array<COLORREF, 24> m_customColors{};
  int m_customCount = 0;
  CWnd m_themeList;
  CWnd m_customList;
  int m_showCustom = 0;
  int m_showHsv = 0;
  int m_showExpanded = 0;
  UINT m_selectedColor = 0;

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  void OnTest();
  LRESULT OnSysCommand(WPARAM command, LPARAM extra);
  // Replaces a list's lines by the colours, one decimal value a line.
  static void ShowColours(CWnd& list, const COLORREF* colours, int count);

  CColorPickHelper m_helper;
  std::string m_libraryPath;
};
