// The tiled preview's construction, message map and page range.
#include "libs/pagequilt/tile_print_preview.h"

#include <cstdlib>
#include <cwchar>

#include "libs/pagequilt/tpp_messages.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/print_info.h"
#include "platform/mfc/win_app.h"

VZ_IMPLEMENT_DYNCREATE(CTilePrintPreview, CPreviewView)

const CMessageMap* CTilePrintPreview::GetThisMessageMap() {
  static const CMessageMap map = [] {
    pagequilt::RegisterPreviewMessages();
    return CMessageMap{CPreviewView::GetThisMessageMap(),
                       {
                           msgmap::Registered(__TPP_QUERY_TILE_DESC, &CTilePrintPreview::OnQueryTileDesc),
                           msgmap::Registered(__TPP_SET_IMAGE_SIZE, &CTilePrintPreview::OnSetRealImageSize),
                           msgmap::Registered(__TPP_PRINT_CROP_AND_PAGE, &CTilePrintPreview::OnPrintCropAndPage),
                       }};
  }();
  return &map;
}

CTilePrintPreview::CTilePrintPreview() {
  // The page records are the view's own, grown with realloc as the grid grows.
  if (auto* first = static_cast<PAGE_INFO*>(std::calloc(1, sizeof(PAGE_INFO)))) {
    m_pPageInfo = first;
    m_nMaxPages = 1;
  }
  if (CWinApp* app = AfxGetApp(); app && !app->m_pszProfileName.IsEmpty())
    std::wcsncpy(m_szIniPath, app->m_pszProfileName.GetString(), MAX_PATH - 1);
}

CTilePrintPreview::~CTilePrintPreview() {
  if (m_pPageInfo != m_pageInfoArray) std::free(m_pPageInfo);
  m_pPageInfo = m_pageInfoArray;
}

UINT CTilePrintPreview::GetMinPage() const { return m_pPreviewInfo ? m_pPreviewInfo->GetMinPage() : 0; }

UINT CTilePrintPreview::GetMaxPage() const {
  return m_pPreviewInfo ? m_pPreviewInfo->GetMaxPage() : static_cast<UINT>(nTilesWide() * nTilesHigh());
}
