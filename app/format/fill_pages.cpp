// The fill page's load from and write-back to its bundle record, and the object kinds' pages.
#include "app/format/fill_pages.h"

#include "app/resources/resource_ids.h"
#include "app/shell/preferences_bundle.h"
#include "app/shell/program_folders.h"
#include "platform/mfc/message_map.h"

namespace {

// Connects the shared fill page to one fill record of the bundle, with a constant FillPageKind per
// object kind holding all that differs between the pages. The constructor copies that description,
// OnInitDialog finds the record and Load shows it. Edits made meanwhile stay in the controls and
// in the m_bChanged marks until OnDestroy calls WriteBack. An item's valid flag decides whether
// the record's value is shown, and writing a value sets the flag. The page holds a pointer into
// the bundle, so the bundle must outlive the page's window.
constexpr COLORREF kWhiteFill = 0xFFFFFF;
// Stored when the Watermark box is checked. Load shows the box checked for any nonzero level, so a
// record at level 100 looks the same and keeps its 100 unless the user touches the box.
constexpr uint8_t kWatermarkLevel = 224;
constexpr uint32_t kAllKinds = FILL_BIT_SOLID | FILL_BIT_GRADIENT | FILL_BIT_PICTURE | FILL_BIT_TRANSPARENT;
constexpr uint32_t kNoTransparent = FILL_BIT_SOLID | FILL_BIT_GRADIENT | FILL_BIT_PICTURE;
constexpr uint32_t kColoursOnly = FILL_BIT_SOLID | FILL_BIT_GRADIENT;

// The values are matched by position to FillPageItems, so the order matters: placement becomes
// tileMode and option becomes watermark.
constexpr FillPageItems ItemsOf(const FillItems& fill) {
  return {fill.kind, fill.color, fill.secondColor, fill.direction, fill.picture, fill.placement, fill.option};
}
constexpr FillPageItems ItemsOf(const bundle_items::SlotTable& slots) {
  using namespace bundle_items;
  // Same order as the other overload, taken from a slot table.
  return {slots[kSlotFillKind],    slots[kSlotFillColor],     slots[kSlotFillSecondColor], slots[kSlotFillDirection],
          slots[kSlotFillPicture], slots[kSlotFillPlacement], slots[kSlotFillOption]};
}

// Indexed by variant. The lambdas capture nothing and so convert to plain function pointers; each
// finds its record in whatever bundle it is given, so the tables need no bundle when they are
// built.
const FillPageKind kAnnotationFills[] = {
    {[](CPreferencesBundle& b) -> CBundleFill& { return b.m_Title.m_Fill; }, kAllKinds,
     ItemsOf(bundle_items::kTitleSlots), FILL_FOLDER_TILES, 0, false},
    {[](CPreferencesBundle& b) -> CBundleFill& { return b.m_Footer.m_Fill; }, kAllKinds,
     ItemsOf(bundle_items::kFooterSlots), FILL_FOLDER_TILES, 0, false},
    {[](CPreferencesBundle& b) -> CBundleFill& { return b.m_Annotation.m_Fill; }, kAllKinds,
     ItemsOf(bundle_items::kAnnotationSlots), FILL_FOLDER_TILES, 0, false},
};
const FillPageKind kAxisFill{[](CPreferencesBundle& b) -> CBundleFill& { return b.m_ScaleFill; }, kAllKinds,
                             ItemsOf(bundle_items::kScaleFill), FILL_FOLDER_TILES, 0, false};
const FillPageKind kBackgroundFill{[](CPreferencesBundle& b) -> CBundleFill& { return b.m_BackgroundFill; },
                                   kNoTransparent, ItemsOf(bundle_items::kBackgroundFill), FILL_FOLDER_TILES,
                                   IDS_CHART_FILL_CAPTION, false};
// With colours alone offered there is no picture to pick, so no folder is named and CFillDlg sets
// none.
const FillPageKind kEventFill{[](CPreferencesBundle& b) -> CBundleFill& { return b.m_EventFill; }, kColoursOnly,
                              ItemsOf(bundle_items::kEventFill), FILL_FOLDER_NONE, 0, false};
const FillPageKind kFlagHeadFill{[](CPreferencesBundle& b) -> CBundleFill& { return b.m_FlagHeadFill; }, kColoursOnly,
                                 ItemsOf(bundle_items::kFlagHeadFill), FILL_FOLDER_NONE, IDS_HEAD_FILL_CAPTION, false};
const FillPageKind kFlagBodyFill{[](CPreferencesBundle& b) -> CBundleFill& { return b.m_FlagBodyFill; },
                                 kNoTransparent, ItemsOf(bundle_items::kFlagBodyFill), FILL_FOLDER_TILES,
                                 IDS_BODY_FILL_CAPTION, false};
const FillPageKind kLegendFill{[](CPreferencesBundle& b) -> CBundleFill& { return b.m_LegendFill; }, kAllKinds,
                               ItemsOf(bundle_items::kLegendFill), FILL_FOLDER_TILES, 0, false};
// The picture's placement item belongs to the picture page, not to this one.
const FillPageKind kPictureFill{[](CPreferencesBundle& b) -> CBundleFill& { return b.m_PictureFill; },
                                FILL_BIT_PICTURE,
                                {bundle_items::kPictureFill.kind, -1, -1, -1, bundle_items::kPictureFill.picture, -1,
                                 bundle_items::kPictureFill.option},
                                FILL_FOLDER_CLIP_ART, 0, true};

// Turns a record's fill type into the page's bit. An unknown type gives FILL_BIT_NONE, which
// leaves the kind list without a selection and hides all three groups.
uint32_t KindBitOfType(int32_t type) {
  switch (type) {
    case CFillStyle::FILL_NONE: return FILL_BIT_TRANSPARENT;
    case CFillStyle::FILL_SOLID: return FILL_BIT_SOLID;
    case CFillStyle::FILL_GRADIENT: return FILL_BIT_GRADIENT;
    case CFillStyle::FILL_PICTURE: return FILL_BIT_PICTURE;
    default: return FILL_BIT_NONE;
  }
}

// The way back from bit to type. FILL_BIT_NONE and FILL_BIT_TRANSPARENT both end as FILL_NONE, so
// an unknown type would not survive the round trip; WriteBack therefore converts after a change of
// kind and not otherwise.
int32_t TypeOfKindBit(uint32_t bit) {
  switch (bit) {
    case FILL_BIT_SOLID: return CFillStyle::FILL_SOLID;
    case FILL_BIT_GRADIENT: return CFillStyle::FILL_GRADIENT;
    case FILL_BIT_PICTURE: return CFillStyle::FILL_PICTURE;
    default: return CFillStyle::FILL_NONE;
  }
}

// Replaces the "no colour" value for display. The record keeps kNoColor until a colour is written.
COLORREF ShownColor(COLORREF stored) { return stored == CFillStyle::kNoColor ? kWhiteFill : stored; }

}  // namespace

