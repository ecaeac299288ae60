// The format value bundle's items, page switches, copy and equality.
#include "app/shell/preferences_bundle.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/started_library.h"

namespace {

// Being a namespace-scope constant, this can be used in the captureless lambdas of the equality
// table. It is the index of the byte that ResetPageSwitches leaves as it is.
constexpr int kLoaded = CPreferencesBundle::kLoadedFromChart;
using testing_support::Fill;

TEST(PreferencesBundle, ANewBundleHasNoValidItemNoSwitchAndItsStartingValues) {
  CPreferencesBundle bundle;
  for (int32_t item = 0; item < bundle_items::kCount; ++item) EXPECT_FALSE(bundle.IsItemValid(item)) << item;
  for (uint8_t page : bundle.m_bPageSwitches) EXPECT_EQ(page, 0);
  EXPECT_EQ(bundle.m_nKind, 0u);
  EXPECT_EQ(bundle.m_nMode, 0);
  // The two icon alignments start differently, left for the flag and none for the event, so one
  // cannot stand in for the other.
  EXPECT_EQ(bundle.m_FlagIconAlignment, DIR_LEFT);
  EXPECT_EQ(bundle.m_EventIconAlignment, DIR_NONE);
  for (const CPenStyle* pen : {&bundle.m_EventPen, &bundle.m_Title.m_OutlinePen, &bundle.m_ConnectorInnerPen}) {
    EXPECT_EQ(pen->m_nStyle, 0u);
    // EXPECT_DOUBLE_EQ accepts a few units of rounding in the last place, which suits a quotient
    // such as 1/72.
    EXPECT_DOUBLE_EQ(pen->m_dWidth, 1.0 / 72);
  }
  EXPECT_EQ(bundle.m_LegendFill.m_nKind, CFillStyle::FILL_NONE);
  // A fill of kind none still holds a colour value, and that value is the marker kNoColor rather
  // than 0.
  EXPECT_EQ(bundle.m_LegendFill.m_Color1, CFillStyle::kNoColor);
  EXPECT_EQ(bundle.whoAmI(), CString(L"CPreferencesBundle"));
  EXPECT_EQ(bundle.getType(), KcxTypes::KCX_CPreferencesBundle);
}

TEST(PreferencesBundle, ItemNumbersOutsideTheItemsReadAsNotValidAndStoreNothing) {
  CPreferencesBundle bundle;
  // SetItemValid returns the flag as it was before the call: false on the first set, then true
  // when the same item is cleared again.
  EXPECT_FALSE(bundle.SetItemValid(5, true)) << "the old flag";
  EXPECT_TRUE(bundle.SetItemValid(5, false));
  EXPECT_FALSE(bundle.IsItemValid(5));
  // 226 is the first number past the last item, 225; the two negative values test the lower bound,
  // including the smallest a 32-bit integer can hold.
  for (int32_t outside : {226, -1, INT32_MIN}) {
    EXPECT_FALSE(bundle.SetItemValid(outside, true)) << outside;
    EXPECT_FALSE(bundle.IsItemValid(outside)) << outside;
  }
  // Item 5 was switched off again and equality covers the flags, so a flag set by one of the
  // outside numbers would make this comparison fail.
  EXPECT_TRUE(bundle == CPreferencesBundle()) << "nothing was stored";
  // The && fixes the order: the item is set first, reporting its old flag as false, and only then
  // read back.
  EXPECT_TRUE(bundle.SetItemValid(225, true) == false && bundle.IsItemValid(225));
}

TEST(PreferencesBundle, EachKindSwitchesOnItsOwnPagesAndLeavesTheChartByteAlone) {
  // The index of a row is the kind, and sets are used because the order of pages within a row has
  // no meaning. Kinds 0 and 5 have no pages, and kinds 8 and 9 share theirs.
  const std::set<int> expected[] = {
      {},
      {0, 1, 2, 3, 49, 9, 39},
      {3, 49, 9, 0, 38, 39, 40, 41},
      {49, 0},
      {13, 14, 17, 18, 16, 12, 20},
      {},
      {0, 38, 39, 40, 41},
      {49, 51, 52, 53, 54},
      {7, 8, 4, 5, 6},
      {7, 8, 4, 5, 6},
      {32, 33, 31, 34, 36},
      {26, 27, 28, 29},
      {42, 43, 44, 45, 19, 46, 47, 48},
      {10, 11},
      {22, 23, 24, 25, 21},
      {6, 4},
      {9, 10, 11},
      {9},
      {49},
      {0},
      {55, 56},
  };
  // The table ends at kind 20, so kind 21 tests that an unknown kind switches on no page.
  for (uint32_t kind = 0; kind <= 21; ++kind) {
    CPreferencesBundle bundle;
    // Starting from 1 in each byte makes the reset prove that it also switches pages off; from a
    // new bundle, leftover pages would go unseen.
    bundle.m_bPageSwitches.fill(1);
    bundle.m_nKind = kind;
    bundle.ResetPageSwitches();
    for (int page = 0; page < CPreferencesBundle::kLoadedFromChart; ++page) {
      // The size check has to come first, since kind 21 would otherwise index past the end of the
      // table.
      const bool on = kind < std::size(expected) && expected[kind].count(page) > 0;
      EXPECT_EQ(bundle.m_bPageSwitches[page], on ? 1 : 0) << "kind " << kind << " page " << page;
    }
    EXPECT_EQ(bundle.m_bPageSwitches[CPreferencesBundle::kLoadedFromChart], 1) << "kind " << kind;
  }
}

TEST(PreferencesBundle, ACopyKeepsEveryFillFieldWhateverTheKind) {
  CPreferencesBundle bundle;
  // A fill of kind none is given a colour and a picture path. A copy that took over only the
  // fields its kind needs would lose both.
  bundle.m_Title.m_Fill.m_nKind = CFillStyle::FILL_NONE;
  bundle.m_Title.m_Fill.m_Color1 = 0x123456;
  bundle.m_Title.m_Fill.m_Picture.m_Path = L"/p.png";
  bundle.m_Title.m_Text = L"T";
  bundle.m_nKind = 6;
  bundle.m_bPageSwitches[3] = 1;
  bundle.SetItemValid(59, true);
  CPreferencesBundle copy;
  copy = bundle;
  // The fields are compared one by one because the bundle's equality ignores the kind and the page
  // switches, so a copy that dropped them would still compare equal.
  EXPECT_EQ(copy.m_Title.m_Fill.m_Color1, 0x123456u);
  EXPECT_EQ(copy.m_Title.m_Fill.m_Picture.m_Path, CString(L"/p.png"));
  EXPECT_EQ(copy.m_Title.m_Text, CString(L"T"));
  EXPECT_EQ(copy.m_nKind, 6u);
  EXPECT_EQ(copy.m_bPageSwitches[3], 1);
  EXPECT_TRUE(copy.IsItemValid(59));
  // The copy constructor is checked apart from the assignment above, as the two can be implemented
  // separately.
  EXPECT_EQ(CPreferencesBundle(bundle).m_Title.m_Fill.m_Color1, 0x123456u);
}

TEST(PreferencesBundle, EqualityLooksAtValuesAndFlagsButNotAtKindModeOrPages) {
  using Change = void (*)(CPreferencesBundle&);
  // Both bundles start out new; left changes the first and right the second, so an empty lambda
  // leaves its side at the starting values. The width rows show that equality is not exact
  // everywhere: 0.5 and 0.7 count as equal, 0 and 0.7 do not. Font weights 0 and 400 are equal as
  // well.
  struct Case {
    const char* what;
    Change left, right;
    bool equal;
  } cases[] = {
      {"kind", [](CPreferencesBundle& b) { b.m_nKind = 4; }, [](CPreferencesBundle& b) { b.m_nKind = 12; }, true},
      {"mode", [](CPreferencesBundle& b) { b.m_nMode = 1; }, [](CPreferencesBundle&) {}, true},
      {"page switches", [](CPreferencesBundle& b) { b.m_bPageSwitches[9] = 1; },
       [](CPreferencesBundle& b) { b.m_bPageSwitches[kLoaded] = 1; }, true},
      {"text-box byte", [](CPreferencesBundle& b) { b.m_bTextBox = 1; }, [](CPreferencesBundle&) {}, true},
      {"one valid flag", [](CPreferencesBundle& b) { b.SetItemValid(100, true); }, [](CPreferencesBundle&) {}, false},
      {"inner widths 0.5 and 0.7", [](CPreferencesBundle& b) { b.m_ConnectorInnerPen.m_dWidth = 0.5; },
       [](CPreferencesBundle& b) { b.m_ConnectorInnerPen.m_dWidth = 0.7; }, true},
      {"inner widths 0 and 0.7", [](CPreferencesBundle& b) { b.m_ConnectorInnerPen.m_dWidth = 0; },
       [](CPreferencesBundle& b) { b.m_ConnectorInnerPen.m_dWidth = 0.7; }, false},
      {"title text case", [](CPreferencesBundle& b) { b.m_Title.m_Text = L"Title"; },
       [](CPreferencesBundle& b) { b.m_Title.m_Text = L"title"; }, false},
      {"grid lines", [](CPreferencesBundle& b) { b.m_bGridLines = 1; }, [](CPreferencesBundle&) {}, false},
      {"border", [](CPreferencesBundle&) {}, [](CPreferencesBundle& b) { b.m_bBorder = 1; }, false},
      {"background colour", [](CPreferencesBundle& b) { b.m_BackgroundFill = Fill(CFillStyle::FILL_SOLID, 0xFF); },
       [](CPreferencesBundle& b) { b.m_BackgroundFill = Fill(CFillStyle::FILL_SOLID, 0xFE); }, false},
      {"event dates", [](CPreferencesBundle& b) { b.m_EarliestEventDate.date.year = 1999; },
       [](CPreferencesBundle&) {}, true},
      {"font weights 0 and 400", [](CPreferencesBundle& b) { b.m_EventFont.lfWeight = 400; },
       [](CPreferencesBundle&) {}, true},
      {"annotation watermark", [](CPreferencesBundle& b) { b.m_Annotation.m_bWatermark = 1; },
       [](CPreferencesBundle&) {}, false},
      {"annotation spare", [](CPreferencesBundle& b) { b.m_Annotation.m_nSpare2 = 9; }, [](CPreferencesBundle&) {},
       true},
      {"flag shape", [](CPreferencesBundle& b) { b.m_nFlagShape = -1; }, [](CPreferencesBundle&) {}, false},
  };
  for (const Case& c : cases) {
    CPreferencesBundle a, b;
    c.left(a);
    c.right(b);
    // Each row is also tried with != and with the sides swapped, so the operators have to agree
    // with each other and treat both sides alike.
    EXPECT_EQ(a == b, c.equal) << c.what;
    EXPECT_EQ(a != b, !c.equal) << c.what;
    EXPECT_EQ(b == a, c.equal) << c.what;
  }
}

// The flag and legend presets over a bundle whose values were all something else: each sets the values
// its line of the preset table gives and marks its items valid, and no item beside them.
TEST(PreferencesBundle, TheFlagAndLegendPresetsSetTheirValuesAndMarkTheirItems) {
  CPreferencesBundle bundle;
  // Kind and colour both differ from the white fill expected later, so a preset that skipped
  // either would be caught.
  const CFillStyle scrambled = Fill(CFillStyle::FILL_GRADIENT, 0x123456);
  bundle.m_FlagHeadFill = scrambled;
  bundle.m_FlagBodyFill = scrambled;
  bundle.m_FlagHeadFill.m_Picture.m_Path = L"old.png";
  bundle.m_FlagIconFill.m_Picture.m_Path = L"icon.png";
  bundle.m_bFlagIconVisible = 1;
  bundle.m_nFlagShape = 2;
  bundle.m_FlagShadow = DIR_BOTTOM_RIGHT;
  bundle.m_FlagHeadPen = bundle.m_FlagBodyPen = bundle.m_FlagIconPen = CPenStyle(3, 0.5);
  bundle.m_FlagHeadOutlineColor = bundle.m_FlagBodyOutlineColor = bundle.m_FlagIconColor = 0x0000FF;
  bundle.m_FlagHeadTextColor = bundle.m_FlagBodyTextColor = 0x00FF00;
  // The height 37 has to survive the font preset, while weight, character set and pitch are given
  // values it must replace.
  for (LOGFONTW* font : {&bundle.m_FlagHeadFont, &bundle.m_FlagBodyFont}) {
    font->lfHeight = 37;
    font->lfWeight = 700;
    font->lfCharSet = 0;
    font->lfPitchAndFamily = 2;
  }
  bundle.m_LegendShadow = DIR_TOP_LEFT;

  // The scrambling above wrote straight to the members and marked no item, so the valid flags
  // found at the end come from these four calls.
  bundle.SetDefaultFlagFills();
  bundle.SetDefaultFlagShape();
  bundle.SetDefaultFlagFonts();
  bundle.SetDefaultLegendShadow();

  for (const CFillStyle* fill : {&bundle.m_FlagHeadFill, &bundle.m_FlagBodyFill}) {
    EXPECT_EQ(fill->m_nKind, 1);
    EXPECT_EQ(fill->m_Color1, 0xFFFFFFu);
    EXPECT_EQ(fill->m_Color2, 0xFFFFFFu);
    EXPECT_EQ(fill->m_Direction, 0);
    EXPECT_EQ(fill->m_TileMode, 12);
    // The head fill had a picture path before the preset, so this shows that the path is emptied
    // along with the colours being set.
    EXPECT_TRUE(fill->m_Picture.m_Path.IsEmpty());
  }
  EXPECT_TRUE(bundle.m_FlagIconFill.m_Picture.m_Path.IsEmpty());
  EXPECT_EQ(bundle.m_bFlagIconVisible, 0);
  EXPECT_EQ(bundle.m_nFlagShape, -1);
  EXPECT_EQ(bundle.m_FlagShadow, 0);
  for (const CPenStyle* pen : {&bundle.m_FlagHeadPen, &bundle.m_FlagBodyPen}) {
    EXPECT_EQ(pen->m_nStyle, 0u);
    EXPECT_DOUBLE_EQ(pen->m_dWidth, 0);
  }
  // The icon pen returns to 1/72, the width a new bundle's pens start with, whereas the head and
  // body pens above go to 0.
  EXPECT_EQ(bundle.m_FlagIconPen.m_nStyle, 0u);
  EXPECT_DOUBLE_EQ(bundle.m_FlagIconPen.m_dWidth, 1.0 / 72);
  for (COLORREF colour : {bundle.m_FlagHeadOutlineColor, bundle.m_FlagBodyOutlineColor, bundle.m_FlagIconColor,
                          bundle.m_FlagHeadTextColor, bundle.m_FlagBodyTextColor})
    EXPECT_EQ(colour, 0u);
  // The flag fonts are not cleared first: the height stays.
  for (const LOGFONTW* font : {&bundle.m_FlagHeadFont, &bundle.m_FlagBodyFont}) {
    EXPECT_EQ(font->lfHeight, 37);
    EXPECT_EQ(font->lfWeight, 0);
    EXPECT_EQ(font->lfCharSet, 1);
    EXPECT_EQ(font->lfPitchAndFamily, 32);
    EXPECT_EQ(GetFaceName(*font), L"Arial");
  }
  EXPECT_EQ(bundle.m_LegendShadow, 0);

  std::set<int32_t> marked;
  // Together the ranges cover 135 to 170 and 219 to 225, which makes 36 + 7 = 43 items.
  for (const auto& [first, last] : {std::pair{135, 148}, {222, 225}, {163, 170}, {219, 221}, {149, 162}})
    for (int32_t item = first; item <= last; ++item) marked.insert(item);
  // The check runs over the whole item range in both directions: an item in the set has to be
  // valid, and one outside it must not be.
  for (int32_t item = 0; item < bundle_items::kCount; ++item)
    EXPECT_EQ(bundle.IsItemValid(item), marked.count(item) == 1) << item;
}

}  // namespace
