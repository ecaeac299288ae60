// The toolbar base and the standard toolbar: the entries and pictures, clicks reaching the frame, hiding
// buttons and separators, and the controls that separators carry.
#include "app/controls/custom_tool_bar.h"

#include <cstring>
#include <vector>

#include "app/controls/std_tool_bar.h"
#include "app/resources/program_pictures.h"
#include "platform/mfc/edit.h"
#include "platform/mfc/progress_ctrl.h"
#include "platform/mfc/static_ctrl.h"
#include "platform/mfc/win_app.h"
#include "platform/res/resources.h"
#include "tests/app/controls/control_frame_fixture.h"
#include "tests/platform/mfc/toolkit.h"

namespace {

constexpr UINT kText = 500, kProgress = 501, kFirst = 100, kSecond = 101, kCarrier = 7;

// A button, a text placeholder, an ordinary separator, a progress placeholder and a button.
class CTestBar : public CCustomToolBar {
 public:
  void SetupButtons() override {
    // The tests rely on these positions: first button 0, text 1, ordinary separator 2, progress 3,
    // second button 4. The two placeholders start with width 0 and get their real width when a
    // control is placed on them.
    const TBBUTTON buttons[] = {
        {0, static_cast<int>(kFirst), TBSTATE_ENABLED, TBSTYLE_BUTTON, {}, 0, 0},
        {0, static_cast<int>(kText), TBSTATE_ENABLED, TBSTYLE_SEP, {}, 0, 0},
        {8, 0, 0, TBSTYLE_SEP, {}, 0, 0},
        {0, static_cast<int>(kProgress), TBSTATE_ENABLED, TBSTYLE_SEP, {}, 0, 0},
        {1, static_cast<int>(kSecond), TBSTATE_ENABLED, TBSTYLE_BUTTON, {}, 0, 0},
    };
    GetToolBarCtrl().AddButtons(5, buttons);
  }
};

class ToolBar : public controltest::ControlFrame {
 protected:
  // Looks the entry up by id, so it suits ids that occur once. Ordinary separators share id 0 and
  // have to be reached by position.
  CRect Item(CCustomToolBar& bar, UINT id) {
    CRect r;
    bar.GetItemRect(bar.CommandToIndex(id), &r);
    return r;
  }
  // The window's place in the toolbar control's client pixels.
  CRect Place(CCustomToolBar& bar, CWnd& wnd) {
    // GetWindowRect answers in screen pixels. Both corners are converted, so the result can be
    // compared directly with what Item returns.
    CRect r;
    wnd.GetWindowRect(&r);
    CPoint a = r.TopLeft(), b = r.BottomRight();
    bar.GetToolBarCtrl().ScreenToClient(&a);
    bar.GetToolBarCtrl().ScreenToClient(&b);
    return CRect(a, b);
  }
  void Click(CCustomToolBar& bar, UINT id) {
    const CRect r = Item(bar, id);
    // Two pixels inside the button, and the same point for press and release: a toolbar button
    // gives its command on release, and only if the pointer is still over it.
    const LPARAM at = MAKELPARAM(r.left + 2, r.top + 2);
    bar.GetToolBarCtrl().SendMessage(WM_LBUTTONDOWN, 0, at);
    bar.GetToolBarCtrl().SendMessage(WM_LBUTTONUP, 0, at);
  }
};

TEST_F(ToolBar, TheStandardToolBarHasItsEntriesInOrderWithPicturesOfSixteenPixels) {
  CStdToolBar bar;
  // No call to SetupButtons follows, so creating the bar must already have filled it.
  ASSERT_TRUE(bar.CreateEx(m_frame, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP, CRect(), 59392));
  // There are 28 entries, 9 of them separators with id 0, which leaves the 19 buttons counted
  // below.
  const std::vector<int> expected = {57600, 57601, 57603, 0,     61449, 0,     57607, 57609, 0,     1088,
                                     12915, 0,     12772, 13204, 0,     13205, 0,     12870, 12871, 0,
                                     12943, 12944, 0,     13270, 13271, 0,     13291, 13095};
  std::vector<int> ids;
  int buttons = 0;
  const CToolBarCtrl& ctrl = bar.GetToolBarCtrl();
  for (int i = 0; i < ctrl.GetButtonCount(); ++i) {
    TBBUTTON b{};
    ctrl.GetButton(i, &b);
    ids.push_back(b.idCommand);
    if (b.fsStyle == TBSTYLE_SEP) continue;
    ++buttons;
    EXPECT_TRUE(b.fsState & TBSTATE_ENABLED) << b.idCommand;
  }
  EXPECT_EQ(ids, expected);
  EXPECT_EQ(buttons, 19);
  TBBUTTON publish{};
  ctrl.GetButton(bar.CommandToIndex(61449), &publish);
  // The entry stands at position 4 but uses picture 23, so pictures are numbered independently of
  // the order of the buttons.
  EXPECT_EQ(publish.iBitmap, 23);
  // 16-pixel pictures without a visual-style library.
  EXPECT_EQ(ctrl.GetButtonSize(), CSize(19, 18));
  EXPECT_TRUE(bar.GetExtendedStyle() & TBSTYLE_EX_DRAWDDARROWS);
  EXPECT_EQ(m_frame->GetControlBar(59392), &bar);
}

TEST_F(ToolBar, AClickOnAButtonReachesTheFrameAsItsCommand) {
  CStdToolBar bar;
  ASSERT_TRUE(bar.CreateEx(m_frame));
  // The bar gets its height and the frame lays it out before the clicks, since the click points
  // come from the buttons' rectangles.
  bar.SetHeight(30);
  m_frame->RecalcLayout();
  Click(bar, 12870);
  Click(bar, 57601);
  // The expected order is that of the clicks and not of the bar, where 57601 stands before 12870.
  EXPECT_EQ(m_frame->m_commands, (std::vector<UINT>{12870, 57601}));
}

TEST_F(ToolBar, HidingTakesButtonsByIdAndOrdinarySeparatorsOnlyByPosition) {
  CTestBar bar;
  ASSERT_TRUE(bar.CreateEx(m_frame));
  bar.SetupButtons();
  // For a push button TRUE means that it was found and changed. For a separator the answer is
  // FALSE even when it worked, so IsButtonHidden is what tells success from failure there.
  EXPECT_TRUE(bar.HideButton(kFirst, TRUE));
  EXPECT_TRUE(bar.IsButtonHidden(0));
  CRect none;
  EXPECT_FALSE(bar.GetItemRect(0, &none));
  // An ordinary separator has id 0, which names none; by position it hides, answering 0.
  EXPECT_FALSE(bar.HideButton(0, TRUE));
  EXPECT_FALSE(bar.IsButtonHidden(2));
  EXPECT_FALSE(bar.HideButtonAt(2, TRUE));
  EXPECT_TRUE(bar.IsButtonHidden(2));
  EXPECT_FALSE(bar.HideButton(999, TRUE));
  // Hidden stays hidden through the idle update, and comes back when asked.
  m_frame->OnIdleUpdateCmdUI();
  // The idle update asks the frame about the state of each command. Writing that state back must
  // not clear the hidden flag.
  EXPECT_TRUE(bar.IsButtonHidden(0));
  EXPECT_TRUE(bar.IsButtonHidden(2));
  EXPECT_TRUE(bar.HideButton(kFirst, FALSE));
  EXPECT_FALSE(bar.HideButtonAt(2, FALSE));
  EXPECT_FALSE(bar.IsButtonHidden(0));
  EXPECT_FALSE(bar.IsButtonHidden(2));
}

TEST_F(ToolBar, ASeparatorCarriesItsControlAndTheControlFollowsIt) {
  CTestBar bar;
  ASSERT_TRUE(bar.CreateEx(m_frame));
  bar.SetupButtons();
  CStatic text;
  CProgressCtrl progress;
  // No text and no width make a separator 4 pixels wide.
  ASSERT_TRUE(bar.PlaceStaticControl(text, kText, 0, nullptr, 0));
  EXPECT_EQ(Item(bar, kText).Width(), 4);
  ASSERT_TRUE(bar.PlaceProgressControl(progress, kProgress, 125));
  const CRect slot = Item(bar, kProgress);
  EXPECT_EQ(slot.Width(), 125);
  // The progress bar stands inside its separator, 4 in from the left, top and right and 6 from the
  // bottom. In a slot of 125 it is therefore 117 wide.
  EXPECT_EQ(Place(bar, progress), CRect(slot.left + 4, slot.top + 4, slot.right - 4, slot.bottom - 6));
  int low = -1, high = -1;
  progress.GetRange(low, high);
  EXPECT_EQ(high, 100);
  // No separator has id 999, so there is nothing to carry the control and the call fails.
  EXPECT_FALSE(bar.PlaceStaticControl(text, 999, 0, nullptr, 0));

  // Hiding the text's separator hides the text, and the progress bar moves left to its separator's edge.
  bar.HideButton(kText, TRUE);
  EXPECT_FALSE(text.IsWindowVisible());
  // After the move the control starts exactly at the separator's left edge; the 4 pixel inset of
  // the first placement is gone.
  EXPECT_EQ(Place(bar, progress).left, Item(bar, kProgress).left);
  EXPECT_LT(Item(bar, kProgress).left, slot.left);
  bar.HideButton(kText, FALSE);
  EXPECT_TRUE(text.IsWindowVisible());
  // A disabled placeholder disables its control.
  m_frame->m_disabled = {kProgress};
  m_frame->OnIdleUpdateCmdUI();
  // The frame reports the command as disabled, the idle update passes that to the separator, and
  // the separator passes it to its control. The text, whose id is not in the list, stays enabled.
  EXPECT_FALSE(progress.IsWindowEnabled());
  EXPECT_TRUE(text.IsWindowEnabled());
}

TEST_F(ToolBar, AStaticTextIsAsWideAsItsWidthOrItsTextWithItsMargin) {
  CTestBar bar;
  ASSERT_TRUE(bar.CreateEx(m_frame));
  bar.SetupButtons();
  CStatic text;
  ASSERT_TRUE(bar.PlaceStaticControl(text, kText, 0, nullptr, 350));
  // The margin of 4 comes on top of the width asked for: 350 + 4 = 354. With width 0 and no text
  // the margin is all that remains.
  EXPECT_EQ(Item(bar, kText).Width(), 354);
  EXPECT_EQ(Place(bar, text).Width(), 354);
  EXPECT_EQ(Place(bar, text).left, Item(bar, kText).left);
}

TEST_F(ToolBar, HidingASeparatorByItsIdAndAskingWhetherButtonsShow) {
  CTestBar bar;
  ASSERT_TRUE(bar.CreateEx(m_frame));
  bar.SetupButtons();
  const TBBUTTON carrier{20, static_cast<int>(kCarrier), TBSTATE_ENABLED, TBSTYLE_SEP, {}, 0, 0};
  // Inserted after the first button, so the carrier is at position 1 and the later entries move up
  // by one.
  bar.GetToolBarCtrl().InsertButton(1, &carrier);
  EXPECT_FALSE(bar.HideButton(kCarrier, TRUE)) << "a separator answers 0";
  EXPECT_TRUE(bar.IsButtonHidden(1));
  EXPECT_FALSE(bar.HideButton(kCarrier, TRUE)) << "and again, unchanged";
  EXPECT_TRUE(bar.IsButtonHidden(1));
  EXPECT_FALSE(bar.HideButtonAt(1, FALSE));
  EXPECT_FALSE(bar.IsButtonHidden(1));
  // Spacers share their id; by position each is itself.
  const TBBUTTON spacer = CCustomToolBar::MakeSpacer(12);
  // Two copies with one id go in at the front, to positions 0 and 1. An id lookup could not tell
  // them apart, so hiding position 1 must leave position 0 showing.
  bar.GetToolBarCtrl().InsertButton(0, &spacer);
  bar.GetToolBarCtrl().InsertButton(0, &spacer);
  EXPECT_FALSE(bar.HideButtonAt(1, TRUE));
  EXPECT_FALSE(bar.IsButtonHidden(0));
  EXPECT_TRUE(bar.IsButtonHidden(1));
  EXPECT_FALSE(bar.HideButtonAt(0, TRUE));
  EXPECT_TRUE(bar.IsButtonHidden(0));

  // The range includes both ends: from 100 to 100 with button 100 hidden, nothing shows. The
  // placeholders have ids 500 and 501, outside 100 to 101, and don't make the range visible. From
  // 900 to 950 there are no buttons, which also counts as not visible.
  struct Case {
    UINT first, last;
    bool hideFirst, hideSecond;
    bool visible;
  } cases[] = {
      {kFirst, kSecond, true, false, true},
      {kFirst, kSecond, false, true, true},
      {kFirst, kSecond, true, true, false},
      {kFirst, kFirst, true, false, false},
      {900, 950, false, false, false},
  };
  for (const Case& c : cases) {
    // Both buttons are set in each case, so nothing carries over from the case before.
    bar.HideButton(kFirst, c.hideFirst);
    bar.HideButton(kSecond, c.hideSecond);
    EXPECT_EQ(bar.IsAnyButtonVisible(c.first, c.last) != FALSE, c.visible) << c.first << "-" << c.last;
  }
}

TEST_F(ToolBar, AnEditFieldStandsAtItsSeparatorsTopLeftAndOnlyComboBoxesDrop) {
  CTestBar bar;
  ASSERT_TRUE(bar.CreateEx(m_frame));
  bar.SetupButtons();
  CEdit field;
  ASSERT_TRUE(bar.PlaceEditControl(field, kProgress, 90, 17, nullptr));
  const CRect slot = Item(bar, kProgress);
  EXPECT_EQ(slot.Width(), 90);
  // Unlike the progress bar, the field has no inset: it takes the separator's top left corner and
  // exactly the size given, and the separator takes the field's width.
  EXPECT_EQ(Place(bar, field), CRect(slot.TopLeft(), CSize(90, 17)));
  EXPECT_TRUE(field.GetStyle() & WS_BORDER);
  EXPECT_FALSE(bar.PlaceEditControl(field, kFirst, 90, 17, nullptr)) << "a button carries nothing";
  CStatic text;
  ASSERT_TRUE(bar.PlaceStaticControl(text, kText, 0, nullptr, 30));
  EXPECT_FALSE(bar.IsComboDropped(kText)) << "a static is no combo box";
  EXPECT_FALSE(bar.IsComboDropped(999)) << "nothing there";
}

// A toolbar resource: version, picture width and height, the count, then the ids.
std::vector<uint8_t> ToolBarRecord(std::initializer_list<uint16_t> words) {
  std::vector<uint8_t> bytes;
  for (uint16_t w : words) {
    bytes.push_back(static_cast<uint8_t>(w & 0xFF));
    bytes.push_back(static_cast<uint8_t>(w >> 8));
  }
  return bytes;
}

// A 32-bit picture strip of the size, stored top-down.
std::vector<uint8_t> Strip(int width, int height) {
  // The negative height marks the rows as top-down. For 48 x 15 the pixels take 48 * 15 * 4 = 2880
  // bytes after the 40 of the header. The filler 0x80 goes everywhere first, and the header is
  // then copied over the start.
  const BITMAPINFOHEADER h{40, width, -height, 1, 32, BI_RGB, static_cast<DWORD>(width * height * 4), 0, 0, 0, 0};
  std::vector<uint8_t> block(40 + static_cast<size_t>(width * height * 4), 0x80);
  std::memcpy(block.data(), &h, 40);
  return block;
}

class ToolBarResource : public controltest::ControlFrame {
 protected:
  void SetUp() override {
    ControlFrame::SetUp();
    if (IsSkipped()) return;
    // A strip 48 wide holds three pictures of 16, enough for the two buttons of the records.
    m_resources.Add(RT_BITMAP, res::ResourceName{std::wstring(L"BAR")}, Strip(48, 15));
    m_resources.Add(RT_BITMAP, res::ResourceName{std::wstring(L"BAR_HOT")}, Strip(48, 15));
    // The table is registered by its address and takes the place of the program's pictures for
    // this instance. TearDown registers those again while m_resources still exists.
    res::RegisterResources(AfxGetInstanceHandle(), &m_resources);
  }
  void TearDown() override {
    yarnlog::RegisterProgramPictures();
    ControlFrame::TearDown();
  }
  res::ResourceTable m_resources;
};

TEST_F(ToolBarResource, TheResourceGivesTheButtonsTheirSizeAndPictures) {
  struct Case {
    const char* name;
    std::vector<uint8_t> record;
    const wchar_t* hot;
    bool loaded;
    std::vector<int> ids;
  } cases[] = {
      {"two buttons and a separator", ToolBarRecord({1, 16, 15, 3, 100, 0, 101}), nullptr, true, {100, 0, 101}},
      {"with the hot pictures", ToolBarRecord({1, 16, 15, 3, 100, 0, 101}), L"BAR_HOT", true, {100, 0, 101}},
      {"cut short", ToolBarRecord({1, 16, 15, 3, 100, 0}), nullptr, false, {}},
      {"no buttons", ToolBarRecord({1, 16, 15, 0}), nullptr, false, {}},
      {"only a head", ToolBarRecord({1, 16}), nullptr, false, {}},
  };
  for (const Case& c : cases) {
    // Each case stores its record under the one name BAR, next to the pictures added in SetUp.
    m_resources.Add(RT_TOOLBAR, res::ResourceName{std::wstring(L"BAR")}, c.record);
    CTestBar bar;
    ASSERT_TRUE(bar.CreateEx(m_frame)) << c.name;
    EXPECT_EQ(bar.LoadToolBar(L"BAR", nullptr, c.hot) != FALSE, c.loaded) << c.name;
    std::vector<int> ids;
    const CToolBarCtrl& ctrl = bar.GetToolBarCtrl();
    for (int i = 0; i < ctrl.GetButtonCount(); ++i) {
      TBBUTTON b{};
      ctrl.GetButton(i, &b);
      ids.push_back(b.idCommand);
      EXPECT_EQ(b.fsStyle, b.idCommand ? TBSTYLE_BUTTON : TBSTYLE_SEP) << c.name;
    }
    EXPECT_EQ(ids, c.ids) << c.name;
    if (!c.loaded) continue;
    // A button is 7 larger than its picture both ways: 16 x 15 gives 23 x 22.
    EXPECT_EQ(ctrl.GetButtonSize(), CSize(16 + 7, 15 + 7)) << c.name;
    EXPECT_EQ(ctrl.GetBitmapSize(), CSize(16, 15)) << c.name;
    TBBUTTON second{};
    ctrl.GetButton(2, &second);
    // The entry at position 2 is the second button. The separator before it uses up no picture, so
    // its index is 1 and not 2.
    EXPECT_EQ(second.iBitmap, 1) << "pictures count buttons only";
  }
  CTestBar bar;
  ASSERT_TRUE(bar.CreateEx(m_frame));
  EXPECT_FALSE(bar.LoadToolBar(L"NONE", nullptr, nullptr)) << "a missing resource";
  m_resources.Add(RT_TOOLBAR, res::ResourceName{std::wstring(L"NOPICTURES")}, ToolBarRecord({1, 16, 15, 1, 100}));
  EXPECT_FALSE(bar.LoadToolBar(L"NOPICTURES", nullptr, nullptr)) << "no bitmap of any of the names";
  // The buttons are added before the pictures are looked up, so a load that fails for want of a
  // bitmap leaves its one button behind. FALSE doesn't mean that the bar is empty.
  EXPECT_EQ(bar.GetToolBarCtrl().GetButtonCount(), 1);
}

}  // namespace
