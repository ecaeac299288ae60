// Chart conversion: a flag chart made into a time-line chart keeps its frame objects, theme, event looks
// and usage, mirrors its top axis below and is laid out; and the names of imported chart properties.
#include "core/engine/chart_converter.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/engine/chart_property_names.h"
#include "tests/core/engine/flag_chart_sample.h"
#include "tests/core/engine/time_line_sample.h"

namespace {

using testing_support::FlagChart;
using testing_support::TimeLineChart;

// One event list seen by two views: a flag chart in the first, the time line it becomes in the second.
struct TwoViews {
  // The source is tied to the first view and the target to the second. Just the source is given
  // the events, so whatever the target knows of them later has come through the conversion.
  TwoViews() {
    events.m_ChartStack->Add(KcxTypes::KCX_FLAGCHART, -1);
    events.m_ChartStack->Add(KcxTypes::KCX_TIMELINE, -1);
    source.SetChartView(&(*events.m_ChartStack)[0]);
    target.SetChartView(&(*events.m_ChartStack)[1]);
    source.SetEventArray(&events, false);
  }
  // Declared before the charts so that it is destroyed after them: both charts point to views in
  // its stack, and the source also to its events.
  EVENT_ARRAY events;
  FlagChart source;
  TimeLineChart target;
};

// The charts need the started library's pools from their construction on.
class ChartConversion : public testing_support::StartedLibrary {
 protected:
  void SetUp() override {
    StartedLibrary::SetUp();
    // Built in place after the start, since constructing the charts already needs the pools.
    m_Views.emplace();
  }
  void TearDown() override {
    // The charts and events must go while the library is still running, hence before the base
    // class stops it.
    m_Views.reset();
    StartedLibrary::TearDown();
  }

  // An event whose flag has its own head colour, used by the flag chart as given.
  void AddEvent(const wchar_t* name, const wchar_t* start, const wchar_t* end, COLORREF head, EV_USEABLE useable) {
    cEVENT event;
    event.Set(KcxTypes::EP_NAME, name);
    event.Set(KcxTypes::EP_START_DATE, start);
    event.Set(KcxTypes::EP_END_DATE, end);
    // Insert returns the index of the new event. The steps below must work on the event in the
    // list, because that is the one the charts look up.
    cEVENT& added = Events()[Events().Insert(event)];
    Source().SetUseable(added, useable);
    // The cast to a reference throws if the flag chart made some other kind of graphic event, so a
    // wrong type cannot pass unnoticed.
    CGFlagEvent& flag = dynamic_cast<CGFlagEvent&>(*Source().FindGraphicEvent(added));
    const CFillStyle fill = testing_support::Fill(CFillStyle::FILL_SOLID, head);
    flag.Head().m_Node.SetFill(&fill, false);
    // The flag is shown whatever the usage value says, so an event with usage 0 also has a flag
    // with its own colour to hand over.
    flag.Show(true);
  }
  EVENT_ARRAY& Events() { return m_Views->events; }
  FlagChart& Source() { return m_Views->source; }
  TimeLineChart& Target() { return m_Views->target; }

