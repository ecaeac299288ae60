// The legend: its item list, the flow of items into rows, its measures, fonts and caps, styles, colours,
// copies and its undo record.
#include "core/engine/legend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/styles/object_styles.h"
#include "tests/support/log_font.h"
#include "tests/support/started_journal.h"
#include "tests/support/started_library.h"

namespace {

using testing_support::Fill;

constexpr double kLegendInner = CGLegend::kInnerPadding;
constexpr double kLegendPad = CGLegend::kSwatchPadding;
// Slack for positions and sizes that are sums of doubles; a sum made in another order may differ
// in its last bits.
constexpr double kNear = 1e-9;
const LOGFONTW kLegendFont = testing_support::LogFont({.face = L"Arial", .height = 10});

// Makes an item with its own 10-point font, so that it can be measured without a font from the
// legend, and with one solid swatch for each colour, in the order given.
CGLegendItem LegendItem(const wchar_t* text, std::vector<COLORREF> swatches = {}) {
  CGLegendItem item;
  item.SetText(text);
  item.SetFont(&kLegendFont);
  for (COLORREF color : swatches) {
    const CFillStyle fill = Fill(CFillStyle::FILL_SOLID, color);
    item.AddSwatch(&fill);
  }
  return item;
}

// The item texts in list order, so that one comparison checks count, order and content together.
std::vector<std::wstring> Texts(CGLegend& legend) {
  std::vector<std::wstring> texts;
  for (int32_t i = 0; i < legend.Count(); ++i) texts.push_back(legend.Get(i)->GetText().str());
  return texts;
}

using Legend = testing_support::StartedLibrary;

TEST_F(Legend, IsAnEmptyLegendChartObject) {
  CGLegend legend;
  EXPECT_EQ(legend.GetType(), CO_LEGEND);
  EXPECT_EQ(legend.getType(), KcxTypes::KCX_CGLegend);
  EXPECT_EQ(legend.GetFrame().getType(), KcxTypes::KCX_CDeviceNode);
  EXPECT_EQ(legend.whoAmI(), CString(L"CGLegend"));
  EXPECT_EQ(legend.Count(), 0);
  EXPECT_FALSE(legend.IsLeftCapVisible());
  EXPECT_FALSE(legend.IsRightCapVisible());
  EXPECT_EQ(legend.GetLeftCapBackground(), nullptr);

  // The order is left, top, right, bottom. Moving by 0.5 and -1 turns (1, 2, 4, 3) into (1.5, 1,
  // 4.5, 2), with the size unchanged.
  legend = CTRect<double>(1, 2, 4, 3);
  legend.Offset(0.5, -1);
  EXPECT_EQ(CTRect<double>(legend), CTRect<double>(1.5, 1, 4.5, 2));

  // A placement brings its flags; a rectangle leaves them.
  BINDING_OBJ hidden(CTRect<double>(0, 0, 2, 1));
  hidden.Show(false);
  legend = hidden;
  EXPECT_FALSE(legend.IsVisible());
  EXPECT_EQ(CTRect<double>(legend), CTRect<double>(0, 0, 2, 1));
  // The legend was hidden by the placement above; the new rectangle changes its coordinates and
  // must not show it again.
  legend = CTRect<double>(1, 1, 3, 2);
  EXPECT_FALSE(legend.IsVisible());
}

// InsertItem returns the index at which the item landed, which differs from the one asked for when
// that was -1 or past the end. Set and RemoveItem do not adjust an index: out of range they return
// -1 and change nothing.
TEST_F(Legend, InsertsSetsAndRemovesItemsByIndex) {
  CGLegend legend;
  EXPECT_EQ(legend.InsertItem(LegendItem(L"b"), -1), 0);
  EXPECT_EQ(legend.InsertItem(LegendItem(L"a"), 0), 0);
  EXPECT_EQ(legend.InsertItem(LegendItem(L"d"), 7), 2) << "out of range appends";
  // Index 2 is where "d" stands, so "c" takes its place and "d" moves to 3.
  EXPECT_EQ(legend.InsertItem(LegendItem(L"c"), 2), 2);
  EXPECT_EQ(Texts(legend), (std::vector<std::wstring>{L"a", L"b", L"c", L"d"}));

  EXPECT_EQ(legend.Set(LegendItem(L"B", {RGB(1, 2, 3)}), 1), 1);
  EXPECT_EQ(legend.Get(1)->GetSwatchCount(), 1);
  // Index 4 equals the count. InsertItem would append there, but Set replaces existing items only.
  EXPECT_EQ(legend.Set(LegendItem(L"x"), 4), -1);
  EXPECT_EQ(legend.Set(LegendItem(L"x"), -1), -1);

  CGLegendItem removed;
  EXPECT_EQ(legend.RemoveItem(1, removed), 1);
  EXPECT_EQ(removed.GetText(), CString(L"B"));
  EXPECT_EQ(removed.GetSwatchCount(), 1);
  // Three items are left after the removal, so 3 is now just past the end. The output item must
  // still hold what the successful call put there.
  EXPECT_EQ(legend.RemoveItem(3, removed), -1);
  EXPECT_EQ(removed.GetText(), CString(L"B")) << "nothing copied out";
  EXPECT_EQ(Texts(legend), (std::vector<std::wstring>{L"a", L"c", L"d"}));
  EXPECT_EQ(legend.Get(3), nullptr);
  EXPECT_EQ(legend.Get(-1), nullptr);
}

// Equal items: each row holds as many as the body width allows, rows one item height apart; the
// measures follow the rows.
TEST_F(Legend, FlowsEqualItemsIntoRowsAsWideAsTheBody) {
  // A single item in a body with ample room gives the width and height of one item. The
  // expectations are built from these, since text widths depend on the font and cannot be written
  // as constants.
  CGLegend probe;
  probe = CTRect<double>(0, 0, 20, 5);
  probe.InsertItem(LegendItem(L"Court", {RGB(200, 0, 0)}), -1);
  probe.ShuffleItems();
  const double w = probe.Get(0)->Width(), h = probe.Get(0)->Height();
  ASSERT_GT(w, 0);
  // The swatch is 1.2 times the font height: 10 points give 12.
  EXPECT_NEAR(h, probe.Get(0)->SwatchWidth() + kLegendPad, 0.05) << "one line of 10 points beside a 12-point swatch";

  struct Case {
    int items;
    int perRow;
  };
  // The pairs cover a single item, one item a row, exactly one full row (3 of 3, 4 of 4) and a
  // last row that is only partly filled (5 by 2, 7 by 3).
  for (const Case c : {Case{1, 1}, Case{2, 1}, Case{3, 3}, Case{5, 2}, Case{7, 3}, Case{4, 4}}) {
    SCOPED_TRACE(testing::Message() << c.items << " items, " << c.perRow << " a row");
    CGLegend legend;
    // A little room over perRow items, never enough for one more.
    legend = CTRect<double>(0, 0, 2 * kLegendInner + c.perRow * w + w / 2, 5);
    for (int i = 0; i < c.items; ++i) legend.InsertItem(LegendItem(L"Court", {RGB(200, 0, 0)}), -1);
    legend.ShuffleItems();
    for (int i = 0; i < c.items; ++i) {
      const CGLegendItem& item = *legend.Get(i);
      // Positions are relative to the body, so the first item is at 0, 0 without padding. With 5
      // items and 2 a row, item 3 is in column 1 of row 1, at w, h.
      EXPECT_NEAR(item.left, (i % c.perRow) * w, kNear) << "item " << i;
      EXPECT_NEAR(item.top, (i / c.perRow) * h, kNear) << "item " << i;
      EXPECT_NEAR(item.Width(), w, kNear);
    }
    // Division rounded up: 7 items at 3 a row give (7 + 2) / 3 = 3 rows.
    const int rows = (c.items + c.perRow - 1) / c.perRow;
    EXPECT_NEAR(legend.GetCalculatedHeight(), rows * h + 2 * kLegendInner, kNear);
    // The body width is that of the widest row, not of the room available: the spare half item is
    // not counted. The full width adds the padding on both sides and, with no cap visible, nothing
    // else.
    EXPECT_NEAR(legend.GetCalculatedBodyWidth(), std::min(c.items, c.perRow) * w, kNear);
    EXPECT_NEAR(legend.GetCalculatedWidth(), 2 * kLegendInner + std::min(c.items, c.perRow) * w, kNear);
  }
}

// Widths differ: an item goes to a new row only when it would pass the body's right edge, a row is as
// tall as its tallest item, and an item wider than the body stands alone.
TEST_F(Legend, StartsARowOnlyWhereTheNextItemWouldNotFit) {
  CGLegend legend;
  // Wide enough for a first layout whose only purpose is to give the items their sizes; the
  // narrower bodies below are derived from the widths it yields.
  legend = CTRect<double>(0, 0, 20, 5);
  const LOGFONTW big = testing_support::LogFont({.face = L"Arial", .height = 20});
  CGLegendItem tall = LegendItem(L"A", {RGB(0, 0, 200)});
  // This replaces the 10-point font from LegendItem, which makes the item taller than the others.
  tall.SetFont(&big);
  legend.InsertItem(LegendItem(L"Somewhat longer", {RGB(0, 0, 200)}), -1);
  legend.InsertItem(tall, -1);
  for (const wchar_t* text : {L"B", L"C"}) legend.InsertItem(LegendItem(text, {RGB(0, 0, 200)}), -1);
  legend.InsertItem(LegendItem(L"Two swatches here", {RGB(0, 0, 200), RGB(0, 200, 0)}), -1);
  legend.ShuffleItems();
  std::vector<double> w;
  for (int i = 0; i < legend.Count(); ++i) w.push_back(legend.Get(i)->Width());
  const double h = legend.Get(0)->Height(), tallHeight = legend.Get(1)->Height();
  ASSERT_GT(tallHeight, h);
  // Guards the layout expected below: if the last three items fitted in the room of the first two,
  // the last one would not start a third row.
  ASSERT_GT(w[2] + w[3] + w[4], w[0] + w[1]);

  // Room for the first two, then for the next two, then the last alone.
  legend = CTRect<double>(0, 0, 2 * kLegendInner + w[0] + w[1] + 0.001, 5);
  legend.ShuffleItems();
  // The second row starts below the 20-point item, although the first item in the row above it is
  // shorter. The second row holds only items of height h, so the third starts at tallHeight + h.
  const std::vector<std::pair<double, double>> expected = {
      {0, 0}, {w[0], 0}, {0, tallHeight}, {w[2], tallHeight}, {0, tallHeight + h}};
  for (int i = 0; i < legend.Count(); ++i) {
    EXPECT_NEAR(legend.Get(i)->left, expected[i].first, kNear) << "item " << i;
    EXPECT_NEAR(legend.Get(i)->top, expected[i].second, kNear) << "item " << i;
  }

  // A body narrower than any item: every item on a row of its own, the first still at the top.
  legend = CTRect<double>(0, 0, 2 * kLegendInner + w[0] / 2, 5);
  legend.ShuffleItems();
  for (int i = 0; i < legend.Count(); ++i) EXPECT_NEAR(legend.Get(i)->left, 0, kNear);
  // The first item is too wide as well, but a row that is still empty must take it; otherwise an
  // empty row would come before it.
  EXPECT_NEAR(legend.Get(0)->top, 0, kNear);
  EXPECT_GT(legend.Get(4)->top, legend.Get(3)->top);
}

TEST_F(Legend, AnItemWithoutTextTakesNoRoom) {
  CGLegend legend;
  legend = CTRect<double>(0, 0, 20, 5);
  legend.InsertItem(LegendItem(L""), -1);
  legend.ShuffleItems();
  EXPECT_EQ(CTRect<double>(*legend.Get(0)), CTRect<double>(0, 0, 0, 0));
  // The height is exactly 0, without the inner padding that a legend with a measurable first item
  // gets on top and bottom.
  EXPECT_EQ(legend.GetCalculatedHeight(), 0) << "the first item has no width";
  EXPECT_EQ(legend.GetCalculatedBodyWidth(), 0);
}

// Without items the legend is only its padding and, when the left cap has text, its visible caps.
TEST_F(Legend, MeasuresWithoutItemsCountOnlyPaddingAndVisibleCaps) {
  struct Case {
    const wchar_t* capText;
    bool left, right;
    int caps;  // columns counted
  };
  // Without cap text the count is 0 even when both caps are visible. With text, each visible cap
  // counts once, so "Key" on both sides gives 2.
  for (const Case c : {Case{L"", true, true, 0}, Case{L"Key", false, false, 0}, Case{L"Key", true, false, 1},
                       Case{L"Key", false, true, 1}, Case{L"Key", true, true, 2}}) {
    SCOPED_TRACE(testing::Message() << c.left << c.right << " " << c.capText);
    CGLegend legend;
    legend = CTRect<double>(0, 0, 3, 1);
    legend.SetFont(&kLegendFont);
    legend.SetLeftCapText(c.capText);
    legend.SetLeftCapVisibility(c.left);
    legend.SetRightCapVisiblity(c.right);
    legend.ShuffleItems();
    const double cap = legend.GetCapWidth();
    if (*c.capText) {
      // The width of the left cap's item plus a swatch padding on each side.
      EXPECT_NEAR(cap, legend.GetLeftCap().Width() + 2 * kLegendPad, kNear);
      EXPECT_GT(legend.GetLeftCap().Width(), 0);
    } else {
      EXPECT_EQ(cap, 0);
    }
    // Each counted cap takes its width and one more padding that sets it off from the body.
    EXPECT_NEAR(legend.GetCalculatedWidth(), 2 * kLegendInner + c.caps * (cap + kLegendPad), kNear);
    // Here the room is what remains of the legend's own width of 3 after the same padding and
    // caps, whereas the calculated width above starts from the content.
    EXPECT_NEAR(legend.GetActualBodyWidth(), 3 - 2 * kLegendInner - c.caps * (cap + kLegendPad), kNear);
    EXPECT_EQ(legend.GetCalculatedHeight(), 0);
  }
}

TEST_F(Legend, FontsAndCapsGoWhereTheyBelong) {
  CGLegend legend;
  legend.InsertItem(LegendItem(L"a"), -1);
  legend.InsertItem(LegendItem(L"b"), -1);
  const LOGFONTW big = testing_support::LogFont({.face = L"Arial", .height = 14});
  const COLORREF red = RGB(200, 0, 0);
  // Both items came with their own 10-point font, so reading 14 below shows that the legend's font
  // overrides it in items already present.
  legend.SetFont(&big);
  legend.SetFontColor(&red);
  for (int i = 0; i < 2; ++i) {
    ASSERT_NE(legend.Get(i)->GetFont(), nullptr);
    EXPECT_EQ(legend.Get(i)->GetFont()->lfHeight, 14);
    EXPECT_EQ(*legend.Get(i)->GetFontColor(), red);
  }
  EXPECT_EQ(legend.GetFont()->lfHeight, 14);
  EXPECT_EQ(*legend.GetFontColor(), red);
  EXPECT_EQ(legend.GetRightCapFont(), nullptr) << "the right cap keeps its own";
  // 14 points at 72 to the inch, times 1.2, is about 0.233.
  EXPECT_NEAR(legend.Get(0)->SwatchWidth(), 14.0 / 72 * 1.2, kNear);

  const CFillStyle grey = Fill(CFillStyle::FILL_SOLID, RGB(90, 90, 90)), blue = Fill(CFillStyle::FILL_SOLID, RGB(0, 0, 200));
  legend.SetLeftCapBackground(&grey);
  // The background is kept as a swatch of the cap's item. Setting it a second time has to replace
  // that swatch, or the cap would end up with two.
  legend.SetLeftCapBackground(&blue);
  ASSERT_NE(legend.GetLeftCapBackground(), nullptr);
  EXPECT_EQ(*legend.GetLeftCapBackground(), blue);
  EXPECT_EQ(legend.GetLeftCap().GetSwatchCount(), 1) << "the old background is gone";
  legend.SetRightCapBackground(&grey);
  // Null takes the background away, after which the getter returns null.
  legend.SetRightCapBackground(nullptr);
  EXPECT_EQ(legend.GetRightCapBackground(), nullptr);

  legend.SetLeftCapText(L"Key");
  // Clear goes beyond the items: the left cap's text and background and the legend's font are
  // reset too.
  legend.Clear();
  EXPECT_EQ(legend.Count(), 0);
  EXPECT_TRUE(legend.GetLeftCapText().IsEmpty());
  EXPECT_EQ(legend.GetLeftCapBackground(), nullptr);
  EXPECT_EQ(legend.GetFont(), nullptr);
}

TEST_F(Legend, ACopyHasTheItemsCapsAndFrame) {
  CGLegend source;
  source = CTRect<double>(1, 1, 3, 2);
  source.InsertItem(LegendItem(L"Court", {RGB(1, 2, 3), RGB(4, 5, 6)}), -1);
  source.SetLeftCapText(L"Key");
  source.SetLeftCapVisibility(true);
  const CFillStyle back = Fill(CFillStyle::FILL_SOLID, RGB(7, 8, 9));
  source.SetRightCapBackground(&back);
  source.GetFrame().SetNodeType(NODE_ROUNDED_RECTANGLE);

  // The copy constructor and the assignment are separate paths, so both results go through the
  // same checks.
  CGLegend copied(source), assigned;
  assigned = source;
  for (CGLegend* legend : {&copied, &assigned}) {
    EXPECT_EQ(CTRect<double>(*legend), CTRect<double>(1, 1, 3, 2));
    ASSERT_EQ(legend->Count(), 1);
    EXPECT_EQ(legend->Get(0)->GetText(), CString(L"Court"));
    EXPECT_EQ(legend->Get(0)->GetSwatchCount(), 2);
    EXPECT_EQ(legend->GetLeftCapText(), CString(L"Key"));
    EXPECT_TRUE(legend->IsLeftCapVisible());
    EXPECT_EQ(*legend->GetRightCapBackground(), back);
    EXPECT_EQ(*legend->GetFrame().GetNodeType(), NODE_ROUNDED_RECTANGLE);
    // The copy carries the id of its source as well, so an id alone does not tell the two apart.
    EXPECT_EQ(legend->getId(), source.getId());
  }
}

TEST_F(Legend, GivesAndTakesOnlyALegendStyle) {
  CGLegend legend;
  legend.GetFrame().SetNodeType(NODE_ROUNDER_RECTANGLE);
  const CFillStyle frameFill = Fill(CFillStyle::FILL_SOLID, RGB(250, 250, 200));
  legend.GetFrame().SetFill(&frameFill);
  const CFillStyle capFill = Fill(CFillStyle::FILL_SOLID, RGB(200, 200, 200));
  legend.SetLeftCapBackground(&capFill);
  legend.SetLeftCapVisibility(true);
  legend.SetRightCapVisiblity(true);
  legend.SetLeftCapFont(&kLegendFont);
  const LOGFONTW right = testing_support::LogFont({.face = L"Arial", .height = 12});
  legend.SetRightCapFont(&right);
  // Gives the source something that a style must leave behind; the count of 0 further down depends
  // on it.
  legend.InsertItem(LegendItem(L"not part of the look"), -1);

  // The caller owns the style that GetStyle returns. It has to outlive the pointer that FromStyle
  // yields, which is a view of the same object.
  std::unique_ptr<CGBaseObjectStyle> style(legend.GetStyle());
  const CGLegendStyle* own = CGLegendStyle::FromStyle(style.get());
  ASSERT_NE(own, nullptr);
  // A property set can be built straight from a legend, which lets one comparison cover the whole
  // look; the lines after it pick out single parts.
  EXPECT_TRUE(own->Get() == CGLegendPropertySet(legend));
  EXPECT_EQ(*own->Get().m_Node.GetNodeType(), NODE_ROUNDER_RECTANGLE);
  EXPECT_EQ(*own->Get().m_LeftCap.GetSwatch(0), capFill);
  EXPECT_EQ(own->Get().m_RightCapText.GetFont()->lfHeight, 12);

  CGLegend other;
  other.SetStyle(style.get());
  EXPECT_EQ(*other.GetFrame().GetFill(), frameFill);
  EXPECT_EQ(*other.GetLeftCapBackground(), capFill);
  EXPECT_TRUE(other.IsLeftCapVisible());
  EXPECT_TRUE(other.IsRightCapVisible());
  // The two caps were given different heights, 10 and 12, so a mix-up of left and right would
  // show.
  EXPECT_EQ(other.GetLeftCapFont()->lfHeight, 10);
  EXPECT_EQ(other.GetRightCapFont()->lfHeight, 12);
  EXPECT_EQ(other.Count(), 0);
  EXPECT_TRUE(CGLegendPropertySet(other) == CGLegendPropertySet(legend));

  const CGBackgroundStyle foreign;
  // A style of another kind and a null one are both ignored: the look taken over before must still
  // be there in full.
  other.SetStyle(&foreign);
  other.SetStyle(nullptr);
  EXPECT_TRUE(CGLegendPropertySet(other) == CGLegendPropertySet(legend));
}

// Colours run from the last item to the first, then the left cap, the right cap and the frame; taking
// them back gives every part its own, and items are skipped once fewer than two entries are left.
TEST_F(Legend, ColoursRunFromTheLastItemToTheFrame) {
  CGLegend legend;
  legend.InsertItem(LegendItem(L"first", {RGB(1, 0, 0)}), -1);
  legend.InsertItem(LegendItem(L"second", {RGB(2, 0, 0)}), -1);
  const COLORREF text = RGB(9, 9, 9), outline = RGB(8, 8, 8);
  // Set after the items are inserted, so it reaches both of them and also the left cap, but not
  // the right one, whose entry below stays at -1.
  legend.SetFontColor(&text);
  legend.GetFrame().SetFgColor(&outline);
  ARRAY<COLORREF> colors;
  legend.GetColors(colors);
  // Per item: the swatch's two colours, then the text colour.
  const std::vector<COLORREF> expected = {RGB(2, 0, 0), CFillStyle::kNoColor, text,   RGB(1, 0, 0), CFillStyle::kNoColor,
                                          text,         text,                 COLORREF(-1), outline, COLORREF(-1),
                                          COLORREF(-1)};
  ASSERT_EQ(colors.Length(), int32_t(expected.size()));
  for (int i = 0; i < colors.Length(); ++i) EXPECT_EQ(colors[i], expected[i]) << "entry " << i;

  ARRAY<COLORREF> changed;
  // Every text colour is changed and everything else is passed on as it was, so that SetColors
  // gets a list of the same layout.
  for (int i = 0; i < colors.Length(); ++i) changed.Insert(colors[i] == text ? RGB(50, 50, 50) : colors[i]);
  // Entry 0 is the swatch of the last item, which is why the new colour is looked for in Get(1).
  changed[0] = RGB(3, 0, 0);
  CGLegend target(legend);
  // The return value is the position after the last entry used. Starting from 0 with 11 entries,
  // it must be 11; a smaller or larger one would shift whatever reads the list next.
  EXPECT_EQ(target.SetColors(changed, 0), changed.Length());
  EXPECT_EQ(*target.Get(1)->GetSwatch(0), Fill(CFillStyle::FILL_SOLID, RGB(3, 0, 0)));
  EXPECT_EQ(*target.Get(0)->GetFontColor(), RGB(50, 50, 50));
  EXPECT_EQ(*target.GetLeftCapColor(), RGB(50, 50, 50));
  // The outline was not changed, so finding it here shows that the items and caps before it used
  // up exactly eight entries.
  EXPECT_EQ(*target.GetFrame().GetFgColor(), outline);

  // One entry only: no item takes a colour, the caps and the frame take what is there.
  ARRAY<COLORREF> one;
  one.Insert(RGB(60, 60, 60));
  CGLegend short_(legend);
  short_.SetColors(one, 0);
  // The last item is the first in line for colours, so it would be the one to show a change if the
  // single entry went to an item.
  EXPECT_EQ(*short_.Get(1)->GetSwatch(0), Fill(CFillStyle::FILL_SOLID, RGB(2, 0, 0)));
  EXPECT_EQ(*short_.Get(1)->GetFontColor(), text);
}

using LegendJournal = testing_support::StartedJournalTest;

TEST_F(LegendJournal, ARecordReadBackReplacesTheItemsAndWritesTheSameBytes) {
  CGLegend legend;
  legend = CTRect<double>(0.5, 0.5, 3, 1.5);
  legend.InsertItem(LegendItem(L"Court", {RGB(1, 2, 3), RGB(4, 5, 6)}), -1);
  legend.InsertItem(LegendItem(L"Police", {RGB(7, 8, 9)}), -1);
  legend.SetLeftCapText(L"Key");
  legend.SetLeftCapVisibility(true);
  const CFillStyle back = Fill(CFillStyle::FILL_SOLID, RGB(200, 200, 200));
  legend.SetRightCapBackground(&back);
  legend.GetFrame().SetNodeType(NODE_RECTANGLE);
  const std::string record = Written(legend);

  // The copy is made different in its items, cap text, cap background, frame and rectangle, so
  // none of these can pass the checks merely by being left alone.
  CGLegend changed(legend);
  // If reading appended to the list or overwrote only the first items, this one would survive.
  changed.InsertItem(LegendItem(L"extra"), -1);
  changed.SetLeftCapText(L"other");
  changed.SetRightCapBackground(nullptr);
  changed.GetFrame().SetNodeType(NODE_ARROW);
  changed = CTRect<double>(0, 0, 1, 1);
  ASSERT_TRUE(ReadLast(changed));
  EXPECT_EQ(Texts(changed), (std::vector<std::wstring>{L"Court", L"Police"}));
  EXPECT_EQ(changed.Get(0)->GetSwatchCount(), 2);
  EXPECT_EQ(changed.GetLeftCapText(), CString(L"Key"));
  EXPECT_TRUE(changed.IsLeftCapVisible());
  EXPECT_EQ(*changed.GetRightCapBackground(), back);
  EXPECT_EQ(*changed.GetFrame().GetNodeType(), NODE_RECTANGLE);
  EXPECT_EQ(CTRect<double>(changed), CTRect<double>(0.5, 0.5, 3, 1.5));
  // Writing the restored legend again also covers what is not compared one by one above, such as
  // the colours of the swatches.
  EXPECT_EQ(Written(changed), record);
}

TEST_F(LegendJournal, AnItemCountTheRecordCannotHoldFailsAndKeepsTheItems) {
  CGLegend legend;
  legend.InsertItem(LegendItem(L"Court"), -1);
  // Taken before the record is written, so it marks the record's first byte and the count can be
  // found from there.
  const int64_t start = Position();
  Written(legend);
  // The count follows the 18-byte head.
  Journaling::Journal& journal = *cKCXobject::journal();
  const int64_t end = journal.rawTell();
  // The largest signed 32-bit value: it stays positive when read as signed, yet is far more than
  // the one item the record holds.
  const uint32_t huge = 0x7FFFFFFF;
  ASSERT_EQ(journal.rawSeek(start + 18, SEEK_SET), 0);
  ASSERT_EQ(journal.rawWrite(&huge, 4, 1), 1u);
  // Puts the journal back to where it stood after the record was written; otherwise it would be
  // left in the middle of the record, just behind the count.
  ASSERT_EQ(journal.rawSeek(end, SEEK_SET), 0);

  CGLegend reader(legend);
  // The extra item makes the reader differ from the record. If the old items were dropped before
  // the count was checked, "mine" would be lost.
  reader.InsertItem(LegendItem(L"mine"), -1);
  EXPECT_FALSE(ReadLast(reader));
  EXPECT_EQ(Texts(reader), (std::vector<std::wstring>{L"Court", L"mine"}));
}

}  // namespace
