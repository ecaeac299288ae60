// The shadow page's list and preview, its load from and write-back to a direction of the bundle, and
// the object kinds' pages.
#include "app/format/shadow_pages.h"

#include <cwchar>
#include <iterator>

#include "app/controls/page_controls.h"
#include "app/controls/parent_paint_messages.h"
#include "app/format/format_page_lists.h"
#include "app/resources/resource_ids.h"
#include "app/shell/preferences_bundle.h"
#include "platform/mfc/control_notify.h"
#include "platform/mfc/message_map.h"

namespace {

// The shadow page connects a list of tiles to one DIRECTION in the preferences bundle. The
// constants below pair an accessor with the bundle item that marks the value as defined, and each
// small page class hands one pair to CBaseShadowDlg. On opening, the base page creates the list
// and then the bound page selects the stored direction. A list change sets m_bChanged and
// invalidates the preview, which is painted through a registered message. On destruction the bound
// page writes the value back before the base page destroys the list.
const UINT& ShadowPreviewMessage() {
  // The static asks for the number once and keeps it, so the returned reference stays valid for
  // the life of the program.
  static const UINT number = ParentPaintMessage();
  return number;
}

// CAnnotationShadowDlg indexes this table by its variant, so the order of the entries matters.
const ShadowPageKind kAnnotationShadows[] = {
    {[](CPreferencesBundle& b) -> DIRECTION& { return b.m_Title.m_Shadow; },
     bundle_items::kTitleSlots[bundle_items::kSlotShadow]},
    {[](CPreferencesBundle& b) -> DIRECTION& { return b.m_Footer.m_Shadow; },
     bundle_items::kFooterSlots[bundle_items::kSlotShadow]},
    {[](CPreferencesBundle& b) -> DIRECTION& { return b.m_Annotation.m_Shadow; },
     bundle_items::kAnnotationSlots[bundle_items::kSlotShadow]},
};
const ShadowPageKind kAxisShadow{[](CPreferencesBundle& b) -> DIRECTION& { return b.m_ScaleShadow; },
                                 bundle_items::kScaleShadow};
const ShadowPageKind kEventShadow{[](CPreferencesBundle& b) -> DIRECTION& { return b.m_EventShadow; },
                                  bundle_items::kEventShadow};
const ShadowPageKind kFlagShadow{[](CPreferencesBundle& b) -> DIRECTION& { return b.m_FlagShadow; },
                                 bundle_items::kFlagShadow};
const ShadowPageKind kPictureShadow{[](CPreferencesBundle& b) -> DIRECTION& { return b.m_PictureShadow; },
                                    bundle_items::kPictureShadow};
const ShadowPageKind kLegendShadow{[](CPreferencesBundle& b) -> DIRECTION& { return b.m_LegendShadow; },
                                   bundle_items::kLegendShadow};

}  // namespace

// The preview message has a number known only at run time, hence a registered entry instead of a
// fixed one.
const CMessageMap* CShadowDlg::GetThisMessageMap() {
  static const CMessageMap map{CPropPageBundle::GetThisMessageMap(),
                               {
                                   msgmap::Registered(ShadowPreviewMessage(), &CShadowDlg::OnPaintPreview),
                                   msgmap::Notify(LVN_ITEMCHANGED, IDC_SHADOW_LIST, &CShadowDlg::OnShadowChanged),
                                   msgmap::Destroy(&CShadowDlg::OnDestroy),
                               }};
  return &map;
}

CShadowDlg::CShadowDlg() : CPropPageBundle(IDD_SHADOW, 0) {}

BOOL CShadowDlg::OnInitDialog() {
  CPropPageBundle::OnInitDialog();
  TakeOverPreview(m_Preview, *this, IDC_FORMAT_PREVIEW);
  ControlDescription list{};
  list.id = static_cast<int32_t>(IDC_SHADOW_LIST);
  // The description starts zeroed and one place is left uncopied, so the class name stays
  // terminated.
  wcsncpy(list.className, L"SysListView32", std::size(list.className) - 1);
  list.style = 0x5001E404;
  list.exStyle = 0x200;
  list.x = 7, list.y = 56, list.cx = 172, list.cy = 147;
  list.window = &m_ShadowList;
  m_Created = CreateControlsFromTable(this, &list, 1);
  // Creation may have failed, so the tiles are sized and drawn only when the list has a window.
  if (m_ShadowList.m_hWnd) {
    SizeListTiles(m_ShadowList);
    m_ShadowList.RebuildPreviews();
  }
  return TRUE;
}

