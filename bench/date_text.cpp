// Parsing and formatting a million date texts of mixed precision, each way.
#include <benchmark/benchmark.h>

#include <cwchar>
#include <string>
#include <vector>

#include "core/foundations/big_date.h"
#include "core/foundations/date_format.h"
#include "core/foundations/date_parse.h"
#include "core/foundations/date_settings.h"

namespace {

// Builds one table of dates with their texts, then times the two directions over it separately.
// The table is made on first use and shared, outside both timed loops. One benchmark iteration is
// a whole pass over the table, so the item count is iterations times kTexts.
constexpr int kTexts = 1000000;

struct Dates {
  std::vector<BIGDATE> values;
  std::vector<std::wstring> texts;
};

// Full dates, months, years alone and years before the era, in the event grid's picture.
const Dates& Sample() {
  static const Dates dates = [] {
    Dates d;
    d.values.reserve(kTexts);
    d.texts.reserve(kTexts);
    const wchar_t* picture = L"dd( )mmm( )yyyy( )b";
    for (int i = 0; i < kTexts; ++i) {
      // The product is 64-bit because the last one is near 7.9 billion. Years run from 1 to 3000
      // before the sign is set, so 0 never occurs.
      int64_t year = 1 + (int64_t{i} * 7919) % 3000;
      if (i % 5 == 4) year = -year;
      // Zero marks an absent part: i = 3 gives 4 April 2758, i = 4 gives month 5 of year -1677
      // with no day, i = 5 a year alone. Days stop at 28, which every month has.
      uint8_t month = static_cast<uint8_t>(i % 3 == 2 ? 0 : 1 + i % 12);
      uint8_t day = static_cast<uint8_t>(month == 0 || i % 3 == 1 ? 0 : 1 + i % 28);
      d.values.emplace_back(year, month, day);
      d.texts.push_back(d.values.back().Format(picture).str());
    }
    return d;
  }();
  return dates;
}

void ParseMillionDates(benchmark::State& state) {
  const Dates& dates = Sample();
  // Matches the day, month, year sequence of the picture the texts were written with.
  SetDateOrder(DATE_ORDER_DMY);
  for (auto _ : state) {
    for (const std::wstring& text : dates.texts) {
      int day, month;
      int64_t year;
      bool ok = ParseDateText(text.c_str(), day, month, year);
      benchmark::DoNotOptimize(ok);
      benchmark::DoNotOptimize(year);
    }
  }
  state.SetItemsProcessed(state.iterations() * kTexts);
}
BENCHMARK(ParseMillionDates)->Unit(benchmark::kMillisecond);

void FormatMillionDates(benchmark::State& state) {
  const Dates& dates = Sample();
  wchar_t buffer[64];
  for (auto _ : state) {
    for (const BIGDATE& date : dates.values) {
      FormatDateFields(date.day, date.month, date.year, L"dd( )mmm( )yyyy( )b", buffer, 64);
      benchmark::DoNotOptimize(buffer[0]);
    }
  }
  state.SetItemsProcessed(state.iterations() * kTexts);
}
BENCHMARK(FormatMillionDates)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
