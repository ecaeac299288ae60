// The Format dialog's pages in a property sheet of their own, on a bundle, as the dialog shows them.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "app/dialogs/prop_page_bundle.h"
#include "app/shell/preferences_bundle.h"
#include "platform/mfc/wnd.h"

namespace formattest {

// The toolkit, the program's resources and the core started: the shadow previews draw chart boxes,
// which take their looks from the core's pools.
class StartedCoreTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

 private:
  bool m_bStarted = false;
};

// Opens a sheet holding the page on the bundle, runs the script while it shows and closes the sheet
// with the button (IDOK or IDCANCEL); the page's window is gone when this returns.
void HostPage(CPropPageBundle& page, CPreferencesBundle& bundle, const std::function<void()>& script, int close);
// The items of the bundle from first to last that are valid.
std::vector<int32_t> ValidItems(const CPreferencesBundle& bundle, int32_t first, int32_t last);
// The page's control exists and is shown.
bool Shown(CWnd& page, int id);
// The colour the page's preview paints at its centre over white, on a memory picture.
COLORREF PreviewCentre(CWnd& page);

}  // namespace formattest
