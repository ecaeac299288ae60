// CPropPageFillGraphic: the Format dialog's fill page: the fill kind, a live preview, the fill and
// gradient colours, the gradient list, the picture list with its position, the Watermark box and
// Browse. It keeps its state in its controls and members; CFillDlg binds it to a record of the bundle.
#pragma once

#include <cstdint>

#include "app/controls/clr_button.h"
#include "app/controls/image_list_ctrl.h"
#include "app/controls/parent_paint_wnd.h"
#include "app/controls/shape_list_ctrls.h"
#include "app/dialogs/prop_page_bundle.h"
#include "core/foundations/array.h"
#include "core/styles/image_path.h"
#include "platform/mfc/button.h"
#include "platform/mfc/combo_box.h"
#include "platform/win/cstring.h"

// The fill kinds as the page offers them; each is also the kind list's item data.
enum FILL_KIND_BIT : uint32_t {
  FILL_BIT_NONE = 0, FILL_BIT_SOLID = 1, FILL_BIT_GRADIENT = 2, FILL_BIT_PICTURE = 4, FILL_BIT_TRANSPARENT = 16,
};

class CPropPageFillGraphic : public CPropPageBundle {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  // The change marks, one per edited value.
  enum CHANGE : int { kKindChanged, kColorChanged, kGradientColorChanged, kDirectionChanged, kTileModeChanged,
                      kPictureChanged, kWatermarkChanged, kChangeCount };

  // The caption is that string's, else the template's "Fill".
  explicit CPropPageFillGraphic(UINT captionId = 0);

  BOOL OnInitDialog() override;
  // Enables or disables every control that edits the fill.
  void DisableControls(bool disable);

  // Shows the kind's groups and makes its list current; other bits are ignored.
  void SelectFillKind(uint32_t bit);
  // Remembers the picture and selects it in the picture list, appending it when it is not there.
  void SelectPicture(const tagImagePath& path);

  uint32_t m_nAllowedKinds = FILL_BIT_SOLID | FILL_BIT_GRADIENT | FILL_BIT_PICTURE;
  CParentPaintWnd m_Preview;
  CImageListCtrl m_PictureList;
  CGradientListCtrl m_GradientList;
  CClrButton m_ColorButton;
  CClrButton m_GradientColorButton;
  CButton m_Watermark;
  CComboBox m_KindList;
  CComboBox m_PositionList;
  CImageListCtrl* m_pCurrentList = nullptr;
  ARRAY<HWND> m_OneColorGroup;
  ARRAY<HWND> m_TwoColorGroup;
  ARRAY<HWND> m_PictureGroup;
  tagImagePath m_ImagePath;
  uint32_t m_nFillKind = FILL_BIT_SOLID;
  uint32_t m_nTileMode = TILE_BOTH;
  uint8_t m_bWatermark = 0;
  uint8_t m_bChanged[kChangeCount] = {};
  uint8_t m_bProgrammatic = 0;
  uint8_t m_bInitialising = 0;
  uint8_t m_bEmptyPicture = 0;
  CString m_strPictureFolder;

 protected:
  static COLORREF ButtonColor(const CClrButton& button);
  static void SetButtonColor(CClrButton& button, COLORREF colour);
  // Selects the position list's entry of that tile mode; none when it offers no such entry.
  void SelectTileMode(uint32_t mode);
  // The position list's selected tile mode; false when nothing is selected.
  bool GetSelectedTileMode(uint32_t& mode) const;
  // The gradient list's previews in the two buttons' colours.
  void GiveGradientColors();
  // The group windows go; the page's own controls end with it.
  void OnDestroy();

 private:
  void CreateGroups();
  void MakeOwnerDrawn(CClrButton& button, ARRAY<HWND>& group);
  void FillKindList();
  void FillPositionList();
  void ShowGroup(const ARRAY<HWND>& group, bool show);
  void Repaint();

  LRESULT OnPaintPreview(WPARAM wParam, LPARAM lParam);
  void OnKindChosen();
  void OnPositionChosen();
  void OnColor() { ChooseColor(m_ColorButton, kColorChanged); }
  void OnGradientColor() { ChooseColor(m_GradientColorButton, kGradientColorChanged); }
  void ChooseColor(CClrButton& button, CHANGE mark);
  void OnWatermark();
  void OnBrowse();
  void OnGradientChanged(NMHDR* header, LRESULT* result);
  void OnPictureChanged(NMHDR* header, LRESULT* result);
};
