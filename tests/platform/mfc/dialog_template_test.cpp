// Dialog templates by module: a library's template of an id the host also uses stays the library's.
#include <gtest/gtest.h>

#include <wx/window.h>

#include "platform/mfc/dialog.h"
#include "platform/mfc/dialog_template.h"
#include "platform/text/encoding.h"
#include "tests/platform/mfc/toolkit.h"

namespace {

constexpr UINT IDD_SHARED = 4300, IDD_LIBRARY_ONLY = 4301;

HINSTANCE Module(const char& identity) { return reinterpret_cast<HINSTANCE>(const_cast<char*>(&identity)); }

DialogTemplate Titled(const wchar_t* caption) {
  DialogTemplate dialog;
  dialog.caption = caption;
  dialog.style = WS_POPUP | WS_CAPTION;
  dialog.cx = 100;
  dialog.cy = 40;
  return dialog;
}

TEST(DialogTemplatesByModule, TheAskingModulesOwnComesFirstThenTheOthers) {
  static const char library = 0, other = 0;
  RegisterDialogResource(Module(library), IDD_SHARED, Titled(L"Library's"));
  RegisterDialogResource(IDD_SHARED, Titled(L"Host's"));  // registered later, under the same id
  RegisterDialogResource(Module(library), IDD_LIBRARY_ONLY, Titled(L"Library only"));

  EXPECT_EQ(FindDialogResource(Module(library), IDD_SHARED)->caption, L"Library's");
  EXPECT_EQ(FindDialogResource(IDD_SHARED)->caption, L"Host's");
  // A module without the id finds another module's.
  EXPECT_EQ(FindDialogResource(Module(other), IDD_LIBRARY_ONLY)->caption, L"Library only");
  EXPECT_EQ(FindDialogResource(IDD_LIBRARY_ONLY)->caption, L"Library only");
  EXPECT_EQ(FindDialogResource(Module(library), 4399), nullptr);

  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  CDialog dialog(IDD_SHARED);
  dialog.m_hResourceModule = Module(library);
  ASSERT_TRUE(dialog.Create(IDD_SHARED));
  EXPECT_EQ(dialog.GetWx()->GetLabel().utf8_string(), "Library's");
  dialog.DestroyWindow();
}

}  // namespace
