// A chart's theme with its ten style pools and colours in a document, and the theme records of old and
// odd files.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "core/docio/pooled_members.h"
#include "core/styles/axis_style.h"
#include "core/styles/connector_style.h"
#include "core/styles/object_styles.h"
#include "core/styles/theme.h"
#include "tests/core/docio/chart_part_fixture.h"
#include "tests/support/log_font.h"

namespace {

using docio_test::ExpectNumber;
using docio_test::Set;
using docio_test::StoredChain;
using testing_support::Fill;

// Stores a theme in a document, checks its records field by field and reads it back, then feeds
// the readers records of older versions and odd content. SampleStyle builds a style of a given
// type and SampleFields gives the checks for the record that style should leave, so the two must
// change together. WriteTheme returns the head of the theme record, and StoredHeads turns that
// into the heads of the chains the record names. OpenWithAllPools has to come before ReadTheme
// when the styles name pooled looks, because their records hold pool positions.
constexpr int kThemeTemplate = 44, kThemeColourTemplate = 55;

// The looks the sample styles are made of: two of each kind, so that swapped fields show.
const COLORREF kThemeColour[] = {0x101010, 0x202020, 0x303030, 0x404040, 0x505050, 0x606060};
// Style and width both differ from pen to pen, so a position that leads to the wrong pen cannot
// compare equal by chance.
const CPenStyle kPen[] = {CPenStyle(0, CPenStyle::kOnePoint), CPenStyle(1, 2 * CPenStyle::kOnePoint),
                          CPenStyle(2, 3 * CPenStyle::kOnePoint)};
const CFillStyle kFill[] = {Fill(CFillStyle::FILL_SOLID, 0x0000FF), Fill(CFillStyle::FILL_SOLID, 0x00FF00),
                            Fill(CFillStyle::FILL_SOLID, 0xFF0000)};
// What a hidden legend cap is expected to read back as. No sample style uses it, so it cannot be
// mistaken for a stored swatch.
const CFillStyle kThemeWhite = Fill(CFillStyle::FILL_SOLID, 0xFFFFFF);
constexpr NODE_TYPE kType[] = {NODE_RECTANGLE, NODE_ROUNDED_RECTANGLE};
const LOGFONTW kFont[] = {testing_support::LogFont({L"Arial", 10}), testing_support::LogFont({L"Georgia", 14, 700})};
const CShadow kShadow[] = {CShadow::GetStandardShadow(DIR_BOTTOM_RIGHT), CShadow::GetStandardShadow(DIR_TOP_LEFT)};
constexpr DIRECTION kAlignment[] = {DIR_TOP_LEFT, DIR_RIGHT};
const CConnectorShape kConnector(CTSize<double>(0.1, 0.2), 0.03, true, false);
const CFlagEventShape kFlagShape(FLAG_SHAPE_TAB);

// Gives a node look k, which must be 0 or 1 since kType has two entries. Nodes take the even
// colours and SetText the odd ones: look 1 is colour 2 (0x303030) for a node and colour 3
// (0x404040) for a text. AddNode expects the same choice.
void SetNode(CDeviceNodePropertiesEx& node, int k) {
  node.SetFill(&kFill[k]);
  node.SetFgColor(&kThemeColour[2 * k]);
  node.SetFgStyle(&kPen[k]);
  node.SetNodeType(kType[k]);
}
// As in SetNode, k is 0 or 1. The alignment differs from the font and colour in how it is stored:
// AddText checks it as a plain number, not as a pool position.
void SetText(CDeviceTextProperties& text, int k) {
  text.SetFont(&kFont[k]);
  text.SetColor(&kThemeColour[2 * k + 1]);
  text.SetAlignment(&kAlignment[k]);
}

// One style of the type with every stored member set, made in the pools of the moment.
std::unique_ptr<CGBaseObjectStyle> SampleStyle(int type) {
  // Stays null for a type without a case, and the SetLock call after the switch would then
  // dereference null. A new style type therefore needs a case here, one in SampleFields and a row
  // in kChains.
  std::unique_ptr<CGBaseObjectStyle> style;
  switch (type) {
    case CTheme::kFlagEventStyles: {
      CFlagEventPropertySet set;
      set.m_FlagEvent.SetShadow(&kShadow[0]);
      set.m_FlagEvent.SetShape(&kFlagShape);
      // Head and body take different looks, so a record that swapped the two nodes or the two
      // texts would not match.
      SetNode(set.m_HeadNode, 0), SetNode(set.m_BodyNode, 1);
      SetText(set.m_HeadText, 0), SetText(set.m_BodyText, 1);
      style = std::make_unique<CGFlagEventStyle>(set);
      break;
    }
    case CTheme::kBarEventStyles: {
      CBarEventPropertySet set;
      set.m_Event.SetShadow(&kShadow[0]);
      // Node and text take different looks here, so mixing up their colours shows as well as
      // mixing up their fields.
      SetNode(set.m_Node, 0), SetText(set.m_Text, 1);
      style = std::make_unique<CGEventStyle>(set);
      break;
    }
    case CTheme::kAnnotationStyles:
    case CTheme::kTitleStyles:
    case CTheme::kFooterStyles: {
      // Three types share this property set and differ in the style class made from it. Their
      // records also have one layout, which SampleFields uses by working from a base field.
      CAnnotationPropertySet set;
      set.m_Annotation.SetShadow(&kShadow[1]);
      SetNode(set.m_Node, 1), SetText(set.m_Text, 0);
      if (type == CTheme::kAnnotationStyles) style = std::make_unique<CGAnnotationStyle>(set);
      else if (type == CTheme::kTitleStyles) style = std::make_unique<CGTitleStyle>(set);
      else style = std::make_unique<CGFooterStyle>(set);
      break;
    }
    case CTheme::kImageStyles: {
      CImagePropertySet set;
      // The image's node gets no fill, and its record accordingly has no fill field among those
      // SampleFields checks.
      set.m_Node.SetFgColor(&kThemeColour[1]);
      set.m_Node.SetFgStyle(&kPen[2]);
      set.m_Node.SetNodeType(kType[1]);
      set.m_Node.SetShadow(&kShadow[1]);
      set.m_PictureLevel = 7;
      set.m_PictureFlag = 1;
      style = std::make_unique<CGImageStyle>(set);
      break;
    }
    case CTheme::kAxisStyles: {
      CAxisPropertySet set;
      SetNode(set.m_Node, 0);
      set.m_Axis.SetShadow(&kShadow[0]);
      set.m_Axis.SetGreaterFont(&kFont[0]);
      set.m_Axis.SetLesserFont(&kFont[1]);
      set.m_Axis.SetGreaterFontColor(&kThemeColour[4]);
      set.m_Axis.SetLesserFontColor(&kThemeColour[5]);
      set.m_Axis.SetBorderVisibility(5);
      // The minor and major tics differ in colour, pen, height and visibility, so no field of one
      // can pass for the other's.
      set.m_MinorTic.SetFGColor(&kThemeColour[2]);
      set.m_MinorTic.SetPenStyle(&kPen[1]);
      set.m_MinorTic.SetHeight(0.05);
      set.m_MinorTic.SetVisibility(false);
      set.m_MajorTic.SetFGColor(&kThemeColour[3]);
      set.m_MajorTic.SetPenStyle(&kPen[2]);
      set.m_MajorTic.SetHeight(0.1);
      set.m_MajorTic.SetVisibility(true);
      style = std::make_unique<CDeviceAxisStyle>(set);
      break;
    }
    case CTheme::kLegendStyles: {
      CGLegendPropertySet set;
      SetNode(set.m_Node, 1);
      set.m_Node.SetShadow(&kShadow[1]);
      // The caps take fills 2 and 0 while the node has fill 1, which keeps the three fill
      // positions in the record apart.
      set.m_LeftCap.AddSwatch(&kFill[2]);
      set.m_LeftCap.SetVisibility(true);
      set.m_RightCap.AddSwatch(&kFill[0]);
      set.m_RightCap.SetVisibility(true);
      SetText(set.m_LeftCapText, 0), SetText(set.m_RightCapText, 1);
      style = std::make_unique<CGLegendStyle>(set);
      break;
    }
    case CTheme::kBackgroundStyles: {
      CBackgroundPropertySet set;
      set.m_Background.SetFill(&kFill[2]);
      style = std::make_unique<CGBackgroundStyle>(set);
      break;
    }
    case CTheme::kConnectorStyles: {
      CConnectorPropertySet set;
      set.m_Connector.SetOuterPenStyle(&kPen[0]);
      set.m_Connector.SetInnerPenStyle(&kPen[1]);
      set.m_Connector.SetOuterPenColor(&kThemeColour[0]);
      set.m_Connector.SetInnerPenColor(&kThemeColour[1]);
      set.m_Connector.SetShape(&kConnector);
      style = std::make_unique<CConnectorStyle>(set);
      break;
    }
  }
  // Both flags follow from the type's number: a type numbered 4 would be locked but not default,
  // one numbered 3 default but not locked. SampleFields writes many of these results out as true
  // or false, so renumbering the types in CTheme means going through those literals.
  style->SetLock(type % 2 == 0);
  style->SetDefault(type % 3 == 0);
  return style;
}

// The expected content of one stored field.
using StoredField = std::function<void(CDataRecord&)>;
// Expects the field to hold the position of an equal value in its pool. The lambda keeps its own
// copy of the value, so the lookup goes by content, not by address. It runs when the record is
// checked, not when the list is built, and so uses the pools as they are at that moment.
template <class T>
StoredField At(uint32_t field, const T& value) {
  return [field, value](CDataRecord& r) {
    ExpectNumber<LONG>(r, field, record_chain::PositionOf(record_chain::PoolOf(*GetPools(), &value), &value));
  };
}
// Expects a plain number. T also picks the field type that is compared, which is why some callers
// spell it out: a bare 7 would be checked as an int, not as the uint8_t that is stored.
template <class T>
StoredField Value(uint32_t field, T value) {
  return [field, value](CDataRecord& r) { ExpectNumber<T>(r, field, value); };
}
// A node takes four fields in a row: fill, colour, pen and node type. Starting at 360 with look 0,
// that is 360 to 363.
void AddNode(std::vector<StoredField>& fields, uint32_t fill, int k) {
  fields.insert(fields.end(), {At(fill, kFill[k]), At(fill + 1, kThemeColour[2 * k]), At(fill + 2, kPen[k]), At(fill + 3, kType[k])});
}
// Unlike a node's, a text's fields need not be adjacent, so the three are passed one by one: the
// flag's head text uses 368, 369 and 372.
void AddText(std::vector<StoredField>& fields, uint32_t font, uint32_t colour, uint32_t alignment, int k) {
  fields.insert(fields.end(), {At(font, kFont[k]), At(colour, kThemeColour[2 * k + 1]), Value(alignment, kAlignment[k])});
}

// Every field the sample style of the type stores, by the record's template.
std::vector<StoredField> SampleFields(int type) {
  std::vector<StoredField> f;
  switch (type) {
    case CTheme::kFlagEventStyles:
      f = {At(358, kShadow[0]), At(359, kFlagShape)};
      AddNode(f, 360, 0), AddNode(f, 364, 1);
      AddText(f, 368, 369, 372, 0), AddText(f, 370, 371, 373, 1);
      // The last two values in each case are the lock and the default flag, in that order, as
      // SampleStyle derives them from the type's number.
      f.insert(f.end(), {Value(374, true), Value(375, true)});
      break;
    case CTheme::kBarEventStyles:
      f = {At(512, kShadow[0])};
      AddNode(f, 513, 0), AddText(f, 517, 518, 519, 1);
      f.insert(f.end(), {Value(520, false), Value(521, false)});
      break;
    case CTheme::kAnnotationStyles:
    case CTheme::kFooterStyles:
    case CTheme::kTitleStyles: {
      // The three records have the same ten fields from different starts. For an annotation the
      // shadow is 403, the node 404 to 407, the text 408 to 410, and the flags 411 and 412.
      const uint32_t base = type == CTheme::kAnnotationStyles ? 403 : type == CTheme::kFooterStyles ? 522 : 557;
      f = {At(base, kShadow[1])};
      AddNode(f, base + 1, 1), AddText(f, base + 5, base + 6, base + 7, 0);
      f.insert(f.end(), {Value(base + 8, type % 2 == 0), Value(base + 9, type % 3 == 0)});
      break;
    }
    case CTheme::kImageStyles:
      // The picture level and flag are stored by value, the flag as a bool although the sample
      // sets it to 1.
      f = {At(532, kThemeColour[1]), At(533, kPen[2]), At(534, kType[1]), At(535, kShadow[1]),
           Value<uint8_t>(536, 7), Value(537, true), Value(538, false), Value(539, true)};
      break;
    case CTheme::kAxisStyles:
      AddNode(f, 383, 0);
      // Fields 387 to 395 are pool positions; from 396 on the values stand in the record itself,
      // with the minor tic's height and visibility before the major's.
      f.insert(f.end(), {At(387, kShadow[0]), At(388, kFont[0]), At(389, kFont[1]), At(390, kThemeColour[4]),
                         At(391, kThemeColour[5]), At(392, kThemeColour[2]), At(393, kPen[1]), At(394, kThemeColour[3]),
                         At(395, kPen[2]), Value<ULONG>(396, 5), Value(397, 0.05), Value(398, false), Value(399, 0.1),
                         Value(400, true), Value(401, true), Value(402, false)});
      break;
    case CTheme::kLegendStyles:
      AddNode(f, 540, 1);
      // The shadow's field comes last in number, after the flags, so the legend's fields cannot be
      // counted up from the node's.
      f.insert(f.end(), {At(556, kShadow[1]), At(544, kFill[2]), Value(550, true), At(545, kFill[0]), Value(551, true)});
      AddText(f, 546, 547, 552, 0), AddText(f, 548, 549, 553, 1);
      f.insert(f.end(), {Value(554, false), Value(555, false)});
      break;
    case CTheme::kBackgroundStyles:
      f = {At(413, kFill[2]), Value(414, true), Value(415, false)};
      break;
    case CTheme::kConnectorStyles:
      f = {At(376, kPen[0]), At(377, kPen[1]), At(378, kThemeColour[0]), At(379, kThemeColour[1]), At(380, kConnector),
           Value(381, false), Value(382, true)};
      break;
  }
  return f;
}

// The theme record's fields: the chain each names, its template and its style type.
const struct {
  // Also gives the index into what StoredHeads returns, as field - 346: 347 is entry 1 and 356 is
  // entry 10. Entry 0 belongs to field 346, the colour chain, which has no row here.
  uint32_t field;
  int templateId;
  int type;
} kChains[] = {
    {347, 45, CTheme::kFlagEventStyles}, {348, 46, CTheme::kConnectorStyles}, {349, 47, CTheme::kAxisStyles},
    {350, 48, CTheme::kAnnotationStyles}, {351, 49, CTheme::kBackgroundStyles}, {352, 50, CTheme::kBarEventStyles},
    {353, 51, CTheme::kFooterStyles}, {354, 52, CTheme::kImageStyles}, {355, 53, CTheme::kLegendStyles},
    {356, 54, CTheme::kTitleStyles},
};

// Adds the two shape pools to what the base fixture writes and reads, since flag event and
// connector styles refer to shapes by position.
class ThemeTest : public docio_test::ChartPartTest {
 protected:
  // Stores the shape pools first and the theme last, stopping at the first result that is not 0.
  // The lambda fills head by reference, so the returned head is that of the theme just written.
  uint32_t WriteTheme(const CTheme& theme) {
    uint32_t head = 0;
    WritePart([&](CKCXDataFile& file) {
      CPools& pools = *GetPools();
      int result = file.WriteFlagShapePool(pools.m_FlagShapes);
      if (result == 0) result = file.WriteConnectorShapePool(pools.m_ConnectorShapes);
      return result != 0 ? result : file.WriteTheme(theme, head);
    });
    return head;
  }
  // A failed ASSERT ends this helper but not the test that called it, so a test goes on to its own
  // checks after a failure here.
  void OpenWithAllPools(CKCXDataFile& file) {
    OpenWithPools(file);
    ASSERT_EQ(file.ReadFlagShapePool(GetPools()->m_FlagShapes), 0);
    ASSERT_EQ(file.ReadConnectorShapePool(GetPools()->m_ConnectorShapes), 0);
  }
  // The theme record's field for each chain.
  std::vector<uint32_t> StoredHeads(uint32_t head) {
    std::vector<uint32_t> heads;
    // Expects one theme record and collects fields 346 to 356 from it, which makes eleven heads. A
    // different number of records fails here but still returns what was gathered.
    EXPECT_EQ(ForEachInChain(head, kThemeTemplate,
                             [&](CDataRecord& r, size_t) {
                               for (uint32_t field = 346; field <= 356; ++field) heads.push_back(record_chain::Number<ULONG>(r, field));
                             }),
              1u);
    return heads;
  }
};

TEST_F(ThemeTest, AThemeWithAStyleOfEveryTypeRoundTripsFieldByField) {
  CTheme theme;
  for (int type = 0; type < CTheme::kPoolCount; ++type) theme.Pool(type).Add(*SampleStyle(type));
  // Theme and saved colours get different values in a slot, for example 0x030303 and 0x000103 in
  // slot 3, so neither the two sets nor two slots can be exchanged unseen.
  for (int slot = 0; slot < CTheme::kColorCount; ++slot) {
    theme.ThemeColors()[slot] = 0x010101 * static_cast<COLORREF>(slot);
    theme.SavedColors()[slot] = 0x000100 + static_cast<COLORREF>(slot);
  }
  const uint32_t head = WriteTheme(theme);
  const std::vector<uint32_t> heads = StoredHeads(head);
  // Stops the test before the indexing below could run past the end of heads.
  ASSERT_EQ(heads.size(), 11u);
  // Colours are one record to a slot, in slot order: record k holds theme colour k and saved
  // colour k.
  EXPECT_EQ(ForEachInChain(heads[0], kThemeColourTemplate,
                           [&](CDataRecord& r, size_t k) {
                             ExpectNumber<ULONG>(r, 357, 0x010101 * static_cast<ULONG>(k));
                             ExpectNumber<ULONG>(r, 593, 0x000100 + static_cast<ULONG>(k));
                           }),
            12u);
  for (const auto& chain : kChains) {
    SCOPED_TRACE(chain.field);
    const std::vector<StoredField> fields = SampleFields(chain.type);
    // The count of 1 matters as much as the fields: with an empty chain the lambda would not run
    // and no field would be checked.
    EXPECT_EQ(ForEachInChain(heads[chain.field - 346], chain.templateId,
                             [&](CDataRecord& r, size_t) {
                               for (const StoredField& field : fields) field(r);
                             }),
              1u);
    EXPECT_LT(heads[chain.field - 346], head) << "the chains come before the theme record";
  }

  CKCXDataFile file(2);
  OpenWithAllPools(file);
  CTheme read;
  ASSERT_EQ(file.ReadTheme(read, head), 0);
  for (int slot = 0; slot < CTheme::kColorCount; ++slot) {
    EXPECT_EQ(read.ThemeColors()[slot], theme.ThemeColors()[slot]);
    EXPECT_EQ(read.SavedColors()[slot], theme.SavedColors()[slot]);
  }
  for (int type = 0; type < CTheme::kPoolCount; ++type) {
    SCOPED_TRACE(type);
    ASSERT_EQ(read.Pool(type).Length(), 1);
    const CGBaseObjectStyle& style = *read.Pool(type).StyleAt(0);
    const std::unique_ptr<CGBaseObjectStyle> expected = SampleStyle(type);  // in the pools read
    // The flags get checks of their own below, so the test does not depend on whether == takes
    // them into account.
    EXPECT_TRUE(style == *expected);
    EXPECT_EQ(style.IsLocked(), expected->IsLocked());
    EXPECT_EQ(style.IsDefault(), expected->IsDefault());
  }
}

TEST_F(ThemeTest, AnEmptyPoolStoresNoChainAndReadsBackEmpty) {
  CTheme theme;
  // One pool is filled and nine stay empty, so the heads must be 0 in nine fields and not in field
  // 350.
  theme.Pool(CTheme::kAnnotationStyles).Add(*SampleStyle(CTheme::kAnnotationStyles));
  const uint32_t head = WriteTheme(theme);
  const std::vector<uint32_t> heads = StoredHeads(head);
  for (const auto& chain : kChains) {
    if (chain.type == CTheme::kAnnotationStyles) EXPECT_NE(heads[chain.field - 346], 0u);
    else EXPECT_EQ(heads[chain.field - 346], 0u) << chain.field;
  }
  CKCXDataFile file(2);
  OpenWithAllPools(file);
  CTheme read;
  // Puts a style into a pool whose stored head is 0. The read has to empty that pool, not just
  // skip it for want of a chain.
  read.Pool(CTheme::kConnectorStyles).Add(*SampleStyle(CTheme::kConnectorStyles));
  ASSERT_EQ(file.ReadTheme(read, head), 0);
  EXPECT_EQ(read.Pool(CTheme::kConnectorStyles).Length(), 0);
  EXPECT_EQ(read.Pool(CTheme::kAnnotationStyles).Length(), 1);
}

TEST_F(ThemeTest, AHiddenLegendItemStoresNoSwatchAndReadsBackWhite) {
  CGLegendPropertySet set;
  // The hidden cap does have a fill, and it is not white. That shows the swatch is dropped on
  // writing and that the white read back does not come from it.
  set.m_LeftCap.AddSwatch(&kFill[0]);
  set.m_LeftCap.SetVisibility(false);
  set.m_RightCap.AddSwatch(&kFill[1]);
  set.m_RightCap.SetVisibility(true);
  CTheme theme;
  theme.Pool(CTheme::kLegendStyles).Add(CGLegendStyle(set));
  const uint32_t head = WriteTheme(theme);
  EXPECT_EQ(ForEachInChain(StoredHeads(head)[355 - 346], 53,
                           [&](CDataRecord& r, size_t) {
                             // A position of -1 stands for no swatch, and the visibility flag is
                             // stored beside it. The visible right cap still gets a real position.
                             ExpectNumber<LONG>(r, 544, -1);
                             ExpectNumber<bool>(r, 550, false);
                             ExpectNumber<LONG>(r, 545, record_chain::GetIndex(GetPools()->m_Fills.Find(kFill[1])));
                           }),
            1u);
  CKCXDataFile file(2);
  OpenWithAllPools(file);
  CTheme read;
  ASSERT_EQ(file.ReadTheme(read, head), 0);
  ASSERT_EQ(read.Pool(CTheme::kLegendStyles).Length(), 1);
  const CGLegendPropertySet& back = CGLegendStyle::FromStyle(read.Pool(CTheme::kLegendStyles).StyleAt(0))->Get();
  EXPECT_FALSE(back.m_LeftCap.GetVisibility());
  // The hidden cap comes back with one swatch, not none; the count is asserted first because
  // GetSwatch(0) needs an entry.
  ASSERT_EQ(back.m_LeftCap.GetSwatchCount(), 1);
  EXPECT_TRUE(*back.m_LeftCap.GetSwatch(0) == kThemeWhite);
  ASSERT_EQ(back.m_RightCap.GetSwatchCount(), 1);
  EXPECT_TRUE(*back.m_RightCap.GetSwatch(0) == kFill[1]);
}

TEST_F(ThemeTest, LegendStylesAreNotReadWithoutTheProcessWidePools) {
  CTheme theme;
  theme.Pool(CTheme::kLegendStyles).Add(*SampleStyle(CTheme::kLegendStyles));
  const uint32_t head = StoredHeads(WriteTheme(theme))[355 - 346];
  CKCXDataFile file(2);
  Open(file);
  CStylePool pool;
  // The file is open and the pool made before the pools go away, so what fails is the read itself.
  // Its result is checked with EXPECT, which lets the test go on to StartUp even when the check
  // fails; the pool is then looked at, and later destroyed, with the process-wide pools up again.
  ShutDown();
  EXPECT_EQ(file.ReadLegendStyles(pool, head), -1);
  ASSERT_EQ(StartUp(nullptr), 1);
  EXPECT_EQ(pool.Length(), 0);
}

// Style records synthesized with the engine: an alignment that is not set or out of range reads as the
// text's default.
TEST_F(ThemeTest, AStoredAlignmentOf0OrAbove63ReadsAsTheTextsDefault) {
  // Lists a style's text alignments in the order of the expected values. FromStyle is tried for
  // annotation, then flag event, and what is left is taken as a legend style without a null check,
  // so a case of a fourth type needs a branch of its own.
  const auto alignments = [](const CGBaseObjectStyle& style) -> std::vector<DIRECTION> {
    // A text without an alignment gives DIR_NONE, which no case expects, so a default that was not
    // filled in fails the comparison.
    const auto of = [](const CDeviceTextProperties& text) { return text.GetAlignment() ? *text.GetAlignment() : DIR_NONE; };
    if (const CGAnnotationStyle* a = CGAnnotationStyle::FromStyle(&style)) return {of(a->Get().m_Text)};
    if (const CGFlagEventStyle* f = CGFlagEventStyle::FromStyle(&style)) return {of(f->Get().m_HeadText), of(f->Get().m_BodyText)};
    const CGLegendStyle* l = CGLegendStyle::FromStyle(&style);
    return {of(l->Get().m_LeftCapText), of(l->Get().m_RightCapText)};
  };
  const struct {
    const char* name;
    int templateId;
    // The alignment fields that get the stored value. The rest of the record is left as
    // StoredChain makes it.
    std::vector<uint32_t> fields;
    DIRECTION stored;
    // The expected alignments, one for each entry of fields. A legend's caps have different
    // defaults, left and right, so one value stored in both fields must come back as two.
    std::vector<DIRECTION> read;
    // The three readers share a signature, so one loop can call them through a member pointer on
    // the opened file.
    int (CKCXDataFile::*reader)(CStylePool&, uint32_t);
  } cases[] = {
      {"annotation 0", 48, {410}, DIR_NONE, {DIR_CENTRE}, &CKCXDataFile::ReadAnnotationStyles},
      {"annotation 70", 48, {410}, static_cast<DIRECTION>(70), {DIR_CENTRE}, &CKCXDataFile::ReadAnnotationStyles},
      {"flag event 0", 45, {372, 373}, DIR_NONE, {DIR_CENTRE, DIR_CENTRE}, &CKCXDataFile::ReadFlagEventStyles},
      {"legend 0", 53, {552, 553}, DIR_NONE, {DIR_LEFT, DIR_RIGHT}, &CKCXDataFile::ReadLegendStyles},
      {"legend 70", 53, {552, 553}, static_cast<DIRECTION>(70), {DIR_LEFT, DIR_RIGHT}, &CKCXDataFile::ReadLegendStyles},
      {"legend 9 kept", 53, {552, 553}, DIR_TOP_RIGHT, {DIR_TOP_RIGHT, DIR_TOP_RIGHT}, &CKCXDataFile::ReadLegendStyles},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    uint32_t head = 0;
    WriteOldFile(768, [&](CKCXDataFile& file) {
      StoredChain chain(file, c.templateId);
      for (const uint32_t field : c.fields) Set(chain.Record(), field, CNumberField<DIRECTION>(c.stored));
      chain.Write();
      head = chain.Head();
    });
    CKCXDataFile file(2);
    Open(file);
    CStylePool pool;
    ASSERT_EQ((file.*c.reader)(pool, head), 0);
    ASSERT_EQ(pool.Length(), 1);
    EXPECT_EQ(alignments(*pool.StyleAt(0)), c.read);
  }
}

TEST_F(ThemeTest, TwoEqualStoredStylesReadBackAsOne) {
  uint32_t head = 0;
  WriteOldFile(768, [&](CKCXDataFile& file) {
    StoredChain chain(file, 50);
    for (int i = 0; i < 2; ++i) {
      // Positions of -1 name no pool entry, so the file can be read without any pools stored in
      // it. With the same alignment and flags set as well, the two records differ in nothing and
      // the pool keeps one style.
      for (uint32_t field = 512; field <= 518; ++field) Set(chain.Record(), field, CNumberField<LONG>(-1));
      Set(chain.Record(), 519, CNumberField<DIRECTION>(DIR_LEFT));
      Set(chain.Record(), 520, CNumberField<bool>(false));
      Set(chain.Record(), 521, CNumberField<bool>(false));
      chain.Write();
    }
    head = chain.Head();
  });
  CKCXDataFile file(2);
  Open(file);
  CStylePool pool;
  ASSERT_EQ(file.ReadBarEventStyles(pool, head), 0);
  EXPECT_EQ(pool.Length(), 1);
}

// Theme records synthesized at their versions: the colours of old and overlong chains, and themes the
// reader passes over.
TEST_F(ThemeTest, OldAndOddThemeRecordsReadTheColoursTheyHold) {
  const struct {
    const char* name;
    uint32_t version;
    int records;    // colour records stored
    bool themeRecord;  // the head names a theme record
    bool read;      // the theme takes the stored colours
    bool saved;     // the saved colours are stored ones
  } cases[] = {
      {"350: saved colours are the theme colours", 350, 12, true, true, false},
      {"768: a chain of 14 uses its first 12", 768, 14, true, true, true},
      {"768: a chain of 5 keeps the other slots", 768, 5, true, true, true},
      {"344: no themes yet", 344, 0, false, false, false},
      {"768: a head of another record", 768, 12, false, false, false},
  };
  // Lies outside the stored ranges, which start at 0x100 and 0x200, so a slot that still has it
  // was not written by the read.
  constexpr COLORREF kKept = 0xABCDEF;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    uint32_t head = 0;
    WriteOldFile(c.version, [&](CKCXDataFile& file) {
      uint32_t colours = 0;
      if (c.records > 0) {
        StoredChain chain(file, kThemeColourTemplate);
        for (int k = 0; k < c.records; ++k) {
          Set(chain.Record(), 357, CNumberField<ULONG>(0x100 + static_cast<ULONG>(k)));
          // Field 593 is left out below version 358. For the 350 case the reader must fill the
          // saved colours from field 357, so slot 2 is 0x102 in both sets.
          if (c.version >= 358) Set(chain.Record(), 593, CNumberField<ULONG>(0x200 + static_cast<ULONG>(k)));
          chain.Write();
        }
        colours = chain.Head();
      }
      // Without a theme record the head is that of the colour chain, or 0 when there are no
      // colours. ReadTheme must return 0 in both cases and leave the theme as it was.
      if (!c.themeRecord) {
        head = colours;
        return;
      }
      StoredChain theme(file, kThemeTemplate);
      Set(theme.Record(), 346, CNumberField<ULONG>(colours));
      // Ten zero heads: a theme that is read therefore ends up with empty pools, which the title
      // style added below makes visible.
      for (uint32_t field = 347; field <= 356; ++field) Set(theme.Record(), field, CNumberField<ULONG>(0));
      theme.Write();
      head = theme.Head();
    });
    CKCXDataFile file(2);
    Open(file);
    CTheme read;
    for (int slot = 0; slot < CTheme::kColorCount; ++slot) read.ThemeColors()[slot] = read.SavedColors()[slot] = kKept;
    read.Pool(CTheme::kTitleStyles).Add(CGTitleStyle());
    ASSERT_EQ(file.ReadTheme(read, head), 0);
    for (int slot = 0; slot < CTheme::kColorCount; ++slot) {
      // With 5 records, slots 0 to 4 are stored and 5 to 11 keep kKept. With 14, the last two
      // records, 0x10C and 0x10D, have no slot and must not turn up.
      const bool stored = c.read && slot < c.records;
      EXPECT_EQ(read.ThemeColors()[slot], stored ? 0x100 + static_cast<COLORREF>(slot) : kKept) << slot;
      EXPECT_EQ(read.SavedColors()[slot], !stored ? kKept : c.saved ? 0x200 + static_cast<COLORREF>(slot) : 0x100 + static_cast<COLORREF>(slot)) << slot;
    }
    EXPECT_EQ(read.Pool(CTheme::kTitleStyles).Length(), c.read ? 0 : 1) << "a theme read replaces its pools";
  }
}

TEST_F(ThemeTest, AHeadPastTheFilesEndFailsAndLeavesTheTheme) {
  WriteOldFile(768, [](CKCXDataFile&) {});
  CKCXDataFile file(2);
  Open(file);
  CTheme read;
  read.Pool(CTheme::kTitleStyles).Add(CGTitleStyle());
  // The head, 16,777,216, is far beyond a file with nothing added to it. The title style must
  // survive, so the reader may not clear the pools before it has found the record.
  EXPECT_EQ(file.ReadTheme(read, 1u << 24), record_chain::kDamaged);
  EXPECT_EQ(read.Pool(CTheme::kTitleStyles).Length(), 1);
}

}  // namespace