LRESULT CShadowDlg::OnPaintPreview(WPARAM wParam, LPARAM lParam) {
  CDC* dc = PreviewDCOf(wParam);
  const RECT* area = PreviewRectOf(lParam);
  if (dc && area && m_ShadowList.m_hWnd) PaintSelectedTile(m_ShadowList, dc, CRect(*area));
  return 0;
}

// The notification reports changes of item state in general, so the mark means that the list
// changed, not that the direction differs from the stored one.
void CShadowDlg::OnShadowChanged(NMHDR*, LRESULT*) {
  Invalidate();
  if (m_Preview.m_hWnd) m_Preview.Invalidate();
  m_bChanged = 1;
}

void CShadowDlg::OnDestroy() {
  for (int i = m_Created.Length() - 1; i >= 0; --i)
    if (CWnd* window = CWnd::FromHandle(m_Created[i])) window->DestroyWindow();
  m_Created.Clear();
}

const CMessageMap* CBaseShadowDlg::GetThisMessageMap() {
  static const CMessageMap map{CShadowDlg::GetThisMessageMap(), {msgmap::Destroy(&CBaseShadowDlg::OnDestroy)}};
  return &map;
}

// Only the accessor is kept here; the value's address is taken in OnInitDialog, where m_pBundle is
// consulted.
CBaseShadowDlg::CBaseShadowDlg(const ShadowPageKind& kind) : m_nItem(kind.item), m_pValueOf(kind.value) {}

BOOL CBaseShadowDlg::OnInitDialog() {
  CShadowDlg::OnInitDialog();
  m_pValue = m_pBundle ? &m_pValueOf(*m_pBundle) : nullptr;
  // An undefined item gets no selection and no mark here.
  if (m_pBundle && m_pValue && m_pBundle->IsItemValid(m_nItem)) {
    m_ShadowList.SelectValue(*m_pValue);
    m_bChanged = 1;
  }
  return TRUE;
}

// This handler takes the destroy message ahead of the base page's, so it has to call that one
// itself, and last: the selection can be read only while the list window exists.
void CBaseShadowDlg::OnDestroy() {
  if (m_pBundle && m_pValue && m_bChanged) {
    int32_t direction = DIR_NONE;
    // The centre tile is no shadow.
    if (!m_ShadowList.m_hWnd || !m_ShadowList.GetSelectedValue(direction)) direction = DIR_NONE;
    *m_pValue = static_cast<DIRECTION>(direction);
    // The item becomes valid even for DIR_NONE, which makes "no shadow" a defined choice.
    m_pBundle->SetItemValid(m_nItem, true);
  }
  CShadowDlg::OnDestroy();
}

// A variant outside 0 to 2 falls back to the title's entry: 5 binds the title's shadow, while
// m_nVariant still holds 5.
CAnnotationShadowDlg::CAnnotationShadowDlg(int32_t variant)
    : CBaseShadowDlg(kAnnotationShadows[variant >= 0 && variant < 3 ? variant : 0]), m_nVariant(variant) {}
CAxisShadowDlg::CAxisShadowDlg() : CBaseShadowDlg(kAxisShadow) {}
CEventShadowDlg::CEventShadowDlg() : CBaseShadowDlg(kEventShadow) {}
CFlagEventShadowDlg::CFlagEventShadowDlg() : CBaseShadowDlg(kFlagShadow) {}
CImageShadowDlg::CImageShadowDlg() : CBaseShadowDlg(kPictureShadow) {}
CLegendShadowDlg::CLegendShadowDlg() : CBaseShadowDlg(kLegendShadow) {}
