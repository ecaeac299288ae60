// Tips of child controls: the owner is asked by the tool's window when the pointer enters a child, the
// child shows the answer, a child without an answer shows none, and tips switched off are gone.
#include "platform/mfc/tool_tips.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <wx/tooltip.h>
#include <wx/window.h>

#include "platform/mfc/frame_wnd.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/static_ctrl.h"
#include "tests/platform/mfc/toolkit.h"

namespace {

// Answers each tool's tip with its control id, except for id 6, which has none.
class CTipOwner : public CWnd {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  // Counts requests, including the ones left unanswered, so the test can tell an owner that gave
  // no text from an owner that was never asked.
  UINT m_nAsked = 0;

 private:
  void OnNeedText(UINT, NMHDR* header, LRESULT*) {
    auto* request = reinterpret_cast<NMTTDISPINFOW*>(header);
    ++m_nAsked;
    // Only with TTF_IDISHWND does idFrom hold a window handle. Without the flag it is a plain tool
    // id, and the cast below would turn that number into a bogus handle.
    if (!(request->uFlags & TTF_IDISHWND)) return;
    const int id = CWnd::FromHandlePermanent(reinterpret_cast<HWND>(request->hdr.idFrom))->GetDlgCtrlID();
    // For id 6 szText stays as it came, and the test then expects no tip at all.
    if (id != 6) std::swprintf(request->szText, std::size(request->szText), L"control %d", id);
  }
};

const CMessageMap* CTipOwner::GetThisMessageMap() {
  // The range spans all 32-bit ids because the sender of a tip request is identified by a handle
  // value, not by a small control id that could be listed.
  static const CMessageMap map{CWnd::GetThisMessageMap(),
                               {msgmap::NotifyRange(TTN_NEEDTEXTW, 0, 0xFFFFFFFF, &CTipOwner::OnNeedText)}};
  return &map;
}

// Hands the control a made-up enter event, so the result does not depend on where the real pointer
// is. Having no tip and having an empty one both come back as an empty string.
CString TipAfterEntering(CWnd& control) {
  wxMouseEvent enter(wxEVT_ENTER_WINDOW);
  enter.SetEventObject(control.GetWx());
  control.GetWx()->GetEventHandler()->ProcessEvent(enter);
  wxToolTip* tip = control.GetWx()->GetToolTip();
  return tip ? CString(tip->GetTip().ToStdWstring().c_str()) : CString();
}

TEST(ToolTips, TheOwnerNamesEachChildsTipByItsControlId) {
  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  auto* frame = new CFrameWnd;
  ASSERT_TRUE(frame->Create(nullptr, L"tips", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, 0));
  CTipOwner owner;
  ASSERT_TRUE(owner.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 280, 180), frame, 1));
  CStatic five, six;
  ASSERT_TRUE(five.Create(L"five", WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 30), &owner, 5));
  ASSERT_TRUE(six.Create(L"six", WS_CHILD | WS_VISIBLE, CRect(10, 40, 110, 60), &owner, 6));
  EXPECT_EQ(TipAfterEntering(five), CString()) << "no tips before they are enabled";
  EXPECT_EQ(owner.m_nAsked, 0u);

  ASSERT_TRUE(owner.EnableToolTips());
  EXPECT_EQ(TipAfterEntering(five), CString(L"control 5"));
  EXPECT_EQ(TipAfterEntering(six), CString());
  // Two entries make two requests: control 6 was asked about as well, it just got no text.
  EXPECT_EQ(owner.m_nAsked, 2u);

  owner.EnableToolTips(FALSE);
  EXPECT_EQ(TipAfterEntering(five), CString());
  // The count stays at 2, so switching tips off stops the asking itself and does not merely hide
  // the answer.
  EXPECT_EQ(owner.m_nAsked, 2u);
  owner.EnableToolTips();
  EXPECT_EQ(TipAfterEntering(five), CString(L"control 5"));
  EXPECT_EQ(owner.m_nAsked, 3u) << "enabling again asks once per entry, not once per call";
  five.DestroyWindow();
  six.DestroyWindow();
  owner.DestroyWindow();
  frame->DestroyWindow();
  mfctest::Pump(20);
}

}  // namespace
