// The link static: the hand cursor over its painted text only (centred or not), and the command its click
// posts to the parent.
#include "app/controls/hyper_link.h"

#include "app/resources/program_resources.h"
#include "app/resources/resource_ids.h"
#include "platform/mfc/dialog_template.h"
#include "platform/res/resources.h"
#include "tests/app/controls/control_frame_fixture.h"
#include "tests/platform/mfc/toolkit.h"

namespace {

// Drives real link windows in the fixture's frame by sending them mouse messages directly, then
// reads back the current cursor, the screen pixels and the commands the frame recorded. SetUp
// registers the program's resources before it loads the two cursors the tests compare against.
// CursorAt relies on SendMessage returning only once the link has handled the move, so the cursor
// can be read at once.
class HyperLink : public controltest::ControlFrame {
 protected:
  void SetUp() override {
    ControlFrame::SetUp();
    // A skip in the base SetUp returns only from that function, so it has to be checked again
    // here.
    if (IsSkipped()) return;
    yarnlog::RegisterProgramResources();
    m_hand = LoadCursor(nullptr, MAKEINTRESOURCEW(IDC_LINK_HAND));
    m_arrow = LoadCursor(nullptr, IDC_ARROW);
  }
  // The cursor after the pointer moved to that client point of the link.
  HCURSOR CursorAt(CHyperLink& link, CPoint p) {
    link.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y));
    return GetCursor();
  }

  HCURSOR m_hand = nullptr, m_arrow = nullptr;
};

TEST_F(HyperLink, TheHandShowsOnlyOverThePaintedText) {
  ASSERT_NE(m_hand, nullptr);
  EXPECT_EQ(m_hand, LoadCursor(nullptr, IDC_HAND));
  CHyperLink centred, left;
  ASSERT_TRUE(centred.Create(L"Visit the site", WS_CHILD | WS_VISIBLE | SS_CENTER, CRect(10, 10, 310, 50), m_frame, 1801));
  ASSERT_TRUE(left.Create(L"Visit the site", WS_CHILD | WS_VISIBLE, CRect(10, 60, 310, 100), m_frame, 1802));
  mfctest::Pump(150);
  struct Case {
    const char* what;
    CHyperLink& link;
    CPoint at;
    HCURSOR shown;
  } cases[] = {
      {"centred: the middle of the text", centred, CPoint(150, 20), m_hand},
      {"centred: the empty top-left corner", centred, CPoint(2, 2), m_arrow},
      {"centred: right of the text", centred, CPoint(295, 20), m_arrow},
      {"left: the start of the text", left, CPoint(2, 2), m_hand},
      {"left: far right of the text", left, CPoint(295, 5), m_arrow},
  };
  // Each link is 300 wide: x = 150 is the middle, and 295 is 5 short of the right edge.
  for (const Case& c : cases) EXPECT_EQ(CursorAt(c.link, c.at), c.shown) << c.what;
  // The link colour by default, somewhere along the underline of the left-aligned text.
  bool linkColoured = false;
  // One exact match in the top-left 60 x 20 pixels is enough, so the font may place the underline
  // anywhere there.
  for (int x = 0; x < 60 && !linkColoured; ++x)
    for (int y = 0; y < 20 && !linkColoured; ++y) linkColoured = mfctest::ScreenPixel(left, CPoint(x, y)) == RGB(0, 0, 200);
  EXPECT_TRUE(linkColoured);
}

TEST_F(HyperLink, AClickPostsTheControlsIdAsACommandToTheParent) {
  CHyperLink link;
  ASSERT_TRUE(link.Create(L"Visit the site", WS_CHILD | WS_VISIBLE, CRect(10, 10, 310, 50), m_frame, 1803));
  mfctest::Pump(100);
  // Starting from the arrow proves that the press itself sets the hand.
  SetCursor(m_arrow);
  link.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  EXPECT_EQ(GetCursor(), m_hand);
  link.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  EXPECT_TRUE(m_frame->m_commands.empty()) << "posted, not sent";
  mfctest::Pump(50);
  // Comparing the whole vector also catches a command posted twice.
  EXPECT_EQ(m_frame->m_commands, std::vector<UINT>{1803});
}

}  // namespace
