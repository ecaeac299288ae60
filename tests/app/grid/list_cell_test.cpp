// The list cell over one fixture of three items (a link, a plain item and a QLY link with its icon) in
// rows two and four items tall: what is drawn, where the texts start, each press and release and what
// it reports, and the pointer over links and icons.
#include "app/grid/list_cell.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>
#include <vector>

#include "core/styles/app_style.h"
#include "platform/gdi/icons.h"
#include "platform/gridkit/ug_cell.h"
#include "platform/mfc/cursor.h"
#include "platform/win/system_metrics.h"
#include "tests/app/grid/cell_types_fixture.h"

namespace {

using cells_test::Canvas;
using cells_test::CellTypeTest;
using cells_test::IsDark;
using cells_test::kGround;

// column, row, item, on its text, left button
using Click = std::tuple<int, int, int, bool, bool>;

// The two flags are the answers to the cell's queries about an item: link for UGLC_QUERY_LINK,
// icon for any other query.
struct ListItem {
  const wchar_t* text;
  bool link, icon;
};

// Blue must stand out from red, not just be high: white has 255 in both and fails, while pure blue
// passes. This separates link text from the white ground and from grey or black text.
bool IsLinkBlue(COLORREF c) { return GetBValue(c) > GetRValue(c) + 60 && GetBValue(c) > 120; }
bool IsNearWhite(COLORREF c) { return GetRValue(c) > 200 && GetGValue(c) > 200 && GetBValue(c) > 200; }

// Items are 20 tall (the grid's default row height), indented 5; the 16-pixel icon runs from 5 to 21 and,
// with the icon column kept, the texts start at 26. Row 0 is two items tall, row 1 four.
class ListCellTest : public CellTypeTest {
 protected:
  // The heights are multiples of the 20-pixel item: 40 holds two items and 80 holds four, one more
  // than the fixture has, which leaves empty space below the last. The white ground is what the
  // drawing tests measure ink against.
  void SetUp() override {
    CellTypeTest::SetUp();
    if (IsSkipped()) return;
    m_id = m_grid.AddCellType(&m_list);
    m_grid.SetRowHeight(0, 40);
    m_grid.SetRowHeight(1, 80);
    for (long row = 0; row < 3; ++row) PutCell(0, row, m_id, [](CUGCell& cell) { cell.SetBackColor(RGB(255, 255, 255)); });
    Describe(m_items);
  }
  // Installs callbacks that answer from the given items and sets the icon count back to 1, so a
  // test that changed the count gets the icon column again. The lambdas hold their own copy of the
  // items, which lets a caller pass a temporary list. The recorded clicks and text requests are
  // not cleared.
  void Describe(const std::vector<ListItem>& items) {
    m_list.m_itemCountCallback = [items] { return static_cast<unsigned>(items.size()); };
    m_list.m_itemTextCallback = [this, items](int i) {
      // Counting the requests shows whether an item was skipped entirely, not just drawn out of
      // sight.
      ++m_textAsked[i];
      return CString(items.at(static_cast<size_t>(i)).text);
    };
    m_list.m_itemQueryCallback = [items](int i, int query) {
      const ListItem& item = items.at(static_cast<size_t>(i));
      return query == UGLC_QUERY_LINK ? item.link : item.icon;
    };
    m_list.m_clickCallback = [this](int col, int row, int item, bool onText, bool left) {
      m_clicks.emplace_back(col, row, item, onText, left);
    };
    m_list.m_iconCount = 1;
  }
  // Sends one button event to column 0 as the grid would, with updn 1 for a press and 0 for a
  // release. The point is in the same coordinates as the cell's rectangle, so in row 1 the items
  // start at y 40.
  BOOL Press(long row, int updn, CPoint point, bool left = true) {
    CRect rect = CellRect(0, row);
    return left ? m_list.OnLClicked(0, static_cast<int>(row), updn, &rect, &point)
                : m_list.OnRClicked(0, static_cast<int>(row), updn, &rect, &point);
  }
  // True when no trace of a press is left: cell, item, and whether it was on the icon or the text.
  // A leftover would let a later release match an old press.
  bool PressForgotten() const {
    return m_list.m_pressedCol == -1 && m_list.m_pressedRow == -1 && m_list.m_pressedItem == -1 &&
           !m_list.m_bPressedInIcon && !m_list.m_bPressedInText;
  }

