// Defaults for a chart's new objects: a theme style only where the look is incomplete, and the
// program's options only where a value is unset.
#include <gtest/gtest.h>

#include <memory>

#include "core/engine/graphic_event_flag.h"
#include "core/engine/kcx_options.h"
#include "core/styles/axis_style.h"
#include "core/styles/connector_style.h"
#include "core/styles/object_styles.h"
#include "core/styles/pools.h"
#include "tests/core/engine/sample_chart.h"
#include "tests/support/log_font.h"
#include "tests/support/started_library.h"

namespace {

using namespace KcxTypes;
using testing_support::Fill;
using testing_support::LogFont;

// The three fonts differ in height, so comparing lfHeight is enough to tell which one an object
// was given.
const LOGFONTW kHeader = LogFont({.face = L"Arial", .height = 18, .weight = 700});
const LOGFONTW kDefaultBody = LogFont({.face = L"Liberation Serif", .height = 10});
const LOGFONTW kTic = LogFont({.face = L"Liberation Sans", .height = 8});

class ChartDefaults : public testing_support::StartedLibrary {
 protected:
  // The library must be started first, since the pools that hold the option values come from it.
  // No header fill is set, and the title test depends on that gap.
  void SetUp() override {
    StartedLibrary::SetUp();
    chart = std::make_unique<testing_support::SampleChart>();
    CPools* pools = GetPools();
    options = std::make_unique<CKcxOptions>();
    options->m_HeaderFont = pools->m_Fonts.Add(kHeader);
    // Colours are COLORREF values with red in the lowest byte, so 0x0000AA is a dark red. Each
    // option has a colour of its own, so a test can tell which option a value came from.
    options->m_HeaderFontColor = pools->m_Colors.Add(0x0000AA);
    options->m_FooterFont = pools->m_Fonts.Add(kDefaultBody);
    options->m_FooterFontColor = pools->m_Colors.Add(0x333333);
    options->m_BodyFont = pools->m_Fonts.Add(kDefaultBody);
    options->m_BodyFontColor = pools->m_Colors.Add(0x111111);
    options->m_TicFont = pools->m_Fonts.Add(kTic);
    options->m_TicFontColor = pools->m_Colors.Add(0x222222);
    options->m_EventBorderColor = pools->m_Colors.Add(0x0000FF);
    options->m_EventFillColor = pools->m_Colors.Add(0xCCFFCC);
    options->m_EventBoxType = pools->m_NodeTypes.Add(NODE_TYPE(5));
    // The style number 2 marks the option's pen; kOwnPen further down uses 1, so the number alone
    // shows whose pen an object ended up with.
    options->m_EventPen = pools->m_Pens.Add(CPenStyle(2, 2 * CPenStyle::kOnePoint));
    // The caption option is a set of CP_ parts, not a text. With CP_NAME alone, a bar's caption is
    // the name in its event record.
    options->m_EventCaptionType = pools->m_Longs.Add(LONG(CP_NAME));
    options->m_ChartBackgroundColor = pools->m_Colors.Add(0xEEEEEE);
    options->m_IconBorderColor = pools->m_Colors.Add(0x00AA00);
    options->m_FooterText = L"Privileged and confidential";
  }
  // Pooled values go before the pools do.
  void TearDown() override {
    options.reset();
    chart.reset();
    StartedLibrary::TearDown();
  }

