// The theme's operations over chart objects and styles: applying a theme, map fills, freshening from a
// chart, and deriving the event styles of the other chart kind.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "core/devices/chart_object.h"
#include "core/engine/report_types.h"
#include "core/styles/object_styles.h"
#include "core/styles/theme.h"
#include "tests/core/styles/style_samples.h"
#include "tests/support/log_font.h"
#include "tests/support/pool_types.h"
#include "tests/support/started_library.h"
#include "tests/support/test_chart_object.h"

namespace {

using testing_support::Background;
using testing_support::Fill;
using testing_support::FirstColors;
using testing_support::FirstFill;
using testing_support::PoolType;
using testing_support::TestChartObject;

// Opens the protected operations to the tests.
class OpenTheme : public CTheme {
 public:
  using CTheme::BuildThemeFills;
  using CTheme::FreshenFromChartStyles;
};

// The head fill is the one that FirstFill reads back and that the map fill operations work on, so
// one colour is enough to identify a flag style in these tests.
CGFlagEventStyle FlagWithHead(const CFillStyle& fill, bool isDefault = false) {
  CFlagEventPropertySet set;
  set.m_HeadNode.SetFill(&fill);
  CGFlagEventStyle style(set);
  style.SetDefault(isDefault);
  return style;
}

// The bar counterpart of FlagWithHead. It has no parameter for the default flag, so a test that
// needs it sets it on the finished style.
CGEventStyle Bar(COLORREF color) {
  CBarEventPropertySet set;
  const CFillStyle fill = Fill(CFillStyle::FILL_SOLID, color);
  set.m_Node.SetFill(&fill);
  return CGEventStyle(set);
}

CGTitleStyle Title(COLORREF color) {
  CAnnotationPropertySet set;
  const CFillStyle fill = Fill(CFillStyle::FILL_SOLID, color);
  set.m_Node.SetFill(&fill);
  return CGTitleStyle(set);
}

// The first colour of the style's first fill slot (the box, head box or background fill).
void SetThemeColors(CTheme& theme, COLORREF base) {
  // Consecutive colours make a value show its place: with base 0x100, 0x103 is the theme colour at
  // index 3.
  for (int k = 0; k < CTheme::kColorCount; ++k) theme.ThemeColors()[k] = base + static_cast<COLORREF>(k);
}

using ThemeOpsTest = testing_support::StartedLibrary;

TEST_F(ThemeOpsTest, ApplyStyleSetPairsByPositionAndSkipsTheOtherChartKindsEvents) {
  struct Case {
    const char* name;
    KcxTypes::KCX_REPORT_TYPES reportType;
    COLORREF flag, bar;
  };
  // Colours 0x01 and 0x02 are the old looks, 0x21 and 0x22 the new ones, so each row shows which
  // event kinds the report type restyles. A time line changes only the bars, a flag chart only the
  // flags.
  const Case cases[] = {
      {"time line keeps flag styles", KcxTypes::KCX_TIMELINE, 0x01, 0x22},
      {"chronology restyles both", KcxTypes::KCX_CHRONOLOGY, 0x21, 0x22},
      {"flag chart keeps bar styles", KcxTypes::KCX_FLAGCHART, 0x21, 0x02},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CTheme oldTheme;
    CTheme newTheme;
    oldTheme.Pool(PoolType::kFlagEvent).Add(FlagWithHead(Fill(CFillStyle::FILL_SOLID, 0x01)));
    newTheme.Pool(PoolType::kFlagEvent).Add(FlagWithHead(Fill(CFillStyle::FILL_SOLID, 0x21)));
    oldTheme.Pool(PoolType::kEvent).Add(Bar(0x02));
    newTheme.Pool(PoolType::kEvent).Add(Bar(0x22));
    // Three old backgrounds face two new ones. The first two pair up by position, and the third
    // has no partner and must fall back to the new pool's default.
    for (COLORREF color : {1u, 2u, 3u}) oldTheme.Pool(PoolType::kBackground).Add(Background(color));
    // The new pool's flagged default is not its last style, so the fallback is told apart from "last".
    newTheme.Pool(PoolType::kBackground).Add(Background(11, false, true));
    newTheme.Pool(PoolType::kBackground).Add(Background(12));
    oldTheme.Pool(PoolType::kTitle).Add(Title(0x06));  // no title style in the new theme

    // Owns the chart objects for the whole round, while the array handed to the theme holds plain
    // pointers to them.
    std::vector<std::unique_ptr<TestChartObject>> owned;
    // The order here is the order of the expected colours below, so a new entry needs its colour
    // at the same place there.
    const std::unique_ptr<CGBaseObjectStyle> styles[] = {
        std::make_unique<CGFlagEventStyle>(FlagWithHead(Fill(CFillStyle::FILL_SOLID, 0x01))),
        std::make_unique<CGEventStyle>(Bar(0x02)),
        std::make_unique<CGBackgroundStyle>(Background(1)),
        std::make_unique<CGBackgroundStyle>(Background(2)),
        std::make_unique<CGBackgroundStyle>(Background(3)),
        std::make_unique<CGBackgroundStyle>(Background(99)),  // matches no old style
        std::make_unique<CGTitleStyle>(Title(0x06)),
    };
    ARRAY<CChartObject*> objects;
    for (const auto& style : styles) {
      owned.push_back(std::make_unique<TestChartObject>(style.get()));
      objects.Insert(owned.back().get());
    }
    // Must stay the last object, because the loop that collects colours stops one short of the
    // end.
    owned.push_back(std::make_unique<TestChartObject>());  // an object without a style
    objects.Insert(owned.back().get());

    CTheme::ApplyStyleSet(c.reportType, objects, oldTheme, newTheme);

    std::vector<COLORREF> colors;
    // The last object is left out because it has no style to take a fill from.
    for (size_t i = 0; i + 1 < owned.size(); ++i) colors.push_back(FirstFill(owned[i]->Style()).m_Color1);
    // Old background 1 becomes 11, 2 becomes 12 and 3 becomes 11, the default. Colour 99 equals no
    // old style and stays, as does the title, whose pool is empty in the new theme.
    EXPECT_EQ(colors, (std::vector<COLORREF>{c.flag, c.bar, 11, 12, 11, 99, 0x06}));
    EXPECT_EQ(owned.back()->Style(), nullptr);
  }
}

TEST_F(ThemeOpsTest, MapFillsTravelFromObjectsAndBack) {
  const CGFlagEventStyle flag = FlagWithHead(Fill(CFillStyle::FILL_SOLID, 0x10));
  const CGBackgroundStyle background = Background(0x30);
  TestChartObject flagObject(&flag), backgroundObject(&background), bare;
  ARRAY<CChartObject*> objects;
  objects.Insert(&flagObject);
  objects.Insert(&backgroundObject);
  objects.Insert(&bare);

  ARRAY<ARRAY<CFillStyle>> lists;
  lists.Insert(ARRAY<CFillStyle>());  // lists are appended to
  CTheme::GetMapFills(objects, lists);
  // One list that was there already plus one for each of the three objects, including the object
  // without a style.
  ASSERT_EQ(lists.Length(), 4);
  // Removing the earlier list lines the indices up again, so that list i belongs to object i as
  // SetMapFills expects.
  lists.Remove(0);
  ASSERT_EQ(lists[0].Length(), 1);
  EXPECT_EQ(lists[0][0].m_Color1, 0x10u);
  EXPECT_EQ(lists[1].Length(), 0);  // a background has no fills that follow the theme
  EXPECT_EQ(lists[2].Length(), 0);

  // Only the flag object has a fill to change. The background's list is empty, so its own colour
  // must survive the call.
  lists[0][0].m_Color1 = 0x20;
  CTheme::SetMapFills(objects, lists);
  EXPECT_EQ(FirstFill(flagObject.Style()).m_Color1, 0x20u);
  EXPECT_EQ(FirstFill(backgroundObject.Style()).m_Color1, 0x30u);

  // Fewer lists than objects: the objects past the lists keep their look.
  lists[0][0].m_Color1 = 0x40;
  // The copy gains a fourth object while there are still three lists. The extra object must keep
  // 0x50, and the flag object must still receive its new colour.
  ARRAY<CChartObject*> more(objects);
  const CGFlagEventStyle other = FlagWithHead(Fill(CFillStyle::FILL_SOLID, 0x50));
  TestChartObject extra(&other);
  more.Insert(&extra);
  CTheme::SetMapFills(more, lists);
  EXPECT_EQ(FirstFill(flagObject.Style()).m_Color1, 0x40u);
  EXPECT_EQ(FirstFill(extra.Style()).m_Color1, 0x50u);
}

TEST_F(ThemeOpsTest, BuildThemeFillsVariesTheColourThatFollowsTheTheme) {
  // Theme colours are 0x100 + k.
  struct Case {
    const char* name;
    CFillStyle fill;
    int varied;  // 1 or 2: the colour set to each theme colour; 0: no fills
    COLORREF kept;  // the other colour of the fills
  };
  CFillStyle mirrored = Fill(CFillStyle::FILL_GRADIENT, 0x555, 0x104);
  mirrored.m_Direction = DIR_BOTTOM;  // normalised first: the colours swap
  CFillStyle picture = Fill(CFillStyle::FILL_PICTURE, 0x100);
  // For the second entry the theme colours are searched in order, so 0x101 is found before 0x103.
  // It is the second colour of the gradient, which makes that one vary while 0x103 is kept. If
  // both colours sit at the same place the first one varies, and if neither is a theme colour the
  // second does. The mirrored gradient becomes 0x104 to 0x555 before the search, so its first
  // colour varies.
  const Case cases[] = {
      {"solid", Fill(CFillStyle::FILL_SOLID, 0x777), 1, CFillStyle::kNoColor},
      {"gradient, the theme colour found first wins", Fill(CFillStyle::FILL_GRADIENT, 0x103, 0x101), 2, 0x103},
      {"gradient, first colour at the same place", Fill(CFillStyle::FILL_GRADIENT, 0x102, 0x102), 1, 0x102},
      {"gradient of no theme colour", Fill(CFillStyle::FILL_GRADIENT, 0x555, 0x666), 2, 0x555},
      {"mirrored gradient", mirrored, 1, 0x555},
      {"picture", picture, 0, 0},
      {"no fill", CFillStyle(), 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CStylePool pool;
    pool.Add(FlagWithHead(c.fill, true));
    pool.Add(FlagWithHead(Fill(CFillStyle::FILL_SOLID, 0x999)));  // last, but not the default
    COLORREF colors[CTheme::kColorCount];
    for (int k = 0; k < CTheme::kColorCount; ++k) colors[k] = 0x100 + static_cast<COLORREF>(k);
    ARRAY<CFillStyle> out;
    // A leftover entry shows that the output is cleared, also in the cases that produce no fills.
    out.Insert(CFillStyle());  // emptied first

    OpenTheme::BuildThemeFills(pool, out, colors);

    if (c.varied == 0) {
      EXPECT_EQ(out.Length(), 0);
      continue;
    }
    // One fill for each theme colour, in the order of the colours, so fill k can be compared with
    // colour k.
    ASSERT_EQ(out.Length(), CTheme::kColorCount);
    for (int k = 0; k < CTheme::kColorCount; ++k) {
      EXPECT_EQ(out[k].m_nKind, c.fill.m_nKind);
      // The varied colour takes the theme's value, while the kind and the other colour must be
      // those of the default style's fill.
      EXPECT_EQ(c.varied == 1 ? out[k].m_Color1 : out[k].m_Color2, colors[k]);
      EXPECT_EQ(c.varied == 1 ? out[k].m_Color2 : out[k].m_Color1, c.kept);
    }
  }

  // With no style in the pool there is no pattern to vary, so the result is an empty list.
  CStylePool empty;
  ARRAY<CFillStyle> none;
  COLORREF colors[CTheme::kColorCount] = {};
  OpenTheme::BuildThemeFills(empty, none, colors);
  EXPECT_EQ(none.Length(), 0);
}

// One list of fills: a theme colour of the old theme, a fill of no kind, a colour of no theme, a gradient
// whose second colour is an old theme colour, and a mirrored gradient of no theme colour.
ARRAY<ARRAY<CFillStyle>> FillLists() {
  // The direction and the colour order both change when this fill is normalised, so it shows
  // whether a mapping touched it at all.
  CFillStyle mirrored = Fill(CFillStyle::FILL_GRADIENT, 0x555, 0x666);
  mirrored.m_Direction = DIR_BOTTOM;
  const CFillStyle fills[] = {Fill(CFillStyle::FILL_SOLID, 0x103), CFillStyle(), Fill(CFillStyle::FILL_SOLID, 0x999),
                              Fill(CFillStyle::FILL_GRADIENT, 0x777, 0x105), mirrored};
  ARRAY<ARRAY<CFillStyle>> lists;
  lists.Insert(ARRAY<CFillStyle>(fills, 5));
  return lists;
}

// FillLists() mapped from a theme with colours 0x100... to one with colours 0x200..., each with one
// default flag style of the given head fill (the new theme with none for a null fill).
ARRAY<ARRAY<CFillStyle>> MappedFillLists(const CFillStyle& oldHead, const CFillStyle* newHead) {
  // Both themes live only inside this function, and the lists are returned by value after the
  // mapping.
  CTheme oldTheme;
  CTheme newTheme;
  SetThemeColors(oldTheme, 0x100);
  SetThemeColors(newTheme, 0x200);
  // Flagged as default, since the theme fills are built from the pool's default style. The head
  // passed in thus decides the kind of fill that the old colours are searched with.
  oldTheme.Pool(PoolType::kFlagEvent).Add(FlagWithHead(oldHead, true));
  if (newHead != nullptr) newTheme.Pool(PoolType::kFlagEvent).Add(FlagWithHead(*newHead, true));
  ARRAY<ARRAY<CFillStyle>> lists = FillLists();
  oldTheme.MapThemeFills(lists, &newTheme);
  return lists;
}

TEST_F(ThemeOpsTest, MapThemeFillsMovesTheOldThemeColoursToTheNewOnes) {
  struct Case {
    const char* name;
    int32_t oldKind;
    COLORREF third, fourth;  // the third and fourth fill's first colour afterwards
    int32_t fourthKind;
  };
  // In the solid theme only the solid 0x103 finds a match, at index 3, and becomes 0x203. In the
  // gradient theme the old fills run from 0x100 + k to 0x888, and the gradient with 0x105 matches
  // at index 5. It is replaced by the new theme's fill and so turns into a solid 0x205.
  const Case cases[] = {
      {"solid theme", CFillStyle::FILL_SOLID, 0x999, 0x777, CFillStyle::FILL_GRADIENT},
      // Gradient fills of the old theme match a gradient by either colour.
      {"gradient theme", CFillStyle::FILL_GRADIENT, 0x999, 0x205, CFillStyle::FILL_SOLID},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CFillStyle newHead = Fill(CFillStyle::FILL_SOLID, 0x200);
    const ARRAY<ARRAY<CFillStyle>> lists = MappedFillLists(Fill(c.oldKind, 0x100, 0x888), &newHead);
    const ARRAY<CFillStyle>& list = lists[0];
    ASSERT_EQ(list.Length(), 5);
    if (c.oldKind == CFillStyle::FILL_SOLID) {
      EXPECT_EQ(list[0].m_nKind, CFillStyle::FILL_SOLID);
      EXPECT_EQ(list[0].m_Color1, 0x203u);
    } else {
      EXPECT_EQ(list[0].m_Color1, 0x103u);  // a solid fill matches only solid theme fills
    }
    // The fill of no kind comes out as solid white in both cases, whatever the old theme's fills
    // look like.
    EXPECT_EQ(list[1].m_nKind, CFillStyle::FILL_SOLID);
    EXPECT_EQ(list[1].m_Color1, 0x00FFFFFFu);
    EXPECT_EQ(list[2].m_Color1, c.third);
    EXPECT_EQ(list[3].m_nKind, c.fourthKind);
    EXPECT_EQ(list[3].m_Color1, c.fourth);
    // Left alone, but normalised.
    EXPECT_EQ(list[4].m_Direction, DIR_TOP);
    // The gradient from 0x555 to 0x666 pointing down is turned to point up, so its colours swap
    // and 0x666 comes first.
    EXPECT_EQ(list[4].m_Color1, 0x666u);
  }
}

TEST_F(ThemeOpsTest, MapThemeFillsChangesNothingWithoutASingleColourMapFillOnBothSides) {
  struct Case {
    const char* name;
    int32_t oldKind, newKind;
    bool newPoolEmpty;
  };
  // Each entry leaves one side without fills to map from or to: a picture, no fill at all, or no
  // flag style to take a default from.
  const Case cases[] = {
      {"old theme's default is a picture", CFillStyle::FILL_PICTURE, CFillStyle::FILL_SOLID, false},
      {"new theme's default has no fill", CFillStyle::FILL_SOLID, CFillStyle::FILL_NONE, false},
      {"new theme has no flag style", CFillStyle::FILL_SOLID, CFillStyle::FILL_SOLID, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CFillStyle newHead = Fill(c.newKind, 0x200);
    const ARRAY<ARRAY<CFillStyle>> lists = MappedFillLists(Fill(c.oldKind, 0x100), c.newPoolEmpty ? nullptr : &newHead);
    // Compares with a newly built list. Since the direction is checked too, the mapping must stop
    // before it turns the fill of no kind white or normalises the mirrored gradient.
    const ARRAY<ARRAY<CFillStyle>> before = FillLists();

    ASSERT_EQ(lists[0].Length(), before[0].Length());
    for (int32_t i = 0; i < before[0].Length(); ++i) {
      EXPECT_EQ(lists[0][i].m_nKind, before[0][i].m_nKind);
      EXPECT_EQ(lists[0][i].m_Color1, before[0][i].m_Color1);
      EXPECT_EQ(lists[0][i].m_Direction, before[0][i].m_Direction);
    }
  }
}

TEST_F(ThemeOpsTest, FreshenAddsCompleteStylesAndDropsUnusedOnes) {
  struct Case {
    const char* name;
    bool heldElsewhere;  // an identifier outside the chart names the unused plain style
    std::vector<COLORREF> expected;
  };
  // Style 1 is kept because it is locked, 2 because it is the default and 4 because the chart uses
  // it, while 5 is new and added at the end. Only 3 has none of these reasons, so it stays just
  // when an identifier elsewhere holds it.
  const Case cases[] = {
      {"unused plain style removed", false, {1, 2, 4, 5}},
      {"a style named elsewhere stays", true, {1, 2, 3, 4, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenTheme theme;
    CStylePool& backgrounds = theme.Pool(PoolType::kBackground);
    backgrounds.Add(Background(1, true, false));  // locked
    backgrounds.Add(Background(2, false, true));  // default
    backgrounds.Add(Background(3));
    backgrounds.Add(Background(4));
    theme.Pool(PoolType::kTitle).Add(Title(0x06));  // alone in its pool, used by nothing
    // Holding a copy of the pool's identifier is what counts as use outside the chart. It has to
    // stay alive until after the freshening, hence its place outside the if.
    CStylePool::ID held;
    if (c.heldElsewhere) held = backgrounds[2];

    const CGBackgroundStyle used = Background(4);
    const CGBackgroundStyle added = Background(5);
    // Without a fill the style is not complete, so it must not appear in the pool even though a
    // chart object uses it.
    const CGBackgroundStyle incomplete;  // no fill
    TestChartObject a(&used), b(&added), d(&incomplete), bare;
    ARRAY<CChartObject*> objects;
    for (CChartObject* object : std::initializer_list<CChartObject*>{&a, &b, &d, &bare}) objects.Insert(object);

    theme.FreshenFromChartObjects(objects);

    EXPECT_EQ(FirstColors(backgrounds), c.expected);
    // The title style is used by nothing, yet a pool must not lose its only style.
    EXPECT_EQ(theme.Pool(PoolType::kTitle).Length(), 1);
  }

  // Null entries are passed over; a complete style enters the pool of its type.
  OpenTheme theme;
  CGBackgroundStyle* foreign = new CGBackgroundStyle(Background(7));
  ARRAY<CGBaseObjectStyle*> styles;
  // Put in front of the real style to show that a null entry doesn't end the walk early.
  styles.Insert(nullptr);
  styles.Insert(foreign);
  theme.FreshenFromChartStyles(styles);
  EXPECT_EQ(FirstColors(theme.Pool(PoolType::kBackground)), (std::vector<COLORREF>{7}));
  // The theme doesn't take ownership of the styles it is given, so the test frees this one itself.
  delete foreign;
}

TEST_F(ThemeOpsTest, DerivedEventStylesKeepFlagsAndCount) {
  struct Case {
    const char* name;
    int source, target;
  };
  // The numbers are pool types, 0 for flag events and 1 for bar events. They are also the values
  // that Type must report for the derived styles.
  const Case cases[] = {{"bar from flag", 0, 1}, {"flag from bar", 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CTheme theme;
    // Three styles with different combinations of flags, so a derived style that took its flags
    // from the wrong source would be noticed.
    const struct {
      COLORREF color;
      bool locked, isDefault;
    } sources[] = {{0x11, false, true}, {0x12, true, false}, {0x13, false, false}};
    for (const auto& s : sources) {
      std::unique_ptr<CGBaseObjectStyle> style;
      if (c.source == 0) {
        style = std::make_unique<CGFlagEventStyle>(FlagWithHead(Fill(CFillStyle::FILL_SOLID, s.color)));
      } else {
        style = std::make_unique<CGEventStyle>(Bar(s.color));
      }
      style->SetLock(s.locked);
      style->SetDefault(s.isDefault);
      theme.Pool(c.source).Add(*style);
    }
    // What the target pool held before is replaced.
    if (c.target == 1) theme.Pool(PoolType::kEvent).Add(Bar(0x99));
    else theme.Pool(PoolType::kFlagEvent).Add(FlagWithHead(Fill(CFillStyle::FILL_SOLID, 0x99)));

    if (c.target == 1) theme.BuildBarStylesFromFlagStyles();
    else theme.BuildFlagStylesFromBarStyles();

    const CStylePool& target = theme.Pool(c.target);
    // The derived styles must follow the order of their sources, which lets the loop below compare
    // the flags index by index.
    EXPECT_EQ(FirstColors(target), (std::vector<COLORREF>{0x11, 0x12, 0x13}));
    EXPECT_EQ(theme.Pool(c.source).Length(), 3);
    for (int32_t i = 0; i < target.Length(); ++i) {
      const CGBaseObjectStyle* style = target.StyleAt(i);
      EXPECT_EQ(style->Type(), static_cast<uint32_t>(c.target));
      EXPECT_EQ(style->IsLocked(), sources[i].locked);
      EXPECT_EQ(style->IsDefault(), sources[i].isDefault);
    }
  }
}

// Each property gets its own value, so a colour or pen that ends up in the wrong slot of the
// derived flag style is noticed.
TEST_F(ThemeOpsTest, FlagStylesFromBarStylesGetAWhiteBodyDressedAsTheHead) {
  CBarEventPropertySet set;
  const CFillStyle fill = Fill(CFillStyle::FILL_GRADIENT, 0x10, 0x20);
  const COLORREF outline = 0x30;
  const COLORREF textColor = 0x40;
  const CPenStyle pen(0, 3 * CPenStyle::kOnePoint);
  const LOGFONTW font = testing_support::LogFont({.height = 14});
  set.m_Node.SetFill(&fill);
  set.m_Node.SetFgColor(&outline);
  set.m_Node.SetFgStyle(&pen);
  set.m_Text.SetFont(&font);
  set.m_Text.SetColor(&textColor);
  CTheme theme;
  theme.Pool(PoolType::kEvent).Add(CGEventStyle(set));

  theme.BuildFlagStylesFromBarStyles();

  ASSERT_EQ(theme.Pool(PoolType::kFlagEvent).Length(), 1);
  const CGFlagEventStyle* flag = CGFlagEventStyle::FromStyle(theme.Pool(PoolType::kFlagEvent).StyleAt(0));
  ASSERT_NE(flag, nullptr);
  const CFlagEventPropertySet& look = flag->Get();
  ASSERT_NE(look.m_HeadNode.GetFill(), nullptr);
  // The bar's own fill and text colour go to the head unchanged, including the second colour of
  // the gradient.
  EXPECT_TRUE(*look.m_HeadNode.GetFill() == fill);
  ASSERT_NE(look.m_HeadText.GetColor(), nullptr);
  EXPECT_EQ(*look.m_HeadText.GetColor(), textColor);

  const CFillStyle* body = look.m_BodyNode.GetFill();
  ASSERT_NE(body, nullptr);
  // The body doesn't take over the gradient: it gets a plain white fill.
  EXPECT_EQ(body->m_nKind, CFillStyle::FILL_SOLID);
  EXPECT_EQ(body->m_Color1, 0x00FFFFFFu);
  ASSERT_NE(look.m_BodyText.GetFont(), nullptr);
  EXPECT_EQ(look.m_BodyText.GetFont()->lfHeight, 14);
  ASSERT_NE(look.m_BodyText.GetColor(), nullptr);
  // The body shares the head's font but not its text colour: the text is black instead of 0x40, to
  // go with the white fill.
  EXPECT_EQ(*look.m_BodyText.GetColor(), 0u);
  ASSERT_NE(look.m_BodyNode.GetFgColor(), nullptr);
  // The outline's colour and pen are carried over to the body, so the head and the body are framed
  // alike.
  EXPECT_EQ(*look.m_BodyNode.GetFgColor(), outline);
  ASSERT_NE(look.m_BodyNode.GetFgStyle(), nullptr);
  EXPECT_TRUE(*look.m_BodyNode.GetFgStyle() == pen);
}

}  // namespace
