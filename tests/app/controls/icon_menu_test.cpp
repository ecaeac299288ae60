// The icon menu: an item shows the text before its line feed with a 16 x 16 picture, and while it is
// highlighted the main window's message text is the rest.
#include "app/controls/icon_menu.h"

#include <gtest/gtest.h>
#include <wx/menu.h>

#include "platform/mfc/win_app.h"
#include "platform/wxui/wx_handles.h"
#include "tests/app/controls/control_frame_fixture.h"

namespace {

class MenuPromptApp : public CWinApp {
 public:
  MenuPromptApp() : CWinApp(L"Prompts") {}
};

class IconMenu : public controltest::ControlFrame {
 protected:
  void SetUp() override {
    controltest::ControlFrame::SetUp();
    if (!m_frame) return;
    m_app.m_pMainWnd = m_frame;
  }
  void TearDown() override {
    m_app.m_pMainWnd = nullptr;
    controltest::ControlFrame::TearDown();
  }
  // What the toolkit reports as the pointer moves onto an item (or off every item with -1).
  void Highlight(CMenu& menu, int wxId) {
    wxMenuEvent e(wxEVT_MENU_HIGHLIGHT, wxId, menu.GetWx());
    menu.GetWx()->ProcessEvent(e);
  }

  MenuPromptApp m_app;
};

TEST_F(IconMenu, ItemsShowTheirTextBeforeTheLineFeedAndHighlightingSetsThePrompt) {
  ASSERT_NE(m_frame, nullptr);
  const IconImage big{32, 32, std::vector<uint32_t>(32 * 32, 0xFF00FF00u)};
  CIconMenu menu;
  ASSERT_TRUE(menu.CreatePopupMenu());
  ASSERT_TRUE(menu.InsertMenu(0, MF_BYPOSITION, 7, L"Open\nOpens the file", &big));
  ASSERT_TRUE(menu.InsertMenu(1, MF_BYPOSITION, 8, L"Close", nullptr));
  ASSERT_TRUE(menu.InsertMenu(2, MF_BYPOSITION, 9, L"Print\nPrints\nthe file", nullptr));
  EXPECT_EQ(menu.GetMenuString(7), CString(L"Open"));
  EXPECT_EQ(menu.GetMenuString(8), CString(L"Close"));
  EXPECT_EQ(menu.GetMenuString(9), CString(L"Print"));
  const wxBitmap picture = menu.GetWx()->FindItem(WxId(7))->GetBitmap();
  ASSERT_TRUE(picture.IsOk());
  EXPECT_EQ(picture.GetWidth(), 16);
  EXPECT_EQ(picture.GetHeight(), 16);

  struct Step {
    int wxId;
    const wchar_t* prompt;
  } steps[] = {{WxId(7), L"Opens the file"}, {WxId(8), L""}, {WxId(9), L"Prints\nthe file"},
               {wxID_NONE, L""}, {WxId(7), L"Opens the file"}};
  for (const Step& s : steps) {
    m_frame->SetMessageText(L"before");
    Highlight(menu, s.wxId);
    EXPECT_EQ(m_frame->GetMessageText(), CString(s.prompt)) << s.wxId;
  }

  // Made again, the menu's items are its new ones, and it still reports its prompts.
  menu.DestroyMenu();
  ASSERT_TRUE(menu.CreatePopupMenu());
  ASSERT_TRUE(menu.InsertMenu(0, MF_BYPOSITION, 7, L"Save\nSaves the file", nullptr));
  Highlight(menu, WxId(7));
  EXPECT_EQ(m_frame->GetMessageText(), CString(L"Saves the file"));
  menu.DestroyMenu();
}

}  // namespace
