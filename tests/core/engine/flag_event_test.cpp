// The flag event's look: styles of its own kind and of bar events laid over it, its style read back,
// its colours handed out and taken back in order, copies sharing its captions, and clearing.
#include <gtest/gtest.h>

#include <memory>

#include "core/engine/graphic_event_flag.h"
#include "core/styles/object_styles.h"
#include "tests/core/devices/connector_samples.h"
#include "tests/support/log_font.h"
#include "tests/support/started_library.h"

namespace {

using testing_support::Fill;

// Checks how a flag takes on its look and gives it back. A style or a shape set on the flag is
// passed on to its head, body and connector, and the getters are then read on those parts. Colours
// travel as one flat list in which position alone tells what a colour belongs to, so GetColors and
// SetColors must walk the parts in the same order. Captions and shapes are handed out as pointers,
// where null means unset and an equal pointer means a shared value.
class FlagEvent : public testing_support::StartedLibrary {};

TEST_F(FlagEvent, TakesAFlagStyleWholeAndABarStyleOverItsOwnLook) {
  // Three different colours, so each check shows which style a box took its fill from.
  const CFillStyle headFill = Fill(CFillStyle::FILL_SOLID, RGB(10, 20, 30));
  const CFillStyle bodyFill = Fill(CFillStyle::FILL_SOLID, RGB(40, 50, 60));
  const CFillStyle barFill = Fill(CFillStyle::FILL_SOLID, RGB(70, 80, 90));
  const LOGFONTW barFont = testing_support::LogFont({.face = L"Arial", .height = 20});
  const CShadow shadow = CShadow::GetStandardShadow(DIR_BOTTOM_RIGHT);

  CFlagEventPropertySet flagSet;
  flagSet.m_HeadNode.SetFill(&headFill);
  flagSet.m_BodyNode.SetFill(&bodyFill);
  const CFlagEventShape tab(FLAG_SHAPE_TAB);
  flagSet.m_FlagEvent.SetShape(&tab);
  flagSet.m_FlagEvent.SetShadow(&shadow);
  CGFlagEvent flag;
  // The style is destroyed at the end of this statement, so the checks below read what the flag
  // keeps by itself.
  flag.SetStyle(std::make_unique<CGFlagEventStyle>(flagSet).get());
  ASSERT_NE(flag.GetHeadFill(), nullptr);
  EXPECT_EQ(*flag.GetHeadFill(), headFill);
  ASSERT_NE(flag.Body().m_Node.GetFill(), nullptr);
  EXPECT_EQ(*flag.Body().m_Node.GetFill(), bodyFill);
  ASSERT_NE(flag.GetShape(), nullptr);
  EXPECT_EQ(*flag.GetShape(), tab);
  // GetStyle hands the caller a style to delete, hence the unique_ptr. Compare gives 0 for equal
  // styles.
  const std::unique_ptr<CGBaseObjectStyle> back(flag.GetStyle());
  EXPECT_EQ(back->Compare(CGFlagEventStyle(flagSet)), 0);

  // A bar style: its box and text become the head's, its box kind picks the shape; the body box stays.
  CBarEventPropertySet barSet;
  barSet.m_Node.SetFill(&barFill);
  barSet.m_Node.SetNodeType(NODE_TAB_SLANTED_LEFT);
  barSet.m_Text.SetFont(&barFont);
  const CShadow barShadow = CShadow::GetStandardShadow(DIR_TOP_LEFT);
  barSet.m_Event.SetShadow(&barShadow);
  // Laid over the flag style from above on purpose: only then can it be seen which parts a bar
  // style replaces and which it leaves.
  flag.SetStyle(std::make_unique<CGEventStyle>(barSet).get());
  EXPECT_EQ(*flag.GetHeadFill(), barFill);
  ASSERT_NE(flag.Body().m_Node.GetFill(), nullptr);
  EXPECT_EQ(*flag.Body().m_Node.GetFill(), bodyFill);
  EXPECT_EQ(*flag.GetShape(), CFlagEventShape(FLAG_SHAPE_TAB_SLANTED_LEFT));
  ASSERT_NE(flag.Body().m_Text.GetFont(), nullptr);
  // The bar's font is read from the body's text, so the bar style reaches that text although the
  // body's box keeps its fill.
  EXPECT_EQ(flag.Body().m_Text.GetFont()->lfHeight, 20);
  ASSERT_NE(flag.GetShadow(), nullptr);
  EXPECT_EQ(*flag.GetShadow(), barShadow);

  // Any other kind of style changes nothing.
  flag.SetStyle(std::make_unique<CGTitleStyle>().get());
  EXPECT_EQ(*flag.GetHeadFill(), barFill);
}

TEST_F(FlagEvent, ASetShapeGivesBothBoxesItsKinds) {
  CGFlagEvent flag;
  const CFlagEventShape shape(NODE_TAB_SLANTED_RIGHT, NODE_ROUNDED_RECTANGLE, true, false);
  flag.SetShape(&shape);
  ASSERT_NE(flag.Head().m_Node.GetNodeType(), nullptr);
  EXPECT_EQ(*flag.Head().m_Node.GetNodeType(), NODE_TAB_SLANTED_RIGHT);
  EXPECT_EQ(*flag.Body().m_Node.GetNodeType(), NODE_ROUNDED_RECTANGLE);
  // Taking the shape away clears only the flag's own setting; the boxes keep the kinds they were
  // given.
  flag.SetShape(nullptr);
  EXPECT_EQ(flag.GetShape(), nullptr);
  EXPECT_EQ(*flag.Head().m_Node.GetNodeType(), NODE_TAB_SLANTED_RIGHT);
}

TEST_F(FlagEvent, ColoursGoOutAndComeBackInTheSameOrder) {
  CGFlagEvent flag;
  const COLORREF colours[] = {RGB(1, 0, 0), RGB(2, 0, 0), RGB(3, 0, 0), RGB(4, 0, 0)};
  flag.Head().m_Node.SetFgColor(&colours[0]);
  flag.Body().m_Text.SetColor(&colours[1]);
  connector_samples::Dress(flag.GetConnector());
  flag.GetConnector().SetInnerPenColor(&colours[2]);
  ARRAY<unsigned long> out;
  // Taking up index 0 shows that GetColors appends to the list and does not replace what is there.
  out.Insert(0x123456);  // something before the flag's own
  flag.GetColors(out);
  ASSERT_GT(out.Length(), 3);
  EXPECT_EQ(out[out.Length() - 1], colours[2]);  // the connector's inner colour comes last

  CGFlagEvent other;
  // Dressed like the first flag's connector, so that both flags have the same parts to take
  // colours.
  connector_samples::Dress(other.GetConnector());
  // Reading starts at 1, past the entry that is not the flag's. The result is the index after the
  // last colour used, so it equals the length when the whole list was consumed.
  EXPECT_EQ(other.SetColors(out, 1), out.Length());
  ARRAY<unsigned long> back;
  back.Insert(0x123456);
  other.GetColors(back);
  ASSERT_EQ(back.Length(), out.Length());
  for (int32_t i = 0; i < out.Length(); ++i) EXPECT_EQ(back[i], out[i]) << i;
  ASSERT_NE(other.Head().m_Node.GetFgColor(), nullptr);
  EXPECT_EQ(*other.Head().m_Node.GetFgColor(), colours[0]);
}

TEST_F(FlagEvent, CopiesShareCaptionsAndShapeAndClearingDropsEverything) {
  CGFlagEvent flag;
  const auto name = KcxTypes::CP_NAME;
  flag.SetHeadCaption(&name);
  const CFlagEventShape shape(FLAG_SHAPE_TAB_FIT);
  flag.SetShape(&shape);
  flag.Head().m_Node = CTRect<double>(1, 1, 2, 2);
  connector_samples::Dress(flag.GetConnector());
  const CGFlagEvent copy(flag);
  // The pointers are compared, not the values.
  EXPECT_EQ(copy.GetHeadCaption(), flag.GetHeadCaption());  // one pooled value
  EXPECT_EQ(copy.GetShape(), flag.GetShape());
  EXPECT_EQ(CTRect<double>(copy.Head().m_Node), CTRect<double>(1, 1, 2, 2));
  EXPECT_NE(copy.GetConnector().GetShape(), nullptr);

  flag.Clear();
  EXPECT_EQ(flag.GetHeadCaption(), nullptr);
  EXPECT_EQ(flag.GetShape(), nullptr);
  EXPECT_EQ(flag.GetConnector().GetShape(), nullptr);
  EXPECT_EQ(flag.GetCaption(), 0);
  // The copy must keep its caption after the first flag is cleared: clearing lets go of the shared
  // value without changing it.
  ASSERT_NE(copy.GetHeadCaption(), nullptr);
  EXPECT_EQ(*copy.GetHeadCaption(), KcxTypes::CP_NAME);
  EXPECT_EQ(copy.whoAmI(), CString(L"CGFlagEvent"));
  EXPECT_EQ(copy.GetType(), 0);
}

}  // namespace
