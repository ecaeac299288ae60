// The sheet that hosts a format page for the tests, and what the tests read off it.
#include "tests/app/format/format_page_host.h"

#include "app/controls/parent_paint_messages.h"
#include "app/resources/program_resources.h"
#include "app/resources/resource_ids.h"
#include "core/docio/library_entry.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_object.h"
#include "platform/mfc/property_sheet.h"
#include "platform/ui/message_box.h"
#include "tests/platform/mfc/dialog_fixtures.h"
#include "tests/platform/mfc/toolkit.h"

namespace formattest {

// Gives the format page tests a started core, a modal sheet to show a page in, and ways to read
// the page and its bundle. HostPage ties the page to the bundle, runs the caller's script inside
// the modal loop and then presses the closing button, so Shown and PreviewCentre belong in the
// script and ValidItems can also be used afterwards. The fixture records whether StartUp
// succeeded, because gtest calls TearDown after a skipped or failed SetUp too, and ShutDown must
// run just for a core that was started.
void StartedCoreTest::SetUp() {
  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  yarnlog::RegisterProgramResources();
  ASSERT_EQ(StartUp(nullptr), 1);
  m_bStarted = true;
}

void StartedCoreTest::TearDown() {
  if (m_bStarted) ShutDown();
}

void HostPage(CPropPageBundle& page, CPreferencesBundle& bundle, const std::function<void()>& script, int close) {
  // The page needs its bundle before the sheet creates its window, and both must outlive this
  // call.
  page.m_pBundle = &bundle;
  CPropertySheet sheet(L"Format");
  sheet.AddPage(&page);
  mfctest::RunModal(sheet, [&] {
    script();
    mfctest::Click(sheet, close);
  });
  mfctest::Pump(10);
}

std::vector<int32_t> ValidItems(const CPreferencesBundle& bundle, int32_t first, int32_t last) {
  std::vector<int32_t> valid;
  // Both ends are included and the result is in ascending order, so tests can compare it with a
  // plain list.
  for (int32_t item = first; item <= last; ++item)
    if (bundle.IsItemValid(item)) valid.push_back(item);
  return valid;
}

bool Shown(CWnd& page, int id) {
  CWnd* control = page.GetDlgItem(id);
  // A control that does not exist counts as not shown, so a false result does not tell the two
  // apart.
  return control && control->IsWindowVisible();
}

COLORREF PreviewCentre(CWnd& page) {
  CWnd* preview = page.GetDlgItem(IDC_FORMAT_PREVIEW);
  // RGB leaves the top byte zero, so this value cannot be mistaken for a painted colour.
  if (!preview) return 0xFFFFFFFF;
  CRect client;
  preview->GetClientRect(&client);
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  CBitmap picture;
  picture.CreateCompatibleBitmap(&dc, client.Width(), client.Height());
  CBitmap* old = dc.SelectObject(&picture);
  // White goes in first, so a preview that paints nothing reads as white and not as leftover
  // content.
  dc.FillSolidRect(&client, RGB(255, 255, 255));
  // The page is asked to paint through the message its preview uses, but into the memory picture,
  // so the result does not depend on what is on the screen.
  page.SendMessage(ParentPaintMessage(), PreviewDCParam(&dc), PreviewRectParam(&client));
  const COLORREF shown = dc.GetPixel(client.CenterPoint().x, client.CenterPoint().y);
  // The picture is destroyed before the device context, as it was declared later, so it must be
  // deselected first.
  dc.SelectObject(old);
  return shown;
}

}  // namespace formattest
