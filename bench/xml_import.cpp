// Measures importing event XML files of 10,000 and 100,000 events; the time per event should not grow
// with the file (the complexity fit reports it).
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

void ImportXml(benchmark::State& state) {
  const std::wstring source = text::FromUtf8(File(state.range(0)));
  for (auto _ : state) {
    EVENT_ARRAY events;
    import::XmlImporter importer(source, L"");
    if (!importer.import(nullptr, 0, &events) || events.Length() != state.range(0))
      state.SkipWithError("events were refused");
    state.PauseTiming();
    events.ARRAY<cEVENT>::destroy();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(ImportXml)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
