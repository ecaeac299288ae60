// The colour dialog driven by scripted input: which swatch it opens on, commits, typed values, presses
// on the field and the bar, dragging the marker, Reset, folding, and what it paints.
#include <algorithm>
#include <array>
#include <functional>

#include <gtest/gtest.h>

#include "libs/huechooser/dialog/color_pick_dlg.h"
#include "libs/huechooser/dialog/picker_geometry.h"
#include "libs/huechooser/dialog/picker_templates.h"
#include "platform/ui/message_box.h"
#include "tests/libs/huechooser/dialog/picker_screen.h"
#include "tests/platform/mfc/dialog_fixtures.h"
#include "tests/platform/mfc/toolkit.h"
#include "tests/support/reference.h"

namespace {

using namespace huechooser;

// A COLORREF keeps red in its low byte and blue in its third, so the literals here read blue,
// green, red: 0x0000C0 is a red of 192.
constexpr COLORREF kWhite = 0xFFFFFF;

// Twelve theme colours, and ten distinct custom colours padded with white.
std::array<COLORREF, 12> Theme() {
  return {0x0000C0, 0x00C000, 0xC00000, 0x00C0C0, 0xC0C000, 0xC000C0,
          0x404040, 0x406080, 0x804060, 0x608040, 0x202080, 0x802020};
}
// Slots 0 to 9 differ from one another, and slots 10 to 23 are the white padding. Slot 4, for
// example, is red 80, green 100, blue 160.
std::array<COLORREF, 24> Custom() {
  std::array<COLORREF, 24> custom{};
  custom.fill(kWhite);
  for (int i = 0; i < 10; ++i) custom[i] = RGB(BYTE(20 * i), 100, BYTE(200 - 10 * i));
  return custom;
}

// A test sets the dialog's members first, then reads and works them from a script while the modal
// loop runs. Swatches share one index over both lists: 0 to 11 are the theme colours and 12 to 35
// the custom ones, so custom slot n is swatch 12 + n.
class ColorPickDialog : public ::testing::Test {
 protected:
  // The templates must be registered before a dialog is run. The default theme is a grey that
  // Theme() does not contain, so a reset theme slot cannot be mistaken for an untouched one.
  void SetUp() override {
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    RegisterPickerTemplates();
    m_dialog.m_theme = Theme();
    m_dialog.m_custom = Custom();
    m_dialog.m_defaultTheme.fill(0x101010);
    m_dialog.m_bShowCustom = m_dialog.m_bShowHsv = m_dialog.m_bAddToCustom = true;
  }
  // Runs the dialog on the script, then ends it with Cancel.
  INT_PTR Run(const std::function<void()>& script) {
    // The script runs inside the modal loop after the window has had time to appear. Cancel comes
    // last, so the script must leave the dialog open.
    return mfctest::RunModal(m_dialog, [&] {
      mfctest::Pump(50);
      script();
      mfctest::Click(m_dialog, IDCANCEL);
    });
  }
  std::wstring Text(int id) {
    CString text;
    m_dialog.GetDlgItemText(id, text);
    return text.GetString();
  }
  // The point is in client coordinates, as pickertest::Press expects.
  CPoint SwatchCentre(int index) const { return m_dialog.m_swatches[index].CenterPoint(); }

