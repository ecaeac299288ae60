// The format bundle's loads, each from a small chart object: the values it copies, the item groups it
// marks valid and nothing else, the kind and mode it sets and the pages it switches on.
#include "app/shell/preferences_bundle.h"

#include <fstream>

#include <gtest/gtest.h>

#include "core/axis/device_axis.h"
#include "core/devices/connector.h"
#include "core/engine/annotation.h"
#include "core/engine/background.h"
#include "core/engine/flag_chart.h"
#include "core/engine/graphic_event_flag.h"
#include "core/engine/kcx_options.h"
#include "core/engine/legend.h"
#include "core/engine/time_line_chart.h"
#include "core/engine/time_line_event.h"
#include "core/events/event_array.h"
#include "core/styles/pools.h"
#include "tests/app/shell/bundle/bundle_checks.h"
#include "tests/support/log_font.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/started_library.h"

namespace {

using bundle_test::PagesOn;
using bundle_test::ValidExactly;
using testing_support::Fill;
using testing_support::LogFont;

// Sets a few values on a chart object, loads it into a bundle, and compares the copied values, the
// items marked valid, the kind and mode, and the pages switched on. Bundles are often given values
// before the load, which shows whether a load keeps, replaces or clears them. Object loads fill in
// a kind only when none is set and leave the mode alone, while loads from a chart or its options
// set a mode. ValidExactly takes inclusive ranges of item numbers and fails on extra marks as well
// as absent ones, so a new item in a group means changing the range here.
class BundleLoad : public testing_support::StartedLibrary {};

TEST_F(BundleLoad, AnEventGivesItsBoxTextAndIconAndAZeroAlignmentReadsAsCentred) {
  CGEVENT event;
  CDeviceNode& node = event.GetNode();
  node.SetNodeType(NODE_ARROW);
  const CPenStyle pen(2, 0.05);
  node.SetFgStyle(&pen);
  const COLORREF outline = 0x0000FF, textColor = 0x00FF00;
  node.SetFgColor(&outline);
  const CFillStyle fill = Fill(CFillStyle::FILL_SOLID, 0x123456);
  node.SetFill(&fill);
  event.SetCaptionOptions(0x13);
  const LOGFONTW font = LogFont({.face = L"Arial", .height = 10, .weight = 700});
  event.GetText().SetFont(&font);
  event.GetText().SetColor(&textColor);
  // The alignment is present but zero, which is not the same as having none set. The load turns it
  // into DIR_CENTRE.
  const DIRECTION none = DIR_NONE;
  event.GetText().SetAlignment(&none);
  const CShadow shadow = CShadow::GetStandardShadow(DIR_BOTTOM_RIGHT);
  event.SetShadow(&shadow);

  CPreferencesBundle bundle;
  // Mode and item 100 are set before the load. Both must survive, as an event load neither chooses
  // a mode nor clears marks left by others.
  bundle.m_nMode = BUNDLE_MODE_CHRONOLOGY;
  bundle.SetItemValid(100, true);
  bundle.LoadFromEvent(event);
  EXPECT_EQ(bundle.m_nKind, BUNDLE_EVENTS);
  EXPECT_EQ(bundle.m_nMode, BUNDLE_MODE_CHRONOLOGY) << "kept";
  EXPECT_EQ(bundle.m_EventNodeType, NODE_ARROW);
  EXPECT_EQ(bundle.m_EventPen, pen);
  EXPECT_EQ(bundle.m_EventOutlineColor, outline);
  EXPECT_EQ(bundle.m_EventFill.m_Color1, 0x123456u);
  EXPECT_EQ(bundle.m_nEventCaption, 0x13u);
  EXPECT_EQ(GetFaceName(bundle.m_EventFont), L"Arial");
  EXPECT_EQ(bundle.m_EventTextColor, textColor);
  EXPECT_EQ(bundle.m_EventTextAlignment, DIR_CENTRE);
  EXPECT_EQ(bundle.m_EventShadow, DIR_BOTTOM_RIGHT);
  // Icon size and visibility are not set in this test, so they are compared with what the event
  // itself reports.
  EXPECT_EQ(bundle.m_nEventIconSize, event.GetIconSize());
  EXPECT_EQ(bundle.m_bEventIconVisible, event.GetIcon().IsVisible() ? 1 : 0);
  // An event covers two separate ranges, 0 to 13 and 202 to 218. Item 100 is the mark made before
  // the load, which shows that marks add up.
  EXPECT_TRUE(ValidExactly(bundle, {{0, 13}, {100, 100}, {202, 218}}));
  EXPECT_EQ(PagesOn(bundle), (std::vector<int>{12, 13, 14, 16, 17, 18, 20}));
}

TEST_F(BundleLoad, AFlagEventGivesItsCellsAndNoShapeLoadsAsMinusOne) {
  CGFlagEvent event;
  const CFillStyle head = Fill(CFillStyle::FILL_SOLID, 0x111111), body = Fill(CFillStyle::FILL_SOLID, 0x222222);
  event.Head().m_Node.SetFill(&head);
  event.Body().m_Node.SetFill(&body);
  const LOGFONTW font = LogFont({.face = L"Head", .height = 12});
  event.Head().m_Text.SetFont(&font);
  const DIRECTION right = DIR_RIGHT;
  event.Body().m_Text.SetAlignment(&right);
  // Takes the shape away explicitly. The bundle stores the shape as a number, and -1 stands for
  // none.
  event.SetShape(nullptr);

  CPreferencesBundle bundle;
  // With a kind already chosen the load does not put its own in place, and the pages follow the
  // kind that stays.
  bundle.m_nKind = BUNDLE_EVENT;
  bundle.LoadFromFlagEvent(event);
  EXPECT_EQ(bundle.m_nKind, BUNDLE_EVENT) << "a kind already set stays";
  EXPECT_EQ(bundle.m_nFlagShape, -1);
  EXPECT_EQ(bundle.m_FlagHeadFill.m_Color1, 0x111111u);
  EXPECT_EQ(bundle.m_FlagBodyFill.m_Color1, 0x222222u);
  EXPECT_EQ(GetFaceName(bundle.m_FlagHeadFont), L"Head");
  EXPECT_EQ(bundle.m_FlagBodyAlignment, DIR_RIGHT);
  EXPECT_TRUE(ValidExactly(bundle, {{135, 170}, {219, 225}}));
  EXPECT_TRUE(PagesOn(bundle).empty()) << "kind 5 has no pages";
}

// The same box is loaded under three kinds: none, which becomes an annotation, title content, and
// legend, which is no text-box kind.
TEST_F(BundleLoad, ATextBoxFillsTheRecordOfTheKind) {
  CGAnnotation box;
  box.GetText().SetText(L"Note");
  const COLORREF color = 0x0A0B0C;
  box.GetText().SetColor(&color);
  const CFillStyle fill = [] {
    CFillStyle f = Fill(CFillStyle::FILL_SOLID, 0xABCDEF);
    // The bevel is what makes the loaded record three-dimensional: m_nBevel 1 gives m_b3D 1.
    f.m_nBevel = 1;
    return f;
  }();
  box.GetNode().SetFill(&fill);
  const tagImagePath picture(L"/fg.png", 0, 0, 0, 0);
  box.GetNode().SetForegroundImageFileName(picture);

  CPreferencesBundle annotation;
  // Set beforehand so that the 0 found later shows the load clearing it.
  annotation.m_bTextBox = 1;
  annotation.LoadFromTextBox(box);
  EXPECT_EQ(annotation.m_nKind, BUNDLE_ANNOTATION);
  EXPECT_EQ(annotation.m_bTextBox, 0);
  EXPECT_EQ(annotation.m_Annotation.m_Text, CString(L"Note"));
  EXPECT_EQ(annotation.m_Annotation.m_TextColor, color);
  EXPECT_EQ(annotation.m_Annotation.m_b3D, 1);
  EXPECT_EQ(annotation.m_Annotation.m_ForegroundImage.m_Path, CString(L"/fg.png"));
  // No alignment was set on the box, and the record reads as centred.
  EXPECT_EQ(annotation.m_Annotation.m_TextAlignment, DIR_CENTRE);
  // Compared with a fresh bundle's title, which shows that loading an annotation does not touch
  // the title record.
  EXPECT_TRUE(annotation.m_Title == CPreferencesBundle().m_Title);
  // Items 22 to 27 lie between the two ranges and stay unmarked.
  EXPECT_TRUE(ValidExactly(annotation, {{14, 21}, {28, 39}}));

  CPreferencesBundle titleContent;
  titleContent.m_nKind = BUNDLE_TITLE_CONTENT;
  titleContent.LoadFromTextBox(box);
  EXPECT_EQ(titleContent.m_Title.m_Text, CString(L"Note"));
  EXPECT_TRUE(titleContent.m_Annotation == CPreferencesBundle().m_Annotation);
  EXPECT_EQ(PagesOn(titleContent), std::vector<int>{0});
  // The title's items are the annotation's moved up by 26: 14 to 21 becomes 40 to 47, and 28 to 39
  // becomes 54 to 65.
  EXPECT_TRUE(ValidExactly(titleContent, {{40, 47}, {54, 65}}));

  CPreferencesBundle other;
  // For a kind without a text record the load marks nothing valid.
  other.m_nKind = BUNDLE_LEGEND;
  other.LoadFromTextBox(box);
  EXPECT_TRUE(ValidExactly(other, {})) << "not a text-box kind";
}

TEST_F(BundleLoad, ATimeScaleGivesItsBandTicsAndLabels) {
  CDeviceAxis axis;
  // The three colours differ, so a value loaded into the wrong field is noticed.
  const COLORREF major = 0x010101, minor = 0x020202, greaterColor = 0x030303;
  axis.GetMajorTic().SetFGColor(&major);
  axis.GetMinorTic().SetFGColor(&minor);
  axis.GetMinorTic().SetVisibility(false);
  const LOGFONTW lesser = LogFont({.face = L"Lesser", .height = 7});
  axis.SetLesserFont(&lesser);
  axis.SetGreaterFontColor(&greaterColor);
  const CFillStyle band = Fill(CFillStyle::FILL_SOLID, 0x445566);
  axis.SetFill(&band);

  CPreferencesBundle bundle;
  bundle.LoadFromTimeScale(axis);
  EXPECT_EQ(bundle.m_nKind, BUNDLE_TIME_SCALE);
  EXPECT_EQ(bundle.m_MajorTicColor, major);
  EXPECT_EQ(bundle.m_MinorTicColor, minor);
  EXPECT_EQ(bundle.m_bMinorTicsVisible, 0);
  EXPECT_EQ(GetFaceName(bundle.m_LesserFont), L"Lesser");
  EXPECT_EQ(bundle.m_GreaterFontColor, greaterColor);
  EXPECT_EQ(bundle.m_ScaleFill.m_Color1, 0x445566u);
  // The whole group is marked, including items for values this test never sets on the axis.
  EXPECT_TRUE(ValidExactly(bundle, {{99, 124}}));
  EXPECT_EQ(PagesOn(bundle), (std::vector<int>{31, 32, 33, 34, 36}));
}

TEST_F(BundleLoad, APictureNodeWithoutValuesLoadsARectangleWithoutOutline) {
  CDeviceNode node(KcxTypes::KCX_CDeviceNode);
  CPreferencesBundle bundle;
  // The bundle starts with a path, a colour and a pen of its own. Colour and pen are overwritten
  // by the load, but the path stays, because a node without a fill gives nothing to replace it.
  bundle.m_PictureFill.m_Picture.m_Path = L"/kept.png";
  bundle.m_PictureOutlineColor = 0x777777;
  bundle.m_PicturePen = CPenStyle(3, 1);
  bundle.LoadFromPicture(node);
  EXPECT_EQ(bundle.m_nKind, BUNDLE_PICTURES);
  // These four confirm the premise of the test: the node really has no type, pen, colour or fill.
  // If it gained defaults, the expectations below would be checking something else.
  ASSERT_EQ(node.GetNodeType(), nullptr);
  ASSERT_EQ(node.GetFgStyle(), nullptr);
  ASSERT_EQ(node.GetFgColor(), nullptr);
  ASSERT_EQ(node.GetFill(), nullptr);
  EXPECT_EQ(bundle.m_PictureNodeType, NODE_RECTANGLE);
  // No pen reads as style 0 and width 0, that is, no outline, and no colour reads as 0.
  EXPECT_EQ(bundle.m_PicturePen, CPenStyle(0, 0));
  EXPECT_EQ(bundle.m_PictureOutlineColor, 0u);
  EXPECT_EQ(bundle.m_PictureFill.m_Picture.m_Path, CString(L"/kept.png")) << "no fill, nothing of it taken";
  // The marks do not depend on what the node had. The fill's items are valid too, although no fill
  // was copied.
  EXPECT_TRUE(ValidExactly(bundle, {{125, 134}}));

  CDeviceNode pictured(KcxTypes::KCX_CDeviceNode);
  CFillStyle fill;
  fill.m_nKind = CFillStyle::FILL_PICTURE;
  fill.m_Picture = tagImagePath(L"/p.png", 0, 0, 0, 0);
  fill.m_nFadeLevel = 224;
  pictured.SetFill(&fill);
  // Loads into the same bundle again. This node has a fill, so the kept path gives way to the new
  // one.
  bundle.LoadFromPicture(pictured);
  EXPECT_EQ(bundle.m_PictureFill.m_Picture.m_Path, CString(L"/p.png"));
  EXPECT_EQ(bundle.m_PictureFill.m_nKind, CFillStyle::FILL_PICTURE);
  EXPECT_EQ(bundle.m_PictureFill.m_nFadeLevel, 224);
}

TEST_F(BundleLoad, ConnectorsGiveTheirPensColoursAndStandardShape) {
  CConnector connector;
  const CPenStyle outer(0, 0.1), inner(0, 0.02);
  connector.SetOuterPenStyle(&outer);
  connector.SetInnerPenStyle(&inner);
  const COLORREF innerColor = 0x0F0F0F;
  connector.SetInnerPenColor(&innerColor);
  // Made from standard shape number 3, which the bundle stores as that same number.
  connector.SetShape(CConnectorShape::FromSTD_SHAPE(static_cast<CConnectorShape::STD_SHAPE>(3)));

  CPreferencesBundle bundle;
  bundle.LoadFromConnectors(connector);
  EXPECT_EQ(bundle.m_nKind, BUNDLE_CONNECTORS);
  EXPECT_EQ(bundle.m_ConnectorOuterPen, outer);
  EXPECT_EQ(bundle.m_ConnectorInnerPen, inner);
  EXPECT_EQ(bundle.m_ConnectorInnerColor, innerColor);
  // The inner pen has a width of 0.02, so the inner line reads as on.
  EXPECT_EQ(bundle.m_bConnectorInnerLine, 1);
  EXPECT_EQ(bundle.m_nConnectorShape, 3);
  EXPECT_TRUE(ValidExactly(bundle, {{171, 178}}));
}

TEST_F(BundleLoad, ALegendWithoutItsOwnShadowKeepsTheBundlesDirection) {
  CGLegend legend;
  // Takes away the frame's shadow, so the load has no direction to copy and the bundle's own must
  // remain.
  legend.GetFrame().SetShadow(nullptr);
  const COLORREF fontColor = 0x00AA00;
  legend.SetFontColor(&fontColor);
  legend.SetRightCapVisiblity(false);
  const CFillStyle cap = Fill(CFillStyle::FILL_SOLID, 0x0000AA);
  legend.SetLeftCapBackground(&cap);

  CPreferencesBundle bundle;
  // A direction other than the default, so that keeping it can be told from resetting it.
  bundle.m_LegendShadow = DIR_TOP_LEFT;
  bundle.LoadFromLegend(legend);
  EXPECT_EQ(bundle.m_nKind, BUNDLE_LEGEND);
  EXPECT_EQ(bundle.m_LegendShadow, DIR_TOP_LEFT);
  EXPECT_EQ(bundle.m_LegendFontColor, fontColor);
  EXPECT_EQ(bundle.m_bLegendRightCapVisible, 0);
  EXPECT_EQ(bundle.m_LegendLeftCap.m_Color1, 0x0000AAu);
  EXPECT_EQ(bundle.m_bLegendVisible, legend.IsVisible() ? 1 : 0);
  // The full group is marked even though the shadow direction was not taken from the legend.
  EXPECT_TRUE(ValidExactly(bundle, {{179, 201}}));

  const CShadow shadow = CShadow::GetStandardShadow(DIR_BOTTOM);
  legend.GetFrame().SetShadow(&shadow);
  // The second load finds a shadow on the frame, and its direction replaces the kept one.
  bundle.LoadFromLegend(legend);
  EXPECT_EQ(bundle.m_LegendShadow, DIR_BOTTOM);
}

TEST_F(BundleLoad, ABackgroundGivesItsFill) {
  CGBackground background;
  const CFillStyle fill = Fill(CFillStyle::FILL_SOLID, 0x0C0C0C);
  background.SetFill(&fill);
  CPreferencesBundle bundle;
  bundle.LoadFromBackground(background);
  EXPECT_EQ(bundle.m_nKind, BUNDLE_BACKGROUND);
  EXPECT_EQ(bundle.m_BackgroundFill.m_Color1, 0x0C0C0Cu);
  EXPECT_TRUE(ValidExactly(bundle, {{92, 98}}));
  // The background has a single page, number 9, which also appears among the pages of both chart
  // loads and of the options load.
  EXPECT_EQ(PagesOn(bundle), std::vector<int>{9});
}

// Holds the event array and options that the charts are given pointers to. As fixture members they
// outlive a chart created inside a test body.
class BundleChartLoad : public BundleLoad {
 protected:
  EVENT_ARRAY events;
  CKcxOptions options;
};

TEST_F(BundleChartLoad, ABarChartGivesItsTitleFooterBackgroundAndChartPage) {
  CGVuvaZova chart(&events, &options);
  chart.SuppressJournaling(true);
  chart.GetTitle().GetText().SetText(L"Case \u03b1");
  const COLORREF titleColor = 0x102030;
  chart.GetTitle().GetText().SetColor(&titleColor);
  chart.GetFooter().GetText().SetText(L"Foot");
  const CShadow shadow = CShadow::GetStandardShadow(DIR_LEFT);
  chart.GetTitle().SetShadow(&shadow);
  const CFillStyle background = Fill(CFillStyle::FILL_SOLID, 0x0D0D0D);
  chart.GetBackground().SetFill(&background);
  chart.SetGridLinesVisible(true);
  // One user date is enough to turn the automatic range off: m_bAutoDateRange is expected to be 0
  // below although no end date was set.
  chart.SetUserStartDate(true);

  CPreferencesBundle bundle;
  // Unlike the object loads, a chart load replaces the mode, so this value must be gone
  // afterwards.
  bundle.m_nMode = BUNDLE_MODE_CHRONOLOGY;
  bundle.LoadFromChart(chart);
  EXPECT_EQ(bundle.m_nKind, BUNDLE_BAR_CHART);
  EXPECT_EQ(bundle.m_nMode, BUNDLE_MODE_CHART);
  EXPECT_EQ(bundle.m_bPageSwitches[CPreferencesBundle::kLoadedFromChart], 1);
  EXPECT_EQ(bundle.m_Title.m_Text, CString(L"Case \u03b1"));
  EXPECT_EQ(bundle.m_Title.m_TextColor, titleColor);
  EXPECT_EQ(bundle.m_Title.m_Shadow, DIR_LEFT);
  EXPECT_EQ(bundle.m_Footer.m_Text, CString(L"Foot"));
  EXPECT_EQ(bundle.m_BackgroundFill.m_Color1, 0x0D0D0Du);
  EXPECT_EQ(bundle.m_bGridLines, 1);
  EXPECT_EQ(bundle.m_bBorder, 0) << "unset";
  EXPECT_EQ(bundle.m_bAutoDateRange, 0);
  // The marks cover the title and the background. The footer's text is copied as well, but no
  // items are marked for it.
  EXPECT_TRUE(ValidExactly(bundle, {{40, 47}, {54, 65}, {92, 98}}));
  EXPECT_EQ(PagesOn(bundle), (std::vector<int>{0, 3, 9, 38, 39, 40, 41, 49}));

  // The same chart loaded as a chronology gives a smaller set: the title's second range ends at 58
  // instead of 65, and the background items are not marked.
  CPreferencesBundle chronology;
  chronology.LoadFromChronology(chart);
  EXPECT_EQ(chronology.m_nKind, BUNDLE_CHRONOLOGY);
  EXPECT_EQ(chronology.m_nMode, BUNDLE_MODE_CHRONOLOGY);
  EXPECT_EQ(chronology.m_Title.m_Text, CString(L"Case \u03b1"));
  EXPECT_TRUE(ValidExactly(chronology, {{40, 47}, {54, 58}}));
}

TEST_F(BundleChartLoad, AFlagChartGivesItsBackgroundAndBorderAndKeepsItsKind) {
  CGFlagChart chart;
  chart.SuppressJournaling(true);
  // ShowBorder takes a pointer, so the value needs a variable to point to.
  const bool border = true;
  chart.ShowBorder(&border);
  const CFillStyle background = Fill(CFillStyle::FILL_SOLID, 0x0E0E0E);
  chart.GetBackground().SetFill(&background);
  CPreferencesBundle bundle;
  bundle.LoadFromFlagChart(chart);
  EXPECT_EQ(bundle.m_nKind, BUNDLE_FLAG_CHART);
  EXPECT_EQ(bundle.m_bBorder, 1);
  EXPECT_EQ(bundle.m_BackgroundFill.m_Color1, 0x0E0E0Eu);
  // Flag cells and connectors have their own groups, 135 to 170 with 219 to 225, and 171 to 178.
  // The chart has neither object, so just the background group is marked.
  EXPECT_TRUE(ValidExactly(bundle, {{92, 98}})) << "no flag event, no connectors";
  EXPECT_EQ(PagesOn(bundle), (std::vector<int>{9, 10, 11}));
}

TEST_F(BundleChartLoad, TheChartOptionsGiveTheirPooledDefaultsAndWhiteForNoBackground) {
  CPools& pools = *GetPools();
  const LOGFONTW header = LogFont({.face = L"Header", .height = 18});
  // The options keep references into the shared pools and not the values themselves, so each
  // default is first added to the pool of its type.
  options.m_HeaderFont = pools.m_Fonts.Add(header);
  options.m_HeaderFontColor = pools.m_Colors.Add(0x123123);
  options.m_HeaderBackgroundFill = pools.m_Fills.Add(Fill(CFillStyle::FILL_SOLID, 0x00FFEE));
  options.m_EventFillColor = pools.m_Colors.Add(0x456456);
  options.m_EventCaptionType = pools.m_Longs.Add(0x21);
  options.m_HeaderText = L"Header \u6f22";
  options.m_bShowGridlines = true;
  // The released references test the two fallbacks: a chart without a background colour loads as
  // solid white, and a missing pen as a default CPenStyle.
  options.m_ChartBackgroundColor.Release();
  options.m_EventPen.Release();

  CPreferencesBundle bundle;
  // Switched on beforehand to show that loading options turns the mark of a chart load off again.
  bundle.m_bPageSwitches[CPreferencesBundle::kLoadedFromChart] = 1;
  bundle.LoadFromChartOptions(options);
  EXPECT_EQ(bundle.m_nKind, BUNDLE_CHART_OPTIONS);
  EXPECT_EQ(bundle.m_nMode, BUNDLE_MODE_CHART_OPTIONS);
  EXPECT_EQ(bundle.m_bPageSwitches[CPreferencesBundle::kLoadedFromChart], 0);
  EXPECT_EQ(GetFaceName(bundle.m_Title.m_Font), L"Header");
  EXPECT_EQ(bundle.m_Title.m_TextColor, 0x123123u);
  // The header's fill was added as solid, yet the title's fill comes out with kind none and keeps
  // its colour.
  EXPECT_EQ(bundle.m_Title.m_Fill.m_nKind, CFillStyle::FILL_NONE);
  EXPECT_EQ(bundle.m_Title.m_Fill.m_Color1, 0x00FFEEu) << "the colour stays under kind 0";
  EXPECT_EQ(bundle.m_Title.m_Text, CString(L"Header \u6f22"));
  EXPECT_EQ(bundle.m_EventFill.m_Color1, 0x456456u);
  EXPECT_EQ(bundle.m_nEventCaption, 0x21u);
  EXPECT_EQ(bundle.m_EventPen, CPenStyle()) << "an invalid reference reads as the default pen";
  EXPECT_EQ(bundle.m_BackgroundFill.m_Color1, 0xFFFFFFu);
  EXPECT_EQ(bundle.m_BackgroundFill.m_nKind, CFillStyle::FILL_SOLID);
  EXPECT_EQ(bundle.m_bGridLines, 1);
  // Title and event items are marked. The background is filled in above, but its items 92 to 98
  // are not marked.
  EXPECT_TRUE(ValidExactly(bundle, {{0, 13}, {40, 47}, {54, 58}, {202, 218}}));
  EXPECT_EQ(PagesOn(bundle), (std::vector<int>{0, 1, 2, 3, 9, 39, 49}));
}

TEST_F(BundleChartLoad, TheIncrementChoiceComesFromTheChartOrTheProgramsOptions) {
  testing_support::ScratchFolder folder;
  const std::wstring withKey = folder.Wide("with.INI"), withoutKey = folder.Wide("without.INI");
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before the bundle reads it.
  std::ofstream(folder.Native("with.INI")) << "[APP]\nTIME_INCREMENTS_DISPLAY=3\n";
  std::ofstream(folder.Native("without.INI")) << "[APP]\n";
  CGVuvaZova chart(&events, &options);

  // With manual set, the chart's own request decides and the INI file is ignored. Without it, the
  // file's key decides: 3 in the file gives 2 in the bundle, and an absent key gives -1.
  struct Case {
    bool manual;
    unsigned long choice;  // the chart's requested increments
    const std::wstring* ini;
    int32_t expected;
  } cases[] = {
      {true, 1, &withKey, 1},  // days
      {true, 2, &withKey, 2},  // years
      {true, 0, &withKey, 0},  // months
      {true, 4, &withKey, 2},  // years to months: the largest unit is the year
      {false, 1, &withKey, 2},
      {false, 1, &withoutKey, -1},
  };
  // The chart is reused, so both settings are written on every pass. The bundle is new each time
  // and carries nothing over from the row before.
  for (const Case& c : cases) {
    chart.SetManualTimeIncrement(c.manual);
    chart.SetReqTimeIncrement(c.choice);
    CPreferencesBundle bundle;
    bundle.ReadChartDateRange(chart, c.ini->c_str());
    EXPECT_EQ(bundle.m_nTimeIncrement, c.expected) << c.manual << " " << c.choice;
    EXPECT_EQ(bundle.m_bAutoTimeIncrement, c.manual ? 0 : 1);
    EXPECT_EQ(bundle.m_nKind, BUNDLE_DATE_RANGE);
    EXPECT_EQ(PagesOn(bundle), (std::vector<int>{55, 56}));
    // A date range is a chart-level value with no items of its own, so its load leaves no marks.
    EXPECT_TRUE(ValidExactly(bundle, {}));
  }
}

TEST_F(BundleChartLoad, TheDateRangeTakesTheUsersDatesOrTheEvents) {
  CGVuvaZova chart(&events, &options);
  const tagBIGDATETIME start(BIGDATE(1990, 1, 2));
  chart.SetReqStartDate(start);
  // The start date counts only together with this flag. The end gets neither a date nor a flag.
  chart.SetUserStartDate(true);
  CPreferencesBundle bundle;
  // The path leads to no file, so the dates tested here owe nothing to stored program options.
  bundle.ReadChartDateRange(chart, L"/nonexistent/none.INI");
  EXPECT_EQ(bundle.m_bAutoDateRange, 0);
  EXPECT_EQ(bundle.m_ReqStartDate, chart.GetReqStartDate());
  // Without a user end date the requested end falls back to the latest event date. The two fields
  // are compared with each other, so the check needs no events in the array.
  EXPECT_EQ(bundle.m_ReqEndDate, bundle.m_LatestEventDate) << "no user end date";
}

}  // namespace
