// CShadowDlg: the Format dialog's shadow page, nine previews of the sides a shadow may fall on and a
// preview of the chosen one. CBaseShadowDlg binds it to one direction value of the bundle; one small
// class per object kind names the value and its item.
#pragma once

#include <cstdint>

#include "app/controls/parent_paint_wnd.h"
#include "app/controls/shape_list_ctrls.h"
#include "app/dialogs/prop_page_bundle.h"
#include "core/foundations/array.h"
#include "core/styles/direction.h"

class CPreferencesBundle;

class CShadowDlg : public CPropPageBundle {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  CShadowDlg();

  BOOL OnInitDialog() override;

  CParentPaintWnd m_Preview;
  uint8_t m_bChanged = 0;
  ARRAY<HWND> m_Created;
  CShadowListCtrl m_ShadowList;

 protected:
  // The created controls go, the last first.
  void OnDestroy();

 private:
  LRESULT OnPaintPreview(WPARAM wParam, LPARAM lParam);
  void OnShadowChanged(NMHDR* header, LRESULT* result);
};

// What sets one object kind's shadow page apart.
struct ShadowPageKind {
  DIRECTION& (*value)(CPreferencesBundle& bundle);
  int32_t item;
};

class CBaseShadowDlg : public CShadowDlg {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  explicit CBaseShadowDlg(const ShadowPageKind& kind);

  // A valid direction selects its tile and counts as changed, so a defined direction is written back.
  BOOL OnInitDialog() override;

  int32_t m_nItem = -1;
  DIRECTION* m_pValue = nullptr;  // the bundle's own value, set when the window is made

 private:
  void OnDestroy();

  DIRECTION& (*m_pValueOf)(CPreferencesBundle& bundle);
};

// Variant 0 the title, 1 the footer, 2 an annotation.
class CAnnotationShadowDlg : public CBaseShadowDlg {
 public:
  explicit CAnnotationShadowDlg(int32_t variant);
  int32_t m_nVariant;
};

class CAxisShadowDlg : public CBaseShadowDlg {
 public:
  CAxisShadowDlg();
};

class CEventShadowDlg : public CBaseShadowDlg {
 public:
  CEventShadowDlg();
};

class CFlagEventShadowDlg : public CBaseShadowDlg {
 public:
  CFlagEventShadowDlg();
};

class CImageShadowDlg : public CBaseShadowDlg {
 public:
  CImageShadowDlg();
};

class CLegendShadowDlg : public CBaseShadowDlg {
 public:
  CLegendShadowDlg();
};