  std::unique_ptr<CKcxOptions> options;
  std::unique_ptr<testing_support::SampleChart> chart;
};

TEST_F(ChartDefaults, AThemeStyleGoesOnlyToAnObjectWhoseLookIsIncomplete) {
  CGAnnotation bare;
  const std::unique_ptr<CGBaseObjectStyle> look(bare.GetStyle());
  // The test needs an incomplete look to start from, as a theme style is applied only to such an
  // object.
  ASSERT_FALSE(look->IsComplete());
  CGAnnotation styled;
  const CFillStyle fill = Fill(CFillStyle::FILL_SOLID, 0x123456);
  styled.SetFill(&fill);
  const std::unique_ptr<CGBaseObjectStyle> style(styled.GetStyle());

  // The result tells whether a style was applied: a null style gives false and leaves the object
  // alone, a usable one gives true.
  EXPECT_FALSE(chart->SetDefault(bare, nullptr));
  // GetStyle returns the base type, so the style is cast down to the class the setter takes. The
  // cast holds because the style was made by an annotation.
  EXPECT_TRUE(chart->SetAnnotationDefault(bare, static_cast<const CGAnnotationStyle*>(style.get())));
  ASSERT_NE(bare.GetFill(), nullptr);
  EXPECT_EQ(bare.GetFill()->m_Color1, 0x123456u);

  // A background is complete with a fill: a filled one keeps its own.
  CGBackground filled;
  filled.SetFill(&fill);
  CGBackground plain;
  const CFillStyle other = Fill(CFillStyle::FILL_SOLID, 0x654321);
  plain.SetFill(&other);
  const std::unique_ptr<CGBaseObjectStyle> otherLook(plain.GetStyle());
  // The refusal has to show in both ways: the call returns false and the fill stays 0x123456
  // instead of becoming 0x654321.
  EXPECT_FALSE(chart->SetBackgroundDefault(filled, static_cast<const CGBackgroundStyle*>(otherLook.get())));
  EXPECT_EQ(filled.GetFill()->m_Color1, 0x123456u);

  // A flag event takes a flag style the same way.
  cEVENT record;
  // Both flags are built on one event record. They differ only in the head fill given to the
  // second, so the fill found on the first at the end comes from the style.
  CGFlagEvent flag(&record), looked(&record);
  const CFillStyle head = Fill(CFillStyle::FILL_SOLID, 0x0A0B0C);
  looked.SetHeadFill(&head);
  const std::unique_ptr<CGBaseObjectStyle> flagStyle(looked.GetStyle());
  EXPECT_FALSE(chart->SetEventDefault(flag, nullptr));
  EXPECT_EQ(flag.GetHeadFill(), nullptr);
  EXPECT_TRUE(chart->SetEventDefault(flag, static_cast<const CGFlagEventStyle*>(flagStyle.get())));
  ASSERT_NE(flag.GetHeadFill(), nullptr);
  EXPECT_EQ(flag.GetHeadFill()->m_Color1, 0x0A0B0Cu);
}

TEST_F(ChartDefaults, ATitleTakesTheOptionsWhereItHasNoValueOfItsOwn) {
  // The chart hands out its title as a plain annotation, but the defaults are written for CGTitle.
  CGTitle& title = static_cast<CGTitle&>(chart->GetTitle());
  chart->SetTitleDefaults(options.get(), title);
  EXPECT_STREQ(title.GetText().GetText().GetString(), L"Untitled");
  ASSERT_NE(title.GetText().GetFont(), nullptr);
  EXPECT_EQ(title.GetText().GetFont()->lfHeight, kHeader.lfHeight);
  EXPECT_EQ(*title.GetText().GetColor(), 0x0000AAu);
  // The frame colour comes from the event border option. The node type 3 does not come from the
  // event box option, which is 5.
  EXPECT_EQ(*title.GetNode().GetFgColor(), 0x0000FFu);
  EXPECT_EQ(*title.GetNode().GetNodeType(), NODE_TYPE(3));
  ASSERT_NE(title.GetFill(), nullptr);  // no header fill option: an empty fill
  EXPECT_EQ(title.GetFill()->m_nKind, CFillStyle::FILL_NONE);
  EXPECT_EQ(title.GetLockingFlag(), 12);

  CGTitle named;
  named.GetText().SetText(L"Smith v. Jones");
  named.GetText().SetFont(&kDefaultBody);
  named.EnableLock(0);
  chart->SetTitleDefaults(options.get(), named);
  EXPECT_STREQ(named.GetText().GetText().GetString(), L"Smith v. Jones");
  EXPECT_EQ(named.GetText().GetFont()->lfHeight, kDefaultBody.lfHeight);  // its own font stays
  // The lock is not treated as a value of the title's own: 0 was set before the call and is
  // replaced by 12, while text and font are kept.
  EXPECT_EQ(named.GetLockingFlag(), 12);
}

TEST_F(ChartDefaults, AFooterTakesTheFooterTextAndShowsOnlyWithTextOrPicture) {
  CGFooter& footer = static_cast<CGFooter&>(chart->GetFooter());
  chart->SetFooterDefaults(options.get(), footer);
  EXPECT_STREQ(footer.GetText().GetText().GetString(), L"Privileged and confidential");
  EXPECT_TRUE(footer.IsVisible());
  ASSERT_NE(footer.GetNode().GetForegroundImagePosition(), nullptr);
  // The picture position is set even though this footer has no picture, so one added later already
  // has its place.
  EXPECT_EQ(*footer.GetNode().GetForegroundImagePosition(), ANN_POSITION(2));

  CGFooter hidden;
  const bool invisible = false;
  // Visibility is set to false beforehand, and the defaults must not turn it on again although the
  // options supply a footer text.
  hidden.GetText().SetIsVisible(&invisible);
  chart->SetFooterDefaults(options.get(), hidden);
  EXPECT_FALSE(hidden.IsVisible());
}

TEST_F(ChartDefaults, AnAxisShowsItsTicBandInTheTicFontOverTheChartBackground) {
  CDeviceAxis& axis = chart->Axis();
  chart->SetAxisDefaults(options.get(), axis);
  // The axis is left with the zone value 4 only; the fonts for the greater and lesser zones are
  // still filled in, so a zone shown later has a font.
  EXPECT_EQ(axis.GetVisibleZones(), 4u);
  ASSERT_NE(axis.GetFill(), nullptr);
  EXPECT_EQ(axis.GetFill()->m_nKind, CFillStyle::FILL_SOLID);
  // The axis is filled with the chart background option, so its band blends with the page behind
  // it.
  EXPECT_EQ(axis.GetFill()->m_Color1, 0xEEEEEEu);
  EXPECT_EQ(axis.GetGreaterFont()->lfHeight, kTic.lfHeight);
  EXPECT_EQ(*axis.GetLesserFontColor(), 0x222222u);
  // The tic marks are black, unlike the tic text, which takes 0x222222 from the options. The minor
  // marks are drawn with a pen of half a point.
  EXPECT_EQ(*axis.GetMajorTic().GetFGColor(), 0u);
  EXPECT_DOUBLE_EQ(axis.GetMinorTic().GetPenStyle()->m_dWidth, CPenStyle::kOnePoint / 2);
}

TEST_F(ChartDefaults, ABarEventTakesTheEventLookAndItsCaptionFromTheCaptionParts) {
  cEVENT record;
  // The record needs a name, because the caption is put together from the record's parts and would
  // have nothing to show otherwise.
  record.Set(EP_NAME, L"Hearing");
  CGEVENT bar(&record);
  chart->SetEventDefaults(options.get(), bar);
  ASSERT_NE(bar.GetHeadFill(), nullptr);
  EXPECT_EQ(bar.GetHeadFill()->m_Color1, 0xCCFFCCu);
  EXPECT_EQ(*bar.GetNode().GetNodeType(), NODE_TYPE(5));
  EXPECT_EQ(bar.GetNode().GetFgStyle()->m_nStyle, 2u);
  EXPECT_EQ(*bar.GetText().GetColor(), 0x111111u);
  EXPECT_STREQ(bar.GetText().GetText().GetString(), L"Hearing");
  // The icon gets a picture fill although no picture is named. Its tile mode shrinks a picture in
  // proportion, and its frame takes the icon border option instead of the event border.
  ASSERT_NE(bar.GetIcon().GetNode().GetFill(), nullptr);
  EXPECT_EQ(bar.GetIcon().GetNode().GetFill()->m_nKind, CFillStyle::FILL_PICTURE);
  EXPECT_EQ(bar.GetIcon().GetNode().GetFill()->m_TileMode, TILE_SHRINK_ASPECT);
  EXPECT_EQ(*bar.GetIcon().GetNode().GetFgColor(), 0x00AA00u);
}

TEST_F(ChartDefaults, TheLegendIsCaptionedFramedAndFree) {
  CGLegend& legend = chart->Legend();
  // The legend is locked first, so the 0 checked below proves that the defaults release it. Titles
  // go the other way and end with the value 12.
  legend.EnableLock(12);
  chart->SetLegendDefaults(options.get(), legend);
  EXPECT_STREQ(legend.GetLeftCapText().GetString(), L"Legend:");
  EXPECT_EQ(legend.GetFont()->lfHeight, kTic.lfHeight);
  // The legend takes the tic font but not the tic font colour: the text is black, not 0x222222.
  EXPECT_EQ(*legend.GetFontColor(), 0u);
  EXPECT_EQ(*legend.GetFrame().GetNodeType(), NODE_TYPE(4));
  EXPECT_DOUBLE_EQ(legend.GetFrame().GetFgStyle()->m_dWidth, 2 * CPenStyle::kOnePoint);
  EXPECT_EQ(legend.GetLockingFlag(), 0);
  EXPECT_EQ(legend.GetSizingFlag(), 15u);
}

TEST_F(ChartDefaults, PictureFillsBecomeWhiteAndOtherFillsStay) {
  const CFillStyle picture = Fill(CFillStyle::FILL_PICTURE, CFillStyle::kNoColor);
  const CFillStyle solid = Fill(CFillStyle::FILL_SOLID, 0x123456);
  chart->Background().SetFill(&picture);
  chart->GetTitle().SetFill(&picture);
  // The footer has a solid fill, so it shows that only the picture kind is replaced.
  chart->GetFooter().SetFill(&solid);
  chart->SecondAxis().SetFill(&picture);
  CGAnnotation note;
  note.SetFill(&picture);
  chart->AddAnnotation(note);
  chart->RemoveGraphicFills();
  // The fills are fetched after RemoveGraphicFills, as a pointer taken earlier need not survive
  // the replacement. The note is read from the chart's own list, not from the local variable.
  for (const CFillStyle* fill : {chart->Background().GetFill(), chart->GetTitle().GetFill(),
                                 chart->SecondAxis().GetFill(), chart->Annotations()[0].GetFill()}) {
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->m_nKind, CFillStyle::FILL_SOLID);
    EXPECT_EQ(fill->m_Color1, 0xFFFFFFu);
  }
  EXPECT_EQ(chart->GetFooter().GetFill()->m_Color1, 0x123456u);
}

