// CFillDlg: the fill page bound to one fill record of the bundle: it loads the record's valid items
// when its window is made and writes each changed value back, marking its item valid, when the window
// goes. One small class per object kind names the record, the kinds offered, the items, the picture
// folder and the caption.
#pragma once

#include <cstdint>

#include "app/format/prop_page_fill_graphic.h"

class CBundleFill;
class CPreferencesBundle;

// The bundle's item of each value the page edits; -1 for a value it does not edit.
struct FillPageItems {
  int32_t type, color, gradientColor, direction, picture, tileMode, watermark;
};

// Where a page's picture list comes from.
enum FILL_PICTURE_FOLDER : int32_t { FILL_FOLDER_NONE, FILL_FOLDER_TILES, FILL_FOLDER_CLIP_ART };

// What sets one object kind's fill page apart.
struct FillPageKind {
  CBundleFill& (*record)(CPreferencesBundle& bundle);
  uint32_t allowedKinds;
  FillPageItems items;
  FILL_PICTURE_FOLDER folder;
  UINT captionId;  // 0: the template's "Fill"
  bool pictureOnly;
};

class CFillDlg : public CPropPageFillGraphic {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  explicit CFillDlg(const FillPageKind& kind);

  BOOL OnInitDialog() override;

  int32_t m_nTypeItem, m_nColorItem, m_nGradientColorItem, m_nDirectionItem, m_nPictureItem, m_nTileModeItem,
      m_nWatermarkItem;
  CBundleFill* m_pFill = nullptr;  // the bundle's own record, set when the window is made
  uint8_t m_bPictureOnly = 0;

 private:
  void Load();
  void WriteBack();
  void OnDestroy();
  bool Valid(int32_t item) const;
  void Written(int32_t item);

  CBundleFill& (*m_pRecordOf)(CPreferencesBundle& bundle);
  FILL_PICTURE_FOLDER m_nFolder;
};

// Variant 0 the title, 1 the footer, 2 an annotation.
class CAnnotationFillDlg : public CFillDlg {
 public:
  explicit CAnnotationFillDlg(int32_t variant);
  int32_t m_nVariant;
};

class CAxisFillDlg : public CFillDlg {
 public:
  CAxisFillDlg();
};

// "Center" stays in the position list here alone.
class CBackgroundFillDlg : public CFillDlg {
 public:
  CBackgroundFillDlg();
};

class CEventFillDlg : public CFillDlg {
 public:
  CEventFillDlg();
};

class CFlagHeadFillDlg : public CFillDlg {
 public:
  CFlagHeadFillDlg();
};

class CFlagBodyFillDlg : public CFillDlg {
 public:
  CFlagBodyFillDlg();
};

class CLegendFillDlg : public CFillDlg {
 public:
  CLegendFillDlg();
};

// A picture object's picture: only the preview and the Watermark box show.
class CImagePathDlg : public CFillDlg {
 public:
  CImagePathDlg();
};
