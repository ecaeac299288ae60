// The styles a layout gives events without a complete look, one at a time, against the rule counted
// afresh for each event: the category's most used style, else the first unused one, else the default.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/engine/graphic_event_flag.h"
#include "core/engine/time_line_event.h"
#include "core/styles/style_pool.h"
#include "tests/core/engine/flag_chart_sample.h"
#include "tests/core/engine/kcx_options_sample.h"
#include "tests/core/engine/time_line_sample.h"
#include "tests/support/started_library.h"

namespace {

using testing_support::Fill;

struct TimeLine {
  using Fixture = testing_support::TimeLineOverEvents;
  using Event = CGEVENT;
  static constexpr int kPool = 1;
  static constexpr bool kPassesUncheckedEvents = true;
  static std::vector<CGEVENT*> Passed(Fixture& data) { return data.chart.AllBarEvents(); }
};

struct Flags {
  using Fixture = testing_support::FlagChartOverEvents;
  using Event = CGFlagEvent;
  static constexpr int kPool = 0;
  static constexpr bool kPassesUncheckedEvents = false;
  static std::vector<CGFlagEvent*> Passed(Fixture& data) {
    ARRAY<CGFlagEvent*> shown;
    data.chart.GetGraphicEvents(shown);
    std::vector<CGFlagEvent*> events;
    for (int32_t i = 0; i < shown.Length(); ++i) events.push_back(shown[i]);
    return events;
  }
};

constexpr COLORREF kNone = 0xFFFFFFFF;
constexpr COLORREF kPooled[] = {0x10, 0x20, 0x30, 0x40};
constexpr COLORREF kPoolDefault = 0x20;

// One event of the sample: its category ("" for none), whether it is checked, and the head colour of the
// look it starts with (kNone: no look at all). Later dates down the table keep the chart's order.
struct SampleEvent {
  const wchar_t* category;
  bool checked;
  COLORREF look;
};

constexpr SampleEvent kSample[] = {
    {L"Filing", true, 0x20},  {L"Hearing", true, kNone}, {L"Motion", true, 0x40},  {L"Motion", true, 0x30},
    {L"Motion", true, kNone}, {L"Hearing", true, kNone}, {L"", true, kNone},       {L"Filing", false, 0x10},
    {L"Appeal", true, kNone}, {L"Filing", true, kNone},
};

template <class Event>
std::unique_ptr<CGBaseObjectStyle> Look(COLORREF color) {
  Event event;
  const CFillStyle fill = Fill(CFillStyle::FILL_SOLID, color);
  event.SetHeadFill(&fill);
  return std::unique_ptr<CGBaseObjectStyle>(event.GetStyle());
}

// The rule as it reads, counted over the chart's ordered events at the moment of asking.
const CGBaseObjectStyle* ChosenAfresh(const CReportEngine& chart, const CStylePool& pool, const CCategory* category) {
  std::vector<CGBaseObjectStyle*> distinct;
  for (int32_t i = 0; i < pool.Length(); ++i) {
    CGBaseObjectStyle* style = pool.StyleAt(i);
    if (std::none_of(distinct.begin(), distinct.end(), [&](auto* seen) { return seen->Compare(*style) == 0; }))
      distinct.push_back(style);
  }
  std::vector<int> mine(distinct.size()), all(distinct.size());
  for (long i = 0; i < chart.BrosLength(); ++i) {
    const CGBaseEvent* event = chart.GetBros(i);
    if (!event) continue;
    const std::unique_ptr<CGBaseObjectStyle> look(event->GetStyle());
    const auto match = std::find_if(distinct.begin(), distinct.end(), [&](auto* style) { return style->Compare(*look) == 0; });
    if (match == distinct.end()) continue;
    ++all[match - distinct.begin()];
    if (event->GetCategory() == category) ++mine[match - distinct.begin()];
  }
  const auto most = std::max_element(mine.begin(), mine.end());
  if (most != mine.end() && *most > 0) return distinct[most - mine.begin()];
  const auto unused = std::find(all.begin(), all.end(), 0);
  if (unused != all.end()) return distinct[unused - all.begin()];
  return pool.GetDefaultStyle(nullptr);
}

template <class Chart>
class EventStyleDefaults : public testing_support::StartedLibrary {
 protected:
  using Fixture = typename Chart::Fixture;
  using Event = typename Chart::Event;