const CMessageMap* CFillDlg::GetThisMessageMap() {
  // This class's entry is found before the base page's, so its OnDestroy runs first and has to
  // call the base one itself.
  static const CMessageMap map{CPropPageFillGraphic::GetThisMessageMap(), {msgmap::Destroy(&CFillDlg::OnDestroy)}};
  return &map;
}

CFillDlg::CFillDlg(const FillPageKind& kind)
    : CPropPageFillGraphic(kind.captionId),
      m_nTypeItem(kind.items.type),
      m_nColorItem(kind.items.color),
      m_nGradientColorItem(kind.items.gradientColor),
      m_nDirectionItem(kind.items.direction),
      m_nPictureItem(kind.items.picture),
      m_nTileModeItem(kind.items.tileMode),
      m_nWatermarkItem(kind.items.watermark),
      m_bPictureOnly(kind.pictureOnly ? 1 : 0),
      m_pRecordOf(kind.record),
      m_nFolder(kind.folder) {
  // Must be in place before the window is made, because the base OnInitDialog fills the kind list
  // from this mask.
  m_nAllowedKinds = kind.allowedKinds;
}

BOOL CFillDlg::OnInitDialog() {
  // The folder has to be known before the base OnInitDialog, which fills the picture list from it.
  if (m_nFolder == FILL_FOLDER_TILES) m_strPictureFolder = GetProgramTilesFolder();
  else if (m_nFolder == FILL_FOLDER_CLIP_ART) m_strPictureFolder = GetClipArtFolder();
  CPropPageFillGraphic::OnInitDialog();
  // The record is looked up after the base set-up, and Load follows because that set-up ends with
  // no kind selected and the marks cleared. With no bundle the pointer stays null, and both Load
  // and WriteBack return at once.
  m_pFill = m_pBundle ? &m_pRecordOf(*m_pBundle) : nullptr;
  Load();
  return TRUE;
}

