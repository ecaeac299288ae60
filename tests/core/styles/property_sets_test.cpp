// The property sets: records, repairs and consistent orders.
#include "core/styles/property_sets.h"
#include "tests/support/log_font.h"

#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/record_checks.h"
#include "tests/support/started_library.h"

namespace {

using testing_support::ExpectCutShortFails;
using testing_support::Fill;
using testing_support::LE;
using testing_support::MemoryStream;
using testing_support::RecordOf;

// Random looks drawn from a few values of each part, so equal parts share pool items often.
class Looks {
 public:
  // The caller supplies the seed, so with the same standard library a run draws the same looks and
  // a failing pair can be found again by its indexes.
  explicit Looks(uint32_t seed) : random_(seed) {}

  // Gives 0 to n - 1, both ends included, so n must be at least 1. Pick(2) serves as a coin toss:
  // Pick(2) * 200 is 0 or 200.
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  // Colour and font are each left unset about half the time, while an alignment is set on each
  // call, with DIR_NONE among the choices.
  void Text(CDeviceTextProperties& text) {
    const COLORREF colors[] = {0x10, 0x20};
    const DIRECTION alignments[] = {DIR_NONE, DIR_CENTRE, DIR_LEFT, DIR_TOP_RIGHT};
    if (Pick(2)) text.SetColor(&colors[Pick(2)]);
    if (Pick(2)) text.SetFont(&fonts_[Pick(2)]);
    text.SetAlignment(&alignments[Pick(4)]);
  }
  void Node(CDeviceNodeProperties& node) {
    const COLORREF colors[] = {0x30, 0x40};
    if (Pick(2)) node.SetFgColor(&colors[Pick(2)]);
    if (Pick(2)) node.SetNodeType(static_cast<NODE_TYPE>(Pick(9)));
    if (Pick(2)) node.SetShadow(&shadows_[Pick(3)]);
  }
  // Draws the shared parts through the base type, then adds the fill that only the extended box
  // has.
  void NodeEx(CDeviceNodePropertiesEx& node) {
    Node(node);
    if (Pick(2)) node.SetFill(&fills_[Pick(3)]);
  }
  void Cap(CGLegendItemProperties& cap) {
    cap.SetVisibility(Pick(2));
    // Asks for zero to two swatches. Drawing the same fill twice adds it once, so a cap can end up
    // with fewer than it asked for.
    for (int n = Pick(3); n > 0; --n) cap.AddSwatch(&fills_[Pick(3)]);
  }
  void Tic(CTicMarkProperties& tic) {
    const COLORREF colors[] = {0x50, 0x60};
    if (Pick(2)) tic.SetFGColor(&colors[Pick(2)]);
    tic.SetVisibility(Pick(2));
    tic.SetHeight(Pick(2) * 0.1);
  }
  const CShadow* Shadow() { return Pick(2) ? &shadows_[Pick(3)] : nullptr; }

  CAnnotationPropertySet Annotation() {
    CAnnotationPropertySet set;
    Text(set.m_Text);
    NodeEx(set.m_Node);
    set.m_Annotation.SetShadow(Shadow());
    return set;
  }
  CAxisPropertySet Axis() {
    CAxisPropertySet set;
    set.m_Axis.SetBorderVisibility(Pick(3));
    set.m_Axis.SetShadow(Shadow());
    Tic(set.m_MinorTic);
    Tic(set.m_MajorTic);
    NodeEx(set.m_Node);
    return set;
  }
  CBackgroundPropertySet Background() {
    CBackgroundPropertySet set;
    if (Pick(4)) set.m_Background.SetFill(&fills_[Pick(3)]);
    return set;
  }
  CBarEventPropertySet Bar() {
    CBarEventPropertySet set;
    set.m_Event.SetShadow(Shadow());
    Text(set.m_Text);
    NodeEx(set.m_Node);
    return set;
  }
  CFlagEventPropertySet Flag() {
    CFlagEventPropertySet set;
    set.m_FlagEvent.SetShadow(Shadow());
    const CFlagEventShape shape(static_cast<FLAG_SHAPE>(Pick(3)));
    if (Pick(2)) set.m_FlagEvent.SetShape(&shape);
    NodeEx(set.m_HeadNode);
    NodeEx(set.m_BodyNode);
    Text(set.m_HeadText);
    Text(set.m_BodyText);
    return set;
  }
  CGLegendPropertySet Legend() {
    CGLegendPropertySet set;
    NodeEx(set.m_Node);
    Cap(set.m_LeftCap);
    Cap(set.m_RightCap);
    Text(set.m_LeftCapText);
    Text(set.m_RightCapText);
    return set;
  }
  CImagePropertySet Image() {
    CImagePropertySet set;
    Node(set.m_Node);
    // With two values each for level and flag, random images often tie on both, and the comparison
    // has to go on to the box.
    set.m_PictureLevel = static_cast<uint8_t>(Pick(2) * 200);
    set.m_PictureFlag = static_cast<uint8_t>(Pick(2));
    return set;
  }

