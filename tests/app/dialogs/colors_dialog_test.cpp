// The Colors dialog: entries made from one colour or several, the rows laid out from the OK button's
// size with and without group labels, the swatches, and the choices that only OK hands back.
#include <gtest/gtest.h>
#include <wx/window.h>

#include <string>
#include <vector>

#include "app/dialogs/colors_dialog.h"
#include "app/resources/program_resources.h"
#include "platform/ui/color_dialog.h"
#include "platform/ui/message_box.h"
#include "tests/platform/mfc/dialog_fixtures.h"
#include "tests/platform/mfc/toolkit.h"
#include "tests/support/reference.h"

namespace {

// Checks how table entries are made from colours, then opens the dialog over a table the fixture
// owns. The dialog works on that table through raw pointers, so a chosen colour can be seen in
// m_entries while the dialog is still up, and cancelling has to put the old one back. Expected
// places are computed from the OK button's size at run time, which keeps the layout checks free of
// fixed font or button sizes. Colour choices are answered by a script, set up before the dialog
// runs.
constexpr COLORREF kSeveral = ColorsDialogEntry::kSeveralColors;

TEST(ColorsDialogEntries, OneColourIsKeptAndSeveralBecomeMult) {
  struct Case {
    std::vector<COLORREF> colors;
    COLORREF color;
    BYTE multiple;
  };
  // The number of colours decides, not their values: none gives colour 0 with the flag clear, one
  // is kept, and two or more give kSeveral with the flag set.
  const Case cases[] = {
      {{}, 0, 0},
      {{RGB(10, 20, 30)}, RGB(10, 20, 30), 0},
      {{RGB(10, 20, 30), RGB(10, 20, 30)}, kSeveral, 1},  // two colours, even equal ones
      {{RGB(1, 1, 1), RGB(2, 2, 2), RGB(3, 3, 3)}, kSeveral, 1},
  };
  for (const Case& c : cases) {
    const ColorsDialogEntry entry = ColorsDialogEntry::FromColors(L"Fill", c.colors, 2);
    EXPECT_EQ(entry.color, c.color) << c.colors.size();
    EXPECT_EQ(entry.multiple, c.multiple) << c.colors.size();
    EXPECT_EQ(entry.group, 2);
    EXPECT_EQ(entry.name, CString(L"Fill"));
  }
  const ColorsDialogEntry one = ColorsDialogEntry::FromColor(L"Line", RGB(0, 0, 255), -1);
  EXPECT_EQ(one.color, RGB(0, 0, 255));
  EXPECT_EQ(one.multiple, 0);
  EXPECT_EQ(one.group, -1);
}

class ColorsDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    yarnlog::RegisterProgramResources();
  }
  void TearDown() override { mfctest::Pump(10); }
  void Give(std::vector<ColorsDialogEntry> entries, std::vector<CString> groups = {}) {
    // The vectors are moved into the fixture before their addresses are taken, because the dialog
    // gets only pointers and counts. They must not grow or be replaced while it is open. The
    // counts are cast to BYTE, so a table can hold at most 255 entries. Without groups the dialog
    // gets a null name table.
    m_entries = std::move(entries);
    m_groups = std::move(groups);
    m_dialog.m_pEntries = m_entries.data();
    m_dialog.m_nEntries = static_cast<BYTE>(m_entries.size());
    m_dialog.m_pGroupNames = m_groups.empty() ? nullptr : m_groups.data();
    m_dialog.m_nGroups = static_cast<BYTE>(m_groups.size());
  }
  // A control's place in the dialog's client area.
  CRect PlaceOf(CWnd& control) {
    CRect r;
    control.GetWindowRect(&r);
    // Only the corner needs converting from screen to client coordinates; the width and height are
    // the same in both.
    CPoint corner = r.TopLeft();
    m_dialog.ScreenToClient(&corner);
    return CRect(corner.x, corner.y, corner.x + r.Width(), corner.y + r.Height());
  }
  // Button ids run on from kFirstButtonId, one for each entry, so j is the entry's index in the
  // table.
  CRect ButtonPlace(int j) { return PlaceOf(*m_dialog.GetDlgItem(static_cast<int>(CColorsDialog::kFirstButtonId) + j)); }
  // The group labels as text and place, in the order they were made.
  std::vector<std::pair<std::wstring, CRect>> Labels() {
    std::vector<std::pair<std::wstring, CRect>> labels;
    for (wxWindow* child : m_dialog.GetWx()->GetChildren()) {
      // A child with no CWnd of its own or of another class gives null here, so buttons are left
      // out.
      auto* label = dynamic_cast<CStatic*>(CWnd::FromHandlePermanent(HandleOf(child)));
      if (label) labels.emplace_back(label->GetWindowTextString().GetString(), PlaceOf(*label));
    }
    return labels;
  }
  int WindowHeight() {
    CRect r;
    m_dialog.GetWindowRect(&r);
    return r.Height();
  }
  CRect Ok() {
    CRect r;
    m_dialog.GetDlgItem(IDOK)->GetClientRect(&r);
    return r;
  }
  // Where entry j's swatch is painted, and its middle.
  CRect SwatchOf(int j) {
    // The swatch is a square as high as the button, 10 pixels to its right: for a button ending at
    // x = 110 and 23 high it runs from 120 to 143.
    const CRect button = ButtonPlace(j);
    return CRect(button.right + 10, button.top, button.right + 10 + button.Height(), button.bottom);
  }
  CPoint SwatchMiddle(int j) { return SwatchOf(j).CenterPoint(); }

  std::vector<ColorsDialogEntry> m_entries;
  std::vector<CString> m_groups;
  CColorsDialog m_dialog;
  // Its answers are used up in the order they were given, and its list of requests grows over all
  // openings in one test.
  ui::ScriptedColorDialog m_colors;
};

