// What the benches of the program's document share: a home of their own and a large document.
#pragma once

#include <cstdlib>
#include <cwchar>
#include <random>
#include <vector>

#include "app/shell/yarnlog_doc.h"
#include "bench/bench_arguments.h"
#include "core/engine/chart_stack.h"

namespace bench_support {

// The document reads and writes the program's INI file and backs files up in the work folder: the
// bench gives it a home and a temporary folder of its own. False when none could be made.
inline bool UseScratchHome() {
  static char home[] = "/tmp/vz-bench-XXXXXX";
  if (!mkdtemp(home)) return false;
  setenv("HOME", home, 1);
  setenv("XDG_CONFIG_HOME", home, 1);
  setenv("TEMP", home, 1);
  return true;
}

// Adds count events named "Event i", each starting on a random day of 2000 to 2009 and ending a year
// later, checked in every chart the document has, as a document read from a file has them.
inline void AddEvents(CYarnlogDoc& doc, int32_t count, unsigned seed) {
  std::mt19937 random(seed);
  for (int32_t i = 0; i < count; ++i) {
    wchar_t start[24], end[24], name[24];
    const unsigned year = 2000 + random() % 10, month = random() % 12 + 1, day = random() % 28 + 1;
    std::swprintf(start, 24, L"%u/%u/%u", month, day, year);
    std::swprintf(end, 24, L"%u/%u/%u", month, day, year + 1);
    std::swprintf(name, 24, L"Event %d", i);
    cEVENT event;
    event.Set(KcxTypes::EP_NAME, name);
    event.Set(KcxTypes::EP_START_DATE, start);
    event.Set(KcxTypes::EP_END_DATE, end);
    cEVENT& added = doc.m_events[doc.m_events.Insert(event)];
    for (int set = 0; set < added.GetGraphicEventSetCount(); ++set) added.SetUseable(set, 1);
  }
}

// Makes the document new with count events (AddEvents) and the given number of charts besides the
// working slot.
inline void FillDocument(CYarnlogDoc& doc, int32_t count, int charts, unsigned seed = 10) {
  doc.m_bAutoDelete = FALSE;
  doc.OnNewDocument();
  AddEvents(doc, count, seed);
  doc.m_bDocumentReady = false;
  while (doc.m_events.m_ChartStack->Length() < charts + 1) doc.NewChart(0);
  doc.m_bDocumentReady = true;
}

// A bench's run in a home of its own; the program's exit status.
inline int RunInScratchHome(int argc, char** argv) {
  if (!UseScratchHome()) return 1;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

// A document bench's whole run: its own home, its cases registered (the million-event ones only when
// asked for) and run; the program's exit status.
inline int RunDocumentBench(int argc, char** argv, void (*registerCases)(bool million)) {
  if (!UseScratchHome()) return 1;
  std::vector<char*> arguments(argv, argv + argc);
  registerCases(TakeMillionSwitch(arguments));
  return RunBenchmarks(arguments);
}

}  // namespace bench_support
