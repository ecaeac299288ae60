// The dialog-control and HTML-printing services on real windows, and installing the services as one.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "platform/wxui/message_boxes.h"
#include "platform/wxui/services.h"
#include "platform/wxui/wx_handles.h"
#include "tests/platform/wxui/toolkit.h"

namespace {

// A frame with a text field, a label and a button of an id in wxWidgets' reserved upper range.
struct Dialog {
  Dialog() : frame(new wxFrame(nullptr, wxID_ANY, "controls")) {
    new wxTextCtrl(frame, 1001, "12/03/2001");
    new wxStaticText(frame, 1002, "Start:");
    new wxButton(frame, WxId(57600), "New");
  }
  ~Dialog() { frame->Destroy(); }
  HWND Handle() const { return HandleOf(frame); }
  wxFrame* frame;
};

TEST(DialogControls, ControlsAreFoundByIdAndReadEnabledAndFocused) {
  if (!wxuitest::ToolkitReady()) GTEST_SKIP() << "no display";
  Dialog d;
  wxui::WxServices services;
  EXPECT_EQ(ui::GetDlgItemText(d.Handle(), 1001, 256), L"12/03/2001");
  EXPECT_EQ(ui::GetDlgItemText(d.Handle(), 1001, 2), L"12");
  EXPECT_EQ(ui::GetDlgItemText(d.Handle(), 1002, 256), L"Start:");
  EXPECT_EQ(ui::GetDlgItemText(d.Handle(), 57600, 256), L"New");  // ids past 32766 too
  EXPECT_EQ(ui::GetDlgItem(d.Handle(), 999), nullptr);
  EXPECT_EQ(ui::GetDlgItem(nullptr, 1001), nullptr);
  HWND field = ui::GetDlgItem(d.Handle(), 1001);
  ui::EnableWindow(field, false);
  EXPECT_FALSE(WxWindowOf(field)->IsEnabled());
  ui::EnableWindow(field, true);
  EXPECT_TRUE(WxWindowOf(field)->IsEnabled());
  ui::SetFocus(nullptr);  // nothing to focus: nothing happens
}

// A box opens over the program's window rather than at the screen's corner.
TEST(Services, AMessageBoxIsOwnedByTheShownTopWindow) {
  if (!wxuitest::ToolkitReady()) GTEST_SKIP() << "no display";
  wxWindow* const previous = wxTheApp->GetTopWindow();
  auto* frame = new wxFrame(nullptr, wxID_ANY, "main", wxPoint(100, 100), wxSize(400, 300));
  wxTheApp->SetTopWindow(frame);
  EXPECT_EQ(wxui::MessageBoxOwner(), nullptr) << "a hidden window owns no box";
  frame->Show();
  wxWindow* owner = wxui::MessageBoxOwner();
  EXPECT_TRUE(owner == frame || (owner && owner == wxGetTopLevelParent(wxGetActiveWindow())));
  wxTheApp->SetTopWindow(previous);
  frame->Destroy();
}

TEST(Services, InstalledTogetherAndRemovedTogether) {
  if (!wxuitest::ToolkitReady()) GTEST_SKIP() << "no display";
  Dialog d;
  {
    wxui::WxServices services;
    EXPECT_NE(ui::GetDlgItem(d.Handle(), 1001), nullptr);
    EXPECT_FALSE(ui::PrintHtmlFile(L"/nonexistent/report.htm"));  // refused before any dialog opens
  }
  EXPECT_EQ(ui::GetDlgItem(d.Handle(), 1001), nullptr);
  COLORREF color = RGB(1, 2, 3);
  EXPECT_FALSE(ui::ChooseColor(color, CC_RGBINIT));  // the unattended forms are back
}

}  // namespace
