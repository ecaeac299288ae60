// The start screen: what each click, the right button and Escape hand back, the check box both ways,
// the sample link only with a readable sample, the hovered link's fill, the card's shape and its look.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <wx/uiaction.h>

#include "app/dialogs/open_file_wizard.h"
#include "app/resources/program_resources.h"
#include "app/resources/resource_ids.h"
#include "app/shell/program_folders.h"
#include "platform/gdi/gdi_object.h"
#include "platform/mfc/control_messages.h"
#include "platform/mfc/message_ids.h"
#include "platform/mfc/win_app.h"
#include "platform/text/encoding.h"
#include "platform/ui/message_box.h"
#include "tests/platform/mfc/dialog_fixtures.h"
#include "tests/platform/mfc/toolkit.h"
#include "tests/support/reference.h"

namespace {

namespace fs = std::filesystem;

constexpr COLORREF kHoverFill = RGB(0x1F, 0x2A, 0x46);

// Compares channel by channel with a slack of 8, because drawn text and screen pixels need not
// match a colour exactly: a red of 0x1F (31) accepts 23 to 39. The channels widen to int before
// the subtraction, so a negative difference does not wrap.
bool Near(COLORREF a, COLORREF b) {
  return std::abs(GetRValue(a) - GetRValue(b)) <= 8 && std::abs(GetGValue(a) - GetGValue(b)) <= 8 &&
         std::abs(GetBValue(a) - GetBValue(b)) <= 8;
}

class StartScreen : public ::testing::Test {
 protected:
  // GoogleTest runs TearDown even after a skip here, so TearDown may rely only on what works
  // without a display or registered resources.
  void SetUp() override {
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    yarnlog::RegisterProgramResources();
  }
  void TearDown() override {
    RemoveSample();
    mfctest::Pump(10);
  }
  // The sample document beside the program, where the start screen looks for it.
  static fs::path SamplePath() { return fs::path(text::ToUtf8(GetExampleFilePath().GetString())); }
  // The file gets some text because an empty sample counts as unreadable and would hide the link.
  static void PutSample() {
    fs::create_directories(SamplePath().parent_path());
    std::ofstream(SamplePath()) << "a sample";
  }
  // Deletes the sample's whole parent folder, not just the file. The error code overload keeps a
  // missing folder from throwing, so this may run before any sample was put there.
  static void RemoveSample() {
    std::error_code ignored;
    fs::remove_all(SamplePath().parent_path(), ignored);
  }

  // A link's rectangle in the dialog's client pixels.
  static CRect LinkRect(COpenFileWizard& wizard, UINT id) {
    // GetWindowRect answers in screen pixels, so both corners are converted to the client pixels
    // that the clicks and pixel probes take.
    CRect r;
    wizard.GetDlgItem(static_cast<int>(id))->GetWindowRect(&r);
    CPoint a(r.left, r.top), b(r.right, r.bottom);
    wizard.ScreenToClient(&a);
    wizard.ScreenToClient(&b);
    return CRect(a, b);
  }
  // The point comes by value, so turning it into screen pixels leaves the caller's copy alone. The
  // pump lets the dialog handle the move before anything is checked.
  static void PointerTo(COpenFileWizard& wizard, CPoint client) {
    wizard.ClientToScreen(&client);
    wxUIActionSimulator().MouseMove(client.x, client.y);
    mfctest::Pump(150);
  }
  // Moves first and clicks second, so the link under the pointer is already the hovered one when
  // the button goes down.
  static void ClickAt(COpenFileWizard& wizard, CPoint client, int button = wxMOUSE_BTN_LEFT) {
    PointerTo(wizard, client);
    wxUIActionSimulator().MouseClick(button);
    mfctest::Pump(150);
  }
  static CPoint Centre(const CRect& r) { return {r.left + r.Width() / 2, r.top + r.Height() / 2}; }

