// Measures importing event XML files of 10,000 and 300,000 events: the time per event of each, and for
// the larger one its ratio to the smaller's, which stays near 1 while no step grows with the file.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/scratch_files.h"
#include "core/events/event_array.h"
#include "core/import/xml_importer.h"
#include "platform/text/encoding.h"

namespace {

// One file per size, written once: indented, lower-case tags, a comment now and then, as exports come.
const std::string& File(int64_t events) {
  static std::map<int64_t, std::string> files;
  std::string& path = files[events];
  if (!path.empty()) return path;
  path = bench_support::ScratchFile("xml-" + std::to_string(events) + ".xml").string();
  FILE* file = std::fopen(path.c_str(), "wb");
  std::string element = "<?xml version=\"1.0\"?>\n<events>\n";
  for (int64_t i = 0; i < events; ++i) {
    element += "  <event>\n    <name>Event " + std::to_string(i) + " &amp; more</name>\n    <startdate>" +
               std::to_string(1800 + i % 300) + "0" + std::to_string(1 + i % 9) + "15</startdate>\n" +
               "    <place>Place " + std::to_string(i % 100) + "</place>\n    <notes>Notes of the event</notes>\n" +
               (i % 10 == 0 ? "    <!-- checked -->\n" : "") + "  </event>\n";
    std::fwrite(element.data(), 1, element.size(), file);
    element.clear();
  }
  element = "</events>\n";
  std::fwrite(element.data(), 1, element.size(), file);
  std::fclose(file);
  return path;
}

// Seconds per event of the last size measured, for the ratio of the next.
double g_smallerPerEvent = 0;

// The seconds the import itself takes; inside the benchmark loop the events are dropped untimed.
double ImportOnce(benchmark::State& state, const std::wstring& source, bool inLoop) {
  EVENT_ARRAY events;
  const auto start = std::chrono::steady_clock::now();
  import::XmlImporter importer(source, L"");
  if (!importer.import(nullptr, 0, &events) || events.Length() != state.range(0)) state.SkipWithError("events were refused");
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (inLoop) state.PauseTiming();
  events.ARRAY<cEVENT>::destroy();
  if (inLoop) state.ResumeTiming();
  return seconds;
}

// Each size runs once untimed first, so that no timed run grows the process's heap for the first time.
void ImportXml(benchmark::State& state) {
  const std::wstring source = text::FromUtf8(File(state.range(0)));
  ImportOnce(state, source, false);
  double seconds = 0;
  for (auto _ : state) seconds += ImportOnce(state, source, true);
  const double perEvent = seconds / static_cast<double>(state.iterations() * state.range(0));
  state.counters["us_per_event"] = perEvent * 1e6;
  if (g_smallerPerEvent > 0) state.counters["ratio_to_smaller"] = perEvent / g_smallerPerEvent;
  g_smallerPerEvent = perEvent;
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ImportXml)->Arg(10000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
