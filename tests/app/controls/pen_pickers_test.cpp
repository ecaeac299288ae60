// The line style and line width pickers: their items, selection, drop-down width, labels, and the items
// they draw on a picture.
#include "app/controls/pen_style_picker.h"
#include "app/controls/pen_width_picker.h"

#include "platform/gdi/gdi_object.h"
#include "platform/mfc/window_dc.h"
#include "platform/text/encoding.h"
#include "platform/win/system_metrics.h"
#include "tests/app/controls/control_frame_fixture.h"
#include "tests/platform/mfc/toolkit.h"

namespace {

// Checks two owner-drawn drop-down lists, one of line styles and one of line widths in points,
// made with the same combo box style on the fixture's frame. Selection is tested through the
// values the pickers give back. Drawing is tested through ItemPicture, which hands DrawItem a
// memory bitmap so that single pixels can be read without going through the screen. The style
// leaves out CBS_HASSTRINGS, so the control stores item data and no text.
constexpr DWORD kPickerStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED;

// An item of the picker drawn on a 120 x 16 picture.
class ItemPicture {
 public:
  ItemPicture() {
    m_dc.CreateCompatibleDC(nullptr);
    m_bitmap.CreateCompatibleBitmap(&m_dc, kWidth, kHeight);
    m_old = m_dc.SelectObject(&m_bitmap);
  }
  // Members are destroyed in reverse order, the bitmap before the context, and GDI does not delete
  // a bitmap that is still selected into one. The first bitmap is therefore selected back here.
  ~ItemPicture() { m_dc.SelectObject(m_old); }
  // Fills in what a WM_DRAWITEM message would carry and calls the picker directly. The picture is
  // not cleared between calls, so an item that failed to paint its background would show the one
  // drawn before it.
  void Draw(CComboBox& picker, int item, UINT state) {
    DRAWITEMSTRUCT draw{};
    draw.CtlType = ODT_COMBOBOX;
    draw.itemID = static_cast<UINT>(item);
    draw.itemState = state;
    draw.hDC = m_dc.m_hDC;
    draw.rcItem = {0, 0, kWidth, kHeight};
    draw.itemData = picker.GetItemData(item);
    picker.DrawItem(&draw);
  }
  COLORREF At(int x, int y) const { return m_dc.GetPixel(x, y); }
  static constexpr int kWidth = 120, kHeight = 16;

 private:
  CDC m_dc;
  CBitmap m_bitmap;
  CBitmap* m_old = nullptr;
};

class PenPickers : public controltest::ControlFrame {
 protected:
  void SetUp() override {
    ControlFrame::SetUp();
    if (IsSkipped()) return;
    ASSERT_TRUE(m_style.Create(kPickerStyle, CRect(10, 10, 130, 200), m_frame, 401));
    ASSERT_TRUE(m_width.Create(kPickerStyle, CRect(150, 10, 270, 200), m_frame, 402));
  }
  // The item of the style.
  int ItemOf(int style) {
    // Selects the items in turn and reads the style back from the selection. The found item
    // therefore stays selected, or the last one when the answer is -1.
    for (int i = 0; i < m_style.GetCount(); ++i) {
      m_style.SetCurSel(i);
      if (m_style.GetSelectedStyle() == style) return i;
    }
    return -1;
  }
  CPenStylePicker m_style;
  CPenWidthPicker m_width;
};

TEST_F(PenPickers, AStylePickerListsNoLineFirstWithAQuarterWideSample) {
  CRect client;
  m_style.GetClientRect(&client);
  ASSERT_EQ(client.Width(), 120);
  // A quarter of the client width: 120 / 4 = 30.
  EXPECT_EQ(m_style.GetSampleLength(), 30);
  // With no selection the answer is 5, which is also the style of the first item, so this value
  // alone does not tell the two apart.
  EXPECT_EQ(m_style.GetSelectedStyle(), 5) << "nothing selected";
  ASSERT_EQ(m_style.GetCount(), 6);
  // The null pen, style 5, stands first and the others follow in the order of their numbers.
  const int order[] = {5, 0, 1, 2, 3, 4};
  for (int i = 0; i < 6; ++i) {
    m_style.SetCurSel(i);
    EXPECT_EQ(m_style.GetSelectedStyle(), order[i]) << i;
    CString text;
    m_style.GetLBText(i, text);
    EXPECT_TRUE(text.IsEmpty()) << "the control keeps no strings";
  }
  // Filled again in its own font (creation fills before the font is set), the width only raised.
  m_style.SetDroppedWidth(0);
  m_style.Fill();
  CClientDC dc(&m_style);
  // GetTextExtent measures with the font selected into the context. Without this line the expected
  // width would be that of the default font and not of the picker's.
  dc.SelectObject(m_style.GetFont());
  const int expected = 3 * dc.GetTextExtent(CString(L" ")).cx + 30 + dc.GetTextExtent(CString(L"Dash Dot Dot")).cx;
  EXPECT_EQ(m_style.GetDroppedWidth(), expected) << "the widest name sets it";
}

TEST_F(PenPickers, SelectingAndRemovingStyles) {
  struct Case {
    const char* name;
    int style;
    BOOL add;
    BOOL selected;
  } cases[] = {{"a listed style", 3, FALSE, TRUE}, {"an invalid style with add", 7, TRUE, FALSE}, {"an invalid style", 7, FALSE, FALSE}};
  for (const Case& c : cases) {
    EXPECT_EQ(m_style.SelectStyle(c.style, c.add), c.selected) << c.name;
    EXPECT_EQ(m_style.GetCount(), 6) << c.name;
  }
  // The first case selected style 3, and the two failed calls after it must leave that selection
  // alone.
  EXPECT_EQ(m_style.GetSelectedStyle(), 3);
  // The count is one past the last index, so there is no such item and nothing is removed.
  EXPECT_EQ(m_style.RemoveItem(m_style.GetCount()), -1);
  // Six items less one. The 5 is a count here, though the item removed also had style 5, which the
  // next call can then add again.
  EXPECT_EQ(m_style.RemoveItem(0), 5) << "the count left";
  EXPECT_TRUE(m_style.SelectStyle(5, TRUE)) << "added back";
  EXPECT_EQ(m_style.GetSelectedStyle(), 5);
}

TEST_F(PenPickers, StyleItemsDrawTheirLineOnTheirBackground) {
  ItemPicture picture;
  // The line runs along row 1 + 14 / 2 from x = 1 over 30 pixels.
  const auto inkAlongLine = [&](COLORREF ink) {
    int count = 0;
    for (int x = 1; x < 31; ++x) count += picture.At(x, 8) == ink;
    return count;
  };
  const COLORREF black = GetSysColor(COLOR_BTNTEXT);
  struct Case {
    const char* name;
    int style;
    UINT state;
    bool disabled;
    COLORREF background, ink;
    bool continuous;
  } cases[] = {
      {"solid", 0, 0, false, GetSysColor(COLOR_WINDOW), black, true},
      {"dash", 1, 0, false, GetSysColor(COLOR_WINDOW), black, false},
      {"dot", 2, 0, false, GetSysColor(COLOR_WINDOW), black, false},
      {"solid, selected", 0, ODS_SELECTED, false, GetSysColor(COLOR_HIGHLIGHT), GetSysColor(COLOR_HIGHLIGHTTEXT), true},
      {"solid, disabled", 0, ODS_DISABLED, true, GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_GRAYTEXT), true},
  };
  for (const Case& c : cases) {
    picture.Draw(m_style, ItemOf(c.style), c.state);
    EXPECT_EQ(picture.At(0, 0), c.background) << c.name;
    // The corner and this point, right of the sample on the bottom row, show that the background
    // fills the item and not just the area around the line.
    EXPECT_EQ(picture.At(60, 15), c.background) << c.name;
    const int inked = inkAlongLine(c.ink);
    // A solid line inks all 30 pixels. A broken one must ink from 4 to 26 of them, which asks for
    // both ink and gaps without fixing the exact lengths of the pattern.
    if (c.continuous) EXPECT_EQ(inked, 30) << c.name;
    else EXPECT_TRUE(inked > 3 && inked < 27) << c.name << ": " << inked;
    EXPECT_EQ(picture.At(1, 7), c.background) << c.name << ": one pixel high";
  }
}