  CColorPickDlg m_dialog;
};

TEST_F(ColorPickDialog, OpensOnTheThemeColourAndItsCommitsWriteThatThemeSlot) {
  // This is 0x00C0C0, hence 192 in red and green and 0 in blue below.
  m_dialog.m_current = Theme()[3];
  m_dialog.m_bOpenExpanded = true;
  Run([&] {
    EXPECT_EQ(m_dialog.m_nSelected, 3);
    EXPECT_EQ(m_dialog.m_nNextTheme, 3);
    EXPECT_EQ(Text(IDC_RED), L"192");
    EXPECT_EQ(Text(IDC_GREEN), L"192");
    EXPECT_EQ(Text(IDC_BLUE), L"0");
    pickertest::WindowShot(m_dialog, "color_pick_theme3.png");
    // The selected swatch carries a dotted black outline; its neighbour only the sunken frame.
    const wxImage screen = pickertest::ScreenImage();
    // Counts the black pixels along the swatch's top row, leaving out both corners. A dotted line
    // has gaps, so the selected swatch is only asked for more than two.
    auto blackOnTopEdge = [&](int index) {
      const CRect& r = m_dialog.m_swatches[index];
      int black = 0;
      for (int x = r.left + 1; x < r.right - 1; ++x) black += pickertest::ScreenPixel(screen, m_dialog, CPoint(x, r.top)) == 0;
      return black;
    };
    EXPECT_GT(blackOnTopEdge(3), 2);
    EXPECT_EQ(blackOnTopEdge(2), 0);
    m_dialog.SetDlgItemText(IDC_RED, L"10");
    mfctest::Click(m_dialog, IDC_COMMIT);
    // Only the low byte changes: 0x00C0C0 with red 10, or 0x0A, becomes 0x00C00A.
    EXPECT_EQ(m_dialog.m_theme[3], COLORREF(0x00C00A));
    // The commit writes slot 3 and moves the next write on to slot 4, while the selection stays
    // behind.
    EXPECT_EQ(m_dialog.m_nNextTheme, 4);
    EXPECT_EQ(m_dialog.m_nSelected, 3) << "the selection does not move";
    EXPECT_EQ(m_dialog.m_custom, Custom());
  });
}

TEST_F(ColorPickDialog, AColourInNeitherListTakesTheFirstSlotOfTheCustomPadding) {
  std::array<COLORREF, 24> allWhite{};
  allWhite.fill(kWhite);
  const struct {
    std::array<COLORREF, 24> custom;
    bool addToCustom;
    // Custom() has its first padding slot at 10, so swatch 22 is chosen. A list that is white
    // throughout gives up its last slot, 23, which is swatch 35. When adding is not allowed, the
    // selection falls back to swatch 0 and the list stays as it was.
    int selected;
  } rows[] = {{Custom(), true, 22}, {allWhite, true, 35}, {Custom(), false, 0}};
  for (const auto& row : rows) {
    // A new dialog for each row, because opening one may already write the colour into its custom
    // list.
    CColorPickDlg dialog;
    dialog.m_theme = Theme();
    dialog.m_custom = row.custom;
    dialog.m_bShowCustom = true;
    dialog.m_bAddToCustom = row.addToCustom;
    dialog.m_current = 0x123456;
    mfctest::RunModal(dialog, [&] { mfctest::Click(dialog, IDCANCEL); });
    EXPECT_EQ(dialog.m_nSelected, row.selected) << row.addToCustom;
    if (row.selected >= 12) EXPECT_EQ(dialog.m_custom[row.selected - 12], COLORREF(0x123456));
    else EXPECT_EQ(dialog.m_custom, row.custom);
  }
}

// The rows run in order on one dialog and each starts from the values the row before left behind,
// so reordering them changes what they should expect.
TEST_F(ColorPickDialog, TypedValuesAreHeldToTheirLimitsButStayAsTyped) {
  m_dialog.m_current = 0x000000;
  Run([&] {
    const struct {
      int id;
      const wchar_t* typed;
      COLORREF colour;
      // Hue, saturation and lightness run to 240, not 255. Hue 80 is a third of the way round,
      // which at saturation 240 and lightness 120 is pure green.
      int red, green, blue, hue, saturation, lightness;
    } rows[] = {
        {IDC_RED, L"300", 0x0000FF, 255, 0, 0, 0, 240, 120},        // red held to 255
        {IDC_GREEN, L"abc", 0x0000FF, 255, 0, 0, 0, 240, 120},      // not a number: 0
        {IDC_BLUE, L"-4", 0x0000FF, 255, 0, 0, 0, 240, 120},        // below the limit: 0
        {IDC_HUE, L"80", 0x00FF00, 0, 255, 0, 80, 240, 120},        // hue, saturation and lightness as typed
        {IDC_LIGHTNESS, L"999", 0xFFFFFF, 255, 255, 255, 80, 240, 240},
    };
    for (const auto& row : rows) {
      // Setting the text is enough to make the dialog take the value in; no commit is needed
      // before the members are compared.
      m_dialog.SetDlgItemText(row.id, row.typed);
      EXPECT_EQ(m_dialog.m_current, row.colour) << row.typed;
      EXPECT_EQ(Text(row.id), row.typed) << "an edit whose held value is the member keeps its text";
      EXPECT_EQ(m_dialog.m_red, row.red) << row.typed;
      EXPECT_EQ(m_dialog.m_green, row.green) << row.typed;
      EXPECT_EQ(m_dialog.m_blue, row.blue) << row.typed;
      // The last row turns the colour white, which has no hue of its own, yet the hue stays 80 and
      // the saturation 240 instead of being worked out anew from the colour.
      EXPECT_EQ(m_dialog.m_hue, row.hue) << row.typed;
      EXPECT_EQ(m_dialog.m_saturation, row.saturation) << row.typed;
      EXPECT_EQ(m_dialog.m_lightness, row.lightness) << row.typed;
    }
    EXPECT_EQ(Text(IDC_SATURATION), L"240") << "the values the dialog worked out are written";
    pickertest::WindowShot(m_dialog, "color_pick_typed.png");
  });
}

TEST_F(ColorPickDialog, PressesOnTheFieldAndSwatchesChooseTheirColours) {
  m_dialog.m_current = 0x0000FF;  // red: the marker sits half way
  m_dialog.m_bOpenExpanded = true;
  Run([&] {
    const CRect field = m_dialog.m_field;
    // Hue runs across the field, so a third of its width stands for hue 80 of 240, and the top row
    // gives the strongest colour.
    const CPoint third(field.left + field.Width() / 3, field.top);
    pickertest::Press(m_dialog, third);
    // The pressed field colour is passed through the bar at the marker's height, so the press
    // changes the colour but keeps the lightness. Pixel rounding is why the channels below are
    // held to limits instead of exact values.
    const COLORREF expected = BarColour(field, m_dialog.m_bar, FieldColour(field, third.x - field.left, 0), m_dialog.m_nMarkerY);
    EXPECT_EQ(m_dialog.m_current, expected);
    EXPECT_GT(GetGValue(m_dialog.m_current), 240) << "a third across the top is green";
    EXPECT_LT(GetRValue(m_dialog.m_current), 20);
    EXPECT_LT(GetBValue(m_dialog.m_current), 20);
    EXPECT_EQ(m_dialog.m_cross, CrossOf(field, m_dialog.m_fieldColour));
    // A right press chooses as a left one does.
    pickertest::Press(m_dialog, SwatchCentre(12 + 4), WM_RBUTTONDOWN, WM_RBUTTONUP);
    EXPECT_EQ(m_dialog.m_nSelected, 16);
    EXPECT_EQ(m_dialog.m_current, Custom()[4]);
    // The button's caption follows the list that the selected swatch belongs to.
    EXPECT_EQ(Text(IDC_COMMIT), L"<< Add to Custom Colors");
    pickertest::Press(m_dialog, SwatchCentre(7));
    EXPECT_EQ(m_dialog.m_nSelected, 7);
    EXPECT_EQ(Text(IDC_COMMIT), L"<< Update Theme Color");
    // A CRect does not contain its right edge, so this point lies in the gap beside swatch 7.
    pickertest::Press(m_dialog, CPoint(m_dialog.m_swatches[7].right + 1, m_dialog.m_swatches[7].top));
    EXPECT_EQ(m_dialog.m_nSelected, 7) << "between swatches nothing is chosen";
  });
}

TEST_F(ColorPickDialog, DraggingTheMarkerAboveTheBarStopsAtWhite) {
  m_dialog.m_current = 0x0000C0;
  m_dialog.m_bOpenExpanded = true;
  Run([&] {
    const CRect bar = m_dialog.m_bar;
    const CPoint start(bar.CenterPoint().x, bar.CenterPoint().y);
    // The drag has to begin on the bar. After that the moves are followed even where they leave
    // it, until the button is let go.
    m_dialog.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(start.x, start.y));
    EXPECT_TRUE(m_dialog.m_bTracking);
    m_dialog.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(start.x, bar.top - 40));
    // The marker is held to the bar: 40 pixels above it still gives its top, where the colour is
    // white.
    EXPECT_EQ(m_dialog.m_nMarkerY, bar.top);
    EXPECT_EQ(m_dialog.m_current, COLORREF(0xFFFFFF));
    m_dialog.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(start.x, bar.bottom + 40));
    // The marker may stand on bar.bottom itself, though a CRect counts that row as outside, and
    // only there is the colour expected to be full black.
    EXPECT_EQ(m_dialog.m_nMarkerY, bar.bottom);
    EXPECT_EQ(m_dialog.m_current, COLORREF(0x000000));
    // Going back up from black checks that passing through an end of the bar does not spoil the
    // drag.
    m_dialog.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(start.x, bar.top - 40));
    m_dialog.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(start.x, bar.top - 40));
    EXPECT_FALSE(m_dialog.m_bTracking);
    EXPECT_EQ(m_dialog.m_current, COLORREF(0xFFFFFF));
    EXPECT_EQ(Text(IDC_LIGHTNESS), L"240");
    EXPECT_EQ(m_dialog.m_fieldColour, COLORREF(0x0000C0)) << "the field keeps its colour";
  });
}