// A flag's or connector's values set before the defaults, which they must keep.
constexpr COLORREF kOwnColour = 0x445566;
// Differs from the option's pen in both style and width, 1 and three points against 2 and two
// points.
const CPenStyle kOwnPen(1, 3 * CPenStyle::kOnePoint);

TEST_F(ChartDefaults, AFlagTakesTheFlagLookOnlyWhereItsOwnIsUnset) {
  struct Case {
    const char* what;
    bool own;  // the flag's look set beforehand
  } cases[] = {{"unset", false}, {"set", true}};
  // Each value is checked in both directions: the unset flag must take the default, and the preset
  // one must come through unchanged. The expected values are therefore picked by c.own.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    cEVENT record;
    record.Set(EP_NAME, L"Hearing");
    CGFlagEvent flag(&record);
    const CFillStyle own = Fill(CFillStyle::FILL_SOLID, kOwnColour);
    const CFlagEventShape tab(FLAG_SHAPE_TAB);
    const auto ownCaption = CP_PLACE;
    if (c.own) {
      flag.SetHeadFill(&own);
      // Head and body hold separate fills, so each is set by itself; the frame, pen and text are
      // set on both cells in the loop below.
      flag.Body().m_Node.SetFill(&own, false);
      for (CGFlagCell* cell : {&flag.Head(), &flag.Body()}) {
        cell->m_Node.SetFgColor(&kOwnColour);
        cell->m_Node.SetFgStyle(&kOwnPen);
        cell->m_Text.SetFont(&kHeader);
        cell->m_Text.SetColor(&kOwnColour);
      }
      flag.SetShape(&tab);
      flag.SetHeadCaption(&ownCaption);
      flag.SetBodyCaption(&ownCaption);
    }
    chart->SetEventDefaults(options.get(), flag);
    // An unset flag is filled with white, not with the event fill option 0xCCFFCC that a bar
    // takes. Its outline does come from the event border option.
    const COLORREF fill = c.own ? kOwnColour : 0xFFFFFF, outline = c.own ? kOwnColour : 0x0000FF;
    const COLORREF ink = c.own ? kOwnColour : 0x111111;
    ASSERT_NE(flag.GetHeadFill(), nullptr);
    EXPECT_EQ(flag.GetHeadFill()->m_Color1, fill);
    ASSERT_NE(flag.Body().m_Node.GetFill(), nullptr);
    EXPECT_EQ(flag.Body().m_Node.GetFill()->m_nKind, CFillStyle::FILL_SOLID);
    EXPECT_EQ(flag.Body().m_Node.GetFill()->m_Color1, fill);
    for (const CGFlagCell* cell : {&flag.Head(), &flag.Body()}) {
      EXPECT_EQ(*cell->m_Node.GetFgColor(), outline);
      EXPECT_EQ(cell->m_Node.GetFgStyle()->m_nStyle, c.own ? 1u : 2u);
      EXPECT_EQ(cell->m_Text.GetFont()->lfHeight, (c.own ? kHeader : kDefaultBody).lfHeight);
      EXPECT_EQ(*cell->m_Text.GetColor(), ink);
    }
    EXPECT_EQ(flag.GetShape()->AsShape(), c.own ? FLAG_SHAPE_TAB : FLAG_SHAPE_ROUNDED_BODY_IN_HEAD);
    // The head's default caption is the four date and time parts and does not depend on the
    // options. Only the body takes the caption option, here CP_NAME.
    EXPECT_EQ(*flag.GetHeadCaption(), c.own ? LONG(CP_PLACE) : LONG(CP_START_DATE | CP_END_DATE | CP_START_TIME | CP_END_TIME));
    EXPECT_EQ(*flag.GetBodyCaption(), c.own ? LONG(CP_PLACE) : LONG(CP_NAME));
    EXPECT_TRUE(flag.Body().m_Text.GetText().IsEmpty()) << "no caption text is made";
    // The icon's frame is not preset in either case, so the option's colour is expected both
    // times.
    EXPECT_EQ(*flag.GetIcon().GetNode().GetFgColor(), 0x00AA00u);
  }
}

