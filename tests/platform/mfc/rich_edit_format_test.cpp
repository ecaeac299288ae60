// Character formats of the rich text field: ranges made bold, italic, underlined or coloured, what the
// selection reports back, and what is typed at a formatted caret.
#include <gtest/gtest.h>

#include <wx/frame.h>

#include "platform/mfc/rich_edit_ctrl.h"
#include "tests/platform/mfc/toolkit.h"

namespace {

// Formats ranges of a rich text field and reads them back through the selection. A format travels
// as a CHARFORMAT2, whose mask names the members meant and whose effects give their values; on
// reading, the mask returned names the members that are the same all over the selection. The
// fixture puts a fixed text into a multi-line field on a wxFrame, and the tests address it by
// character offsets with an exclusive end. Since both setting and reading work on the selection,
// each step selects its range first.
constexpr DWORD kFieldStyle = WS_CHILD | WS_VISIBLE;
// The four members the tests compare. Masking with them keeps other members the control may report
// out of the comparisons.
constexpr DWORD kEffects = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_COLOR;

// A bit in the mask but not in the effects switches that member off, and a bit missing from the
// mask leaves the member as it was. So a mask of underline and colour with only CFE_AUTOCOLOR as
// effect removes an underline and returns the colour to automatic, without touching bold.
CHARFORMAT2 Format(DWORD mask, DWORD effects, COLORREF colour = 0) {
  CHARFORMAT2 f;
  f.dwMask = mask;
  f.dwEffects = effects;
  f.crTextColor = colour;
  return f;
}

class RichEditFormat : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    m_frame = new wxFrame(nullptr, wxID_ANY, "formats", wxDefaultPosition, wxSize(340, 140));
    m_frame->Show();
    CWnd* frame = CWnd::FromHandle(HandleOf(m_frame));
    ASSERT_TRUE(m_field.Create(kFieldStyle | ES_MULTILINE, CRect(10, 10, 320, 90), frame, 1030));
    // The offsets used below follow from this text: Alpha is 0 to 5, beta 6 to 10, gamma 11 to 16
    // and delta 17 to 22, with single spaces at 5, 10 and 16.
    m_field.SetWindowText(L"Alpha beta gamma delta");
  }
  void TearDown() override {
    // TearDown also runs after a skip, when no frame was made. The pump afterwards lets the
    // toolkit carry out the destruction.
    if (m_frame) m_frame->Destroy();
    mfctest::Pump(10);
  }
  // The format of the range, and the members that hold all over it.
  DWORD FormatOf(long start, long end, CHARFORMAT2& f) {
    // Reading moves the selection, so a test must select again before it formats another range.
    m_field.SetSel(start, end);
    return m_field.GetSelectionCharFormat(f);
  }

  wxFrame* m_frame = nullptr;
  CRichEditCtrl m_field;
};

TEST_F(RichEditFormat, RangesKeepTheirOwnFormatsAndOnlyTheMembersNamed) {
  m_field.SetSel(0, 5);
  ASSERT_TRUE(m_field.SetSelectionCharFormat(Format(CFM_BOLD, CFE_BOLD)));
  m_field.SetSel(6, 10);
  ASSERT_TRUE(m_field.SetSelectionCharFormat(Format(CFM_ITALIC | CFM_COLOR, CFE_ITALIC, RGB(255, 0, 0))));
  // A second format on part of a range changes only what it names: the red stays.
  m_field.SetSel(8, 10);
  ASSERT_TRUE(m_field.SetSelectionCharFormat(Format(CFM_UNDERLINE, CFE_UNDERLINE)));
  // The mark taken off again: automatic colour, no underline, as the spelling marks are cleared.
  m_field.SetSel(11, 16);
  // Marks the word blue and underlined first, so that the next call has something to clear.
  m_field.SetSelectionCharFormat(Format(CFM_UNDERLINE | CFM_COLOR, CFE_UNDERLINE, RGB(0, 0, 255)));
  ASSERT_TRUE(m_field.SetSelectionCharFormat(Format(CFM_UNDERLINE | CFM_COLOR, CFE_AUTOCOLOR)));
  struct Case {
    long start, end;
    DWORD effects;
    COLORREF colour;
  } cases[] = {
      {0, 5, CFE_BOLD | CFE_AUTOCOLOR, 0},
      {5, 6, CFE_AUTOCOLOR, 0},  // the space between stays plain
      {6, 8, CFE_ITALIC, RGB(255, 0, 0)},
      {8, 10, CFE_ITALIC | CFE_UNDERLINE, RGB(255, 0, 0)},
      {11, 16, CFE_AUTOCOLOR, 0},
      {17, 22, CFE_AUTOCOLOR, 0},
  };
  for (const Case& c : cases) {
    CHARFORMAT2 f;
    // A full mask means all four members are uniform over the range, which is what makes the
    // effects and colour checked next meaningful.
    EXPECT_EQ(FormatOf(c.start, c.end, f) & kEffects, kEffects) << c.start;
    // Automatic colour is reported as an effect: the plain and the bold ranges must have it, the
    // red ones must not.
    EXPECT_EQ(f.dwEffects & (kEffects | CFE_AUTOCOLOR), c.effects) << c.start;
    EXPECT_EQ(f.crTextColor, c.colour) << c.start;
  }
  mfctest::Pump(50);
  mfctest::Screenshot("rich_edit_formats.png");
}