  // The third item is not a link to the query but has an icon, so its icon can be clicked and its
  // text cannot; the first item is the reverse.
  const std::vector<ListItem> m_items{{L"Link", true, false}, {L"Plain", false, false}, {L"QLY link", false, true}};
  CUGListCell m_list;
  int m_id = -1;
  std::vector<Click> m_clicks;
  std::map<int, int> m_textAsked;
};

// Points of row 1, whose cell spans y 40 to 120: items at 40, 60, 80, and empty space from 100.
constexpr CPoint kLinkText(30, 50), kLinkIcon(10, 50), kBesideLink(150, 50), kPlainText(30, 70), kQlyIcon(10, 90),
    kQlyText(30, 90), kBelowItems(30, 110);

// Names the callback a case takes away before its steps run; kAll leaves them all in place.
enum class ListCallbacks { kAll, kNoQuery, kNoItems, kNoClick };

// One press or release and the value the cell must return for it. That value is separate from the
// click report: a step may return TRUE with nothing reported.
struct ListStep {
  long row;
  int updn;
  CPoint point;
  bool left;
  BOOL answer;
};

struct ListClickCase {
  const char* name;
  ListCallbacks callbacks;
  std::vector<ListStep> steps;
  std::vector<Click> clicks;
};

// The fixture already derives from the test base class, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second test base.
class ListCellClicks : public ListCellTest, public ::testing::WithParamInterface<ListClickCase> {};

TEST_P(ListCellClicks, ReportWhatWasClickedOnlyWhenPressAndReleaseAgree) {
  const ListClickCase c = GetParam();
  if (c.callbacks == ListCallbacks::kNoQuery) m_list.m_itemQueryCallback = nullptr;
  if (c.callbacks == ListCallbacks::kNoItems) m_list.m_itemCountCallback = nullptr;
  if (c.callbacks == ListCallbacks::kNoClick) m_list.m_clickCallback = nullptr;
  for (const ListStep& s : c.steps) {
    EXPECT_EQ(Press(s.row, s.updn, s.point, s.left), s.answer) << s.row << " " << s.updn << " " << s.point.x << "," << s.point.y;
    // Every release must forget the press, whether or not the two agreed.
    if (s.updn == 0) EXPECT_TRUE(PressForgotten());
  }
  EXPECT_EQ(m_clicks, c.clicks);
}

constexpr bool kLeftButton = true, kRightButton = false;

// A click lists column, row, item, on its text, left button. The item comes from the height:
// kQlyIcon at y 90 is (90 - 40) / 20 = 2, and kBelowItems at 110 gives 3, past the last item, so
// it is reported as -1. A press and release on a link's text or a shown icon report that item; a
// plain text, or a release in another place, reports nothing. With no item count callback, press
// and release each report -1 and return FALSE.
INSTANTIATE_TEST_SUITE_P(
    PressAndRelease, ListCellClicks,
    ::testing::Values(
        ListClickCase{"LeftOnALinkText", ListCallbacks::kAll, {{1, 1, kLinkText, kLeftButton, TRUE}, {1, 0, kLinkText, kLeftButton, TRUE}},
                  {{0, 1, 0, true, true}}},
        ListClickCase{"RightOnALinkText",
                  ListCallbacks::kAll,
                  {{1, 1, kLinkText, kRightButton, TRUE}, {1, 0, kLinkText, kRightButton, TRUE}},
                  {{0, 1, 0, true, false}}},
        ListClickCase{"TextPressIconRelease", ListCallbacks::kAll, {{1, 1, kLinkText, kLeftButton, TRUE}, {1, 0, kLinkIcon, kLeftButton, FALSE}}, {}},
        ListClickCase{"ReleasedOnAnotherCell",
                  ListCallbacks::kAll,
                  {{1, 1, kLinkText, kLeftButton, TRUE}, {0, 0, CPoint(30, 10), kLeftButton, FALSE}},
                  {}},
        ListClickCase{"ReleasedWithoutAPress", ListCallbacks::kAll, {{1, 0, kLinkText, kLeftButton, FALSE}}, {}},
        ListClickCase{"PlainItemText", ListCallbacks::kAll, {{1, 1, kPlainText, kLeftButton, TRUE}, {1, 0, kPlainText, kLeftButton, FALSE}}, {}},
        ListClickCase{"QlyLinkIcon", ListCallbacks::kAll, {{1, 1, kQlyIcon, kLeftButton, TRUE}, {1, 0, kQlyIcon, kLeftButton, TRUE}},
                  {{0, 1, 2, false, true}}},
        ListClickCase{"QlyLinkText", ListCallbacks::kAll, {{1, 1, kQlyText, kLeftButton, TRUE}, {1, 0, kQlyText, kLeftButton, FALSE}}, {}},
        ListClickCase{"IconPlaceOfAnItemWithoutIcon",
                  ListCallbacks::kAll,
                  {{1, 1, kLinkIcon, kLeftButton, TRUE}, {1, 0, kLinkIcon, kLeftButton, TRUE}},
                  {}},
        ListClickCase{"BesideTheText", ListCallbacks::kAll, {{1, 1, kBesideLink, kLeftButton, TRUE}, {1, 0, kBesideLink, kLeftButton, FALSE}}, {}},
        ListClickCase{"BelowTheItems", ListCallbacks::kAll, {{1, 1, kBelowItems, kLeftButton, TRUE}, {1, 0, kBelowItems, kLeftButton, FALSE}},
                  {{0, 1, -1, true, true}}},
        ListClickCase{"PlainListText", ListCallbacks::kNoQuery,
                  {{1, 1, kPlainText, kLeftButton, TRUE}, {1, 0, kPlainText, kLeftButton, TRUE}}, {}},
        ListClickCase{"PlainListIconPlace",
                  ListCallbacks::kNoQuery,
                  {{1, 1, kLinkIcon, kLeftButton, TRUE}, {1, 0, kLinkIcon, kLeftButton, FALSE}},
                  {{0, 1, -1, true, true}}},
        ListClickCase{"NoItems",
                  ListCallbacks::kNoItems,
                  {{1, 1, kLinkText, kLeftButton, FALSE}, {1, 0, kLinkText, kLeftButton, FALSE}},
                  {{0, 1, -1, true, true}, {0, 1, -1, true, true}}},
        ListClickCase{"NoClickCallback", ListCallbacks::kNoClick,
                  {{1, 1, kLinkText, kLeftButton, FALSE}, {1, 0, kLinkText, kLeftButton, FALSE}}, {}}),
    [](const auto& info) { return info.param.name; });

TEST_F(ListCellTest, TextsStartAfterTheIconColumnWhenOneIsKeptAndStopShortOfTheRightEdge) {
  Canvas canvas(10, 10, kGround);
  const CRect cell(0, 40, 200, 120);
  CUGListCell::ItemPlace place;
  // Item 0 has no icon and item 2 has one, yet both texts start at 26: the column is kept for the
  // whole list, not per item.
  for (int item : {0, 2}) {
    ASSERT_TRUE(m_list.ItemLayout(canvas.dc, cell, item, &place));
    EXPECT_EQ(place.text.left, 26);
    // The 16-pixel icon is centred in the 20-pixel item, 2 from its top: item 0 at 40 has it from
    // 42 to 58, item 2 at 80 from 82 to 98.
    EXPECT_TRUE(place.icon == CRect(5, 42 + 20 * item, 21, 58 + 20 * item));
    EXPECT_EQ(place.text.top, 40 + 20 * item);
    EXPECT_EQ(place.text.bottom, 60 + 20 * item);
  }
  // With no icons to show, the column goes and the text starts at the indent of 5.
  m_list.m_iconCount = 0;
  ASSERT_TRUE(m_list.ItemLayout(canvas.dc, cell, 2, &place));
  EXPECT_EQ(place.text.left, 5);
  EXPECT_FALSE(m_list.ItemLayout(canvas.dc, cell, 3, &place));               // past the count
  // Item 2 would start at 2 × 20 = 40, exactly the bottom of this cell, so it has no place
  // although it exists.
  EXPECT_FALSE(m_list.ItemLayout(canvas.dc, CRect(0, 0, 200, 40), 2, &place));  // below the cell
  EXPECT_FALSE(m_list.ItemLayout(canvas.dc, CRect(0, 0, 200, 40), -1, &place));

  Describe({{L"A link text far too long to fit into this narrow cell", true, false}});
  ASSERT_TRUE(m_list.ItemLayout(canvas.dc, CRect(0, 0, 100, 20), 0, &place));
  // The text is far wider than the cell, so its right edge stops 5 short of it: 100 - 5 = 95.
  EXPECT_EQ(place.text.right, 95);
  Canvas narrow(120, 20, kGround);
  CUGCell cell0;
  m_grid.GetCell(0, 0, &cell0);
  CRect rect(0, 0, 100, 20);
  m_list.OnDraw(&narrow.dc, &rect, 0, 0, &cell0, 0, 0);
  const CRect ink = narrow.InkBounds(RGB(255, 255, 255), CRect(0, 0, 100, 20));
  EXPECT_LE(ink.right, 95);
  EXPECT_GT(ink.right, 85);  // the ellipsis ends close to the limit

  CSize size(77, 5);
  // The three items have to be back before the size is asked: 3 × 20 = 60 high, where the single
  // long item would give 20. The width handed in, 77, is left as it was.
  Describe(m_items);
  m_list.GetBestSize(&canvas.dc, &size, &cell0);
  EXPECT_EQ(size, CSize(77, 60));
}

TEST_F(ListCellTest, DrawsTheItemsThatFitInTheirFontsColoursAndIconsClippedToTheCell) {
  CUGCell cell;
  m_grid.GetCell(0, 0, &cell);
  // The canvas is taller than the 40-pixel cell, so anything drawn past the cell's bottom would
  // show on the untouched ground.
  Canvas two(200, 80, kGround);
  CRect rect(0, 0, 200, 40);
  m_list.OnDraw(&two.dc, &rect, 0, 0, &cell, 0, 0);
  EXPECT_GT(two.Count(CRect(26, 0, 200, 20), IsLinkBlue), 5);
  EXPECT_EQ(two.Count(CRect(26, 20, 200, 40), IsLinkBlue), 0);
  EXPECT_GT(two.Count(CRect(26, 20, 200, 40), IsDark), 5);
  EXPECT_EQ(two.InkBounds(kGround, CRect(0, 40, 200, 80)), CRect(0, 0, 0, 0));  // the third item is not drawn
  // The text of an item that does not fit is not even asked for.
  EXPECT_EQ(m_textAsked.count(2), 0u);

  // In the row of four items the QLY link shows its icon; the link before it none.
  m_grid.GetCell(0, 1, &cell);
  Canvas four(200, 130, kGround);
  rect = CRect(0, 40, 200, 120);
  m_list.OnDraw(&four.dc, &rect, 0, 1, &cell, 0, 0);
  // The expected icon is drawn on a white canvas like the cell's own ground, so its transparent or
  // blended pixels match too. Item 2 starts at 40 + 2 × 20 = 80, and 2 more for centring gives y
  // 82.
  Canvas icon(200, 130, RGB(255, 255, 255));
  DrawIconEx(icon.dc.m_hDC, 5, 82, GetAppStyle()->Icon(Style::ICON_BINDERS), 0, 0, 0, nullptr, DI_NORMAL);
  for (int y = 82; y < 98; ++y)
    for (int x = 5; x < 21; ++x) ASSERT_EQ(four.At(x, y), icon.At(x, y)) << x << "," << y;
  // The strip left of the texts stays blank beside the first two items, which have no icon.
  EXPECT_EQ(four.InkBounds(RGB(255, 255, 255), CRect(0, 40, 24, 80)), CRect(0, 0, 0, 0));

  // Highlighted: every text in the highlight text colour.
  rect = CRect(0, 40, 200, 120);
  // The selected argument is now 1. Drawing over the same canvas also shows that the highlight
  // covers the earlier ground, as the pixel beside the link's text confirms.
  m_list.OnDraw(&four.dc, &rect, 0, 1, &cell, 1, 0);
  EXPECT_EQ(four.At(150, 50), GetSysColor(COLOR_HIGHLIGHT));
  EXPECT_EQ(four.Count(CRect(26, 40, 200, 100), IsDark), 0);
  EXPECT_GT(four.Count(CRect(26, 40, 200, 100), IsNearWhite), 10);
}

TEST_F(ListCellTest, TheBorderIsDrawnAndTheClipRemovedOnEveryWayOut) {
  PutCell(0, 0, m_id, [](CUGCell& cell) { cell.SetBorder(UG_BDR_RTHIN); });
  CUGCell cell;
  m_grid.GetCell(0, 0, &cell);
  // The second round takes the text callback away, so the cell has no texts to draw; the border
  // and the clip must come out the same.
  for (bool described : {true, false}) {
    SCOPED_TRACE(described);
    if (!described) m_list.m_itemTextCallback = nullptr;
    Canvas canvas(260, 60, kGround);
    CRect rect(0, 0, 200, 40);
    m_list.OnDraw(&canvas.dc, &rect, 0, 0, &cell, 0, 0);
    // OnDraw takes the border off the caller's rectangle: the thin right border uses column 199,
    // so the right edge goes from 200 to 199.
    EXPECT_TRUE(rect == CRect(0, 0, 199, 40));
    EXPECT_EQ(canvas.At(199, 20), GetSysColor(COLOR_BTNSHADOW));
    // This square lies outside the cell, right of 200 and below 40. A clip region left on the
    // device context would swallow it and the pixel would keep the ground colour.
    canvas.dc.FillSolidRect(220, 45, 5, 5, RGB(255, 0, 0));
    EXPECT_EQ(canvas.At(222, 47), RGB(255, 0, 0));
  }
}

// A hand marks what a click would act on. The icon place of the first item keeps the arrow because
// that item shows no icon, and so does the text of the third, which is not a link.
TEST_F(ListCellTest, ThePointerBecomesAHandOverLinkTextsAndShownIcons) {
  HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW), hand = LoadCursor(nullptr, IDC_HAND);
  struct Move {
    CPoint point;
    HCURSOR shape;
  } moves[] = {{kLinkText, hand}, {kPlainText, arrow}, {kQlyIcon, hand}, {kQlyText, arrow}, {kLinkIcon, arrow},
               {kBelowItems, arrow}, {kBesideLink, arrow}};
  for (const Move& m : moves) {
    // The arrow is set before each move, so a hand left from the previous point cannot pass for
    // this one's result.
    SetCursor(arrow);
    CPoint point = m.point;
    EXPECT_TRUE(m_list.OnMouseMove(0, 1, &point, 0));
    EXPECT_EQ(GetCursor(), m.shape) << m.point.x << "," << m.point.y;
  }
  // Without the click callback a link's text is no longer a hand; a shown icon still is.
  m_list.m_clickCallback = nullptr;
  // Only the link's text depends on the click callback; the shown icon keeps its hand without it.
  for (const Move& m : {Move{kLinkText, arrow}, Move{kQlyIcon, hand}}) {
    SetCursor(arrow);
    CPoint point = m.point;
    EXPECT_TRUE(m_list.OnMouseMove(0, 1, &point, 0));
    EXPECT_EQ(GetCursor(), m.shape);
  }
  m_list.m_itemCountCallback = nullptr;
  SetCursor(arrow);
  CPoint point = kLinkText;
  EXPECT_TRUE(m_list.OnMouseMove(0, 1, &point, 0));
  EXPECT_EQ(GetCursor(), arrow);
}

}  // namespace