TEST_F(ChartDefaults, AConnectorTakesTheEventPenAndFrameColourOnlyWhereItsOwnAreUnset) {
  struct Case {
    const char* what;
    bool own;
  } cases[] = {{"unset", false}, {"set", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CConnector connector;
    // Outer and inner pens are set separately and checked separately below, so a default that
    // overwrites just one of them is noticed.
    if (c.own) {
      connector.SetOuterPenStyle(&kOwnPen);
      connector.SetInnerPenStyle(&kOwnPen);
      connector.SetOuterPenColor(&kOwnColour);
      connector.SetInnerPenColor(&kOwnColour);
      connector.SetShape(CConnectorShape::FromSTD_SHAPE(CConnectorShape::STD_SHAPE_OPEN));
    }
    chart->SetConnectorDefaults(options.get(), connector);
    for (const CPenStyle* pen : {connector.GetOuterPenStyle(), connector.GetInnerPenStyle()}) {
      ASSERT_NE(pen, nullptr);
      // A connector has no options of its own here: both pens come from the event pen and both
      // colours from the event border colour.
      EXPECT_EQ(pen->m_nStyle, c.own ? 1u : 2u);
    }
    for (const COLORREF* colour : {connector.GetOuterPenColor(), connector.GetInnerPenColor()}) {
      ASSERT_NE(colour, nullptr);
      EXPECT_EQ(*colour, c.own ? kOwnColour : 0x0000FFu);
    }
    ASSERT_NE(connector.GetShape(), nullptr);
    EXPECT_EQ(connector.GetShape()->AsSTD_SHAPE(),
              c.own ? CConnectorShape::STD_SHAPE_OPEN : CConnectorShape::STD_SHAPE_FILLED_NOTCHED);
  }
  CConnector bare;
  // Null options are allowed and leave the connector untouched, so its pen stays null.
  chart->SetConnectorDefaults(nullptr, bare);
  EXPECT_EQ(bare.GetOuterPenStyle(), nullptr) << "without options nothing is set";
}

TEST_F(ChartDefaults, OnlyAFlagChartsConnectorsTakeAConnectorStyle) {
  CConnector dressed;
  dressed.SetOuterPenColor(&kOwnColour);
  dressed.SetInnerPenColor(&kOwnColour);
  // The style is made from the property set of a dressed connector, so it carries kOwnColour for
  // both pens.
  const CConnectorStyle connectorStyle{CConnectorPropertySet(dressed)};
  const CDeviceAxisStyle axisStyle;
  struct Case {
    const char* what;
    KCX_REPORT_TYPES chart;
    const CGBaseObjectStyle* style;
    bool taken;
  } cases[] = {
      {"a connector style on a flag chart", KCX_FLAGCHART, &connectorStyle, true},
      {"another style on a flag chart", KCX_FLAGCHART, &axisStyle, false},
      {"no style", KCX_FLAGCHART, nullptr, false},
      {"a connector style on a bar chart", KCX_TIMELINE, &connectorStyle, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::ChartOverEvents fixture(c.chart);
    fixture.Add(L"Filing", L"3/4/2020");
    fixture.Add(L"Hearing", L"3/5/2020");
    fixture.ShowAll();
    std::unique_ptr<CGBaseObjectStyle> barLook;
    // The bar's look is saved before the style is set. It is the only evidence in the bar chart
    // case, because bars fail the cast in the loop below and are skipped there.
    if (c.chart == KCX_TIMELINE) barLook.reset(fixture.chart.Gev(0).GetStyle());
    fixture.chart.SetConnectorStyle(c.style);
    for (int i = 0; i < 2; ++i) {
      if (auto* flag = dynamic_cast<CGFlagEvent*>(&fixture.chart.Gev(i))) {
        const COLORREF* colour = flag->GetConnector().GetOuterPenColor();
        // The colour may be null when no style was taken, so it is tested before it is read. The
        // check then holds for both outcomes: equal to kOwnColour exactly when the style should be
        // taken.
        EXPECT_EQ(colour && *colour == kOwnColour, c.taken) << "flag " << i;
      }
    }
    if (barLook) {
      const std::unique_ptr<CGBaseObjectStyle> after(fixture.chart.Gev(0).GetStyle());
      // Compare returns 0 for equal looks, so the bar has neither taken a connector value nor lost
      // one of its own.
      EXPECT_EQ(after->Compare(*barLook), 0) << "the bar's look is untouched";
    }
  }
}

}  // namespace