 private:
  std::mt19937 random_;
  const CShadow shadows_[3] = {CShadow::GetStandardShadow(DIR_BOTTOM), CShadow::GetStandardShadow(DIR_RIGHT),
                               CShadow()};  // the last one has no offset and so counts as none
  const CFillStyle fills_[3] = {Fill(CFillStyle::FILL_SOLID, 0x70), Fill(CFillStyle::FILL_GRADIENT, 0x70, 0x80),
                                Fill(CFillStyle::FILL_NONE, 0)};
  LOGFONTW fonts_[2] = {MakeFont(L"Arial"), MakeFont(L"Tahoma")};

  // Static, because fonts_ is initialised by it while the object is still being built.
  static LOGFONTW MakeFont(const wchar_t* face) { return testing_support::LogFont({.face = face, .height = 9}); }
};

using PropertySetsTest = testing_support::StartedLibrary;

// Written, read and written again gives the same bytes; a record cut short changes nothing.
template <class Set>
void ExpectStableRecord(const Set& set) {
  // The bytes and the objects are both compared: equality could pass over a field that is written,
  // and bytes alone would not test the comparison.
  const std::string record = RecordOf(set);
  Set back;
  MemoryStream in(record);
  EXPECT_EQ(back.Read(&in), record.size());
  EXPECT_EQ(RecordOf(back), record);
  EXPECT_EQ(back, set);
  ExpectCutShortFails(record, set);
}

// For records that reading repairs: the read must take all the bytes of record, and the set must
// then write rewritten, which may be longer or shorter. A record that needs no repair is given as
// both.
template <class Set>
void ExpectRecordAfterRead(const std::string& record, const std::string& rewritten) {
  Set set;
  MemoryStream in(record);
  EXPECT_EQ(set.Read(&in), record.size());
  EXPECT_EQ(RecordOf(set), rewritten);
}

TEST_F(PropertySetsTest, RecordsOfFullSetsAreStable) {
  Looks looks(7);
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    ExpectStableRecord(looks.Axis());
    ExpectStableRecord(looks.Background());
    ExpectStableRecord(looks.Image());
    // Sets whose reading repairs alignments and caps are stable once they hold repaired values.
    CAnnotationPropertySet annotation = looks.Annotation();
    CBarEventPropertySet bar = looks.Bar();
    CFlagEventPropertySet flag = looks.Flag();
    CGLegendPropertySet legend = looks.Legend();
    const DIRECTION centre = DIR_CENTRE, left = DIR_LEFT;
    const CFillStyle white = Fill(CFillStyle::FILL_SOLID, 0xFFFFFF);
    // A missing or unaccepted alignment would be replaced on reading, and the bytes would then
    // differ from those written.
    annotation.m_Text.SetAlignment(&centre);
    bar.m_Text.SetAlignment(&centre);
    flag.m_HeadText.SetAlignment(&left);
    flag.m_BodyText.SetAlignment(&centre);
    legend.m_LeftCapText.SetAlignment(&left);
    legend.m_RightCapText.SetAlignment(&left);
    // White is none of the random fills, so it is added at the end, and both caps have a first
    // swatch for the test below.
    legend.m_LeftCap.AddSwatch(&white);
    legend.m_RightCap.AddSwatch(&white);
    ExpectStableRecord(annotation);
    ExpectStableRecord(bar);
    ExpectStableRecord(flag);
    // A first swatch of no kind is replaced on reading, so such a legend would not give back the
    // same bytes; those rounds leave it out.
    if (legend.m_LeftCap.GetSwatch(0)->m_nKind != CFillStyle::FILL_NONE &&
        legend.m_RightCap.GetSwatch(0)->m_nKind != CFillStyle::FILL_NONE) {
      ExpectStableRecord(legend);
    }
  }
}