// The two formats overlap: bold and green cover 0 to 5, italic covers 3 to 8. Over 0 to 8 bold,
// colour and italic each hold for a part, so underline is the one compared member left in the
// mask.
TEST_F(RichEditFormat, AMixedSelectionLeavesOutTheMembersThatDiffer) {
  m_field.SetSel(0, 5);
  m_field.SetSelectionCharFormat(Format(CFM_BOLD | CFM_COLOR, CFE_BOLD, RGB(0, 128, 0)));
  m_field.SetSel(3, 8);
  m_field.SetSelectionCharFormat(Format(CFM_ITALIC, CFE_ITALIC));
  CHARFORMAT2 f;
  // 0..8: bold and green only up to 5, italic only from 3; nobody underlined anything.
  EXPECT_EQ(FormatOf(0, 8, f) & kEffects, static_cast<DWORD>(CFM_UNDERLINE));
  // 3 to 5 lies inside both formats, so nothing differs there and the mask is full again.
  EXPECT_EQ(FormatOf(3, 5, f) & kEffects, kEffects);
  EXPECT_EQ(f.dwEffects & (CFE_BOLD | CFE_ITALIC), static_cast<DWORD>(CFE_BOLD | CFE_ITALIC));
}

TEST_F(RichEditFormat, TextTypedAtAFormattedCaretTakesTheFormat) {
  // An empty selection at the end of the text. No character takes the format; it waits at the
  // caret for what is inserted next.
  m_field.SetSel(22, 22);
  ASSERT_TRUE(m_field.SetSelectionCharFormat(Format(CFM_BOLD, CFE_BOLD)));
  m_field.ReplaceSel(L" epsilon");
  CHARFORMAT2 f;
  // The inserted text begins at 22 with its space, so the word epsilon is 23 to 30.
  FormatOf(23, 30, f);
  EXPECT_EQ(f.dwEffects & CFE_BOLD, static_cast<DWORD>(CFE_BOLD));
  FormatOf(0, 5, f);
  EXPECT_EQ(f.dwEffects & CFE_BOLD, 0u) << "the text before stays as it was";
}

TEST_F(RichEditFormat, TheDefaultFormatCoversTheWholeTextAndAOneLineFieldCarriesFormatsToo) {
  ASSERT_TRUE(m_field.SetDefaultCharFormat(Format(CFM_ITALIC | CFM_COLOR, CFE_ITALIC, RGB(0, 0, 128))));
  CHARFORMAT2 f;
  // 0 to 22 is the whole text, so a full mask shows that no part kept another format.
  EXPECT_EQ(FormatOf(0, 22, f) & kEffects, kEffects);
  EXPECT_EQ(f.dwEffects & CFE_ITALIC, static_cast<DWORD>(CFE_ITALIC));
  EXPECT_EQ(f.crTextColor, RGB(0, 0, 128));

  CRichEditCtrl line;
  // Created without ES_MULTILINE on the same frame. Being local, the field object goes before
  // TearDown destroys that frame.
  ASSERT_TRUE(line.Create(kFieldStyle, CRect(10, 95, 320, 120), CWnd::FromHandle(HandleOf(m_frame)), 1031));
  line.SetWindowText(L"one line");
  line.SetSel(0, 3);
  ASSERT_TRUE(line.SetSelectionCharFormat(Format(CFM_BOLD, CFE_BOLD)));
  EXPECT_EQ(line.GetSelectionCharFormat(f) & CFM_BOLD, static_cast<DWORD>(CFM_BOLD));
  EXPECT_EQ(f.dwEffects & CFE_BOLD, static_cast<DWORD>(CFE_BOLD));
  // Formats "line", 4 to 8, by its offsets while "one", 0 to 3, is selected. The selection read
  // next must still be 0 to 3.
  ASSERT_TRUE(line.SetRangeCharFormat(4, 8, Format(CFM_UNDERLINE, CFE_UNDERLINE)));
  long start = 0, end = 0;
  line.GetSel(start, end);
  EXPECT_EQ(start, 0) << "formatting a range leaves the selection";
  EXPECT_EQ(end, 3);
  line.SetSel(4, 8);
  EXPECT_EQ(line.GetSelectionCharFormat(f) & CFM_UNDERLINE, static_cast<DWORD>(CFM_UNDERLINE));
  EXPECT_EQ(f.dwEffects & CFE_UNDERLINE, static_cast<DWORD>(CFE_UNDERLINE));
  EXPECT_EQ(line.GetLineCount(), 1);
  EXPECT_EQ(line.GetWindowTextString(), CString(L"one line"));
}

}  // namespace