TEST_F(ColorPickDialog, CommitsAfterTheLastCustomSwatchWrapRound) {
  m_dialog.m_current = Theme()[0];
  Run([&] {
    // Pressing swatch 34 also makes custom slot 22 the next to be written, so three commits go to
    // slots 22, 23 and 0.
    pickertest::Press(m_dialog, SwatchCentre(12 + 22));
    std::array<COLORREF, 3> written{0x010101, 0x020202, 0x030303};
    for (const COLORREF colour : written) {
      // A commit folds the editor, so it is unfolded again before the next values are typed.
      mfctest::Click(m_dialog, IDC_UNFOLD);
      m_dialog.SetDlgItemText(IDC_RED, std::to_wstring(GetRValue(colour)).c_str());
      m_dialog.SetDlgItemText(IDC_GREEN, std::to_wstring(GetGValue(colour)).c_str());
      m_dialog.SetDlgItemText(IDC_BLUE, std::to_wstring(GetBValue(colour)).c_str());
      mfctest::Click(m_dialog, IDC_COMMIT);
    }
    EXPECT_EQ(m_dialog.m_custom[22], written[0]);
    EXPECT_EQ(m_dialog.m_custom[23], written[1]);
    EXPECT_EQ(m_dialog.m_custom[0], written[2]);
    // The third commit wrapped round to slot 0, which leaves slot 1 next.
    EXPECT_EQ(m_dialog.m_nNextCustom, 1);
    EXPECT_EQ(m_dialog.m_theme, Theme());
  });
}

