// The appearance bags: records, reserved values, swatches, colours and comparisons.
#include <gtest/gtest.h>

#include "core/styles/background_properties.h"
#include "core/styles/legend_item_properties.h"
#include "core/styles/shadow_bags.h"
#include "tests/support/record_checks.h"
#include "tests/support/started_library.h"

namespace {

using testing_support::ExpectCutShortFails;
using testing_support::ExpectRecord;
using testing_support::Fill;
using testing_support::LE;
using testing_support::MemoryStream;
using testing_support::RecordOf;

// Checks the appearance bags, small sets of optional parts such as a shadow, shape, fill or
// swatches, through their records, colour lists and comparisons. In a record an optional part is a
// presence byte, followed by the part's own record when it is there. Expected bytes are put
// together from RecordOf for the parts, so these tests pin the order of the parts and not the
// inner layout of a shadow or fill. The fixture holds one shadow and two fills that the tests pass
// by pointer.
class PropertyBagsTest : public testing_support::StartedLibrary {
 protected:
  const CShadow shadow_ = CShadow::GetStandardShadow(DIR_BOTTOM_RIGHT);
  const CFillStyle solidA_ = Fill(CFillStyle::FILL_SOLID, 0x0000AA);
  const CFillStyle gradientB_ = Fill(CFillStyle::FILL_GRADIENT, 0x0000BB, 0x00BB00);
};

TEST_F(PropertyBagsTest, RecordsEmptyAndFull) {
  const std::string shadow = RecordOf(shadow_);
  CGAnnotationProperties annotation;
  CGEventProperties event;
  CGFlagEventProperties flag;
  CGBackgroundProperties background;
  CGLegendItemProperties legend;
  // With nothing set, each optional part takes a single zero byte; the legend's five are one for
  // visibility and four for the swatch count.
  ExpectRecord(annotation, std::string(1, '\0'));
  ExpectRecord(event, std::string(2, '\0'));
  ExpectRecord(flag, std::string(4, '\0'));
  ExpectRecord(background, std::string(1, '\0'));
  ExpectRecord(legend, std::string(5, '\0'));

  const CFlagEventShape shape(FLAG_SHAPE_RECT_FIT);
  annotation.SetShadow(&shadow_);
  event.SetShadow(&shadow_);
  flag.SetShadow(&shadow_);
  flag.SetShape(&shape);
  background.SetFill(&gradientB_);
  legend.SetVisibility(true);
  legend.AddSwatch(&solidA_);
  legend.AddSwatch(&gradientB_);
  // The event has one reserved byte ahead of its shadow and the flag event has two; they are
  // written as zero. The legend writes visibility, a four-byte count, then a presence byte and
  // fill for each swatch.
  const std::string records[] = {
      "\x01" + shadow,
      std::string(1, '\0') + "\x01" + shadow,
      std::string(2, '\0') + "\x01" + shadow + "\x01" + RecordOf(shape),
      "\x01" + RecordOf(gradientB_),
      "\x01" + LE(uint32_t{2}) + "\x01" + RecordOf(solidA_) + "\x01" + RecordOf(gradientB_),
  };
  ExpectRecord(annotation, records[0]);
  ExpectRecord(event, records[1]);
  ExpectRecord(flag, records[2]);
  ExpectRecord(background, records[3]);
  ExpectRecord(legend, records[4]);
  // A read that fails part-way leaves the bag exactly as it was, full or empty.
  ExpectCutShortFails(records[0], annotation);
  ExpectCutShortFails(records[1], CGEventProperties());
  ExpectCutShortFails(records[2], flag);
  ExpectCutShortFails(records[2], CGFlagEventProperties());
  ExpectCutShortFails(records[3], CGBackgroundProperties());
  ExpectCutShortFails(records[4], legend);
  ExpectCutShortFails(records[4], CGLegendItemProperties());
}

TEST_F(PropertyBagsTest, ReservedValuesAreSkippedOnReading) {
  // The long form of a reserved value is a non-zero byte followed by four bytes that are read and
  // thrown away.
  const std::string reserved = "\x01" + LE(uint32_t{0xDEADBEEF});
  const std::string shadow = "\x01" + RecordOf(shadow_);
  const struct {
    const char* name;
    std::string event;
    std::string flag;
    bool hasShadow;
  } cases[] = {
      {"short reserved forms", std::string(2, '\0'), std::string(4, '\0'), false},
      {"long reserved forms", reserved + std::string(1, '\0'), reserved + reserved + std::string(2, '\0'), false},
      {"long forms with a shadow", reserved + shadow, std::string(1, '\0') + reserved + shadow + std::string(1, '\0'),
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CGEventProperties event;
    // A shadow is set first, so a record without one must clear it and not merely leave it.
    event.SetShadow(&shadow_);
    MemoryStream eventIn(c.event);
    EXPECT_EQ(event.Read(&eventIn), c.event.size());
    EXPECT_EQ(event.GetShadow() != nullptr, c.hasShadow);
    // Writing again gives the short form, a single zero byte, whichever form was read.
    EXPECT_EQ(RecordOf(event), std::string(1, '\0') + (c.hasShadow ? shadow : std::string(1, '\0')));

    CGFlagEventProperties flag;
    const CFlagEventShape shape(FLAG_SHAPE_RECT);
    flag.SetShape(&shape);
    MemoryStream flagIn(c.flag);
    EXPECT_EQ(flag.Read(&flagIn), c.flag.size());
    EXPECT_EQ(flag.GetShadow() != nullptr, c.hasShadow);
    EXPECT_EQ(flag.GetShape(), nullptr);  // what the record lacks ends up empty
  }
}

TEST_F(PropertyBagsTest, LegendRecordDropsAbsentAndRepeatedSwatches) {
  const std::string a = RecordOf(solidA_);
  // Three entries are counted: a fill, an absent one, and the same fill under a presence byte of
  // 5, which still means present. The whole record must be consumed, yet only one swatch is kept.
  const std::string record = "\x01" + LE(uint32_t{3}) + "\x01" + a + std::string(1, '\0') + "\x05" + a;
  CGLegendItemProperties legend;
  MemoryStream in(record);
  EXPECT_EQ(legend.Read(&in), record.size());
  EXPECT_TRUE(legend.GetVisibility());
  ASSERT_EQ(legend.GetSwatchCount(), 1);
  EXPECT_EQ(*legend.GetSwatch(0), solidA_);

  CGLegendItemProperties huge;
  // The count claims over four billion swatches, but only one entry byte follows, so the read must
  // stop at the missing bytes.
  MemoryStream hostile("\x01" + LE(uint32_t{0xFFFFFFFF}) + std::string(1, '\0'));
  bool thrown = false;
  try {
    huge.Read(&hostile);
  } catch (CReadWriteException* e) {
    e->Delete();
    thrown = true;
  }
  EXPECT_TRUE(thrown);  // the count runs out of bytes, not into an allocation
  EXPECT_EQ(huge.GetSwatchCount(), 0);
}

TEST_F(PropertyBagsTest, SwatchesAddFindAndRemove) {
  CGLegendItemProperties legend;
  EXPECT_EQ(legend.AddSwatch(&solidA_), 0);
  EXPECT_EQ(legend.AddSwatch(&gradientB_), 1);
  // Adding a fill that is already present returns its existing index and leaves the count at 2.
  EXPECT_EQ(legend.AddSwatch(&gradientB_), 1);
  EXPECT_EQ(legend.GetSwatchCount(), 2);
  EXPECT_EQ(legend.GetSwatch(2), nullptr);
  EXPECT_EQ(legend.GetSwatch(-1), nullptr);
  EXPECT_EQ(legend.RemoveSwatch(5), -1);
  EXPECT_EQ(legend.RemoveSwatch(-1), -1);
  EXPECT_EQ(legend.GetSwatchCount(), 2);

  // A removed swatch lets go of its pooled fill at once.
  EXPECT_EQ(GetPools()->m_Fills.Length(), 2);
  EXPECT_EQ(legend.RemoveSwatch(0), 0);
  EXPECT_EQ(GetPools()->m_Fills.Length(), 1);
  ASSERT_EQ(legend.GetSwatchCount(), 1);
  // The later swatch has moved down to index 0.
  EXPECT_EQ(*legend.GetSwatch(0), gradientB_);
}

TEST_F(PropertyBagsTest, LegendColoursRoundTripInTheSwatchesOwnOrder) {
  CGLegendItemProperties legend;
  legend.SetVisibility(true);
  legend.AddSwatch(&solidA_);
  legend.AddSwatch(&gradientB_);
  ARRAY<COLORREF> colors;
  // Each swatch gives two colours, and a solid fill gives kNoColor as its second, so two swatches
  // make four entries.
  legend.GetColors(colors);
  ASSERT_EQ(colors.Length(), 4);
  const COLORREF expected[] = {0x0000BB, 0x00BB00, 0x0000AA, CFillStyle::kNoColor};  // last swatch first
  for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(colors[i], expected[i]) << i;

  // Entry 0 belongs to swatch 1 and entry 2 to swatch 0, because colours are listed from the last
  // swatch back. If SetColors rebuilt the swatches in the order of the list, a second call would
  // swap them.
  colors[0] = 0x000011;
  colors[2] = 0x000022;
  for (int call = 0; call < 2; ++call) {  // the order holds however often the colours are applied
    SCOPED_TRACE(call);
    EXPECT_EQ(legend.SetColors(colors, 0), 4);
    ASSERT_EQ(legend.GetSwatchCount(), 2);
    EXPECT_EQ(legend.GetSwatch(0)->m_Color1, 0x000022u);
    EXPECT_EQ(legend.GetSwatch(1)->m_Color1, 0x000011u);
    EXPECT_TRUE(legend.GetVisibility());
  }

  ARRAY<COLORREF> two;
  two.Insert(0x000033);
  two.Insert(0x000044);
  EXPECT_EQ(legend.SetColors(two, 0), 2);  // the first swatch has no colours left and is dropped
  ASSERT_EQ(legend.GetSwatchCount(), 1);
  EXPECT_EQ(legend.GetSwatch(0)->m_Color1, 0x000033u);
}

TEST_F(PropertyBagsTest, BackgroundColoursMakeTheRightKindOfFill) {
  const struct {
    const char* name;
    std::vector<COLORREF> entries;
    int32_t kind;
    COLORREF first, second;
  } cases[] = {
      {"colour and none give a solid fill", {0x10, CFillStyle::kNoColor}, CFillStyle::FILL_SOLID, 0x10,
       CFillStyle::kNoColor},
      {"two colours give a gradient", {0x10, 0x20}, CFillStyle::FILL_GRADIENT, 0x10, 0x20},
      {"entries past the end count as 0", {}, CFillStyle::FILL_GRADIENT, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ARRAY<COLORREF> colors;
    for (COLORREF entry : c.entries) colors.Insert(entry);
    CGBackgroundProperties background;
    // The return value is the number of entries taken, which is 2 even when the list is empty.
    EXPECT_EQ(background.SetFillColors(colors, 0), 2);
    ASSERT_NE(background.GetFill(), nullptr);
    EXPECT_EQ(background.GetFill()->m_nKind, c.kind);
    EXPECT_EQ(background.GetFill()->m_Color1, c.first);
    EXPECT_EQ(background.GetFill()->m_Color2, c.second);
  }
  // A background without a fill still adds two entries, so the positions of later colours do not
  // depend on it.
  CGBackgroundProperties none;
  ARRAY<COLORREF> colors;
  none.GetColors(colors);
  ASSERT_EQ(colors.Length(), 2);
  EXPECT_EQ(colors[0], CFillStyle::kNoColor);
  EXPECT_EQ(colors[1], CFillStyle::kNoColor);
}

TEST_F(PropertyBagsTest, ComparisonsShareEqualValuesAndOrderLegendsByVisibilityFirst) {
  CGAnnotationProperties a, b;
  a.SetShadow(&shadow_);
  b.SetShadow(&shadow_);
  EXPECT_EQ(a, b);
  b.SetShadow(nullptr);
  EXPECT_NE(a, b);
  EXPECT_TRUE(b < a);  // a shadow that shows is greater than none

  CGLegendItemProperties hidden, visible;
  hidden.AddSwatch(&solidA_);
  hidden.AddSwatch(&gradientB_);
  // The visible legend has no swatches and the hidden one has two, so visibility has to be
  // compared before the swatches.
  visible.SetVisibility(true);
  EXPECT_LT(hidden, visible);
  CGLegendItemProperties first, second;
  first.SetVisibility(true);
  second.SetVisibility(true);
  first.AddSwatch(&solidA_);
  second.AddSwatch(&gradientB_);
  // Which fill sorts first is left open; exactly one direction must hold.
  EXPECT_NE(first < second, second < first);
  EXPECT_EQ(first, CGLegendItemProperties(first));
  CGLegendItemProperties self(first);
  const CGLegendItemProperties& alias = self;
  // Assigning a bag to itself must not empty its swatches before they are copied.
  self = alias;
  EXPECT_EQ(self, first);
}

}  // namespace
