// A dialog driven by real key presses under the virtual display, screenshotted to PNG.
#include <filesystem>

#include <gtest/gtest.h>
#include <wx/uiaction.h>

#include "platform/ui/message_box.h"
#include "tests/platform/mfc/dialog_fixtures.h"
#include "tests/platform/mfc/toolkit.h"

namespace {

TEST(DialogInput, TypedEntriesTabAndEnterFillTheMembersAndCloseWithOk) {
  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  mfctest::RegisterOrderTemplate();
  mfctest::COrderDlg dlg;
  dlg.m_paper = L"A4";
  std::string screenshot;
  wxUIActionSimulator keys;
  const INT_PTR result = mfctest::RunModal(dlg, [&] {
    mfctest::Pump(100);
    // Without a window manager the keyboard goes to the window under the pointer, wherever an earlier
    // test left it.
    CRect box;
    dlg.GetWindowRect(&box);
    keys.MouseMove(box.CenterPoint().x, box.CenterPoint().y);
    mfctest::Pump(100);
    keys.Text("Brown");
    mfctest::Pump(50);
    keys.Char(WXK_TAB);
    mfctest::Pump(50);
    keys.Text("4");
    keys.Char(WXK_TAB);
    mfctest::Pump(50);
    keys.Char(' ');
    mfctest::Pump(50);
    screenshot = mfctest::Screenshot("order_dialog.png");
    keys.Char(WXK_RETURN);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(dlg.m_name, CString(L"Brown"));
  EXPECT_EQ(dlg.m_copies, 4);
  EXPECT_EQ(dlg.m_collate, 1);
  EXPECT_EQ(dlg.m_paper, CString(L"A4"));
  EXPECT_TRUE(std::filesystem::exists(screenshot));
}

}  // namespace