TEST_F(ColorsDialog, RowsFollowTheOkButtonsSizeWithLabelsWhereAGroupStarts) {
  // Without groups: three rows of buttons as wide as OK, h + 10 apart from y = 10.
  Give({ColorsDialogEntry::FromColor(L"Fill", RGB(255, 0, 0), -1), ColorsDialogEntry::FromColor(L"Line", RGB(0, 0, 255), -1),
        ColorsDialogEntry::FromColor(L"Text", RGB(0, 0, 0), -1)});
  mfctest::RunModal(m_dialog, [&] {
    const int h = Ok().Height(), bw = Ok().Width();
    CRect window;
    m_dialog.GetWindowRect(&window);
    // The button, a 10 pixel gap and the square swatch of side h are centred together in the
    // window's width. With a window 300 wide, bw 75 and h 23, x is (300 - 75 - 23 - 10) / 2 = 96.
    const int x = (window.Width() - bw - h - 10) / 2;
    EXPECT_EQ(WindowHeight(), 5 * h + 60);
    // With h = 23 the rows start at 10, 43 and 76, and the window height expected above is 175.
    const int tops[] = {10, h + 20, 2 * h + 30};
    for (int j = 0; j < 3; ++j) EXPECT_EQ(ButtonPlace(j), CRect(x, tops[j], x + bw, tops[j] + h)) << j;
    EXPECT_TRUE(Labels().empty());
    CRect client;
    m_dialog.GetClientRect(&client);
    EXPECT_EQ(PlaceOf(*m_dialog.GetDlgItem(IDCANCEL)).bottom, PlaceOf(*m_dialog.GetDlgItem(IDOK)).bottom);
    EXPECT_GT(PlaceOf(*m_dialog.GetDlgItem(IDOK)).top, tops[2] + h) << "OK and Cancel moved below the rows";
    EXPECT_LE(PlaceOf(*m_dialog.GetDlgItem(IDOK)).bottom, client.bottom);
    mfctest::Click(m_dialog, IDCANCEL);
  });

  // Groups 0, 0, 1: labels in the first and third rows, the third row 10 pixels lower, buttons 50 pixels in.
  Give({ColorsDialogEntry::FromColor(L"Fill", RGB(255, 0, 0), 0), ColorsDialogEntry::FromColor(L"Line", RGB(0, 0, 255), 0),
        ColorsDialogEntry::FromColors(L"Text", {RGB(0, 0, 0), RGB(0, 128, 0)}, 1)},
       {L"A", L"B"});
  mfctest::RunModal(m_dialog, [&] {
    const int h = Ok().Height(), bw = Ok().Width();
    CRect window;
    m_dialog.GetWindowRect(&window);
    // A label column 40 wide and a gap of 10 now come before the button, and the layout takes off
    // 70 instead of 10. With the same 300, 75 and 23, x is 66 and the buttons start at 116.
    const int x = (window.Width() - bw - h - 70) / 2;
    EXPECT_EQ(WindowHeight(), 5 * h + 70);
    // Only a group that starts after another adds 10 pixels: with h = 23 the rows start at 10, 43
    // and 86, and the window grows from 175 to 185.
    const int tops[] = {10, h + 20, 2 * h + 40};
    for (int j = 0; j < 3; ++j) EXPECT_EQ(ButtonPlace(j), CRect(x + 50, tops[j], x + 50 + bw, tops[j] + h)) << j;
    const std::vector<std::pair<std::wstring, CRect>> labels = {{L"A", CRect(x, tops[0], x + 40, tops[0] + h)},
                                                                {L"B", CRect(x, tops[2], x + 40, tops[2] + h)}};
    EXPECT_EQ(Labels(), labels);
    mfctest::Pump(60);
    CRect client;
    m_dialog.GetClientRect(&client);
    EXPECT_LT(testing_support::DifferenceFromReference(*mfctest::ClientPicture(m_dialog, client), "colors_grouped.png",
                                                       "dialogs"),
              0.02);
    mfctest::Click(m_dialog, IDCANCEL);
  });
}

