// The window list among real instances: the lines in path order without regard to case, this
// instance's selected, OK bringing another to the front or, when it has ended, nothing; the horizontal
// extent of a wide path; the cancel on losing activation; and the Window menu's command that opens it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <wx/frame.h>
#include <wx/toplevel.h>

#include "app/dialogs/dlg_windows.h"
#include "app/mainwnd/main_frame.h"
#include "app/resources/resource_ids.h"
#include "platform/gdi/dc.h"
#include "platform/mfc/message_ids.h"
#include "platform/mfc/window_dc.h"
#include "platform/text/encoding.h"
#include "platform/ui/message_box.h"
#include "tests/app/shell/instances/instance_frame_fixture.h"
#include "tests/app/shell/instances/running_program.h"
#include "tests/platform/mfc/dialog_fixtures.h"
#include "tests/platform/mfc/toolkit.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The window list that counts the cancels it receives.
class CountingCancels : public CDlgWindows {
 public:
  using CDlgWindows::CDlgWindows;
  void OnCancel() override {
    ++m_nCancels;
    CDlgWindows::OnCancel();
  }
  int m_nCancels = 0;
};

class WindowList : public instances_test::InstanceFrameTest {
 protected:
  // A copy of the sample case under the name, in the scratch folder.
  std::wstring Case(const std::string& name) {
    const fs::path path = m_home.Scratch().Native(name);
    if (!fs::exists(path)) fs::copy_file(text::ToUtf8(SampleCopy()), path);
    return text::FromUtf8(path.string());
  }
  std::wstring Line(CDlgWindows& dialog, int n) {
    CString text;
    dialog.m_List.GetText(n, text);
    return text.GetString();
  }
  // Another instance showing the case, its window up.
  std::unique_ptr<instances_test::RunningProgram> Other(const std::string& name) {
    auto other = std::make_unique<instances_test::RunningProgram>(std::vector<std::string>{text::ToUtf8(Case(name))},
                                                                  m_home.Scratch().Native(name + ".log"));
    other->WhileWaiting([] { mfctest::Pump(1); });
    EXPECT_TRUE(other->WaitForWindow(L"[" + text::FromUtf8(name) + L"]"));
    return other;
  }
};

TEST_F(WindowList, TwoInstancesInPathOrderThisOneSelectedAndOkBringsTheOtherForward) {
  // "a" before "B" without regard to case, though "B" sorts first by its code.
  Start({Case("a.kcxp")});
  const auto other = Other("B.kcxp");
  CDlgWindows dialog(&Frame());
  EXPECT_EQ(mfctest::RunModal(dialog, [&] {
              ASSERT_EQ(dialog.m_List.GetCount(), 2);
              EXPECT_EQ(Line(dialog, 0), Case("a.kcxp"));
              EXPECT_EQ(Line(dialog, 1), Case("B.kcxp"));
              EXPECT_EQ(dialog.m_List.GetCurSel(), 0);
              EXPECT_EQ(dialog.m_List.GetItemData(1), static_cast<DWORD_PTR>(other->Peer().pid));
              EXPECT_EQ(dialog.m_List.GetHorizontalExtent(), 0) << "the paths fit";
              mfctest::Pump(200);
              mfctest::Screenshot("window_list_two_instances.png");
              dialog.m_List.SetCurSel(1);
              mfctest::Click(dialog, IDOK);
            }),
            IDOK);
  EXPECT_TRUE(dialog.m_bClosing);
  bool front = false;
  for (int step = 0; step < 100 && !front; ++step) {
    mfctest::Pump(20);
    const auto state = proc::DescribeBusWindow(other->Peer());
    front = state && state->active;
  }
  EXPECT_TRUE(front) << "the chosen instance is active";
}