bool CFillDlg::Valid(int32_t item) const { return m_pBundle->IsItemValid(item); }

void CFillDlg::Written(int32_t item) { m_pBundle->SetItemValid(item, true); }

void CFillDlg::Load() {
  if (!m_pBundle || !m_pFill) return;
  // While this is set, the list notices that the selections below cause are not marked as the
  // user's edits. Otherwise merely opening the page would write values back.
  m_bInitialising = 1;
  if (m_pBundle->m_nKind != BUNDLE_BACKGROUND && m_PositionList.m_hWnd) {
    // Counts down because deleting an entry moves the later ones up a row.
    for (int i = m_PositionList.GetCount() - 1; i >= 0; --i)
      if (m_PositionList.GetItemData(i) == TILE_CENTER) m_PositionList.DeleteString(static_cast<UINT>(i));
  }
  // An item that is not valid shows as no kind at all rather than as a guess.
  const uint32_t kind = Valid(m_nTypeItem) ? KindBitOfType(m_pFill->m_nKind) : FILL_BIT_NONE;
  SelectFillKind(kind);
  // The colours are set after SelectFillKind, which may replace the second colour when both are
  // equal; this way the record's own colours win. Without a valid item the first is white and the
  // second black.
  SetButtonColor(m_ColorButton, Valid(m_nColorItem) ? ShownColor(m_pFill->m_Color1) : kWhiteFill);
  SetButtonColor(m_GradientColorButton, Valid(m_nGradientColorItem) ? ShownColor(m_pFill->m_Color2) : 0);
  // The buttons' colours do not reach the gradient previews by themselves.
  GiveGradientColors();
  if (Valid(m_nDirectionItem) && m_GradientList.m_hWnd) m_GradientList.SelectValue(m_pFill->m_Direction);
  // The stored mode counts for a picture fill; for the other kinds the list is set to Tile.
  SelectTileMode(kind == FILL_BIT_PICTURE && Valid(m_nTileModeItem) ? m_pFill->m_TileMode : TILE_BOTH);
  if (Valid(m_nPictureItem)) SelectPicture(m_pFill->m_Picture);
  if (Valid(m_nWatermarkItem) && m_Watermark.m_hWnd) {
    m_bWatermark = m_pFill->m_nFadeLevel != 0 ? 1 : 0;
    m_Watermark.SetCheck(m_bWatermark ? BST_CHECKED : BST_UNCHECKED);
  }
  m_bInitialising = 0;
  // SelectFillKind may have shown the whole picture group, so this comes after it: everything in
  // the group is hidden, then the Watermark box is brought back.
  if (m_bPictureOnly) {
    for (int i = 0; i < m_PictureGroup.Length(); ++i)
      if (CWnd* window = CWnd::FromHandle(m_PictureGroup[i])) window->ShowWindow(SW_HIDE);
    if (m_Watermark.m_hWnd) m_Watermark.ShowWindow(SW_SHOW);
  }
}