TEST_F(ColorPickDialog, ResetRestoresWhatTheQuestionChose) {
  const struct {
    int button;
    bool custom, theme;
  } rows[] = {{IDC_RESET_CUSTOM, true, false}, {IDC_RESET_THEME, false, true}, {IDC_RESET_BOTH, true, true}};
  for (const auto& row : rows) {
    CColorPickDlg dialog;
    dialog.m_theme = Theme();
    dialog.m_custom = Custom();
    dialog.m_defaultTheme.fill(0x101010);
    dialog.m_bShowCustom = true;
    dialog.m_current = Custom()[1];
    mfctest::RunModal(dialog, [&] {
      // The answer must be arranged before Reset is clicked, because that click does not return
      // until the question is closed.
      mfctest::WhenModal([&] {
        wxWindow* question = pickertest::TopWindowTitled("Reset Colors");
        ASSERT_NE(question, nullptr);
        if (row.button == IDC_RESET_THEME) pickertest::WindowShot(question, "reset_colors.png");
        // The first click only picks what to reset; the second, on OK, carries it out.
        EXPECT_TRUE(pickertest::ClickButton(question, row.button));
        EXPECT_TRUE(pickertest::ClickButton(question, IDC_RESET_OK));
      });
      mfctest::Click(dialog, IDC_RESET);
      // The palette's first colour is black and its last 0xFF0000, a full blue. Custom() has
      // neither in those slots, so the comparison shows which list was reset.
      EXPECT_EQ(dialog.m_custom[0], row.custom ? COLORREF(0x000000) : Custom()[0]);
      EXPECT_EQ(dialog.m_custom[23], row.custom ? COLORREF(0xFF0000) : Custom()[23]);
      EXPECT_EQ(dialog.m_theme[5], row.theme ? COLORREF(0x101010) : Theme()[5]);
      // The selection is chosen again: custom swatch 1 now shows the palette's second colour.
      EXPECT_EQ(dialog.m_current, row.custom ? COLORREF(0x000080) : Custom()[1]);
      mfctest::Click(dialog, IDCANCEL);
    });
  }
}

