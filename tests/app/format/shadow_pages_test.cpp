// The shadow pages on a bundle, by page and bundle state: the tile a direction selects, what is written
// back and that each page writes its own item alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/format/shadow_pages.h"
#include "app/resources/resource_ids.h"
#include "app/shell/preferences_bundle.h"
#include "platform/mfc/property_sheet.h"
#include "tests/app/format/format_page_host.h"
#include "tests/platform/mfc/dialog_fixtures.h"
#include "tests/platform/mfc/toolkit.h"

namespace {

struct ShadowPage {
  const char* name;
  std::function<std::unique_ptr<CBaseShadowDlg>()> make;
  DIRECTION CPreferencesBundle::*value;  // null: the value of a text-box record
  DIRECTION CPreferencesBundle::AnnotationValues::*boxValue;
  CPreferencesBundle::AnnotationValues CPreferencesBundle::*box;
  int32_t item;

  DIRECTION& Of(CPreferencesBundle& bundle) const { return value ? bundle.*value : (bundle.*box).*boxValue; }
};

using Box = CPreferencesBundle::AnnotationValues;
constexpr auto kBoxShadow = &Box::m_Shadow;

const ShadowPage kShadowPages[] = {
    {"title", [] { return std::make_unique<CAnnotationShadowDlg>(0); }, nullptr, kBoxShadow,
     &CPreferencesBundle::m_Title, 45},
    {"footer", [] { return std::make_unique<CAnnotationShadowDlg>(1); }, nullptr, kBoxShadow,
     &CPreferencesBundle::m_Footer, 71},
    {"annotation", [] { return std::make_unique<CAnnotationShadowDlg>(2); }, nullptr, kBoxShadow,
     &CPreferencesBundle::m_Annotation, 19},
    {"time scale", [] { return std::make_unique<CAxisShadowDlg>(); }, &CPreferencesBundle::m_ScaleShadow, nullptr,
     nullptr, 106},
    {"bar event", [] { return std::make_unique<CEventShadowDlg>(); }, &CPreferencesBundle::m_EventShadow, nullptr,
     nullptr, 6},
    {"flag event", [] { return std::make_unique<CFlagEventShadowDlg>(); }, &CPreferencesBundle::m_FlagShadow,
     nullptr, nullptr, 169},
    {"picture", [] { return std::make_unique<CImageShadowDlg>(); }, &CPreferencesBundle::m_PictureShadow, nullptr,
     nullptr, 130},
    {"legend", [] { return std::make_unique<CLegendShadowDlg>(); }, &CPreferencesBundle::m_LegendShadow, nullptr,
     nullptr, 179},
};

class ShadowPages : public formattest::StartedCoreTest {};

// All eight pages in one sheet, as the Format dialog holds several; every page is shown once.
void HostAll(std::vector<std::unique_ptr<CBaseShadowDlg>>& pages, CPreferencesBundle& bundle,
             const std::function<void(int, CBaseShadowDlg&)>& script) {
  CPropertySheet sheet(L"Format");
  for (const ShadowPage& p : kShadowPages) {
    pages.push_back(p.make());
    pages.back()->m_pBundle = &bundle;
    sheet.AddPage(pages.back().get());
  }
  mfctest::RunModal(sheet, [&] {
    for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
      SCOPED_TRACE(kShadowPages[i].name);
      // No ASSERT here: the sheet must still be closed.
      if (!sheet.SetActivePage(i) || !pages[i]->m_hWnd) {
        ADD_FAILURE() << "the page was not shown";
        continue;
      }
      EXPECT_EQ(pages[i]->m_ShadowList.GetItemCount(), 9);
      script(i, *pages[i]);
    }
    mfctest::Click(sheet, IDOK);
  });
  mfctest::Pump(10);
}

// Each page's own direction: the eight sides, row by row of the tiles, so a page that wrote another's
// value would be seen.
constexpr DIRECTION kSides[] = {DIR_TOP_LEFT,    DIR_TOP,    DIR_TOP_RIGHT,    DIR_LEFT,
                                DIR_RIGHT, DIR_BOTTOM_LEFT, DIR_BOTTOM, DIR_BOTTOM_RIGHT};
constexpr int kSideTiles[] = {0, 1, 2, 3, 5, 6, 7, 8};

TEST_F(ShadowPages, AValidDirectionSelectsItsTileAndEachPageWritesItBackToItsOwnItemAlone) {
  CPreferencesBundle bundle;
  for (int i = 0; i < 8; ++i) {
    kShadowPages[i].Of(bundle) = kSides[i];
    bundle.SetItemValid(kShadowPages[i].item, true);
  }
  const CPreferencesBundle before = bundle;
  std::vector<std::unique_ptr<CBaseShadowDlg>> pages;
  HostAll(pages, bundle, [](int i, CBaseShadowDlg& page) {
    EXPECT_EQ(page.m_ShadowList.GetLastSelectedItem(), kSideTiles[i]);
  });
  EXPECT_TRUE(bundle == before);
  EXPECT_EQ(kShadowPages[2].Of(bundle), DIR_TOP_RIGHT) << "the annotation's up-right shadow is 9";
}

TEST_F(ShadowPages, AnUndefinedDirectionSelectsNothingAndOnlyAPickedTileIsWrittenTheCentreAsNone) {
  CPreferencesBundle bundle;
  for (const ShadowPage& p : kShadowPages) p.Of(bundle) = DIR_TOP_RIGHT;
  std::vector<std::unique_ptr<CBaseShadowDlg>> pages;
  // Odd pages get the centre tile picked, the others are left alone.
  HostAll(pages, bundle, [](int i, CBaseShadowDlg& page) {
    EXPECT_EQ(page.m_ShadowList.GetLastSelectedItem(), -1);
    if (i % 2) page.m_ShadowList.SelectItem(4);
  });
  std::vector<int32_t> written;
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(kShadowPages[i].name);
    EXPECT_EQ(kShadowPages[i].Of(bundle), i % 2 ? DIR_NONE : DIR_TOP_RIGHT);
    if (i % 2) written.push_back(kShadowPages[i].item);
  }
  std::sort(written.begin(), written.end());
  EXPECT_EQ(formattest::ValidItems(bundle, 0, bundle_items::kCount - 1), written);
}

}  // namespace