TEST_F(PropertySetsTest, EmptyRecordsAndTheirRepairs) {
  // Three absent parts, colour, font and alignment, take one zero byte each.
  const std::string text0 = std::string(3, '\0');
  // A text with an alignment only: two zero bytes, a presence byte of 1 and the four-byte value,
  // seven bytes in all.
  const auto text = [](uint32_t alignment) { return std::string(2, '\0') + "\x01" + LE(alignment); };
  const std::string nodeEx0 = std::string(5, '\0');
  const std::string white = "\x01" + RecordOf(Fill(CFillStyle::FILL_SOLID, 0xFFFFFF));
  const std::string cap0 = std::string(1, '\0') + LE(uint32_t{0});
  // What an empty cap turns into on reading: still hidden, but with a count of 1 and a white
  // swatch.
  const std::string capWhite = std::string(1, '\0') + LE(uint32_t{1}) + white;

  // Nine bytes for the axis, eleven for each tic mark and five for the box, 36 in all.
  EXPECT_EQ(RecordOf(CAxisPropertySet()), std::string(9 + 11 + 11 + 5, '\0'));
  EXPECT_EQ(RecordOf(CBackgroundPropertySet()), std::string(1, '\0'));
  EXPECT_EQ(RecordOf(CImagePropertySet()), std::string(4 + 2, '\0'));
  ExpectStableRecord(CAxisPropertySet());
  ExpectStableRecord(CBackgroundPropertySet());
  ExpectStableRecord(CImagePropertySet());

  ExpectRecordAfterRead<CAnnotationPropertySet>(text0 + nodeEx0 + std::string(1, '\0'),
                                                text(16) + nodeEx0 + std::string(1, '\0'));
  // An alignment of 70 is not accepted and is replaced by 16, the same value that a missing one
  // gets.
  ExpectRecordAfterRead<CBarEventPropertySet>(std::string(2, '\0') + text(70) + nodeEx0,
                                              std::string(2, '\0') + text(16) + nodeEx0);
  ExpectRecordAfterRead<CFlagEventPropertySet>(std::string(4, '\0') + nodeEx0 + nodeEx0 + text0 + text(70),
                                               std::string(4, '\0') + nodeEx0 + nodeEx0 + text(16) + text(16));
  // Each cap text has its own default, 4 on the left and 8 on the right, and each empty cap gains
  // a white swatch.
  ExpectRecordAfterRead<CGLegendPropertySet>(nodeEx0 + cap0 + cap0 + text0 + text0,
                                             nodeEx0 + capWhite + capWhite + text(4) + text(8));
  // A first swatch of no kind or without a colour is replaced as well; later swatches stay.
  const std::string none = "\x01" + RecordOf(Fill(CFillStyle::FILL_NONE, 0x12));
  const std::string colourless = "\x01" + RecordOf(Fill(CFillStyle::FILL_SOLID, CFillStyle::kNoColor));
  const std::string red = "\x01" + RecordOf(Fill(CFillStyle::FILL_SOLID, 0xFF));
  // The bad first swatch is removed and white is added at the end, so none, red becomes red,
  // white. In the right cap the colourless swatch was the only one, which leaves white alone.
  // Alignments 1 and 2 are kept.
  ExpectRecordAfterRead<CGLegendPropertySet>(
      nodeEx0 + "\x01" + LE(uint32_t{2}) + none + red + "\x01" + LE(uint32_t{1}) + colourless + text(1) + text(2),
      nodeEx0 + "\x01" + LE(uint32_t{2}) + red + white + "\x01" + LE(uint32_t{1}) + white + text(1) + text(2));
  // Found by fuzzing: only the first swatch is repaired per read, so a cap whose first two swatches are
  // unusable loses one per read and then settles.
  const std::string twoBad = nodeEx0 + "\x01" + LE(uint32_t{2}) + none + colourless + capWhite + text(1) + text(2);
  // The first read removes none and adds white, so colourless is now first.
  const std::string afterOne = nodeEx0 + "\x01" + LE(uint32_t{2}) + colourless + white + capWhite + text(1) + text(2);
  // The second read removes colourless; white is already there and is not added twice, so the
  // count falls from 2 to 1.
  const std::string settled = nodeEx0 + "\x01" + LE(uint32_t{1}) + white + capWhite + text(1) + text(2);
  ExpectRecordAfterRead<CGLegendPropertySet>(twoBad, afterOne);
  ExpectRecordAfterRead<CGLegendPropertySet>(afterOne, settled);
  ExpectRecordAfterRead<CGLegendPropertySet>(settled, settled);
}

