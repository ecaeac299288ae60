// The picker grid's geometry and the colour palette pop-up: its colours, the full dialog's choice
// remembered among the custom colours, the INI file they are kept in, and the pop-up on the screen.
#include "app/controls/huechooser_window.h"

#include <wx/uiaction.h>

#include "platform/mfc/button.h"
#include "platform/text/encoding.h"
#include "platform/ui/color_dialog.h"
#include "tests/app/controls/control_frame_fixture.h"
#include "tests/platform/mfc/dialog_fixtures.h"
#include "tests/platform/mfc/toolkit.h"
#include "tests/support/reference.h"
#include "tests/support/scratch_folder.h"

namespace {

// Exercises the colour picker from plain geometry up to a live pop-up. The probe classes open up
// inner state and the full dialog's button handler, so most tests run without a window, with a
// scripted dialog supplying the answers. The screen tests instead show the pop-up modally and
// drive it with simulated mouse input from a callback queued beforehand.
class CGridProbe : public CPickerWindow {
 public:
  CGridProbe() : CPickerWindow(8, 6, 0.125, 0.125, TRUE) {}
  void SetOffset(int offset) { m_nOffsetX = offset; }
};

class CHueProbe : public CHuechooserWindow {
 public:
  using CHuechooserWindow::OnButton;
  // Column goes in x and row in y, the reverse of the row, column order that GetCellRect and
  // GetCellColor take.
  CPoint Marked() const { return {m_nMarkedColumn, m_nMarkedRow}; }
};

// Cells are 13 pixels wide and start every 18 pixels after a margin of 4: row 1, column 2 starts
// at x = 4 + 2 * 18 = 40 and y = 4 + 18 = 22. The offset moves x alone.
TEST(PickerWindow, CellRectanglesFollowTheGapAndTheCellSizeAtNinetySixPixelsPerInch) {
  struct Case {
    int row, column, offset;
    CRect expected;
  } cases[] = {
      {0, 0, 0, {4, 4, 17, 17}},
      {1, 2, 0, {40, 22, 53, 35}},
      {5, 7, 0, {130, 94, 143, 107}},
      {0, 0, 10, {14, 4, 27, 17}},
      {5, 7, 10, {140, 94, 153, 107}},
  };
  CGridProbe grid;
  for (const Case& c : cases) {
    grid.SetOffset(c.offset);
    EXPECT_EQ(grid.GetCellRect(c.row, c.column), c.expected) << c.row << "," << c.column << " offset " << c.offset;
  }
}

TEST(HuechooserWindow, CellsShowThePaletteThenTheCustomColours) {
  const CHuechooserWindow window;
  // COLORREF keeps red in the low byte, so 0x008080 is red and green at half strength. Row 5 holds
  // the custom colours, white in a new window.
  struct Case {
    int row, column;
    COLORREF color;
  } cases[] = {{0, 0, 0x000000}, {1, 2, 0x008080}, {3, 0, 0xFF01FF}, {4, 7, 0xFFFFFF}, {5, 0, 0xFFFFFF}, {5, 7, 0xFFFFFF}};
  for (const Case& c : cases) EXPECT_EQ(window.GetCellColor(c.row, c.column), c.color) << c.row << "," << c.column;
}

TEST(HuechooserWindow, TheFullDialogsNewColourBecomesTheFirstCustomColourAndAPaletteOneDoesNot) {
  ui::ScriptedColorDialog dialog;
  CHueProbe window;
  // The steps share one window, so their order matters: 0x654321 pushes 0x123456 from slot 0 to
  // slot 1, then the palette colour changes only the current colour, and cancelling changes
  // nothing.
  struct Step {
    const char* name;
    bool choose;
    COLORREF answer;
    COLORREF current;
    COLORREF custom0, custom1;
  } steps[] = {
      {"a new colour", true, 0x123456, 0x123456, 0x123456, 0xFFFFFF},
      {"a second new colour", true, 0x654321, 0x654321, 0x654321, 0x123456},
      {"a palette colour", true, 0x008080, 0x008080, 0x654321, 0x123456},
      {"cancelled", false, 0, 0x008080, 0x654321, 0x123456},
  };
  for (const Step& s : steps) {
    if (s.choose) dialog.Choose(s.answer);
    else dialog.Cancel();
    window.OnButton();
    EXPECT_EQ(window.GetColor(), s.current) << s.name;
    EXPECT_EQ(window.GetCustomColor(0), s.custom0) << s.name;
    EXPECT_EQ(window.GetCustomColor(1), s.custom1) << s.name;
    EXPECT_EQ(window.GetCustomColor(7), 0xFFFFFFu) << s.name;
  }
  // The cancelled step counts as a request too.
  ASSERT_EQ(dialog.Requests().size(), 4u);
  EXPECT_EQ(dialog.Requests()[0].flags, CC_FULLOPEN | CC_RGBINIT);
  EXPECT_EQ(dialog.Requests()[2].color, 0x654321u) << "opens on the current colour";
}

TEST(HuechooserWindow, CustomColoursRoundTripThroughTheIniFileAndAMissingFileGivesWhite) {
  testing_support::ScratchFolder folder;
  const std::wstring ini = folder.Wide("colors.ini");
  ui::ScriptedColorDialog dialog;
  CHueProbe saved;
  // The newest colour takes slot 0, so after three choices 0x123456 is COLOR0, written in decimal
  // as 1193046, and the first choice, 0x000001, has moved to COLOR2.
  for (COLORREF c : {0x000001u, 0x0000FEu, 0x123456u}) {
    dialog.Choose(c);
    saved.OnButton();
  }
  saved.SaveCustomColors(ini.c_str());
  const std::string text = folder.Get("colors.ini");
  EXPECT_NE(text.find("[HUECHOOSERWINDOW CUSTOM COLORS]"), std::string::npos) << text;
  EXPECT_NE(text.find("COLOR0=1193046"), std::string::npos) << text;
  EXPECT_NE(text.find("COLOR2=1"), std::string::npos) << text;
  EXPECT_NE(text.find("COLOR7=16777215"), std::string::npos) << text;

  CHueProbe loaded;
  // Gives this window a choice of its own first, so the load has to replace existing state rather
  // than fill a new window.
  dialog.Choose(0x0000AA);
  loaded.OnButton();
  loaded.LoadCustomColors(ini.c_str());
  for (int i = 0; i < CHuechooserWindow::kCustomColors; ++i)
    EXPECT_EQ(loaded.GetCustomColor(i), saved.GetCustomColor(i)) << i;

  // The window still holds the colours loaded above, so white in all slots shows that a missing
  // file resets them instead of leaving them alone.
  loaded.LoadCustomColors(folder.Wide("missing.ini").c_str());
  for (int i = 0; i < CHuechooserWindow::kCustomColors; ++i) EXPECT_EQ(loaded.GetCustomColor(i), 0xFFFFFFu) << i;
}

// The pop-up under a button of a frame, driven by the pointer.
class HuechooserScreen : public controltest::ControlFrame {
 protected:
  void SetUp() override {
    ControlFrame::SetUp();
    if (IsSkipped()) return;
    ASSERT_TRUE(m_anchor.Create(L"Colour", WS_CHILD | WS_VISIBLE, CRect(20, 20, 120, 44), m_frame, 200));
    mfctest::Pump(100);
  }
  // The screen point of a cell's centre in the open pop-up.
  static CPoint CellOnScreen(CWnd& popup, const CHuechooserWindow& window, int row, int column) {
    // Cell rectangles are in client coordinates, while the mouse simulator needs screen ones.
    CPoint p = window.GetCellRect(row, column).CenterPoint();
    popup.ClientToScreen(&p);
    return p;
  }
  CButton m_anchor;
};

TEST_F(HuechooserScreen, OpensMarkingTheColourAndAClickOnACellChoosesIt) {
  CHueProbe window;
  wxUIActionSimulator mouse;
  CPoint marked(-1, -1);
  double difference = 1;
  // Must be queued before Show, which does not return until the pop-up closes. The callback stores
  // what it sees in outer variables whose starting values would fail the checks if it never ran.
  mfctest::WhenModal([&] {
    mfctest::Pump(200);
    marked = window.Marked();
    mfctest::Screenshot("huechooser_open.png");
    difference = testing_support::DifferenceFromReference(*mfctest::ClientPicture(window, CRect(0, 0, 80, 60)),
                                                          "huechooser_corner.png", "controls");
    const CPoint cell = CellOnScreen(window, window, 3, 0);
    mouse.MouseMove(cell.x, cell.y);
    mfctest::Pump(60);
    mouse.MouseMove(cell.x + 1, cell.y);
    mfctest::Pump(60);
    mouse.MouseClick();
    mfctest::Pump(200);
    // Closes a pop-up that the click failed to close; otherwise Show would keep the test waiting.
    if (window.IsWindow()) window.SendMessage(WM_CLOSE);
  });
  const BOOL chosen = window.Show(&m_anchor, 0x008080);
  EXPECT_EQ(marked, CPoint(2, 1)) << "column 2 of row 1 holds 0x008080";
  EXPECT_TRUE(chosen);
  EXPECT_EQ(window.GetColor(), 0xFF01FFu);
  EXPECT_LT(difference, 0.05);
  // A capture left behind would keep sending mouse input to the closed pop-up's window.
  EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST_F(HuechooserScreen, AReleaseOutsideClosesWithoutAChoiceButNotTheFirst) {
  CHueProbe window;
  wxUIActionSimulator mouse;
  bool openAfterFirst = false;
  CRect anchor;
  m_anchor.GetWindowRect(&anchor);
  mfctest::WhenModal([&] {
    mfctest::Pump(200);
    // Aims well right of the button and below its top, away from the pop-up, and both clicks land
    // on this same point.
    mouse.MouseMove(anchor.right + 300, anchor.top + 100);
    mfctest::Pump(60);
    mouse.MouseClick();
    mfctest::Pump(150);
    // Noted between the two clicks, because by the time Show returns the pop-up is gone in either
    // case.
    openAfterFirst = window.IsWindow();
    mouse.MouseClick();
    mfctest::Pump(200);
    if (window.IsWindow()) window.SendMessage(WM_CLOSE);
  });
  EXPECT_FALSE(window.Show(&m_anchor, 0x123456));
  EXPECT_TRUE(openAfterFirst) << "the first release after opening only clears its flag";
  // Closing without a choice leaves the colour that was passed to Show.
  EXPECT_EQ(window.GetColor(), 0x123456u);
}

}  // namespace