TEST_F(ColorsDialog, WithoutEntriesOnlyOkAndCancelShow) {
  CRect templateWindow;
  // The pass without a table must come first, as Give is not undone. Its window height is what the
  // pass with an empty table is compared with.
  for (int count : {-1, 0}) {  // no table, then a table of no entries
    SCOPED_TRACE(count);
    if (count == 0) Give({});
    mfctest::RunModal(m_dialog, [&] {
      CRect window;
      m_dialog.GetWindowRect(&window);
      if (count < 0) templateWindow = window;
      EXPECT_EQ(window.Height(), templateWindow.Height());
      EXPECT_EQ(m_dialog.GetDlgItem(static_cast<int>(CColorsDialog::kFirstButtonId)), nullptr);
      EXPECT_TRUE(Labels().empty());
      mfctest::Click(m_dialog, IDOK);
    });
  }
}

TEST_F(ColorsDialog, ASeveralColoursEntryShowsMultUntilAColourIsChosenAndOnlyOkKeepsIt) {
  for (int button : {IDOK, IDCANCEL}) {
    SCOPED_TRACE(button);
    // The table is given anew each round, since the round ended by OK leaves its second entry
    // changed.
    Give({ColorsDialogEntry::FromColor(L"Fill", RGB(255, 0, 0), -1),
          ColorsDialogEntry::FromColors(L"Line", {RGB(0, 0, 255), RGB(0, 0, 0)}, -1),
          {L"Unset", kSeveral, 0, -1}});
    m_colors.Choose(0x00FF00);
    mfctest::RunModal(m_dialog, [&] {
      mfctest::Pump(60);
      // This point lies above the first row, which starts at y = 10, so it shows the dialog's bare
      // background.
      const COLORREF face = mfctest::ScreenPixel(m_dialog, CPoint(2, 2));
      EXPECT_EQ(mfctest::ScreenPixel(m_dialog, SwatchMiddle(0)), RGB(255, 0, 0));
      // "Mult" is one line of text on the dialog's face; an entry of no colour and no flag shows nothing.
      const CRect mult = SwatchOf(1);
      // Text covers some of the square but not most of it: more than 10 differing pixels rule out
      // an empty place, fewer than half rule out a filled swatch.
      int inked = 0;
      for (int x = mult.left; x < mult.right; ++x)
        for (int y = mult.top; y < mult.bottom; ++y) inked += mfctest::ScreenPixel(m_dialog, CPoint(x, y)) != face;
      EXPECT_GT(inked, 10);
      EXPECT_LT(inked, mult.Width() * mult.Height() / 2);
      EXPECT_EQ(mfctest::ScreenPixel(m_dialog, SwatchMiddle(2)), face);
      mfctest::Click(m_dialog, static_cast<int>(CColorsDialog::kFirstButtonId) + 1);
      // The table changes as soon as the colour is chosen, before OK or Cancel.
      EXPECT_EQ(m_entries[1].color, 0x00FF00u);
      mfctest::Pump(60);
      EXPECT_EQ(mfctest::ScreenPixel(m_dialog, SwatchMiddle(1)), RGB(0, 255, 0));
      mfctest::Click(m_dialog, button);
    });
    // Requests from the first round are still counted in the second, hence 1 and then 2.
    ASSERT_EQ(m_colors.Requests().size(), button == IDOK ? 1u : 2u);
    EXPECT_EQ(m_colors.Requests().back().color, 0u) << "several colours open the choice on black";
    EXPECT_EQ(m_colors.Requests().back().flags, CC_RGBINIT);
    if (button == IDOK) {
      EXPECT_EQ(m_entries[1].color, 0x00FF00u);
    } else {
      EXPECT_EQ(m_entries[1].color, kSeveral) << "a cancelled dialog leaves the table as it was";
      EXPECT_EQ(m_entries[1].multiple, 1);
    }
    EXPECT_EQ(m_entries[0].color, RGB(255, 0, 0));
  }
}

TEST_F(ColorsDialog, ACancelledChoiceChangesNothingAndTheCloseBoxPutsChoicesBack) {
  Give({ColorsDialogEntry::FromColor(L"Fill", RGB(255, 0, 0), -1), ColorsDialogEntry::FromColor(L"Line", RGB(0, 0, 255), -1)});
  // The first button's click meets the cancelled choice and the second button's click the colour,
  // so the order of these two calls matters.
  m_colors.Cancel();
  m_colors.Choose(RGB(9, 9, 9));
  const INT_PTR result = mfctest::RunModal(m_dialog, [&] {
    mfctest::Click(m_dialog, static_cast<int>(CColorsDialog::kFirstButtonId));
    EXPECT_EQ(m_entries[0].color, RGB(255, 0, 0));
    mfctest::Click(m_dialog, static_cast<int>(CColorsDialog::kFirstButtonId) + 1);
    EXPECT_EQ(m_entries[1].color, RGB(9, 9, 9));
    m_dialog.GetWx()->Close();
  });
  EXPECT_EQ(result, IDCANCEL);
  ASSERT_EQ(m_colors.Requests().size(), 2u);
  EXPECT_EQ(m_colors.Requests()[0].color, RGB(255, 0, 0)) << "the choice opens on the entry's colour";
  // The second entry held RGB(9, 9, 9) while the dialog was open; closing the window restores its
  // blue.
  EXPECT_EQ(m_entries[1].color, RGB(0, 0, 255));
}

}  // namespace
