// Styles: flags and ordering, the head record, type tests, payload copies, map fills and completeness.
#include "core/styles/object_styles.h"
#include "tests/support/log_font.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/engine/report_engine.h"
#include "platform/win/read_write_exception.h"
#include "tests/support/memory_stream.h"
#include "tests/support/record_checks.h"
#include "tests/support/started_library.h"
#include "tests/support/test_chart_object.h"

namespace {

using testing_support::MemoryStream;
using testing_support::RecordOf;

CFillStyle SolidFill(COLORREF color) {
  CFillStyle fill;
  fill.m_nKind = CFillStyle::FILL_SOLID;
  fill.m_Color1 = color;
  return fill;
}

// Styles made here differ just in the box's fill colour, so a comparison between two of them
// depends on that payload alone.
CGEventStyle EventWithFill(COLORREF color) {
  CBarEventPropertySet set;
  const CFillStyle fill = SolidFill(color);
  set.m_Node.SetFill(&fill);
  return CGEventStyle(set);
}

using ObjectStylesTest = testing_support::StartedLibrary;

TEST_F(ObjectStylesTest, ConstructionAndCopiesKeepTypeAndFlags) {
  const CGTitleStyle title;
  EXPECT_EQ(title.Type(), 6u);
  EXPECT_FALSE(title.IsLocked());
  EXPECT_FALSE(title.IsDefault());
  EXPECT_TRUE(title == CAnnotationPropertySet());

  CGEventStyle source = EventWithFill(0x123456);
  source.SetLock(true);
  source.SetDefault(true);
  const CGEventStyle copy(source);
  EXPECT_TRUE(copy.IsLocked());
  EXPECT_TRUE(copy.IsDefault());
  EXPECT_TRUE(copy == source);
  EXPECT_TRUE(copy == source.Get());

  // Copy returns a new object through the base type, and the caller must delete it. FromStyle
  // turns the base pointer back into the concrete type.
  CGBaseObjectStyle* cloned = source.Copy();
  ASSERT_NE(CGEventStyle::FromStyle(cloned), nullptr);
  EXPECT_TRUE(*CGEventStyle::FromStyle(cloned) == source);
  delete cloned;

  CGEventStyle set;
  EXPECT_TRUE(set.Set(source.Get()) == source.Get());
  EXPECT_TRUE(set.Get() == source.Get());
}

// Three rules meet here. Compare looks at the payload and gives 0 in all four rows; equality also
// needs both flags to match; ordering adds the lock alone. When just the default flag differs, the
// styles are therefore unequal although neither is less, and both <= and >= hold.
TEST_F(ObjectStylesTest, FlagsTakePartInEqualityAndLockInOrdering) {
  struct Case {
    const char* name;
    bool lockA, defaultA, lockB, defaultB;
    bool equal, less, greater;
  };
  const Case cases[] = {
      {"same flags", false, false, false, false, true, false, false},
      {"unlocked before locked", false, false, true, false, false, true, false},
      {"locked after unlocked", true, false, false, false, false, false, true},
      {"default only differs", false, true, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CGEventStyle a = EventWithFill(0x10);
    CGEventStyle b = EventWithFill(0x10);
    a.SetLock(c.lockA);
    a.SetDefault(c.defaultA);
    b.SetLock(c.lockB);
    b.SetDefault(c.defaultB);
    EXPECT_EQ(a.Compare(b), 0);
    EXPECT_EQ(a == b, c.equal);
    EXPECT_EQ(a < b, c.less);
    EXPECT_EQ(a > b, c.greater);
    EXPECT_EQ(a <= b, !c.greater);
    EXPECT_EQ(a >= b, !c.less);
    // Against a property set the flags never count.
    EXPECT_TRUE(a == b.Get());
  }
}

// Compare returns 1 for styles of different types whichever side it is called on, so its result
// cannot be used to sort mixed types. The < operator does order them, putting the annotation, type
// 2, before the title, type 6.
TEST_F(ObjectStylesTest, CompareOrdersPayloadsAndRejectsOtherTypes) {
  const CGEventStyle low = EventWithFill(0x10);
  const CGEventStyle high = EventWithFill(0x20);
  ASSERT_TRUE(low.Get() < high.Get());
  EXPECT_EQ(low.Compare(high), -1);
  EXPECT_EQ(high.Compare(low), 1);
  EXPECT_TRUE(low < high);
  EXPECT_TRUE(high > low);

  const CGFlagEventStyle flag;
  EXPECT_EQ(CGEventStyle().Compare(flag), 1);
  EXPECT_EQ(flag.Compare(CGEventStyle()), 1);

  // Three styles over one property set are still three kinds.
  const CGAnnotationStyle annotation;
  const CGTitleStyle title;
  const CGFooterStyle footer;
  EXPECT_EQ(annotation.Compare(title), 1);
  EXPECT_EQ(title.Compare(footer), 1);
  // Base references select the comparison between styles in general. The two payloads are equal,
  // so only the type can make the result false.
  const CGBaseObjectStyle &annotationBase = annotation, &titleBase = title;
  EXPECT_FALSE(annotationBase == titleBase);
  EXPECT_TRUE(annotation < title);
  // FromStyle checks the type of the object and gives null for another kind of style as well as
  // for a null pointer.
  EXPECT_EQ(CGTitleStyle::FromStyle(static_cast<const CGBaseObjectStyle*>(&annotation)), nullptr);
  EXPECT_EQ(CGTitleStyle::FromStyle(static_cast<const CGBaseObjectStyle*>(&title)), &title);
  EXPECT_EQ(CGTitleStyle::FromStyle(static_cast<CGBaseObjectStyle*>(nullptr)), nullptr);
}

TEST_F(ObjectStylesTest, AssignmentAndCopyDataIgnoreOtherTypes) {
  CGAnnotationStyle annotation;
  CGTitleStyle title;
  title.SetLock(true);
  title.SetDefault(true);
  // Assigning through the base reference is allowed by the compiler even though the types differ.
  // Nothing is taken over then: the flags set on the title do not arrive and the annotation keeps
  // its own type.
  static_cast<CGBaseObjectStyle&>(annotation) = title;
  EXPECT_FALSE(annotation.IsLocked());
  EXPECT_FALSE(annotation.IsDefault());
  EXPECT_EQ(annotation.Type(), 2u);

  CGEventStyle target = EventWithFill(0x10);
  target.SetLock(true);
  // A flag event's payload does not fit an event style, so the call leaves the fill as it was.
  target.CopyData(CGFlagEventStyle());
  EXPECT_TRUE(target.Get() == EventWithFill(0x10).Get());

  const CGEventStyle source = EventWithFill(0x20);
  target.CopyData(source);
  EXPECT_TRUE(target.Get() == source.Get());
  EXPECT_TRUE(target.IsLocked());  // the flags stay

  CGEventStyle assigned;
  assigned = target;
  EXPECT_TRUE(assigned == target);
}

// The head record is two 4-byte words, the style type and then the flags, with the lock in bit 31
// and the default flag in bit 30. Both flags together give 0x80000000 + 0x40000000 = 0xC0000000.
TEST_F(ObjectStylesTest, HeadRecord) {
  struct Case {
    const char* name;
    bool locked, isDefault;
    uint32_t flagWord;
  };
  const Case cases[] = {
      {"plain", false, false, 0},
      {"locked", true, false, 0x80000000u},
      {"default", false, true, 0x40000000u},
      {"locked default", true, true, 0xC0000000u},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CGBackgroundStyle style;
    style.SetLock(c.locked);
    style.SetDefault(c.isDefault);
    MemoryStream out;
    EXPECT_EQ(style.WriteBase(&out), 8u);
    // The 8 here is the type number of a background style; that it equals the record's length in
    // bytes is a coincidence.
    const uint32_t expected[2] = {8, c.flagWord};
    EXPECT_EQ(out.bytes(), std::string(reinterpret_cast<const char*>(expected), 8));
  }

  // Other bits are ignored; the record's type goes to the caller, never into the style.
  const uint32_t record[2] = {3, 0x8000FFFFu};
  MemoryStream in(std::string(reinterpret_cast<const char*>(record), 8));
  CGBackgroundStyle style;
  unsigned type = 0;
  EXPECT_EQ(style.ReadBase(&in, type), 8u);
  EXPECT_EQ(type, 3u);
  EXPECT_EQ(style.Type(), 8u);
  EXPECT_TRUE(style.IsLocked());
  EXPECT_FALSE(style.IsDefault());

  // Five bytes hold the type word but cut the flag word short.
  MemoryStream shortRecord(std::string(5, '\0'));
  // The exception arrives as a pointer that the catcher has to release. The inner block calls
  // Delete on it and throws an int instead, which EXPECT_THROW can match by type.
  EXPECT_THROW(
      {
        try {
          style.ReadBase(&shortRecord, type);
        } catch (CReadWriteException* e) {
          e->Delete();
          throw 1;
        }
      },
      int);
}

TEST_F(ObjectStylesTest, PayloadRecordRoundTrips) {
  CGEventStyle source = EventWithFill(0x00ABCDEF);
  source.SetLock(true);
  const std::string record = RecordOf(source);
  // A style's payload record is exactly that of its property set, so the type and flags have to be
  // stored separately with WriteBase.
  EXPECT_EQ(record, RecordOf(source.Get()));
  CGEventStyle back;
  MemoryStream in(record);
  EXPECT_EQ(back.Read(&in), record.size());
  EXPECT_EQ(back.Compare(source), 0);
  EXPECT_FALSE(back.IsLocked());  // the flags travel in the head record only
}

// SetMapFills takes its fill from the given index and returns the index after it, so several
// styles can share one list in turn. An index outside the list, such as 1 or -1 for a list of one,
// comes back unchanged and the style keeps its fill.
TEST_F(ObjectStylesTest, MapFillsFollowTheBoxFill) {
  CGEventStyle bar = EventWithFill(0x10);
  ARRAY<CFillStyle> fills;
  bar.GetMapFills(fills);
  ASSERT_EQ(fills.Length(), 1);
  EXPECT_EQ(fills[0].m_Color1, 0x10u);

  ARRAY<CFillStyle> next;
  next.Insert(SolidFill(0x30));
  EXPECT_EQ(bar.SetMapFills(next, 1), 1);  // past the end: nothing changes
  EXPECT_EQ(bar.SetMapFills(next, -1), -1);
  EXPECT_EQ(bar.Get().m_Node.GetFill()->m_Color1, 0x10u);
  EXPECT_EQ(bar.SetMapFills(next, 0), 1);
  EXPECT_EQ(bar.Get().m_Node.GetFill()->m_Color1, 0x30u);

  CGFlagEventStyle flag;
  ARRAY<CFillStyle> none;
  flag.GetMapFills(none);
  ASSERT_EQ(none.Length(), 1);  // no fill yet: a default fill stands for it
  // A flag event has two nodes, but the map fill goes to the head; the body still has no fill
  // afterwards.
  EXPECT_EQ(flag.SetMapFills(next, 0), 1);
  EXPECT_EQ(flag.Get().m_HeadNode.GetFill()->m_Color1, 0x30u);
  EXPECT_EQ(flag.Get().m_BodyNode.GetFill(), nullptr);

  CGBackgroundStyle background;
  ARRAY<CFillStyle> empty;
  background.GetMapFills(empty);
  EXPECT_EQ(empty.Length(), 0);
  // A background offers no map fills, so it uses none and returns the index it was given.
  EXPECT_EQ(background.SetMapFills(next, 0), 0);
}

// Sets the four node values that the tests below need for a complete style: fill, outline colour,
// pen and node type. There is no shadow, so a shadow is not required. The pointers refer to locals
// that end with this function, so the tests rely on the node keeping its own copies.
void CompleteNode(CDeviceNodePropertiesEx& node) {
  const CFillStyle fill = SolidFill(0x10);
  const COLORREF color = 0x20;
  node.SetFill(&fill);
  node.SetFgColor(&color);
  const CPenStyle pen;
  node.SetFgStyle(&pen);
  node.SetNodeType(NODE_TYPE(1));
}

void CompleteText(CDeviceTextProperties& text) {
  const LOGFONTW font = testing_support::LogFont({.height = 12});
  const COLORREF color = 0x30;
  text.SetFont(&font);
  text.SetColor(&color);
}

// Each style type has its own list of required values. For a legend, making the left cap visible
// adds a requirement, a swatch, that a hidden cap does not have. An image needs a node type, and a
// background needs a fill.
TEST_F(ObjectStylesTest, CompletenessNeedsEachListedValue) {
  CGLegendPropertySet legend;
  CompleteNode(legend.m_Node);
  CompleteText(legend.m_LeftCapText);
  EXPECT_TRUE(CGLegendStyle(legend).IsComplete());  // the right cap text is not needed
  legend.m_LeftCap.SetVisibility(true);
  EXPECT_FALSE(CGLegendStyle(legend).IsComplete());
  const CFillStyle swatch = SolidFill(0x40);
  legend.m_LeftCap.AddSwatch(&swatch);
  EXPECT_TRUE(CGLegendStyle(legend).IsComplete());

  CImagePropertySet image;
  EXPECT_FALSE(CGImageStyle(image).IsComplete());
  image.m_Node.SetNodeType(NODE_TYPE(1));
  EXPECT_TRUE(CGImageStyle(image).IsComplete());

  CAnnotationPropertySet annotation;
  CompleteNode(annotation.m_Node);
  EXPECT_FALSE(CGFooterStyle(annotation).IsComplete());
  CompleteText(annotation.m_Text);
  EXPECT_TRUE(CGFooterStyle(annotation).IsComplete());
  // Passing null removes a value that was set before, which makes a complete style incomplete
  // again.
  annotation.m_Node.SetFgColor(nullptr);
  EXPECT_FALSE(CGTitleStyle(annotation).IsComplete());

  CBackgroundPropertySet background;
  EXPECT_FALSE(CGBackgroundStyle(background).IsComplete());
  const CFillStyle fill = SolidFill(0x50);
  background.m_Background.SetFill(&fill);
  EXPECT_TRUE(CGBackgroundStyle(background).IsComplete());
}

TEST(ObjectStyleHelpersTest, ColourFormsAndSampleText) {
  const COLORREF none = 0xFFFFFFFFu;
  const COLORREF red = 0x0000FF;
  EXPECT_EQ(ClrToPtr(none), nullptr);
  // ClrToPtr returns the address of its own argument, so the pointer is valid just as long as the
  // caller's variable. Do not keep the result of a call on a temporary.
  EXPECT_EQ(ClrToPtr(red), &red);
  EXPECT_EQ(PtrToClr(nullptr), 0xFFFFFFFFu);
  EXPECT_EQ(PtrToClr(&red), red);

  LOGFONTW sample = testing_support::LogFont({.height = 99});
  // Without a font the sample is left untouched at height 99. The escaped question mark keeps the
  // compiler from reading the characters as a trigraph; the text is two question marks in
  // brackets.
  EXPECT_EQ(BuildSampleText(nullptr, sample), CString(L"(?\?)"));
  EXPECT_EQ(sample.lfHeight, 99);

  // The text reports the font's real size, 12, while the sample font copies the weight but takes a
  // height of 10.
  const LOGFONTW font = testing_support::LogFont({.height = 12, .weight = 700});
  EXPECT_EQ(BuildSampleText(&font, sample), CString(L"(12pt)"));
  EXPECT_EQ(sample.lfHeight, 10);
  EXPECT_EQ(sample.lfWeight, 700);
}

// The class's own jwrite and jread report failure by returning false. The qualified calls pick the
// base class versions directly, and those succeed.
TEST_F(ObjectStylesTest, JournalOperationsFailCleanlyWithoutAJournal) {
  CGEventStyle style = EventWithFill(0x10);
  JOURNAL_OPERATIONS op{};
  EXPECT_FALSE(style.jwrite(style, op));
  EXPECT_FALSE(style.jread(style, op));
  EXPECT_TRUE(style.CGBaseObjectStyle::jwrite(style, op));
  EXPECT_TRUE(style.CGBaseObjectStyle::jread(style, op));
}

// A chart whose object list is given.
class TestChart : public CReportEngine {
 public:
  TestChart() : CReportEngine(KcxTypes::KCX_CGVuvaZova, nullptr, KcxTypes::KCX_TIMELINE) {}
  // Appends the objects in vector order, null entries included, so an object's position in the
  // vector is the number that the search reports. The chart does not own the objects.
  void GetChartObjects(ARRAY<CChartObject*>& list) override {
    for (CChartObject* object : objects) list.Insert(object);
  }
  std::vector<CChartObject*> objects;
};

// The list is same 0, other 1, title 2, null 3, twin 4 and none 5, so the matches are 0 and 4. The
// null entry is skipped but still takes up a position. Results go after what the array already
// holds, here 99, and a null chart adds nothing.
TEST_F(ObjectStylesTest, GetChartObjectsAppendsTheObjectsThatLookLikeTheStyle) {
  const CGEventStyle look = EventWithFill(0x10);
  CGEventStyle lockedTwin = EventWithFill(0x10);
  lockedTwin.SetLock(true);  // flags take no part
  const CGEventStyle otherLook = EventWithFill(0x20);
  const CGTitleStyle titleLook;
  testing_support::TestChartObject same(&look), other(&otherLook), title(&titleLook), twin(&lockedTwin), none;
  TestChart chart;
  chart.objects = {&same, &other, &title, nullptr, &twin, &none};
  ARRAY<long> found;
  found.Insert(99);
  look.GetChartObjects(&chart, found);
  ASSERT_EQ(found.Length(), 3);
  EXPECT_EQ(found[0], 99);
  EXPECT_EQ(found[1], 0);
  EXPECT_EQ(found[2], 4);
  look.GetChartObjects(nullptr, found);
  EXPECT_EQ(found.Length(), 3);
}

}  // namespace
