// The time-line benches' chart: count captioned events over ten years laid out for a 1920 x 1080 page,
// drawn on a picture of that size.
#pragma once

#include <cstdint>
#include <cwchar>
#include <memory>
#include <random>

#include "core/engine/time_line_chart.h"
#include "core/engine/time_line_event.h"
#include "core/engine/timeline_options.h"
#include "core/events/event_property_names.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/image_target.h"
#include "tests/core/engine/sample_chart.h"

namespace bench_support {

constexpr int kWidth = 1920, kHeight = 1080;

// count events over ten years, a third of them spanning up to two months, each captioned by its name.
struct SampleChart : testing_support::EventsWithChart<CGVuvaZova> {
  SampleChart(int32_t count, POSITION_EVENT_TYPE positioning)
      : EventsWithChart(KcxTypes::KCX_TIMELINE, nullptr, nullptr),
        target(std::make_shared<gdi::ImageTarget>(kWidth, kHeight, RGB(255, 255, 255))) {
    dc.CreateOnTarget(target);
    std::mt19937 random(10);
    for (int32_t i = 0; i < count; ++i) {
      wchar_t start[24], end[24] = L"", name[24];
      const unsigned year = 2000 + random() % 10, month = random() % 12 + 1, day = random() % 28 + 1;
      std::swprintf(start, 24, L"%u/%u/%u", month, day, year);
      if (random() % 3 == 0) std::swprintf(end, 24, L"%u/%u/%u", month % 12 + 1, day, month == 12 ? year + 1 : year);
      std::swprintf(name, 24, L"Event %d", i);
      Add(name, start, end);
    }
    ShowAll();
    for (long i = 0; i < chart.BrosLength(); ++i) chart.Bros(i).SetCaptionOptions(KcxTypes::CP_NAME);
    CGVuvaZovaOptions options;
    options.SetPositioning(positioning, true);
    chart.QueueOptions(options);
    CTSize<double> page(kWidth / 96.0, kHeight / 96.0);
    chart.Init(nullptr, page);
  }

  void LayOutAgain() {
    chart.ResetEventsAutoArrange();
    chart.SetCustomLayout(false);
    chart.Create(&dc);
  }

  std::shared_ptr<gdi::ImageTarget> target;
  CDC dc;
};

}  // namespace bench_support