  void SetUp() override {
    StartedLibrary::SetUp();
    options = std::make_unique<CKcxOptions>();
    kcx_options_test::FillSample(*options);
  }

  // The sample's events and pool, the options given or none.
  std::unique_ptr<Fixture> Sample(bool withOptions) {
    auto data = std::make_unique<Fixture>();
    CStylePool& pool = data->chart.GetTheme().Pool(Chart::kPool);
    for (COLORREF color : kPooled) pool.Add(*Look<Event>(color));
    CStylePool::ID chosen = pool.Find(Look<Event>(kPoolDefault).get());
    pool.SetDefault(chosen);
    data->events.m_Categories.Init();
    int day = 1;
    for (const SampleEvent& sample : kSample) {
      const std::wstring date = L"1/" + std::to_wstring(day++) + L"/2020";
      cEVENT& event = data->Add(L"Event", date.c_str(), L"", sample.checked);
      if (*sample.category) data->events.SetCategory(event, sample.category);
    }
    data->ShowAll();
    for (size_t i = 0; i < std::size(kSample); ++i) {
      if (kSample[i].look == kNone) continue;
      const CFillStyle fill = Fill(CFillStyle::FILL_SOLID, kSample[i].look);
      dynamic_cast<Event&>(*data->chart.FindGraphicEvent(data->events[static_cast<int32_t>(i)])).SetHeadFill(&fill);
    }
    data->chart.SetOptions(withOptions ? options.get() : nullptr);
    return data;
  }

  // The pass as the rule reads, one event after another.
  void StyleAfresh(Fixture& data) {
    const CStylePool& pool = data.chart.GetTheme().Pool(Chart::kPool);
    for (Event* event : Chart::Passed(data)) {
      const std::unique_ptr<CGBaseObjectStyle> look(event->GetStyle());
      if (!look || !look->IsComplete()) {
        if (const CGBaseObjectStyle* style = ChosenAfresh(data.chart, pool, event->GetCategory())) event->SetStyle(style);
      }
      data.chart.SetEventDefaults(data.chart.CReportEngine::GetOptions(), *event);
    }
  }

  // Pooled values go before the pools do.
  void TearDown() override {
    options.reset();
    StartedLibrary::TearDown();
  }

  std::unique_ptr<CKcxOptions> options;
};

using ChartKinds = testing::Types<TimeLine, Flags>;
TYPED_TEST_SUITE(EventStyleDefaults, ChartKinds);

TYPED_TEST(EventStyleDefaults, EveryEventGetsTheStyleTheRuleGivesAtItsTurn) {
  for (const bool withOptions : {false, true}) {
    SCOPED_TRACE(withOptions ? "with the program's options" : "without options");
    auto laidOut = this->Sample(withOptions);
    auto afresh = this->Sample(withOptions);
    laidOut->chart.SetEventDefaults(laidOut->chart.GetTheme());
    this->StyleAfresh(*afresh);
    const auto got = TypeParam::Passed(*laidOut);
    const auto expected = TypeParam::Passed(*afresh);
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
      const std::unique_ptr<CGBaseObjectStyle> look(got[i]->GetStyle()), wanted(expected[i]->GetStyle());
      EXPECT_EQ(look->Compare(*wanted), 0) << "event " << i;
    }
  }
}

// Without options each event keeps exactly the pooled style it got, so the counts move with every event:
// the third takes the tie's first style in pool order, which leaves the 0x40 style unused for the seventh.
TYPED_TEST(EventStyleDefaults, TheCountsMoveAsEachEventIsStyled) {
  // The unchecked filing, which the time line passes too, takes the filings' style.
  const COLORREF expected[] = {0x20, 0x10, 0x30, 0x30, 0x30, 0x10, 0x40, 0x20, kPoolDefault, 0x20};
  auto data = this->Sample(false);
  data->chart.SetEventDefaults(data->chart.GetTheme());
  for (size_t i = 0; i < std::size(kSample); ++i) {
    if (!kSample[i].checked && !TypeParam::kPassesUncheckedEvents) continue;
    const CGBaseEvent& event = *data->chart.FindGraphicEvent(data->events[static_cast<int32_t>(i)]);
    const std::unique_ptr<CGBaseObjectStyle> look(event.GetStyle());
    EXPECT_EQ(look->Compare(*Look<typename TypeParam::Event>(expected[i])), 0) << "event " << i;
  }
}

}  // namespace