  std::optional<TwoViews> m_Views;
};

TEST_F(ChartConversion, TheTimeLineTakesTheFlagChartsObjectsLooksAndUsage) {
  // The rows are in order of their start dates, and the loop at the end compares row i with event
  // i in the list, so a new row has to keep that order. The usages 1, 0 and 5 differ so that a
  // conversion turning them into plain yes or no would be caught.
  const struct {
    const wchar_t* name;
    const wchar_t* start;
    const wchar_t* end;
    COLORREF head;
    EV_USEABLE useable;
  } events[] = {
      {L"Filing", L"3/1/2001", L"3/20/2001", RGB(200, 30, 30), 1},
      {L"Discovery", L"5/2/2001", L"9/1/2001", RGB(30, 160, 30), 0},
      {L"Hearing", L"10/4/2001", L"10/5/2001", RGB(30, 30, 200), 5},
  };
  for (const auto& e : events) AddEvent(e.name, e.start, e.end, e.head, e.useable);
  Source().AddHeader(L"Smith v. Jones", true);
  Source().AddFooter(L"Prepared for trial", true);
  CGAnnotation note;
  note.GetText().SetText(L"Witness changed her story");
  Source().AddAnnotation(note);
  Source().Legend().SetLeftCapText(L"Parties");
  Source().GetTheme().SetName(L"Courtroom");
  // One colour is changed besides the name, so a target that merely picked up the theme's name
  // would fail.
  Source().GetTheme().ThemeColors()[0] = RGB(1, 2, 3);
  axis_samples::Dress(Source().Axis());
  Source().Axis().SetAutoArrange(false);
  Source().ResetBrosList();

  EXPECT_TRUE(ChartConverter::ConvertToVuvaZova(Source(), Target()));

  // The frame objects are taken over but the view is not: the target must not end up writing into
  // the flag chart's view.
  EXPECT_EQ(Target().GetChartView(), &(*Events().m_ChartStack)[1]) << "the target stays in its own view";
  EXPECT_EQ(Target().GetTitle().GetText().GetText(), L"Smith v. Jones");
  EXPECT_EQ(Target().GetFooter().GetText().GetText(), L"Prepared for trial");
  ASSERT_EQ(Target().Annotations().Length(), 1);
  EXPECT_EQ(Target().Annotations()[0].GetText().GetText(), L"Witness changed her story");
  EXPECT_EQ(Target().Legend().GetLeftCapText(), L"Parties");
  EXPECT_EQ(Target().GetTheme().GetName(), L"Courtroom");
  EXPECT_EQ(Target().GetTheme().ThemeColors()[0], RGB(1, 2, 3));
  for (int32_t i = 0; i < Events().Length(); ++i) {
    const std::string what = "event " + std::to_string(i);
    EXPECT_EQ(Target().GetUseable(Events()[i]), events[i].useable) << what;
    // In the time line the same event is drawn as a CGEVENT bar. The colour set on the flag's head
    // node must arrive as that bar's head fill.
    const auto* bar = dynamic_cast<const CGEVENT*>(Target().FindGraphicEvent(Events()[i]));
    ASSERT_NE(bar, nullptr) << what;
    ASSERT_NE(bar->GetHeadFill(), nullptr) << what;
    EXPECT_EQ(bar->GetHeadFill()->m_Color1, events[i].head) << what;
  }
  // Usage is kept per view, so reading it from the source again shows that the conversion did not
  // write to the wrong one.
  EXPECT_EQ(Source().GetUseable(Events()[1]), 0) << "the source keeps its own usage";
}

TEST_F(ChartConversion, TheTargetStartsAfreshMirrorsItsTopAxisBelowAndIsACustomLayout) {
  // The two events lie almost three years apart, which gives the axes a real span to lay out and
  // mirror.
  AddEvent(L"Filing", L"3/1/2001", L"3/20/2001", RGB(200, 30, 30), 1);
  AddEvent(L"Verdict", L"2/14/2004", L"2/14/2004", RGB(30, 30, 200), 1);
  axis_samples::Dress(Source().Axis());
  // Switched off in the source on purpose: the checks below expect it to be on in both of the
  // target's axes, so it must not be copied.
  Source().Axis().SetAutoArrange(false);
  // The margin of 0.5 must not survive the conversion; at the end the top margin is expected to be
  // 1/24.
  Target().InnerMargin() = CTRect<double>(0.5, 0.5, 0.5, 0.5);  // left from what the view showed before

  ChartConverter::ConvertToVuvaZova(Source(), Target());

  CDeviceAxis& top = Target().TopAxis();
  CDeviceAxis& bottom = Target().BottomAxis();
  // The units are dereferenced below, so the test has to stop here if either axis has none.
  ASSERT_NE(top.GetUnits(), nullptr);
  ASSERT_NE(bottom.GetUnits(), nullptr);
  EXPECT_EQ(bottom.GetUnits()->GetUnitType(), top.GetUnits()->GetUnitType());
  EXPECT_EQ(bottom.GetUnits()->GetUnitsPerTicSpan(), top.GetUnits()->GetUnitsPerTicSpan());
  EXPECT_EQ(bottom.GetNumTics(), top.GetNumTics());
  tagBIGDATETIME topStart, bottomStart, topEnd, bottomEnd;
  // The four dates are not initialised, so a failed call must end the test before they are
  // compared.
  ASSERT_TRUE(top.GetStartUnit(&topStart) && bottom.GetStartUnit(&bottomStart));
  ASSERT_TRUE(top.GetEndUnit(&topEnd) && bottom.GetEndUnit(&bottomEnd));
  EXPECT_EQ(bottomStart, topStart);
  EXPECT_EQ(bottomEnd, topEnd);
  EXPECT_DOUBLE_EQ(bottom.left, top.left);
  EXPECT_DOUBLE_EQ(bottom.right, top.right);
  // Vertical positions grow downwards, so a larger value means that the lower axis begins beneath
  // the end of the upper one.
  EXPECT_GT(bottom.top, top.bottom) << "the events lie between the axes";
  EXPECT_TRUE(top.CanAutoArrange());
  EXPECT_TRUE(bottom.CanAutoArrange());
  EXPECT_TRUE(Target().IsCustomLayout());
  EXPECT_DOUBLE_EQ(Target().InnerMargin().top, 1.0 / 24) << "the target starts afresh";
}

// No fixture is used: matching names needs neither the library nor a chart.
TEST(ChartPropertyNames, NamesMatchInAnyCaseAndNothingElseMatches) {
  using namespace KcxChartTypes;
  // The cases that give CP_NONE are near misses: a missing last letter, a blank at the end, a
  // blank in the middle and an empty name. Case is ignored, but nothing is trimmed or completed.
  const struct {
    const wchar_t* name;
    CHART_PROPERTY property;
  } cases[] = {
      {L"Name", KcxChartTypes::CP_NAME}, {L"TYPE", CP_TYPE},        {L"title", CP_TITLE},
      {L"Categories", CP_CATEGORIES}, {L"tHEME", CP_THEME},      {L"Legend", CP_LEGEND},
      {L"autoarrange", CP_AUTO_ARRANGE}, {L"ICONS", CP_ICONS},  {L"Icon", CP_NONE},
      {L"", CP_NONE},               {L"Icons ", CP_NONE},      {L"Auto Arrange", CP_NONE},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StringToChartProperty(c.name), c.property) << c.name;
  }
  // Each property must survive the way to its name and back. The loop relies on the values
  // following one another from CP_NAME up to CP_NONE, so a new property belongs before CP_NONE.
  for (int32_t value = KcxChartTypes::CP_NAME; value < CP_NONE; ++value) {
    const CHART_PROPERTY property = static_cast<CHART_PROPERTY>(value);
    EXPECT_EQ(StringToChartProperty(ChartPropertyToString(property)), property) << value;
  }
  for (int32_t value : {-1, static_cast<int32_t>(CP_NONE), 9}) {
    // Values that stand for no property give an empty string and not a null pointer, from which a
    // std::wstring may not be built.
    EXPECT_EQ(std::wstring(ChartPropertyToString(static_cast<CHART_PROPERTY>(value))), L"") << value;
  }
}

}  // namespace
