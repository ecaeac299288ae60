// CCustomButton: an owner-drawn push button that keeps its own checked state, toggled by every click,
// drawn with the system's visual style when one is bound and with classic edges otherwise.
#pragma once

#include <cstdint>

#include "app/controls/ux_theme.h"
#include "platform/mfc/button.h"

// The classic face over item (client pixels) with edge pixels of 3-D edge; answers the rectangle left
// free for the content.
CRect DrawClassicButtonFace(CDC& dc, CRect item, UINT itemState, bool checked, int edge);

class CCustomButton : public CButton {
  VZ_DECLARE_DYNCREATE(CCustomButton)
  VZ_DECLARE_MESSAGE_MAP()

 public:
  CCustomButton() = default;
  ~CCustomButton() override = default;
  // For a button subclassed from a template: makes it owner-drawn.
  void MakeOwnerDraw();
  void DrawItem(LPDRAWITEMSTRUCT drawItem) override;

 protected:
  // Binds the theme library of that folder, for a stand-in library.
  explicit CCustomButton(const std::wstring& themeFolder) : m_theme(themeFolder) {}
  // Whether the last drawing took the themed road.
  bool Themed() const { return m_bThemed; }

  CUxTheme m_theme;
  uint8_t m_bChecked = 0;
  CRect m_rcContent;

 private:
  LRESULT OnSetCheck(WPARAM state, LPARAM);
  LRESULT OnGetCheck(WPARAM, LPARAM);
  LRESULT OnLButtonUp(WPARAM, LPARAM lParam);

  bool m_bThemed = false;
};