// Writes the marked values and leaves the rest of the record, with its valid flags, as it was. Two
// cases go further: a switch to a gradient and a solid fill's direction.
void CFillDlg::WriteBack() {
  if (!m_pBundle || !m_pFill) return;
  CBundleFill& fill = *m_pFill;
  auto writeColor = [&] {
    fill.m_Color1 = ButtonColor(m_ColorButton);
    Written(m_nColorItem);
  };
  auto writeGradientColor = [&] {
    fill.m_Color2 = ButtonColor(m_GradientColorButton);
    Written(m_nGradientColorItem);
  };
  auto writeDirection = [&] {
    int32_t direction = DIR_NONE;
    // A solid fill, a missing list or a list with no selection all give DIR_NONE.
    if (m_nFillKind != FILL_BIT_SOLID && m_GradientList.m_hWnd && !m_GradientList.GetSelectedValue(direction))
      direction = DIR_NONE;
    fill.m_Direction = static_cast<DIRECTION>(direction);
    Written(m_nDirectionItem);
  };
  if (m_bChanged[kKindChanged] && m_nTypeItem >= 0) {
    fill.m_nKind = TypeOfKindBit(m_nFillKind);
    Written(m_nTypeItem);
    // SelectFillKind can pick a second colour and a first tile without marking them, so a switch
    // to a gradient writes both colours and the direction even when the user edited none of them.
    // Two white colours, for instance, are stored as white and the active caption colour.
    if (fill.m_nKind == CFillStyle::FILL_GRADIENT) {
      writeColor();
      writeGradientColor();
      writeDirection();
    }
  }
  if (m_bChanged[kColorChanged] && m_nColorItem >= 0) writeColor();
  if (m_bChanged[kGradientColorChanged] && m_nGradientColorItem >= 0) writeGradientColor();
  // A solid fill always carries direction 0, edited or not.
  if ((m_bChanged[kDirectionChanged] || m_nFillKind == FILL_BIT_SOLID) && m_nDirectionItem >= 0) writeDirection();
  uint32_t mode = 0;
  // With no position selected GetSelectedTileMode returns false and the stored mode stays.
  if (m_bChanged[kTileModeChanged] && m_nTileModeItem >= 0 && GetSelectedTileMode(mode)) {
    fill.m_TileMode = static_cast<TILE_MODES>(mode);
    Written(m_nTileModeItem);
  }
  // An empty path is not written, so the record keeps its earlier picture.
  if (m_bChanged[kPictureChanged] && m_nPictureItem >= 0 && !m_ImagePath.m_Path.IsEmpty()) {
    fill.m_Picture = m_ImagePath;
    Written(m_nPictureItem);
  }
  if (m_bChanged[kWatermarkChanged] && m_nWatermarkItem >= 0) {
    fill.m_nFadeLevel = m_Watermark.GetCheck() == BST_CHECKED ? kWatermarkLevel : 0;
    Written(m_nWatermarkItem);
  }
}

void CFillDlg::OnDestroy() {
  // Has to come first: the base OnDestroy destroys the lists and the Watermark box that WriteBack
  // reads.
  WriteBack();
  CPropPageFillGraphic::OnDestroy();
}

// A variant outside 0 to 2 uses the title's description, while m_nVariant keeps the number given:
// 5 edits the title's fill and still reads 5.
CAnnotationFillDlg::CAnnotationFillDlg(int32_t variant)
    : CFillDlg(kAnnotationFills[variant >= 0 && variant < 3 ? variant : 0]), m_nVariant(variant) {}
CAxisFillDlg::CAxisFillDlg() : CFillDlg(kAxisFill) {}
CBackgroundFillDlg::CBackgroundFillDlg() : CFillDlg(kBackgroundFill) {}
CEventFillDlg::CEventFillDlg() : CFillDlg(kEventFill) {}
CFlagHeadFillDlg::CFlagHeadFillDlg() : CFillDlg(kFlagHeadFill) {}
CFlagBodyFillDlg::CFlagBodyFillDlg() : CFillDlg(kFlagBodyFill) {}
CLegendFillDlg::CLegendFillDlg() : CFillDlg(kLegendFill) {}
CImagePathDlg::CImagePathDlg() : CFillDlg(kPictureFill) {}