// A fraction other than a quarter, a half or three quarters is dropped: 1.3 leaves 0.3, which has
// no sign, and gives "1 pt". Below one point the sign stands alone, with no zero before it.
TEST(PenWidthPicker, LabelsGiveTheWholePointsAndTheQuarters) {
  struct Case {
    double points;
    const wchar_t* label;
  } cases[] = {{0.25, L"\u00BC pt"}, {0.5, L"\u00BD pt"}, {0.75, L"\u00BE pt"}, {1, L"1 pt"},
               {1.5, L"1\u00BD pt"}, {2.5, L"2\u00BD pt"}, {3.75, L"3\u00BE pt"}, {1.3, L"1 pt"}};
  for (const Case& c : cases)
    EXPECT_EQ(CPenWidthPicker::WidthLabel(c.points), CString(c.label)) << c.points;
}

TEST_F(PenPickers, AWidthPickerListsItsWidthsAndSelectsByNumber) {
  EXPECT_EQ(m_width.GetSelectedWidth(), -1) << "nothing selected";
  ASSERT_EQ(m_width.GetCount(), 4);
  EXPECT_TRUE(m_width.SelectWidth(2.0));
  EXPECT_EQ(m_width.GetSelectedWidth(), 2.0);
  EXPECT_FALSE(m_width.SelectWidth(3.0));
  EXPECT_FALSE(m_width.SelectWidth(-1.0, TRUE)) << "a negative width is not added";
  // The new width becomes item 4, the fifth, and is selected. The drawing below relies on that
  // index.
  EXPECT_TRUE(m_width.SelectWidth(3.0, TRUE));
  EXPECT_EQ(m_width.GetCount(), 5);
  EXPECT_EQ(m_width.GetSelectedWidth(), 3.0);

  ItemPicture picture;
  picture.Draw(m_width, 4, 0);  // 3 points: three rows centred, 5 % in from each end
  const COLORREF ink = GetSysColor(COLOR_BTNTEXT), paper = GetSysColor(COLOR_WINDOW);
  // Three rows in a height of 16 leave 13, and half of that, rounded down, puts the first at row 6
  // and the last at row 8.
  for (int y : {6, 7, 8}) EXPECT_EQ(picture.At(60, y), ink) << y;
  for (int y : {5, 9}) EXPECT_EQ(picture.At(60, y), paper) << y;
  // 5 % of 120 is 6, so the line begins at x = 6 and has ended by 120 - 6 = 114.
  EXPECT_EQ(picture.At(6, 7), ink);
  EXPECT_EQ(picture.At(5, 7), paper);
  EXPECT_EQ(picture.At(114, 7), paper);
}

}  // namespace
