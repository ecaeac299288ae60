// The tiled preview's construction, message map and page range.
#include "libs/pagequilt/tile_print_preview.h"

#include <cstdlib>
#include <cwchar>

#include "libs/pagequilt/pagequilt_module.h"
#include "libs/pagequilt/tpp_messages.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/print_info.h"
#include "platform/mfc/win_app.h"

// Routes window messages, bar commands and the host's registered messages to the preview's
// handlers, and sets up and releases the page records those handlers work on. The map is built
// once, on first use, after the message numbers are registered. Construction supplies one blank
// record and the INI path, and destruction gives the records back. The page range comes from the
// preview information when there is some, else from the tile grid.
VZ_IMPLEMENT_DYNCREATE(CTilePrintPreview, CPreviewView)

const CMessageMap* CTilePrintPreview::GetThisMessageMap() {
  static const CMessageMap map = [] {
    // The registered entries below use variables that may still hold 0, so the numbers are taken
    // before the map is built.
    pagequilt::RegisterPreviewMessages();
    using P = CTilePrintPreview;
    return CMessageMap{CPreviewView::GetThisMessageMap(),
                       {
                           msgmap::Create(&P::OnCreate),
                           msgmap::EraseBkgnd(&P::OnEraseBkgnd),
                           msgmap::Size(&P::OnSize),
                           msgmap::Mouse(WM_LBUTTONUP, &P::OnLButtonUp),
                           msgmap::Mouse(WM_RBUTTONUP, &P::OnRButtonUp),
                           msgmap::Command(AFX_ID_PREVIEW_CLOSE, &P::OnPreviewClose),
                           msgmap::Mouse(WM_LBUTTONDOWN, &P::OnLButtonDown),
                           msgmap::Mouse(WM_MOUSEMOVE, &P::OnMouseMove),
                           msgmap::Command(AFX_ID_PREVIEW_PRINT, &P::OnPreviewPrint),
                           msgmap::Command(pagequilt::IDC_PRINT_SETUP, &P::OnPreviewPrintSetup),
                           msgmap::Command(pagequilt::IDC_PAGE_SETUP, &P::OnPreviewPageSetup),
                           msgmap::Registered(__TPP_QUERY_TILE_DESC, &P::OnQueryTileDesc),
                           msgmap::Registered(__TPP_SET_IMAGE_SIZE, &P::OnSetRealImageSize),
                           msgmap::Registered(__TPP_PRINT_CROP_AND_PAGE, &P::OnPrintCropAndPage),
                           msgmap::Registered(__TPP_SET_LANDSCAPE, &P::OnSetLandscape),
                           msgmap::Registered(__TPP_SET_PORTRAIT, &P::OnSetPortrait),
                           msgmap::Command(pagequilt::IDC_FIT_TO_PAGE, &P::OnPreviewPrintToPage),
                           msgmap::Command(pagequilt::IDC_CENTER, &P::OnCheckCentered),
                           msgmap::Update(pagequilt::IDC_CENTER, &P::OnCheckCenteredUpdate),
                           msgmap::CommandRange(pagequilt::IDC_PORTRAIT, pagequilt::IDC_LANDSCAPE, &P::OnChangeOrientation),
                           msgmap::Update(pagequilt::IDC_PORTRAIT, &P::OnUpdatePortrait),
                           msgmap::Update(pagequilt::IDC_LANDSCAPE, &P::OnUpdateLandscape),
                       }};
  }();
  return &map;
}

CTilePrintPreview::CTilePrintPreview() {
  // The page records are the view's own, grown with realloc as the grid grows.
  if (auto* first = static_cast<PAGE_INFO*>(std::calloc(1, sizeof(PAGE_INFO)))) {
    // The record is zeroed, and a sizeScaleRatio.cx of 0 tells GetMargins and CalcPageOffset that
    // the sheet has not been placed.
    m_pPageInfo = first;
    m_nMaxPages = 1;
  }
  // The path stays empty without a profile name. wcsncpy adds no terminator to a name it cuts
  // short; the array's last element, zeroed by its initializer and not written here, ends the
  // string.
  if (CWinApp* app = AfxGetApp(); app && !app->m_pszProfileName.IsEmpty())
    std::wcsncpy(m_szIniPath, app->m_pszProfileName.GetString(), MAX_PATH - 1);
}

CTilePrintPreview::~CTilePrintPreview() {
  // Memory goes to free only when UsesOwnPageInfo() denies it. Pointer and count are then cleared,
  // because the base class destructor runs next and must not find the released records.
  if (!UsesOwnPageInfo()) std::free(m_pPageInfo);
  m_pPageInfo = nullptr;
  m_nMaxPages = 0;
}

UINT CTilePrintPreview::GetMinPage() const { return m_pPreviewInfo ? m_pPreviewInfo->GetMinPage() : 0; }

// Without preview information a grid of 3 x 2 tiles gives 6.
UINT CTilePrintPreview::GetMaxPage() const {
  return m_pPreviewInfo ? m_pPreviewInfo->GetMaxPage() : static_cast<UINT>(nTilesWide() * nTilesHigh());
}