TEST_F(ColorPickDialog, ResetCancelledChangesNothing) {
  m_dialog.m_current = Custom()[1];
  Run([&] {
    // Arranged before the click on Reset, which waits for the question to close.
    mfctest::WhenModal([&] { EXPECT_TRUE(pickertest::ClickButton(pickertest::TopWindowTitled("Reset Colors"), IDCANCEL)); });
    mfctest::Click(m_dialog, IDC_RESET);
    EXPECT_EQ(m_dialog.m_custom, Custom());
    EXPECT_EQ(m_dialog.m_theme, Theme());
  });
}

TEST_F(ColorPickDialog, TheEditorFoldsAtTheFieldAndUnfoldsToItsWholeWidth) {
  m_dialog.m_current = Theme()[0];
  Run([&] {
    CRect window, field(m_dialog.m_field);
    m_dialog.GetWindowRect(&window);
    CPoint fieldLeft(field.left, field.top);
    m_dialog.ClientToScreen(&fieldLeft);
    // Folded, the window ends exactly where the field begins. Both values are screen coordinates,
    // so the window's border is counted in.
    EXPECT_EQ(window.Width(), fieldLeft.x - window.left);
    EXPECT_TRUE(m_dialog.GetDlgItem(IDC_UNFOLD)->IsWindowEnabled());
    pickertest::WindowShot(m_dialog, "color_pick_folded.png");
    mfctest::Click(m_dialog, IDC_UNFOLD);
    m_dialog.GetWindowRect(&window);
    EXPECT_EQ(window.Width(), m_dialog.m_window.Width());
    EXPECT_FALSE(m_dialog.GetDlgItem(IDC_UNFOLD)->IsWindowEnabled());
    mfctest::Click(m_dialog, IDC_COMMIT);
    m_dialog.GetWindowRect(&window);
    // The field's place measured at the start is used again, which holds only while folding and
    // unfolding leave the window's left edge where it was.
    EXPECT_EQ(window.Width(), fieldLeft.x - window.left) << "a commit folds the editor again";
    EXPECT_TRUE(m_dialog.GetDlgItem(IDC_UNFOLD)->IsWindowEnabled());
  });
}

