// Journaling 1,000,000 records of 100-byte bodies in transactions of 100, then undoing and redoing them
// all; reports records per second for each walk and the writing time over fwrite of the same bytes.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/process_measures.h"
#include "bench/scratch_files.h"
#include "core/foundations/kcx_object.h"
#include "platform/text/encoding.h"
#include "tests/core/foundations/journal_walker.h"

namespace {

// Times four passes over the same data: writing the journal, undoing it to its start, redoing it
// to its end, and a plain fwrite of as many bytes. A single Payload stands in for every record,
// written by its jwrite and handed back by the walker's handler for every jread, so no time goes
// into making objects. The journal belongs to cKCXobject as a whole, so it must be opened before
// the first transaction and closed only after both walks.
constexpr int kRecords = 1000000;
constexpr int kPerTransaction = 100;
constexpr size_t kBodyBytes = 100;

class Payload : public cKCXobject {
 public:
  Payload() : cKCXobject(KcxTypes::KCX_cEVENT, true) {}
  bool jwrite(JOURNAL_OPERATIONS op) override {
    if (!startWrite(op, 0xFFFF)) return false;
    journal()->Write(body, 1, kBodyBytes);
    return endWrite();
  }
  bool jread(JOURNAL_OPERATIONS&) override {
    journal()->Read(body, 1, kBodyBytes);
    return endRead();
  }
  char body[kBodyBytes] = {};
};

using bench_support::Seconds;

void BM_UndoJournalRecords(benchmark::State& state) {
  std::string journalPath = bench_support::ScratchFile("undo.jnl").string();
  std::string plainPath = bench_support::ScratchFile("undo.bin").string();
  Payload payload;
  journal_test::JournalWalker walker;
  walker.On(KcxTypes::KCX_cEVENT, [&](const cKCXobject&) { return &payload; });
  // All 1,000,000 / 100 = 10,000 transactions have to stay undoable, or the undo walk would cover
  // fewer records than were written.
  cKCXobject::SetMaxUndoDepth(UINT32_MAX);
  double writing = 0, undoing = 0, redoing = 0, plain = 0;
  for (auto _ : state) {
    std::filesystem::remove(journalPath);
    cKCXobject::jopen(text::FromUtf8(journalPath).c_str());
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRecords; ++i) {
      if (i % kPerTransaction == 0) payload.jstartTransaction();
      payload.jwrite(JOURNAL_AFTER);
    }
    writing += Seconds(start);
    // Taken before the walks, while the position still stands at the end of the writing. Divided
    // by kRecords it gives a record's size in the file, with whatever the journal adds to the
    // 100-byte body.
    int64_t bytes = cKCXobject::journal()->rawTell();

    start = std::chrono::steady_clock::now();
    while (walker.Undo()) {
    }
    undoing += Seconds(start);
    start = std::chrono::steady_clock::now();
    while (walker.Redo()) {
    }
    redoing += Seconds(start);
    cKCXobject::jclose();

    // The same bytes, one record's worth per fwrite.
    std::string record(static_cast<size_t>(bytes / kRecords), 'r');
    start = std::chrono::steady_clock::now();
    FILE* file = std::fopen(plainPath.c_str(), "wb");
    for (int i = 0; i < kRecords; ++i) std::fwrite(record.data(), 1, record.size(), file);
    std::fclose(file);
    plain += Seconds(start);
    state.SetIterationTime(writing + undoing + redoing);
  }
  double runs = static_cast<double>(state.iterations());
  state.counters["write_records_per_s"] = kRecords * runs / writing;
  state.counters["undo_records_per_s"] = kRecords * runs / undoing;
  state.counters["redo_records_per_s"] = kRecords * runs / redoing;
  state.counters["write_to_fwrite"] = writing / plain;
  std::filesystem::remove(journalPath);
  std::filesystem::remove(plainPath);
}
// The time set in the loop is a running total, which equals the iteration's own time because there
// is just one iteration.
BENCHMARK(BM_UndoJournalRecords)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