TEST_F(WindowList, AnInstanceThatEndedBeforeOkIsNotLookedForInAnotherPlace) {
  Start({Case("a.kcxp")});
  auto other = Other("B.kcxp");
  const auto third = Other("c.kcxp");
  CDlgWindows dialog(&Frame());
  bool thirdWasInFront = true;
  EXPECT_EQ(mfctest::RunModal(dialog, [&] {
              ASSERT_EQ(dialog.m_List.GetCount(), 3);
              EXPECT_EQ(std::system("timeout 10 xdotool search --name '^Active Window$' windowfocus"), 0);
              mfctest::Pump(300);
              const auto before = proc::DescribeBusWindow(third->Peer());
              thirdWasInFront = !before || before->active;
              dialog.m_List.SetCurSel(1);
              other.reset();  // "B" ends: "c" moves into its position
              mfctest::Click(dialog, IDOK);
            }),
            IDOK);
  EXPECT_FALSE(thirdWasInFront);
  mfctest::Pump(500);
  const auto state = proc::DescribeBusWindow(third->Peer());
  ASSERT_TRUE(state);
  EXPECT_FALSE(state->active) << "the instance now in that position stays where it was";
}

TEST_F(WindowList, OneInstanceGivesOneLineSelectedAndAWidePathSetsTheExtentToItsWidth) {
  const std::string wide = std::string(120, 'w') + ".kcxp";
  Start({Case(wide)});
  CDlgWindows dialog(&Frame());
  mfctest::RunModal(dialog, [&] {
    ASSERT_EQ(dialog.m_List.GetCount(), 1);
    EXPECT_EQ(dialog.m_List.GetCurSel(), 0);
    CClientDC dc(&dialog.m_List);
    dc.SelectObject(dialog.m_List.GetFont());
    const int width = dc.GetTextExtent(CString(Case(wide).c_str())).cx;
    CRect client;
    dialog.m_List.GetClientRect(&client);
    ASSERT_GT(width, client.Width());
    EXPECT_EQ(dialog.m_List.GetHorizontalExtent(), width);
    mfctest::Click(dialog, IDCANCEL);
  });
}

TEST_F(WindowList, LosingActivationCancelsButNotOnceOkIsClosing) {
  Start({Case("a.kcxp")});
  auto* thief = new wxFrame(nullptr, wxID_ANY, "Focus thief", wxPoint(900, 700), wxSize(200, 100));
  thief->Show();
  mfctest::Pump(200);
  CountingCancels dialog(&Frame());
  EXPECT_EQ(mfctest::RunModal(dialog, [&] {
              mfctest::Pump(300);
              // The desktop has no window manager to give the new dialog the focus: the user clicks it.
              EXPECT_EQ(std::system("timeout 10 xdotool search --name '^Active Window$' windowfocus"), 0);
              mfctest::Pump(300);
              EXPECT_EQ(dialog.m_nCancels, 0);
              EXPECT_EQ(std::system("timeout 10 xdotool search --name 'Focus thief' windowfocus"), 0);
              mfctest::Pump(1000);
              // Still open: the test fails rather than waits.
              if (dialog.IsWindowVisible() && dialog.m_nCancels == 0) dialog.EndDialog(IDOK);
            }),
            IDCANCEL);

  // Once OK has set closing, the loss of activation it causes posts nothing.
  CountingCancels closing(&Frame());
  EXPECT_EQ(mfctest::RunModal(closing, [&] {
              closing.m_bClosing = TRUE;
              closing.SendMessage(WM_ACTIVATE, WA_INACTIVE);
              mfctest::Pump(200);
              closing.EndDialog(IDOK);
            }),
            IDOK);
  EXPECT_EQ(closing.m_nCancels, 0);
  thief->Destroy();
  mfctest::Pump(50);
}

TEST_F(WindowList, TheWindowMenusCommandOpensIt) {
  Start({Case("a.kcxp")});
  CString caption;
  int lines = -1;
  mfctest::WhenModal([&] {
    for (wxWindow* window : wxTopLevelWindows) {
      auto* shown = dynamic_cast<CDlgWindows*>(CWnd::FromHandlePermanent(HandleOf(window)));
      if (!shown) continue;
      shown->GetWindowText(caption);
      lines = shown->m_List.GetCount();
      shown->EndDialog(IDCANCEL);
    }
  });
  Frame().SendMessage(WM_COMMAND, ID_WINDOW_LIST);  // as the Window menu sends it
  EXPECT_EQ(caption, CString(L"Active Window"));
  EXPECT_EQ(lines, 1);
}

}  // namespace