TEST_F(ColorPickDialog, WithoutCustomColoursOrHsvTheirControlsGo) {
  m_dialog.m_bShowCustom = m_dialog.m_bShowHsv = false;
  m_dialog.m_bOpenExpanded = true;
  m_dialog.m_current = Custom()[2];  // only among the custom colours, which are not offered
  Run([&] {
    // The fixture allows adding to the custom colours, but with that list hidden the colour takes
    // no slot and the selection falls back to swatch 0.
    EXPECT_EQ(m_dialog.m_nSelected, 0);
    EXPECT_EQ(Text(IDC_UNFOLD), L">> Edit Theme Colors");
    EXPECT_EQ(Text(IDC_COMMIT), L"<< Edit Theme Colors");
    for (const int id : {IDC_CUSTOM_TEXT, IDC_HUE, IDC_SATURATION, IDC_LIGHTNESS, IDC_HUE_TEXT})
      EXPECT_FALSE(m_dialog.GetDlgItem(id)->IsWindowVisible()) << id;
    EXPECT_TRUE(m_dialog.GetDlgItem(IDC_RED)->IsWindowVisible());
    // The swatch still has a rectangle to aim at, though it is not shown.
    pickertest::Press(m_dialog, SwatchCentre(12));
    EXPECT_EQ(m_dialog.m_nSelected, 0) << "hidden custom swatches take no presses";
    pickertest::WindowShot(m_dialog, "color_pick_theme_only.png");
  });
}

TEST_F(ColorPickDialog, PaintsTheFieldSwatchesPreviewAndMarker) {
  m_dialog.m_current = Theme()[1];
  m_dialog.m_bOpenExpanded = true;
  Run([&] {
    pickertest::WindowShot(m_dialog, "color_pick_expanded.png");
    const wxImage screen = pickertest::ScreenImage();
    const CRect field = m_dialog.m_field;
    // Samples one point near the top left, one in the upper middle and one near the bottom right.
    // They are offsets within the field, as FieldColour takes them; the screen is read at client
    // points, so the field's corner is added.
    for (const CPoint at : {CPoint(3, 3), CPoint(field.Width() / 2, field.Height() / 3), CPoint(field.Width() - 2, field.Height() - 2)}) {
      const CPoint client(field.left + at.x, field.top + at.y);
      if ((client.x >= m_dialog.m_cross.x - 12 && client.x <= m_dialog.m_cross.x + 12) &&
          (client.y >= m_dialog.m_cross.y - 12 && client.y <= m_dialog.m_cross.y + 12))
        continue;  // under the crosshair
      EXPECT_EQ(pickertest::ScreenPixel(screen, m_dialog, client), FieldColour(field, at.x, at.y)) << at.x << "," << at.y;
    }
    EXPECT_EQ(pickertest::ScreenPixel(screen, m_dialog, m_dialog.m_preview.CenterPoint()), Theme()[1]);
    // The marker is drawn in black to the right of the bar, level with m_nMarkerY.
    EXPECT_EQ(pickertest::ScreenPixel(screen, m_dialog, CPoint(m_dialog.m_bar.right + 9, m_dialog.m_nMarkerY)), COLORREF(0));
    // Read one row below the top, and the expected colour is worked out for that same row, since
    // the bar changes with height.
    EXPECT_EQ(pickertest::ScreenPixel(screen, m_dialog, CPoint(m_dialog.m_bar.left + 2, m_dialog.m_bar.top + 1)),
              BarColour(field, m_dialog.m_bar, Theme()[1], m_dialog.m_bar.top + 1));
    // The swatches, their frames and the selection outline, against the stored picture.
    const CRect swatches(m_dialog.m_swatches[0].left - 2, m_dialog.m_swatches[0].top - 2, m_dialog.m_swatches[11].right + 2,
                         m_dialog.m_swatches[11].bottom + 2);
    // The picture reaches two pixels past the twelve theme swatches to take in their frames. A
    // difference below 0.01 is let through, so the match need not be exact.
    EXPECT_LT(testing_support::DifferenceFromReference(*pickertest::ClientPicture(screen, m_dialog, swatches),
                                                       "huechooser_theme_swatches.png"),
              0.01);
  });
}

}  // namespace