// Draws 300 sets and checks all 90,000 ordered pairs: no pair may be both less and greater, equal
// sets may not be ordered, and the other operators must follow from < and ==. With
// equalWhenUnordered, two sets of which neither is less must also be equal. Transitivity is not
// tested.
template <class Set, class Make>
void ExpectConsistentOrder(Make make, bool equalWhenUnordered) {
  std::vector<Set> sets;
  for (int i = 0; i < 300; ++i) sets.push_back(make());
  // Every ordered pair once, the same looks compared with themselves included.
  for (size_t i = 0; i < sets.size(); ++i) {
    for (size_t j = 0; j < sets.size(); ++j) {
      const Set& a = sets[i];
      const Set& b = sets[j];
      const bool less = a < b, greater = b < a;
      // FAIL returns from the function, so the first bad pair ends the check; it compiles only
      // because the helper returns void.
      if (less && greater) FAIL() << "both less and greater at " << i << ", " << j;
      if ((a == b) && (less || greater)) FAIL() << "equal yet ordered at " << i << ", " << j;
      if (equalWhenUnordered && (a == b) != (!less && !greater)) FAIL() << "unordered yet unequal at " << i << ", " << j;
      if ((a > b) != greater || (a <= b) != !greater || (a >= b) != !less || (a != b) != !(a == b)) {
        FAIL() << "operators disagree at " << i << ", " << j;
      }
    }
  }
}

// Each set over every pair of 300 random looks.
TEST_F(PropertySetsTest, AnnotationOrderIsConsistent) {
  Looks looks(3);
  // The lambda captures looks by reference, so each call moves the one generator on and draws a
  // new set.
  ExpectConsistentOrder<CAnnotationPropertySet>([&] { return looks.Annotation(); }, true);
}

TEST_F(PropertySetsTest, BackgroundOrderIsConsistent) {
  Looks looks(4);
  ExpectConsistentOrder<CBackgroundPropertySet>([&] { return looks.Background(); }, true);
}

TEST_F(PropertySetsTest, BarEventOrderIsConsistent) {
  Looks looks(5);
  ExpectConsistentOrder<CBarEventPropertySet>([&] { return looks.Bar(); }, true);
}

TEST_F(PropertySetsTest, FlagEventOrderIsConsistent) {
  Looks looks(6);
  ExpectConsistentOrder<CFlagEventPropertySet>([&] { return looks.Flag(); }, true);
}

TEST_F(PropertySetsTest, LegendOrderIsConsistent) {
  Looks looks(8);
  ExpectConsistentOrder<CGLegendPropertySet>([&] { return looks.Legend(); }, true);
}

TEST_F(PropertySetsTest, ImageOrderIsConsistent) {
  Looks looks(9);
  ExpectConsistentOrder<CImagePropertySet>([&] { return looks.Image(); }, true);
}

// Axis sets that differ only in a tic length or pen are ordered too.
TEST_F(PropertySetsTest, AxisOrderIsConsistent) {
  Looks looks(10);
  ExpectConsistentOrder<CAxisPropertySet>([&] { return looks.Axis(); }, true);
}

TEST_F(PropertySetsTest, MembersDecideInEachSetsOwnOrder) {
  const CShadow shadow = CShadow::GetStandardShadow(DIR_BOTTOM);
  const COLORREF color = 0x99;
  CImagePropertySet low, high;
  low.m_Node.SetFgColor(&color);  // the frame is compared last
  // If the frame were compared first, its colour would decide and not the level.
  high.m_PictureLevel = 1;
  EXPECT_LT(low, high);
  CBarEventPropertySet plain, shadowed;
  plain.m_Node.SetFgColor(&color);
  shadowed.m_Event.SetShadow(&shadow);
  EXPECT_LT(plain, shadowed);  // the event's shadow comes before the box
  EXPECT_GT(shadowed, plain);
  const CBarEventPropertySet copy(shadowed);
  EXPECT_EQ(copy, shadowed);
  EXPECT_FALSE(copy < shadowed || shadowed < copy);
}

