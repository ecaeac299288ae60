// The chart's theme against its objects: purging unused styles, the style a new event gets, merging a
// default theme, writing a theme file, and the theme default flags.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "core/styles/object_styles.h"
#include "core/styles/style_pool.h"
#include "tests/core/engine/sample_chart.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/started_journal.h"
#include "tests/support/started_library.h"

namespace {

using namespace KcxTypes;
using testing_support::ChartOverEvents;
using testing_support::Fill;

// These constants are the indexes the tests pass to CTheme::Pool, so they must follow any change
// in the order of the pools.
constexpr int kAnnotations = 2;
constexpr int kFlagEvents = 0;
constexpr int kBarEvents = 1;

CFillStyle Solid(COLORREF color) { return Fill(CFillStyle::FILL_SOLID, color); }

// The style an annotation or a bar event filled with the colour gives.
std::unique_ptr<CGBaseObjectStyle> AnnotationLook(COLORREF color) {
  CGAnnotation annotation;
  // SetFill takes a pointer, so the fill is a named local that lives until GetStyle has built the
  // style from the annotation.
  const CFillStyle fill = Solid(color);
  annotation.SetFill(&fill);
  // The caller owns the style GetStyle returns, so it goes straight into a unique_ptr; the
  // annotation it came from ends with this function.
  return std::unique_ptr<CGBaseObjectStyle>(annotation.GetStyle());
}

std::unique_ptr<CGBaseObjectStyle> BarLook(COLORREF color) {
  CGEVENT bar;
  const CFillStyle fill = Solid(color);
  bar.SetHeadFill(&fill);
  return std::unique_ptr<CGBaseObjectStyle>(bar.GetStyle());
}

// This is a free function because both fixtures in the file add notes. ASSERT_GE leaves only this
// helper when AddAnnotation gives a negative result, so the calling test still runs on.
void AddNote(CReportEngine& chart, COLORREF color) {
  CGAnnotation note;
  const CFillStyle fill = Solid(color);
  note.SetFill(&fill);
  ASSERT_GE(chart.AddAnnotation(note), 0);
}

class ChartTheme : public testing_support::StartedLibrary {
 protected:
  void SetUp() override {
    // The base class starts the library first, because the chart and its events are built on top
    // of it.
    StartedLibrary::SetUp();
    fixture = std::make_unique<ChartOverEvents>();
  }
  void TearDown() override {
    // The chart has to go before the library is shut down. Left to the member's own destructor, it
    // would be destroyed only after TearDown had finished.
    fixture.reset();
    StartedLibrary::TearDown();
  }

  void AddAnnotation(COLORREF color) { AddNote(chart(), color); }
  // The pool's fill colours in pool order.
  static std::vector<COLORREF> FillsOf(const CStylePool& pool, bool bars = false) {
    std::vector<COLORREF> colors;
    for (int32_t i = 0; i < pool.Length(); ++i) {
      ARRAY<CFillStyle> fills;
      pool.StyleAt(i)->GetFills(fills);
      // A style without a fill still adds an entry, kNoColor, so that position i in the result is
      // always style i of the pool.
      colors.push_back(fills.Length() > 0 ? fills[0].m_Color1 : CFillStyle::kNoColor);
    }
    return colors;
  }

  testing_support::SampleChart& chart() { return fixture->chart; }
  // The pool belongs to the chart's own theme and is returned by reference, so an Add through it
  // changes what the chart itself sees.
  CStylePool& Pool(int type) { return chart().Theme().Pool(type); }

