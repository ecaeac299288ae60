// CColorPickDlg: the modal colour dialog: theme and custom swatches on the left, a foldable colour
// editor (hue and saturation field, lightness bar, preview, RGB and HLS edits) on the right.
#pragma once

#include <array>
#include <memory>

#include "libs/huechooser/dialog/picker_ids.h"
#include "libs/huechooser/standard_palette.h"
#include "platform/mfc/dialog.h"
#include "platform/win/rect.h"

class CDC;
namespace gdi {
class ImageTarget;
}

// The caller fills the lists, the current colour and the flags before DoModal and reads the current
// colour and both lists after a result of 1. Rectangles are client pixels, the window rectangle
// (the unfolded dialog) screen pixels.
class CColorPickDlg : public CDialog {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  CColorPickDlg();
  ~CColorPickDlg() override;

  BOOL OnInitDialog() override;

  // Makes the swatch's colour the chosen one; 0-11 theme, 12-35 custom.
  void SelectSwatch(int index);

  bool m_bInitialised = false;
  int m_nSelected = 0;
  bool m_bTracking = false;
  bool m_bShowCustom = false;
  bool m_bShowHsv = false;
  bool m_bAddToCustom = false;
  bool m_bOpenExpanded = false;
  CRect m_field, m_preview, m_bar;
  std::array<CRect, huechooser::kSwatchCount> m_swatches;
  CRect m_markerStrip, m_window;
  std::array<COLORREF, huechooser::kThemeColourCount> m_defaultTheme{};
  std::array<COLORREF, huechooser::kThemeColourCount> m_theme{};
  int m_nNextTheme = 0;
  std::array<COLORREF, huechooser::kCustomColourCount> m_custom{};
  int m_nNextCustom = 0;
  int m_nMarkerY = 80;
  COLORREF m_current = 0;
  COLORREF m_fieldColour = 0;
  CPoint m_cross{0, 0};
  int m_green = 0, m_blue = 0, m_red = 0;
  int m_hue = 0, m_saturation = 0, m_lightness = 0;

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  // Setup.
  void RecordPlaces();
  void ChooseSelection();
  void CrossFromColour(COLORREF colour);
  void FoldEditor();
  void UnfoldEditor();
  // The six values from a colour: its channels and its hue, saturation and lightness on the 240 scale.
  void ValuesFromColour(COLORREF colour);
  void SetFromBar(int y);
  // Fills the edits; their change notifications are the dialog's own and are not acted on.
  void MoveValuesIntoEdits();
  void RepaintEditor();
  void Repaint(const CRect& place) { InvalidateRect(&place); }

  // Painting.
  void OnPaintMessage();
  void PaintField(CDC& dc);
  void PaintSwatch(CDC& dc, int index, COLORREF colour);
  void PaintBar(CDC& dc);
  void PaintMarker(CDC& dc);
  void PaintCross(CDC& dc);

  // The mouse.
  void OnLButtonDown(UINT flags, CPoint p) { Press(p, true); }
  void OnRButtonDown(UINT flags, CPoint p) { Press(p, false); }
  void OnButtonUp(UINT flags, CPoint p);
  void OnMouseMove(UINT flags, CPoint p);
  void Press(CPoint p, bool left);

  // The buttons and edits.
  void OnCommit();
  void OnUnfold();
  LRESULT OnFoldMessage(WPARAM, LPARAM) {
    FoldEditor();
    return 0;
  }
  void OnReset();
  void OnChannelChanged();
  void OnHlsChanged();
  bool ActsOnEdits() const { return m_bInitialised && !m_bWritingEdits; }

  bool m_bWritingEdits = false;
  // The field depends on its size alone: drawn once, then copied.
  std::shared_ptr<gdi::ImageTarget> m_fieldPicture;
};