TEST_F(PropertySetsTest, FillSlotsAndTheListLengthsTheyAccept) {
  const CFillStyle a = Fill(CFillStyle::FILL_SOLID, 0xA), b = Fill(CFillStyle::FILL_SOLID, 0xB),
                   c = Fill(CFillStyle::FILL_GRADIENT, 0xC, 0xD);
  const auto list = [](std::initializer_list<CFillStyle> fills) {
    ARRAY<CFillStyle> out;
    for (const auto& fill : fills) out.Insert(fill);
    return out;
  };
  // Because out starts with one entry, the lengths below are one more than the number of fills the
  // set gives, and its first fill is at index 1.
  const auto fillsOf = [](const auto& set) {
    ARRAY<CFillStyle> out;
    out.Insert(CFillStyle());  // appended to, never cleared
    set.GetFills(out);
    return out;
  };

  CFlagEventPropertySet flag;
  // A flag takes exactly two fills, head then body. Lists of one and three are ignored whole, so
  // the head still has none.
  flag.SetFills(list({a}));
  flag.SetFills(list({a, b, c}));
  EXPECT_EQ(flag.m_HeadNode.GetFill(), nullptr);
  flag.SetFills(list({a, b}));
  ARRAY<CFillStyle> flagFills = fillsOf(flag);
  ASSERT_EQ(flagFills.Length(), 3);
  EXPECT_EQ(flagFills[1], a);
  EXPECT_EQ(flagFills[2], b);

  CBarEventPropertySet bar;
  // A bar whose box has no fill still reports its one slot, as a fill of no kind.
  ARRAY<CFillStyle> barFills = fillsOf(bar);
  ASSERT_EQ(barFills.Length(), 2);
  EXPECT_EQ(barFills[1].m_nKind, CFillStyle::FILL_NONE);

  CGLegendPropertySet legend;
  // Three slots besides the starting entry: the box, the left cap and the right cap.
  EXPECT_EQ(fillsOf(legend).Length(), 4);
  // The left cap starts with two swatches, so the count of 1 below shows that SetFills replaces
  // the list, even though b was already in it.
  legend.m_LeftCap.AddSwatch(&c);
  legend.m_LeftCap.AddSwatch(&b);
  legend.SetFills(list({a, b, c}));
  EXPECT_EQ(*legend.m_Node.GetFill(), a);
  ASSERT_EQ(legend.m_LeftCap.GetSwatchCount(), 1);
  EXPECT_EQ(*legend.m_LeftCap.GetSwatch(0), b);
  EXPECT_EQ(*legend.m_RightCap.GetSwatch(0), c);

  CBackgroundPropertySet background;
  // A background uses the first fill of a longer list, and an empty list gives it a fill of no
  // kind instead of leaving the old one.
  background.SetFills(list({c, a}));
  EXPECT_EQ(*background.m_Background.GetFill(), c);
  background.SetFills(list({}));
  ASSERT_NE(background.m_Background.GetFill(), nullptr);
  EXPECT_EQ(background.m_Background.GetFill()->m_nKind, CFillStyle::FILL_NONE);

  CImagePropertySet image;
  EXPECT_EQ(fillsOf(image).Length(), 1);
}

TEST_F(PropertySetsTest, MapColoursComeFromTheMappedBoxOnly) {
  ARRAY<COLORREF> colors;
  colors.Insert(0x11);
  colors.Insert(0x22);
  CAnnotationPropertySet annotation;
  EXPECT_EQ(annotation.SetMapColors(colors, 0), 0);
  CBarEventPropertySet bar;
  EXPECT_EQ(bar.SetMapColors(colors, 0), 2);
  EXPECT_EQ(bar.m_Node.GetFill()->m_nKind, CFillStyle::FILL_GRADIENT);
  CFlagEventPropertySet flag;
  // Both colours go to the head box: the body stays without a fill, and GetMapColors gives the two
  // back.
  EXPECT_EQ(flag.SetMapColors(colors, 0), 2);
  EXPECT_EQ(flag.m_BodyNode.GetFill(), nullptr);
  ARRAY<COLORREF> back;
  flag.GetMapColors(back);
  ASSERT_EQ(back.Length(), 2);
  EXPECT_EQ(back[0], 0x11u);
  EXPECT_EQ(back[1], 0x22u);
}

