// The format bundle's style operations: a style loaded and applied back unchanged is the same style,
// a type no object takes answers nothing, and the text-box styles pick their record by kind.
#include "app/shell/preferences_bundle.h"

#include <memory>

#include <gtest/gtest.h>

#include "core/axis/device_axis.h"
#include "core/devices/connector.h"
#include "core/engine/background.h"
#include "core/engine/chart_title.h"
#include "core/engine/footer.h"
#include "core/engine/graphic_event_flag.h"
#include "core/engine/legend.h"
#include "core/engine/placed_image.h"
#include "core/engine/time_line_event.h"
#include "core/styles/connector_shape.h"
#include "core/styles/flag_event_shape.h"
#include "core/styles/object_style.h"
#include "tests/app/shell/bundle/bundle_checks.h"
#include "tests/app/shell/bundle/bundle_looks.h"

namespace {

using bundle_test::PagesOn;
using bundle_test::ShapeIcon;
using bundle_test::ShapeNode;
using bundle_test::ShapeShadow;
using bundle_test::ShapeText;
using testing_support::Fill;
using testing_support::LogFont;

class BundleStyles : public testing_support::StartedLibrary {};

// GetStyle returns a raw pointer that the caller has to delete; wrapping it at once keeps the
// tests from leaking it.
template <class Object>
std::unique_ptr<CGBaseObjectStyle> StyleOf(const Object& object) {
  return std::unique_ptr<CGBaseObjectStyle>(object.GetStyle());
}

// Annotation, title and footer offer the same node, text and shadow access, so one template shapes
// them alike. The box is destroyed on return, so the style has to stand on its own.
template <class Box>
std::unique_ptr<CGBaseObjectStyle> TextBoxStyle() {
  Box box;
  ShapeNode(box.GetNode(), 1);
  ShapeText(box.GetText(), 1);
  ShapeShadow(box, 1);
  return StyleOf(box);
}

// A style of the type with a value in every part.
std::unique_ptr<CGBaseObjectStyle> ShapedStyle(uint32_t type) {
  // The case numbers must match what Type() answers for the style built; the round-trip test
  // asserts this before it uses the style.
  switch (type) {
    case 0: {
      CGFlagEvent flag;
      // Head and body get different looks, 1 and 2, so that values swapped between them on the way
      // through the bundle would make the styles compare unequal.
      ShapeNode(flag.Head().m_Node, 1);
      ShapeNode(flag.Body().m_Node, 2);
      ShapeText(flag.Head().m_Text, 1);
      ShapeText(flag.Body().m_Text, 2);
      ShapeShadow(flag, 1);
      ShapeIcon(flag, 1);
      const CFlagEventShape shape = CFlagEventShape::FromShape(FLAG_SHAPE_TAB);
      flag.SetShape(&shape);
      return StyleOf(flag);
    }
    case 1: {
      CGEVENT event;
      ShapeNode(event.GetNode(), 1);
      ShapeText(event.GetText(), 1);
      ShapeShadow(event, 1);
      ShapeIcon(event, 1);
      event.SetCaptionOptions(5);
      return StyleOf(event);
    }
    case 2: return TextBoxStyle<CGAnnotation>();
    case 3: {
      CGImage picture;
      ShapeNode(picture.GetNode(), 1);
      ShapeShadow(picture.GetNode(), 1);
      return StyleOf(picture);
    }
    case 4: {
      CDeviceAxis axis;
      ShapeNode(axis.GetLabelNode(), 1);
      ShapeShadow(axis, 1);
      // The time-scale apply always gives the tics the band's pen, the minor ones at half its width.
      const CPenStyle band(1, 0.01), half(1, 0.005);
      // The tic pens follow that rule, 0.005 being half of 0.01. With other widths the applied
      // style would differ from the loaded one and the round trip would fail.
      axis.GetMajorTic().SetPenStyle(&band);
      axis.GetMinorTic().SetPenStyle(&half);
      // Read as COLORREF values, 0x30 is a dark red and 0x3000 a dark green, so a mix-up of major
      // and minor colours would be noticed. The greater and lesser fonts reuse the same pair.
      const COLORREF major = 0x30, minor = 0x3000;
      axis.GetMajorTic().SetFGColor(&major);
      axis.GetMinorTic().SetFGColor(&minor);
      const LOGFONTW font = LogFont({.face = L"Arial", .height = 9});
      axis.SetGreaterFont(&font);
      axis.SetLesserFont(&font);
      axis.SetGreaterFontColor(&major);
      axis.SetLesserFontColor(&minor);
      return StyleOf(axis);
    }
    case 5: {
      CGLegend legend;
      ShapeNode(legend.GetFrame(), 1);
      ShapeShadow(legend.GetFrame(), 1);
      const LOGFONTW font = LogFont({.face = L"Arial", .height = 9});
      legend.SetFont(&font);
      const COLORREF color = 0x44;
      legend.SetFontColor(&color);
      const CFillStyle cap = Fill(CFillStyle::FILL_SOLID, 0x5500);
      legend.SetLeftCapBackground(&cap);
      legend.SetRightCapBackground(&cap);
      return StyleOf(legend);
    }
    case 6: return TextBoxStyle<CGTitle>();
    case 7: return TextBoxStyle<CGFooter>();
    case 8: {
      CGBackground background;
      const CFillStyle fill = Fill(CFillStyle::FILL_SOLID, 0x00EEDDCC);
      background.SetFill(&fill);
      return StyleOf(background);
    }
    // Type 9 lands here, as would any higher number, which the caller's check of Type() would then
    // reject.
    default: {
      CConnector connector;
      // Outer and inner pens have the same style but different widths, 0.04 and 0.01, so each
      // width has to return to its own pen.
      const CPenStyle outer(0, 0.04), inner(0, 0.01);
      connector.SetOuterPenStyle(&outer);
      connector.SetInnerPenStyle(&inner);
      const COLORREF color = 0x123;
      connector.SetOuterPenColor(&color);
      connector.SetInnerPenColor(&color);
      connector.SetShape(CConnectorShape::FromSTD_SHAPE(CConnectorShape::STD_SHAPE_OPEN));
      return StyleOf(connector);
    }
  }
}

// A style of a type no chart object takes.
class UnknownStyle : public CGBaseObjectStyle {
 public:
  // Type 10 lies just past 0 to 9, the types that ShapedStyle builds.
  UnknownStyle() : CGBaseObjectStyle(10) {}
  CGBaseObjectStyle* Copy() const override { return new UnknownStyle; }
  CGBaseObjectStyle& CopyData(const CGBaseObjectStyle&) override { return *this; }
  // Zero means equal, the convention the round-trip test relies on. The class holds no data of its
  // own, so the type alone decides.
  int32_t Compare(const CGBaseObjectStyle& other) const override { return other.Type() == 10 ? 0 : 1; }
  uint64_t Read(SeekableStream*) override { return 0; }
  uint64_t Write(Stream*) const override { return 0; }
  void GetMapFills(ARRAY<CFillStyle>&) const override {}
  // The start index is handed back unchanged because this style takes none of the fills.
  int32_t SetMapFills(const ARRAY<CFillStyle>&, int32_t start) override { return start; }
  void GetFills(ARRAY<CFillStyle>&) const override {}
  void SetFills(const ARRAY<CFillStyle>&) override {}
  bool IsComplete() const override { return true; }
};

TEST_F(BundleStyles, AStyleLoadedAndAppliedBackUnchangedComparesEqual) {
  for (uint32_t type = 0; type <= 9; ++type) {
    // The ten types run through the same checks, so the trace is what tells which type a failure
    // belongs to.
    SCOPED_TRACE(type);
    const std::unique_ptr<CGBaseObjectStyle> style = ShapedStyle(type);
    // These checks have to be ASSERTs, because the code after them dereferences the pointers.
    ASSERT_NE(style, nullptr);
    ASSERT_EQ(style->Type(), type);
    CPreferencesBundle bundle;
    bundle.LoadFromStyle(*style);
    // The bundle is not touched between load and apply, so a difference found by Compare comes
    // from those two operations.
    const std::unique_ptr<CGBaseObjectStyle> applied = bundle.ApplyToStyle(*style);
    ASSERT_NE(applied, nullptr);
    EXPECT_EQ(applied->Type(), type);
    EXPECT_EQ(applied->Compare(*style), 0);
  }
}

TEST_F(BundleStyles, AStyleOfAnotherTypeLoadsNothingAndAnswersNull) {
  const UnknownStyle style;
  CPreferencesBundle bundle;
  bundle.LoadFromStyle(style);
  EXPECT_TRUE(bundle == CPreferencesBundle());
  // Equality ignores the kind, so the comparison above could not reveal a changed one and it is
  // checked separately.
  EXPECT_EQ(bundle.m_nKind, BUNDLE_NONE);
  EXPECT_EQ(bundle.ApplyToStyle(style), nullptr);
}

TEST_F(BundleStyles, TextBoxStylesFillTheirKindsRecord) {
  const std::unique_ptr<CGBaseObjectStyle> title = ShapedStyle(6);
  CPreferencesBundle fromTitle;
  fromTitle.LoadFromStyle(*title);
  EXPECT_EQ(fromTitle.m_nKind, BUNDLE_TITLE);
  EXPECT_EQ(fromTitle.m_Title.m_OutlineColor, 0x010101u);
  // The annotation record keeps its starting colour 0, while the title record took 0x010101 from
  // look 1. This shows that the load filled one record and not both.
  EXPECT_EQ(fromTitle.m_Annotation.m_OutlineColor, 0u);
  EXPECT_EQ(PagesOn(fromTitle), (std::vector<int>{0, 38, 39, 40, 41}));
  // Item 44 here and item 18 for the annotation are 26 apart, the same distance as between the two
  // face items, 55 and 29, in the merge tests.
  EXPECT_TRUE(fromTitle.IsItemValid(44));

  const std::unique_ptr<CGBaseObjectStyle> annotation = ShapedStyle(2);
  CPreferencesBundle fromAnnotation;
  fromAnnotation.LoadFromStyle(*annotation);
  EXPECT_EQ(fromAnnotation.m_nKind, BUNDLE_ANNOTATION);
  EXPECT_EQ(fromAnnotation.m_Annotation.m_OutlineColor, 0x010101u);
  EXPECT_TRUE(fromAnnotation.IsItemValid(18));
}

TEST_F(BundleStyles, ThePresetFontKeepsTheHeightItsCallerSet) {
  // Height, weight and italic start away from zero, so a field that is kept can be told from one
  // that is reset.
  LOGFONTW font = LogFont({.face = L"Courier New", .height = 14, .weight = 700, .italic = 1});
  CPreferencesBundle::SetDefaultFont(font);
  EXPECT_EQ(font.lfHeight, 14);
  EXPECT_EQ(font.lfItalic, 1) << "a field the preset does not name";
  // In LOGFONT terms the preset gives FW_DONTCARE, DEFAULT_CHARSET and the FF_SWISS family with
  // default pitch, which is the value 32.
  EXPECT_EQ(font.lfWeight, 0);
  EXPECT_EQ(font.lfCharSet, 1);
  EXPECT_EQ(font.lfPitchAndFamily, 32);
  EXPECT_EQ(GetFaceName(font), L"Arial");
}

}  // namespace
