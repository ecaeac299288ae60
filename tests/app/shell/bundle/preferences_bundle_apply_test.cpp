// The format bundle's writes back: object applies write only valid items over the object's own values,
// the chart-level writes copy their values, and a bundle loaded from one object carries that object's
// look to another of its kind.
#include "app/shell/preferences_bundle.h"

#include <functional>

#include <gtest/gtest.h>

#include "core/axis/device_axis.h"
#include "core/devices/connector.h"
#include "core/engine/annotation.h"
#include "core/engine/graphic_event_flag.h"
#include "core/engine/kcx_options.h"
#include "core/engine/legend.h"
#include "core/engine/time_line_chart.h"
#include "core/engine/time_line_event.h"
#include "core/events/event_array.h"
#include "core/styles/connector_shape.h"
#include "core/styles/flag_event_shape.h"
#include "core/styles/pools.h"
#include "tests/app/shell/bundle/bundle_looks.h"
#include "tests/support/log_font.h"
#include "tests/support/started_library.h"

namespace {

using bundle_test::ShapeIcon;
using bundle_test::ShapeNode;
using bundle_test::ShapeShadow;
using bundle_test::ShapeText;
using testing_support::Fill;
using testing_support::LogFont;

// Checks the bundle's writes back to chart objects in two ways. The first test runs a table of
// small checks: each builds its own objects, marks chosen items valid or sets chart-level values,
// applies the bundle and reads the object again. The second test shapes two objects of one kind
// from seeds 1 and 2, carries the first one's look to the second through a bundle, and compares a
// load of each. The item numbers passed to SetItemValid decide what an object apply may overwrite,
// so a value placed in the bundle has no effect on an object until its item is marked.
class BundleApply : public testing_support::StartedLibrary {};

// Sets year, month and day alone and leaves the other fields as constructed, so two calls with the
// same year compare equal. The expectations rely on this when they build the date a second time.
tagBIGDATETIME ApplyTestDate(uint16_t year) {
  tagBIGDATETIME date;
  date.date.year = year;
  date.date.month = 3;
  date.date.day = 4;
  return date;
}

// Each row builds its own objects, so rows do not depend on their order. An ASSERT inside a row's
// lambda returns from that lambda only, and the remaining rows still run.
TEST_F(BundleApply, TheEdgeCasesOfTheWritesBack) {
  const struct {
    const char* name;
    std::function<void()> check;
  } cases[] = {
      {"only the box colour of each event changes when item 8 alone is valid",
       [] {
         // The two events get different looks, seeds 1 and 2, and the bundle is loaded from the
         // second. Applied to the first event, nearly everything in the bundle differs from the
         // target, so an item written without its mark would show up.
         CGEVENT events[2];
         for (int i = 0; i < 2; ++i) {
           ShapeNode(events[i].GetNode(), i + 1);
           ShapeText(events[i].GetText(), i + 1);
           ShapeIcon(events[i], i + 1);
         }
         CPreferencesBundle bundle;
         bundle.LoadFromEvent(events[1]);
         // Drops the marks the load has just set while the loaded values stay in the bundle. It
         // has to come after LoadFromEvent, which would otherwise mark the whole event group valid
         // again.
         bundle.m_bValid.fill(0);
         bundle.SetItemValid(8, true);
         bundle.m_EventFill.m_Color1 = 0x00ABCDEF;
         for (CGEVENT& event : events) {
           // Fresh bundles serve as snapshots on both sides of the apply. Kind, mode and marks
           // come out the same in each, so a difference between them can only be a changed value.
           CPreferencesBundle before;
           before.LoadFromEvent(event);
           bundle.ApplyToEvent(event);
           CPreferencesBundle after;
           after.LoadFromEvent(event);
           EXPECT_EQ(after.m_EventFill.m_Color1, 0x00ABCDEFu);
           // Puts the old colour back into the second snapshot. The one expected difference is
           // then gone, and a single comparison covers the rest of the bundle.
           after.m_EventFill.m_Color1 = before.m_EventFill.m_Color1;
           EXPECT_TRUE(after == before) << "only the box colour differs";
         }
       }},
      {"a text-box apply always sets pen, font and fill, unchanged parts the box's own",
       [] {
         // One box has pen, font and fill of its own and the other has none, which separates
         // keeping the box's values from falling back to defaults.
         CGAnnotation shaped, bare;
         ShapeNode(shaped.GetNode(), 2);
         ShapeText(shaped.GetText(), 2);
         CPreferencesBundle bundle;
         // The kind selects the annotation record as the source of the apply, so it must match the
         // record filled below.
         bundle.m_nKind = BUNDLE_ANNOTATION;
         bundle.m_Annotation.m_Font.lfHeight = 30;
         bundle.m_Annotation.m_Fill.m_Color1 = 0x00C0FFEE;
         bundle.SetItemValid(32, true);  // height
         bundle.SetItemValid(34, true);  // fill colour
         bundle.ApplyToTextBox(shaped);
         // No pen item is marked, so the pen is still the one from seed 2: style 2, width 0.02.
         EXPECT_EQ(*shaped.GetNode().GetFgStyle(), CPenStyle(2, 0.02));
         const LOGFONTW* font = shaped.GetText().GetFont();
         // The font is a merge. Height 30 comes from the bundle through item 32, while weight 200
         // and the face remain the box's own.
         EXPECT_EQ(font->lfHeight, 30);
         EXPECT_EQ(font->lfWeight, 200);
         EXPECT_EQ(GetFaceName(*font), L"Courier New");
         EXPECT_EQ(shaped.GetFill()->m_Color1, 0x00C0FFEEu);
         // Item 34 replaces the first colour only; the second colour and the gradient kind stay
         // with the box.
         EXPECT_EQ(shaped.GetFill()->m_Color2, 0x000200u);
         EXPECT_EQ(shaped.GetFill()->m_nKind, CFillStyle::FILL_GRADIENT);
         bundle.ApplyToTextBox(bare);
         // The pointer is asserted first because the next expectation dereferences it, and a box
         // without a pen returns null.
         ASSERT_NE(bare.GetNode().GetFgStyle(), nullptr);
         // With no pen in the box and no pen item marked, a default is written: style 0 and a
         // width of 1/72 inch, which is one point.
         EXPECT_EQ(*bare.GetNode().GetFgStyle(), CPenStyle(0, 1.0 / 72));
         ASSERT_NE(bare.GetText().GetFont(), nullptr);
         EXPECT_EQ(GetFaceName(*bare.GetText().GetFont()), L"Arial") << "the preset font";
         ASSERT_NE(bare.GetFill(), nullptr);
       }},
      {"a time-scale outline of 0.02 inch gives major tics 0.02 and minor tics 0.01",
       [] {
         CDeviceAxis axis;
         CPreferencesBundle bundle;
         bundle.m_ScalePen = CPenStyle(1, 0.02);
         // Item 110 is the outline width. The style has its own item, 109, which stays unmarked,
         // so style 1 in m_ScalePen must not reach the axis.
         bundle.SetItemValid(110, true);
         bundle.ApplyToTimeScale(axis);
         EXPECT_DOUBLE_EQ(axis.GetMajorTic().GetPenStyle()->m_dWidth, 0.02);
         // Minor tics get half the outline width: 0.02 / 2 = 0.01. Major tics and the label node
         // take the full 0.02.
         EXPECT_DOUBLE_EQ(axis.GetMinorTic().GetPenStyle()->m_dWidth, 0.01);
         EXPECT_DOUBLE_EQ(axis.GetLabelNode().GetFgStyle()->m_dWidth, 0.02);
         EXPECT_EQ(axis.GetLabelNode().GetFgStyle()->m_nStyle, 0u) << "style 109 was not valid";
       }},
      {"a connector apply with the inner line off sets an inner width of 0",
       [] {
         CConnector connector;
         CPreferencesBundle bundle;
         bundle.m_ConnectorOuterPen = CPenStyle(2, 0.05);
         bundle.m_ConnectorInnerPen = CPenStyle(4, 0.5);
         bundle.m_bConnectorInnerLine = 0;
         // Marks the same range that LoadFromConnectors marks, so the result depends on the
         // inner-line flag and not on a missing mark.
         for (int item = 171; item <= 178; ++item) bundle.SetItemValid(item, true);
         bundle.ApplyToConnectors(connector);
         // With the flag at 0 the bundle's inner width of 0.5 is ignored and 0 is written. The
         // inner pen also takes the outer style, 2, instead of its own 4.
         EXPECT_EQ(*connector.GetInnerPenStyle(), CPenStyle(2, 0.0));
         // The same connector is written again with the flag on. Width 0.5 comes back from the
         // bundle, so the 0 left by the first apply does not stick.
         bundle.m_bConnectorInnerLine = 1;
         bundle.ApplyToConnectors(connector);
         EXPECT_EQ(*connector.GetInnerPenStyle(), CPenStyle(2, 0.5)) << "the outer style, the inner width";
       }},
      {"ApplyToChart with the automatic range clears both user flags and keeps the requested dates",
       [] {
         // The chart is given pointers to both of these. Declared before it, they are destroyed
         // after it.
         EVENT_ARRAY events;
         CKcxOptions options;
         CGVuvaZova chart(&events, &options);
         // The chart's years, 1990 and 1995, differ from the bundle's 2001 and 2002, so a date
         // copied in spite of the automatic range would be seen.
         chart.SetReqStartDate(ApplyTestDate(1990));
         chart.SetReqEndDate(ApplyTestDate(1995));
         chart.SetUserStartDate(true);
         chart.SetUserEndDate(true);
         CPreferencesBundle bundle;
         bundle.m_bAutoDateRange = 1;
         bundle.m_ReqStartDate = ApplyTestDate(2001);
         bundle.m_ReqEndDate = ApplyTestDate(2002);
         bundle.ApplyToChart(chart);
         EXPECT_FALSE(chart.IsUserStartDate());
         EXPECT_FALSE(chart.IsUserEndDate());
         EXPECT_EQ(chart.GetReqStartDate(), ApplyTestDate(1990));
         EXPECT_EQ(chart.GetReqEndDate(), ApplyTestDate(1995));
       }},
      {"ApplyChartDateRange with manual dates and no end sets the start flag only and hands both over",
       [] {
         EVENT_ARRAY events;
         CKcxOptions options;
         CGVuvaZova chart(&events, &options);
         // The end flag starts out set, so finding it false afterwards shows that the apply
         // cleared it and did not merely leave it alone.
         chart.SetUserEndDate(true);
         CPreferencesBundle bundle;
         bundle.m_bAutoDateRange = 0;
         // m_ReqEndDate is left as constructed, which counts as no end date. The start flag is
         // raised, the end flag is cleared, and the default end date is still handed to the chart.
         bundle.m_ReqStartDate = ApplyTestDate(2001);
         bundle.m_bAutoTimeIncrement = 0;
         // Increment 2 stands for years, which the chart then reports as DTU_YEAR.
         bundle.m_nTimeIncrement = 2;
         bundle.ApplyChartDateRange(chart);
         EXPECT_TRUE(chart.IsUserStartDate());
         EXPECT_FALSE(chart.IsUserEndDate());
         EXPECT_EQ(chart.GetReqStartDate(), ApplyTestDate(2001));
         EXPECT_EQ(chart.GetReqEndDate(), tagBIGDATETIME());
         EXPECT_TRUE(chart.IsManualTimeIncrements());
         EXPECT_EQ(chart.GetReqMinPrecision(), DTU_YEAR);
       }},
      {"ApplyToChartOptions stores node type 3 in the fixed reference and lets go of the old values",
       [] {
         CKcxOptions options;
         CPreferencesBundle bundle;
         bundle.m_EventNodeType = NODE_TAB_UPRIGHT;
         // The odd face name keeps this font apart from others in the pool, so its reference count
         // reflects what this apply stored.
         bundle.m_OptionsTicFont = LogFont({.face = L"Tic Face Only Here", .height = 9});
         bundle.ApplyToChartOptions(options);
         CPools& pools = *GetPools();
         // The bundle's event node type goes to m_EventBoxType alone; the icon box still reads as
         // a rectangle.
         EXPECT_EQ(*pools.m_NodeTypes.Get(options.m_IconBoxType), NODE_RECTANGLE);
         EXPECT_EQ(*pools.m_NodeTypes.Get(options.m_EventBoxType), NODE_TAB_UPRIGHT);
         // The count is taken after the first apply. The second stores an equal font in the same
         // place, so if the old reference were not released the count would go up.
         const int32_t once = pools.m_Fonts.GetReferenceCount(options.m_TicFont);
         bundle.ApplyToChartOptions(options);
         EXPECT_EQ(pools.m_Fonts.GetReferenceCount(options.m_TicFont), once) << "no reference is kept twice";
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.check();
  }
}

// Loads from A, applies to B, loads from B again: the two loads agree, so B took every value A's load
// covers; what no item covers stays B's.
template <class Object, class Load, class Apply>
void ExpectLookCarried(Object& a, Object& b, Load load, Apply apply, uint32_t kind = BUNDLE_NONE) {
  // Both bundles start with the same kind. Text-box loads and applies choose their record by it,
  // and with BUNDLE_NONE the load sets the kind itself.
  CPreferencesBundle fromA, fromB;
  fromA.m_nKind = fromB.m_nKind = kind;
  load(fromA, a);
  apply(fromA, b);
  // This load has to follow the apply, since it reads back what the apply left in the object.
  // Fields that neither load touches hold the same defaults in both bundles and cannot upset the
  // comparison.
  load(fromB, b);
  EXPECT_TRUE(fromA == fromB);
}

// In each block the two objects are shaped from different seeds, so a value that a load covers but
// its apply forgets leaves the bundles unequal. Where a block sets something on b after shaping,
// that is a property no item covers, and it must survive.
TEST_F(BundleApply, ABundleLoadedFromOneObjectGivesAnotherOfItsKindItsLook) {
  {
    SCOPED_TRACE("time-line event");
    CGEVENT a, b;
    // The list holds pointers, so the loop shapes the two objects themselves and not copies.
    for (auto [event, seed] : {std::pair{&a, 1}, std::pair{&b, 2}}) {
      ShapeNode(event->GetNode(), seed);
      ShapeText(event->GetText(), seed);
      ShapeIcon(*event, seed);
      ShapeShadow(*event, seed);
      event->SetCaptionOptions(seed);
    }
    // The text position belongs to no item and must still be ETP_LEFT after the apply.
    b.SetTextPos(ETP_LEFT);
    ExpectLookCarried(a, b, [](CPreferencesBundle& x, CGEVENT& e) { x.LoadFromEvent(e); },
                      [](const CPreferencesBundle& x, CGEVENT& e) { x.ApplyToEvent(e); });
    EXPECT_EQ(b.GetTextPos(), ETP_LEFT);
    EXPECT_EQ(b.GetIconFileName(), CString(L"one.png"));
  }
  {
    SCOPED_TRACE("flag event");
    CGFlagEvent a, b;
    for (auto [event, seed] : {std::pair{&a, 1}, std::pair{&b, 2}}) {
      ShapeNode(event->Head().m_Node, seed, 1);
      // Head nodes use seeds 1 and 2 and body nodes 3 and 4, so a mix-up of the two cells' nodes
      // would also be noticed.
      ShapeNode(event->Body().m_Node, seed + 2, 1);
      ShapeText(event->Head().m_Text, seed);
      ShapeText(event->Body().m_Text, seed);
      ShapeIcon(*event, seed);
      ShapeShadow(*event, seed);
      const CFlagEventShape shape = CFlagEventShape::FromShape(seed == 1 ? FLAG_SHAPE_RECT : FLAG_SHAPE_TAB);
      event->SetShape(&shape);
      const auto parts = static_cast<KcxTypes::CAPTION_PARTS>(seed);
      event->SetHeadCaption(&parts);
      event->SetBodyCaption(&parts);
    }
    ExpectLookCarried(a, b, [](CPreferencesBundle& x, CGFlagEvent& e) { x.LoadFromFlagEvent(e); },
                      [](const CPreferencesBundle& x, CGFlagEvent& e) { x.ApplyToFlagEvent(e); });
  }
  // The kind is handed through to both bundles, so the same round trip is run through the record
  // each of the three kinds uses.
  for (uint32_t kind : {BUNDLE_TITLE, BUNDLE_FOOTER, BUNDLE_ANNOTATION}) {
    SCOPED_TRACE(kind);
    CGAnnotation a, b;
    for (auto [box, seed] : {std::pair{&a, 1}, std::pair{&b, 2}}) {
      ShapeNode(box->GetNode(), seed);
      ShapeText(box->GetText(), seed);
      ShapeShadow(*box, seed);
      box->GetText().SetText(seed == 1 ? L"first" : L"second");
    }
    b.SetRect(1, 2, 3, 4);
    ExpectLookCarried(a, b, [](CPreferencesBundle& x, CGAnnotation& e) { x.LoadFromTextBox(e); },
                      [](const CPreferencesBundle& x, CGAnnotation& e) { x.ApplyToTextBox(e); }, kind);
    // The cast compares the rectangle alone: the box takes over a look but stays where it was.
    EXPECT_EQ(static_cast<const CTRect<double>&>(b), CTRect<double>(1, 2, 3, 4));
  }
  {
    SCOPED_TRACE("time scale");
    CDeviceAxis a, b;
    for (auto [axis, seed] : {std::pair{&a, 1}, std::pair{&b, 2}}) {
      ShapeNode(axis->GetLabelNode(), seed);
      ShapeShadow(*axis, seed);
      // Major and minor colours occupy different bytes, 0x30 against 0x3000 for seed 1, so an
      // exchange of the two would be seen.
      const COLORREF major = 0x30u * seed, minor = 0x3000u * seed;
      axis->GetMajorTic().SetFGColor(&major);
      axis->GetMinorTic().SetFGColor(&minor);
      axis->GetMinorTic().SetVisibility(seed == 1);
      // The heights are 6 and 8 for a, 7 and 9 for b, so the four fonts all differ.
      const LOGFONTW greater = LogFont({.face = L"Arial", .height = 5 + seed}),
                     lesser = LogFont({.face = L"Arial", .height = 7 + seed});
      axis->SetGreaterFont(&greater);
      axis->SetLesserFont(&lesser);
      axis->SetGreaterFontColor(&major);
      axis->SetLesserFontColor(&minor);
    }
    // Tic height is not part of the carried look, so b keeps 0.3.
    b.GetMajorTic().SetHeight(0.3);
    ExpectLookCarried(a, b, [](CPreferencesBundle& x, CDeviceAxis& e) { x.LoadFromTimeScale(e); },
                      [](const CPreferencesBundle& x, CDeviceAxis& e) { x.ApplyToTimeScale(e); });
    EXPECT_DOUBLE_EQ(b.GetMajorTic().GetHeight(), 0.3);
  }
  {
    SCOPED_TRACE("picture");
    CDeviceNode a(KcxTypes::KCX_CDeviceNode), b(KcxTypes::KCX_CDeviceNode);
    for (auto [node, seed] : {std::pair{&a, 1}, std::pair{&b, 2}}) {
      ShapeNode(*node, seed);
      ShapeShadow(*node, seed);
      CFillStyle fill = Fill(CFillStyle::FILL_PICTURE, CFillStyle::kNoColor);
      fill.m_Picture.m_Path = seed == 1 ? L"a.png" : L"b.png";
      fill.m_TileMode = seed == 1 ? TILE_CENTER : TILE_BOTH;
      node->SetFill(&fill, false);
    }
    ExpectLookCarried(a, b, [](CPreferencesBundle& x, CDeviceNode& e) { x.LoadFromPicture(e); },
                      [](const CPreferencesBundle& x, CDeviceNode& e) { x.ApplyToPicture(e); });
  }
  {
    SCOPED_TRACE("connectors");
    CConnector a, b;
    for (auto [connector, seed] : {std::pair{&a, 1}, std::pair{&b, 2}}) {
      // Outer and inner pen share a style here because the apply gives the inner pen the outer
      // style. With two styles in a, the second load would return the outer one for the inner pen
      // and the bundles would differ.
      const CPenStyle outer(static_cast<uint32_t>(seed), 0.04 * seed), inner(static_cast<uint32_t>(seed), 0.01 * seed);
      connector->SetOuterPenStyle(&outer);
      connector->SetInnerPenStyle(&inner);
      const COLORREF outerColor = 0x11u * seed, innerColor = 0x1100u * seed;
      connector->SetOuterPenColor(&outerColor);
      connector->SetInnerPenColor(&innerColor);
      connector->SetShape(CConnectorShape::FromSTD_SHAPE(seed == 1 ? CConnectorShape::STD_SHAPE_OPEN
                                                                   : CConnectorShape::STD_SHAPE_FILLED));
    }
    ExpectLookCarried(a, b, [](CPreferencesBundle& x, CConnector& e) { x.LoadFromConnectors(e); },
                      [](const CPreferencesBundle& x, CConnector& e) { x.ApplyToConnectors(e); });
  }
  {
    SCOPED_TRACE("legend");
    CGLegend a, b;
    for (auto [legend, seed] : {std::pair{&a, 1}, std::pair{&b, 2}}) {
      ShapeNode(legend->GetFrame(), seed);
      ShapeShadow(legend->GetFrame(), seed);
      const LOGFONTW font = LogFont({.face = L"Arial", .height = 6 + seed});
      legend->SetFont(&font);
      const COLORREF color = 0x44u * seed;
      legend->SetFontColor(&color);
      const CFillStyle cap = Fill(CFillStyle::FILL_SOLID, 0x5500u * seed);
      legend->SetLeftCapBackground(&cap);
      legend->SetRightCapBackground(&cap);
      // The left cap shows only on a and the right cap only on b, so both switches have to change
      // in b.
      legend->SetLeftCapVisibility(seed == 1);
      legend->SetRightCapVisiblity(seed == 2);
      legend->Show(seed == 1);
    }
    // Cap visibility and background are carried, but the cap's text is not and must stay.
    b.SetLeftCapText(L"kept");
    ExpectLookCarried(a, b, [](CPreferencesBundle& x, CGLegend& e) { x.LoadFromLegend(e); },
                      [](const CPreferencesBundle& x, CGLegend& e) { x.ApplyToLegend(e); });
    EXPECT_EQ(b.GetLeftCapText(), CString(L"kept"));
  }
}

}  // namespace