  std::unique_ptr<ChartOverEvents> fixture;
};

TEST_F(ChartTheme, PurgingKeepsTheUsedStylesOrTheFirstOneWhenNoneIsUsed) {
  for (COLORREF color : {0x0000FFu, 0x00FF00u, 0xFF0000u}) Pool(kAnnotations).Add(*AnnotationLook(color));
  // The purge works on a copy. The chart's theme keeps its three styles, which the second half of
  // the test needs to start from.
  CTheme unused(chart().Theme());
  chart().PurgeTheme(unused);
  // No object exists yet, so all three styles are unused. The purge keeps 0x0000FF, the first, and
  // does not leave the pool empty.
  EXPECT_EQ(FillsOf(unused.Pool(kAnnotations)), (std::vector<COLORREF>{0x0000FF}));

  AddAnnotation(0x00FF00);
  AddAnnotation(0xFF0000);
  // Two notes share 0xFF0000, which must still give one style. The purge drops 0x0000FF, which no
  // note uses, and leaves the other two in pool order.
  AddAnnotation(0xFF0000);
  CTheme used(chart().Theme());
  chart().PurgeTheme(used);
  EXPECT_EQ(FillsOf(used.Pool(kAnnotations)), (std::vector<COLORREF>{0x00FF00, 0xFF0000}));
}

TEST_F(ChartTheme, ABarChartsFlagStylesAreRebuiltFromTheBarStylesItKeeps) {
  Pool(kFlagEvents).Add(CGFlagEventStyle());  // whatever the flag pool held goes
  Pool(kBarEvents).Add(*BarLook(0x123456));
  // The chart's own theme is purged this time, so the result can be read through Pool below.
  chart().PurgeTheme(chart().Theme());
  CTheme expected;
  expected.Pool(kBarEvents).Add(*BarLook(0x123456));
  // The expected flag styles are derived from an equal bar style by the theme itself, so the test
  // holds no copy of how a flag style is made from a bar style.
  expected.BuildFlagStylesFromBarStyles();
  // The lengths must agree before the loop runs, since it uses one index for both pools.
  ASSERT_EQ(Pool(kFlagEvents).Length(), expected.Pool(kFlagEvents).Length());
  for (int32_t i = 0; i < Pool(kFlagEvents).Length(); ++i)
    EXPECT_EQ(Pool(kFlagEvents).StyleAt(i)->Compare(*expected.Pool(kFlagEvents).StyleAt(i)), 0);
}

TEST_F(ChartTheme, ANewEventGetsItsCategorysMostUsedStyleElseTheFirstUnusedElseTheDefault) {
  for (COLORREF color : {0x000010u, 0x000020u, 0x000030u}) Pool(kBarEvents).Add(*BarLook(color));
  EVENT_ARRAY& events = fixture->events;
  events.m_Categories.Init();
  // No event is put into this category. It stands for the case where there are no styles to count
  // and GetDefaultStyle has to fall back.
  const CCategoryID appeal = events.m_Categories.Add(CCategory(L"Appeal"));
  cEVENT& filing = fixture->Add(L"Filing", L"1/1/2020");
  cEVENT& hearing = fixture->Add(L"Hearing", L"1/2/2020");
  cEVENT& motion = fixture->Add(L"Motion", L"1/3/2020");
  // Motion gets a category of its own, so its single 0x000030 is counted apart from the two
  // 0x000020 of filing and hearing.
  ASSERT_TRUE(events.SetCategory(motion, L"Motion"));
  fixture->ShowAll();
  auto look = [&](cEVENT& event, COLORREF color) {
    const CFillStyle fill = Solid(color);
    // BarLook sets the head fill too, so an event coloured here has the same look as the pool
    // style of that colour.
    chart().GraphicEvent(event).SetHeadFill(&fill);
  };
  look(filing, 0x000020);
  look(hearing, 0x000020);
  look(motion, 0x000030);
  auto is = [](const CGBaseObjectStyle* style, COLORREF color) {
    // Styles are compared by look and not by address, and a null style counts as no match, so a
    // missing result fails the check without being dereferenced.
    return style && style->Compare(*BarLook(color)) == 0;
  };

  EXPECT_TRUE(is(chart().GetDefaultStyle(chart().GraphicEvent(filing).GetCategory()), 0x000020));
  EXPECT_TRUE(is(chart().GetDefaultStyle(chart().GraphicEvent(motion).GetCategory()), 0x000030));
  const CCategory* empty = events.m_Categories.Get(appeal);
  EXPECT_TRUE(is(chart().GetDefaultStyle(empty), 0x000010));  // no event: the first unused style

  // The style to avoid, and one equal to it, are passed over.
  EXPECT_EQ(chart().GetFirstUnusedEventStyle(BarLook(0x000010).get()), nullptr);
  // Now filing has 0x000020, hearing 0x000010 and motion 0x000030, so each of the three pool
  // styles has one event.
  look(hearing, 0x000010);
  EXPECT_EQ(chart().GetFirstUnusedEventStyle(nullptr), nullptr);  // every style is used
  // With no event in the category and no unused style, the last fallback is the pool's own
  // default. Here the addresses are compared: it must be the very style in the pool.
  EXPECT_EQ(chart().GetDefaultStyle(empty), Pool(kBarEvents).GetDefaultStyle(nullptr));
}

TEST_F(ChartTheme, AChronologyHasNoEventStyleForANewEvent) {
  testing_support::SampleChart chronology(KCX_CHRONOLOGY);
  // The pool is given a style so that the null results below come from the report type and not
  // from an empty pool.
  chronology.Theme().Pool(kBarEvents).Add(*BarLook(0x10));
  EXPECT_EQ(chronology.GetDefaultStyle(nullptr), nullptr);
  EXPECT_EQ(chronology.GetFirstUnusedEventStyle(nullptr), nullptr);
}

TEST_F(ChartTheme, MergingTakesEmptyPoolsAndUnsetColoursOnly) {
  Pool(kAnnotations).Add(*AnnotationLook(0x0000FF));
  // Colour 0 is set in both themes, so the chart's 0x111111 must win over 0x222222. Colour 1 is
  // set only in the defaults and is taken over.
  chart().GetThemeColors()[0] = 0x111111;
  CTheme defaults;
  defaults.Pool(kAnnotations).Add(*AnnotationLook(0x00FF00));
  // The chart has no style in this pool, so the merge fills it. Its annotation pool already holds
  // one, so the green default is not added there.
  defaults.Pool(3).Add(CGImageStyle());
  defaults.ThemeColors()[0] = 0x222222;
  defaults.ThemeColors()[1] = 0x333333;
  chart().MergeDefaultTheme(nullptr);  // nothing happens
  // The pool is checked between the two merges, so that a change made by the null call can't be
  // mistaken for the work of the real one.
  EXPECT_EQ(Pool(3).Length(), 0);
  chart().MergeDefaultTheme(&defaults);
  EXPECT_EQ(FillsOf(Pool(kAnnotations)), (std::vector<COLORREF>{0x0000FF}));
  EXPECT_EQ(Pool(3).Length(), 1);
  EXPECT_EQ(chart().GetThemeColors()[0], 0x111111u);
  EXPECT_EQ(chart().GetThemeColors()[1], 0x333333u);
  EXPECT_EQ(chart().GetThemeColors()[2], 0xFFFFFFFFu);  // unset in both: stays unset
}

TEST_F(ChartTheme, WritingAThemeLeavesTheChartsThemeAsItWas) {
  for (COLORREF color : {0x0000FFu, 0x00FF00u}) Pool(kAnnotations).Add(*AnnotationLook(color));
  // Both flags are set on the first style, the one that survives a purge when no style is used.
  // The file and the chart can then be compared on the same style.
  Pool(kAnnotations).StyleAt(0)->SetLock(true);
  Pool(kAnnotations).StyleAt(0)->SetDefault(true);
  testing_support::ScratchFolder folder;
  wchar_t error[128] = L"";
  // A result above zero means success. The error buffer is streamed into the message so that a
  // failed write says why.
  EXPECT_GT(chart().WriteTheme(folder.Wide("Court.thm").c_str(), error, 128), 0) << error;
  // Writing purges unused styles and clears locks in what goes to the file. Neither may reach the
  // chart, which must still have both styles, the lock and the default mark.
  ASSERT_EQ(Pool(kAnnotations).Length(), 2);
  EXPECT_TRUE(Pool(kAnnotations).StyleAt(0)->IsLocked());
  EXPECT_TRUE(Pool(kAnnotations).StyleAt(0)->IsDefault());
  EXPECT_EQ(FillsOf(Pool(kAnnotations)), (std::vector<COLORREF>{0x0000FF, 0x00FF00}));

  CTheme written;
  ASSERT_GT(written.Read(folder.Wide("Court.thm").c_str(), error, 128), 0) << error;
  EXPECT_EQ(FillsOf(written.Pool(kAnnotations)), (std::vector<COLORREF>{0x0000FF}));  // purged
  // The lock is absent from the file although the chart's style, checked above, is still locked.
  EXPECT_FALSE(written.Pool(kAnnotations).StyleAt(0)->IsLocked());
}

TEST_F(ChartTheme, FixingDefaultsMarksEachPoolsDefaultStyleLocked) {
  for (COLORREF color : {0x0000FFu, 0x00FF00u}) Pool(kAnnotations).Add(*AnnotationLook(color));
  // Neither style is marked as default beforehand, so the choice falls to the pool's own rule for
  // that case.
  chart().FixThemeDefaults();
  EXPECT_FALSE(Pool(kAnnotations).StyleAt(0)->IsDefault());
  EXPECT_TRUE(Pool(kAnnotations).StyleAt(1)->IsDefault());  // no default marked: the last one
  EXPECT_TRUE(Pool(kAnnotations).StyleAt(1)->IsLocked());
}

class ThemeChange : public testing_support::StartedJournalTest {
 protected:
  void SetUp() override {
    StartedJournalTest::SetUp();
    // The chart is made after the journal has started and released before it stops, because the
    // changes tested here are recorded in the journal while the chart lives.
    chart = std::make_unique<testing_support::SampleChart>();
  }
  void TearDown() override {
    chart.reset();
    StartedJournalTest::TearDown();
  }
  std::unique_ptr<testing_support::SampleChart> chart;
};

TEST_F(ThemeChange, ApplyingAThemeRestylesTheObjectsAndKeepsTheChartsThemeIdentity) {
  chart->Theme().Pool(kAnnotations).Add(*AnnotationLook(0x0000FF));
  // The note has the look of the chart's only style, which is how the new theme finds it: objects
  // follow the style they match.
  AddNote(*chart, 0x0000FF);
  CTheme court;
  court.Pool(kAnnotations).Add(*AnnotationLook(0x00FF00));
  // The id and the journal position are taken before the change. Applying a theme replaces the
  // styles but not the theme's identity, and it must move the journal on.
  const uint32_t themeId = chart->Theme().getId();
  const int64_t before = Position();

  chart->ApplyTheme(&court);
  EXPECT_EQ(chart->Annotations()[0].GetFill()->m_Color1, 0x00FF00u);
  ASSERT_EQ(chart->Theme().Pool(kAnnotations).Length(), 1);
  EXPECT_EQ(chart->Theme().Pool(kAnnotations).StyleAt(0)->Compare(*AnnotationLook(0x00FF00)), 0);
  EXPECT_TRUE(chart->Theme().Pool(kAnnotations).StyleAt(0)->IsLocked());
  EXPECT_EQ(chart->Theme().getId(), themeId);
  EXPECT_GT(Position(), before);
  // One undoable step: the chart before and after, then the theme before and after, in one transaction.
  cKCXobject reader;
  std::vector<uint16_t> types;
  std::vector<uint32_t> transactions;
  uint32_t transaction = 0;
  uint16_t type = 0;
  // The journal is read backwards, newest record first, and stops after four records or at its
  // start. Inserting at the front puts the types back into the order of writing.
  while (types.size() < 4 && reader.rewind(&transaction, &type)) {
    types.insert(types.begin(), type);
    transactions.push_back(transaction);
  }
  EXPECT_EQ(types, (std::vector<uint16_t>{KCX_CGVuvaZova, KCX_CGVuvaZova, KCX_CTheme, KCX_CTheme}));
  // Four records with one distinct transaction number mean that a single undo takes back both the
  // chart and the theme. The order of the numbers doesn't matter, so a set is enough.
  EXPECT_EQ(std::set<uint32_t>(transactions.begin(), transactions.end()).size(), 1u);
  EXPECT_FALSE(chart->Annotations()[0].IsDirty());

  chart->ApplyTheme(nullptr);  // nothing happens
  EXPECT_EQ(chart->Annotations()[0].GetFill()->m_Color1, 0x00FF00u);
}

TEST_F(ThemeChange, ADefaultThemesStyleReplacesAnUnusedDefaultInPlaceAndJoinsBesideAUsedOne) {
  // The reference is held across both merges, so the test relies on the merge changing this pool
  // and not putting another in its place.
  CStylePool& pool = chart->Theme().Pool(kAnnotations);
  pool.Add(*AnnotationLook(0x0000FF));
  CTheme defaults;
  defaults.Pool(kAnnotations).Add(*AnnotationLook(0x00FF00));

  chart->KCXBMergeDefaultTheme(&defaults, true);  // no note looks like the default: it takes the new look
  // No note uses 0x0000FF, so nothing would lose its look: the style is overwritten and the pool
  // stays at one entry.
  ASSERT_EQ(pool.Length(), 1);
  EXPECT_EQ(pool.StyleAt(0)->Compare(*AnnotationLook(0x00FF00)), 0);
  EXPECT_TRUE(pool.StyleAt(0)->IsDefault());
  EXPECT_TRUE(pool.StyleAt(0)->IsLocked());

  AddNote(*chart, 0x00FF00);  // now a note uses it
  CTheme others;
  others.Pool(kAnnotations).Add(*AnnotationLook(0xFF0000));
  chart->KCXBMergeDefaultTheme(&others, false);
  // The default 0x00FF00 is now in use and can't be overwritten. The new style is added after it
  // and takes over the default mark and the lock.
  ASSERT_EQ(pool.Length(), 2);
  EXPECT_FALSE(pool.StyleAt(0)->IsDefault());
  EXPECT_FALSE(pool.StyleAt(0)->IsLocked());
  EXPECT_EQ(pool.StyleAt(1)->Compare(*AnnotationLook(0xFF0000)), 0);
  EXPECT_TRUE(pool.StyleAt(1)->IsDefault());
  EXPECT_EQ(chart->Annotations()[0].GetFill()->m_Color1, 0x00FF00u);  // the note keeps its look
}

}  // namespace