  struct Outcome {
    INT_PTR result;
    BOOL createNew;
    std::wstring file;
  };
  // Runs one start screen from opening to closing. The action is called inside the modal loop,
  // after the dialog has had time to paint, and must itself lead to the dialog closing. The
  // members are read after the loop ends, while the wizard object still exists.
  Outcome Run(std::function<void(COpenFileWizard&)> act) {
    COpenFileWizard wizard;
    const INT_PTR result = mfctest::RunModal(wizard, [&] {
      mfctest::Pump(200);
      act(wizard);
      mfctest::Pump(100);
    });
    return {result, wizard.m_bCreateNew, wizard.m_strFileToOpen.GetString()};
  }
};

TEST_F(StartScreen, EachActionHandsBackItsChoice) {
  PutSample();
  const std::wstring sample = GetExampleFilePath().GetString();
  struct Case {
    const char* action;
    std::function<void(COpenFileWizard&)> act;
    Outcome expected;
  };
  // The three links differ in createNew and file, but the card outside them answers just like
  // "create new", and so does a right click, even on another link. Escape also leaves createNew
  // TRUE, so only the result tells it from a choice.
  const Case cases[] = {
      {"create new", [](COpenFileWizard& w) { ClickAt(w, Centre(LinkRect(w, IDC_START_CREATE_NEW))); }, {IDOK, TRUE, L""}},
      {"open existing", [](COpenFileWizard& w) { ClickAt(w, Centre(LinkRect(w, IDC_START_OPEN_EXISTING))); }, {IDOK, FALSE, L""}},
      {"view sample", [](COpenFileWizard& w) { ClickAt(w, Centre(LinkRect(w, IDC_START_VIEW_SAMPLE))); }, {IDOK, FALSE, sample}},
      {"the card outside the links", [](COpenFileWizard& w) { ClickAt(w, {120, 30}); }, {IDOK, TRUE, L""}},
      {"right click on open existing",
       [](COpenFileWizard& w) { ClickAt(w, Centre(LinkRect(w, IDC_START_OPEN_EXISTING)), wxMOUSE_BTN_RIGHT); },
       {IDOK, TRUE, L""}},
      {"escape",
       [](COpenFileWizard& w) {
         // The key goes through IsDialogMessage, the route on which a dialog turns Escape into
         // IDCANCEL; no keyboard focus is needed.
         MSG escape{w.m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0};
         w.IsDialogMessage(&escape);
       },
       {IDCANCEL, TRUE, L""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    const Outcome got = Run(c.act);
    EXPECT_EQ(got.result, c.expected.result);
    EXPECT_EQ(got.createNew, c.expected.createNew);
    EXPECT_EQ(got.file, c.expected.file);
  }
}

TEST_F(StartScreen, TheCheckBoxComesInAndGoesOutBothWays) {
  // One click flips the box, so each pass checks both directions: given TRUE, the box must come up
  // checked and the member must end FALSE.
  for (const BOOL given : {TRUE, FALSE}) {
    SCOPED_TRACE(given);
    COpenFileWizard wizard;
    wizard.m_bShowEveryTime = given;
    EXPECT_EQ(mfctest::RunModal(wizard, [&] {
                EXPECT_EQ(wizard.IsDlgButtonChecked(IDC_START_SHOW_EVERY_TIME), given ? BST_CHECKED : BST_UNCHECKED);
                mfctest::Click(wizard, IDC_START_SHOW_EVERY_TIME);
                mfctest::Click(wizard, IDOK);
              }),
              IDOK);
    EXPECT_EQ(wizard.m_bShowEveryTime, !given);
  }
}

TEST_F(StartScreen, TheLinksAreWhiteInAFontOneUnitLargerAndTheGuideIsHidden) {
  PutSample();
  COpenFileWizard wizard;
  mfctest::RunModal(wizard, [&] {
    mfctest::Pump(200);
    CWinApp* app = AfxGetApp();
    // The caption is the application's name, or empty when the test runs without an application
    // object.
    EXPECT_EQ(std::wstring(wizard.GetWindowTextString().GetString()), app ? app->m_pszAppName.GetString() : L"");
    EXPECT_FALSE(wizard.GetDlgItem(IDC_START_QUICK_START)->IsWindowVisible());
    LOGFONTW dialogFont{}, linkFont{};
    wizard.GetFont()->GetLogFont(&dialogFont);
    for (UINT id : {IDC_START_CREATE_NEW, IDC_START_OPEN_EXISTING, IDC_START_VIEW_SAMPLE, IDC_START_QUICK_START}) {
      wizard.GetDlgItem(static_cast<int>(id))->GetFont()->GetLogFont(&linkFont);
      // lfHeight is negative when it gives the character height and positive when it gives the
      // cell height, so the sizes are compared without their sign.
      EXPECT_EQ(std::abs(linkFont.lfHeight), std::abs(dialogFont.lfHeight) + 1) << id;
    }
    // Some of each text's pixels are white, as the control colours say, over the dark card.
    for (UINT id : {IDC_START_CREATE_NEW, IDC_START_OPEN_EXISTING, IDC_START_VIEW_SAMPLE, IDC_START_SHOW_EVERY_TIME_LABEL}) {
      const CRect r = LinkRect(wizard, id);
      // Only a small number of near-white pixels is asked for, since smoothed letters have few
      // pixels of the full colour and the rest of the rectangle is card.
      const auto shown = mfctest::ClientPicture(wizard, r);
      int white = 0;
      for (int y = 0; y < r.Height(); ++y)
        for (int x = 0; x < r.Width(); ++x) white += Near(shown->Pixel(x, y), RGB(255, 255, 255));
      EXPECT_GT(white, 10) << id;
    }
    // Nothing in this test chooses a link, so the dialog must be closed here for RunModal to
    // return.
    wizard.SendMessage(WM_COMMAND, IDCANCEL);
  });
}

TEST_F(StartScreen, WithoutAReadableSampleItsLinkIsHiddenUnbulletedAndItsPlaceCreatesNew) {
  // The first pass has no sample file at all, the second has one of zero length; both must look
  // and act the same.
  for (const bool empty : {false, true}) {
    SCOPED_TRACE(empty);
    // Clears any sample before the dialog opens, so each pass starts from a known state.
    RemoveSample();
    if (empty) {  // a sample that holds nothing cannot be read
      fs::create_directories(SamplePath().parent_path());
      std::ofstream{SamplePath()};
    }
    CRect place;
    COLORREF bullet = 0, shownBullet = 0;
    const Outcome got = Run([&](COpenFileWizard& w) {
      EXPECT_FALSE(w.GetDlgItem(IDC_START_VIEW_SAMPLE)->IsWindowVisible());
      // A hidden control keeps its rectangle, which is how the test finds the empty place to probe
      // and click.
      place = LinkRect(w, IDC_START_VIEW_SAMPLE);
      const CRect shown = LinkRect(w, IDC_START_OPEN_EXISTING);
      // Where a bullet would sit, the card shows; beside a visible link, the white bullet.
      const int diameter = shown.Height() * 2 / 5;
      // The bullet's centre lies half a diameter beyond a gap of 4 pixels to the left of the link.
      // For a link 20 pixels high the diameter is 20 * 2 / 5 = 8, so the probe is 8 pixels left of
      // the text and at half its height.
      bullet = mfctest::ScreenPixel(w, {place.left - 4 - diameter / 2, place.top + place.Height() / 2});
      shownBullet = mfctest::ScreenPixel(w, {shown.left - 4 - diameter / 2, shown.top + shown.Height() / 2});
      // With the link hidden, this click lands on the card and so gives the card's answer, create
      // new.
      ClickAt(w, Centre(place));
    });
    EXPECT_FALSE(Near(bullet, RGB(255, 255, 255)));
    EXPECT_TRUE(Near(shownBullet, RGB(255, 255, 255)));
    EXPECT_EQ(got.result, IDOK);
    EXPECT_EQ(got.createNew, TRUE);
    EXPECT_EQ(got.file, L"");
  }
}

TEST_F(StartScreen, HoveringFillsTheLinksMarginAndTheCardIsShapedByItsPicture) {
  COpenFileWizard wizard;
  mfctest::RunModal(wizard, [&] {
    mfctest::Pump(200);
    const CRect link = LinkRect(wizard, IDC_START_OPEN_EXISTING);
    // The fill reaches 2 pixels past the link on the left: margin, at left - 2, must change on
    // hovering, while left - 3 must stay card. The point below tests the same overhang under the
    // text, because a rectangle's bottom is already the first row outside it.
    const CPoint margin(link.left - 2, link.top + link.Height() / 2), below(link.left + 4, link.bottom + 1);
    // Taken before the pointer arrives, this colour also serves at the end to show that leaving
    // the link restores the card.
    const COLORREF card = mfctest::ScreenPixel(wizard, margin);
    EXPECT_FALSE(Near(card, kHoverFill));
    PointerTo(wizard, Centre(link));
    EXPECT_EQ(wizard.m_pHoveredLink, wizard.GetDlgItem(IDC_START_OPEN_EXISTING));
    EXPECT_TRUE(Near(mfctest::ScreenPixel(wizard, margin), kHoverFill));
    EXPECT_TRUE(Near(mfctest::ScreenPixel(wizard, below), kHoverFill));
    EXPECT_FALSE(Near(mfctest::ScreenPixel(wizard, {link.left - 3, link.top + link.Height() / 2}), kHoverFill));
    CRect client;
    wizard.GetClientRect(&client);
    // The picture is taken while the pointer still rests on the link, since the reference shows
    // the hovered look. A difference under 0.03 is accepted.
    EXPECT_LT(testing_support::DifferenceFromReference(*mfctest::ClientPicture(wizard, client), "start_screen_hover.png",
                                                       "dialogs"),
              0.03);
    // The same card point as in the click test, outside every link: moving there must clear the
    // hovered link and repaint its margin.
    PointerTo(wizard, {120, 30});
    EXPECT_EQ(wizard.m_pHoveredLink, nullptr);
    EXPECT_TRUE(Near(mfctest::ScreenPixel(wizard, margin), card));

    // GetWindowRgn copies into a region that already exists, so an empty one is created first.
    // ERROR would mean that the window has no region and is a plain rectangle.
    CRgn shape;
    shape.CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(wizard.GetWindowRgn(shape), ERROR);
    // Two opposite corners are cut away while the middle of the top edge belongs to the window, so
    // the shape is neither the full rectangle nor one shrunk on all sides.
    EXPECT_FALSE(shape.PtInRegion(1, 1)) << "the magenta corner";
    EXPECT_FALSE(shape.PtInRegion(client.right - 2, client.bottom - 2));
    EXPECT_TRUE(shape.PtInRegion(client.Width() / 2, client.Height() / 2));
    EXPECT_TRUE(shape.PtInRegion(client.Width() / 2, 0));
    wizard.SendMessage(WM_COMMAND, IDCANCEL);
  });
}

}  // namespace