TEST_F(PropertySetsTest, BarAndFlagConversions) {
  const CShadow shadow = CShadow::GetStandardShadow(DIR_RIGHT);
  const LOGFONTW headFont = testing_support::LogFont({.face = L"Arial"});
  const LOGFONTW bodyFont = testing_support::LogFont({.face = L"Tahoma"});
  const COLORREF headColor = 0x1, bodyColor = 0x2;
  const DIRECTION left = DIR_LEFT;
  const CFillStyle bodyFill = Fill(CFillStyle::FILL_SOLID, 0x3);

  CFlagEventPropertySet flag;
  flag.m_FlagEvent.SetShadow(&shadow);
  const CFlagEventShape flagShape(FLAG_SHAPE_RECT_FIT);
  flag.m_FlagEvent.SetShape(&flagShape);
  flag.m_HeadNode.SetFgColor(&headColor);
  flag.m_HeadNode.SetNodeType(NODE_TAB_UPRIGHT);
  flag.m_BodyNode.SetFill(&bodyFill);
  flag.m_HeadText.SetFont(&headFont);
  flag.m_HeadText.SetColor(&headColor);
  flag.m_BodyText.SetFont(&bodyFont);
  flag.m_BodyText.SetColor(&bodyColor);
  flag.m_BodyText.SetAlignment(&left);

  CBarEventPropertySet bar;
  const COLORREF barColor = 0x4;
  // A colour of the bar's own, which the conversion must overwrite with the head's.
  bar.m_Node.SetFgColor(&barColor);
  bar = flag;
  // The head becomes the bar; only the body text's font comes along.
  EXPECT_EQ(static_cast<const CDeviceNodePropertiesEx&>(bar.m_Node), flag.m_HeadNode);
  EXPECT_EQ(GetFaceName(*bar.m_Text.GetFont()), L"Tahoma");
  // The text colour comes from the head. The body's left alignment is not carried over, and the
  // head text has none to give.
  EXPECT_EQ(*bar.m_Text.GetColor(), headColor);
  EXPECT_EQ(bar.m_Text.GetAlignment(), nullptr);
  EXPECT_EQ(*bar.m_Event.GetShadow(), shadow);

  const struct {
    const char* name;
    int32_t barType;  // -1: the bar box has no kind
  } cases[] = {{"no kind counts as a rectangle", -1}, {"arrow", NODE_ARROW}, {"tab", NODE_TAB_SLANTED_LEFT}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CBarEventPropertySet source;
    source.m_Event.SetShadow(&shadow);
    source.m_Node.SetFgColor(&barColor);
    if (c.barType >= 0) source.m_Node.SetNodeType(static_cast<NODE_TYPE>(c.barType));
    source.m_Text.SetFont(&headFont);
    source.m_Text.SetAlignment(&left);
    CFlagEventPropertySet target;
    // The target's body gets a fill and a text colour that the source lacks, to show below that
    // the assignment keeps them.
    target.m_BodyNode.SetFill(&bodyFill);
    target.m_BodyText.SetColor(&bodyColor);
    target = source;
    const CFlagEventShape expected = CFlagEventShape::FromShape(c.barType >= 0 ? static_cast<NODE_TYPE>(c.barType)
                                                                                : NODE_RECTANGLE);
    EXPECT_EQ(*target.m_FlagEvent.GetShape(), expected);
    EXPECT_EQ(*target.m_FlagEvent.GetShadow(), shadow);
    EXPECT_EQ(*target.m_HeadNode.GetFgColor(), barColor);
    EXPECT_EQ(*target.m_HeadNode.GetNodeType(), expected.m_HeadType);
    EXPECT_EQ(*target.m_BodyNode.GetNodeType(), expected.m_BodyType);
    EXPECT_EQ(*target.m_BodyNode.GetFill(), bodyFill);  // the body keeps the rest of its look
    // The head takes the bar's text whole, alignment included, while the body's text gets the font
    // and keeps its own colour.
    EXPECT_EQ(target.m_HeadText, source.m_Text);
    EXPECT_EQ(GetFaceName(*target.m_BodyText.GetFont()), L"Arial");
    EXPECT_EQ(*target.m_BodyText.GetColor(), bodyColor);
  }
}

}  // namespace
