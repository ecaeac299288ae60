// Packing and unpacking a document with about 200 MB of linked files (half already-compressed
// pictures, stored; half text, deflated) through CPackage and the engine beside the program, against
// a minimal libzip loop that writes and reads the same files with the same settings in the same run.
// The "ratio" counters are the package's wall time over the loop's; "cpu_ratio" the same in this
// thread's processor time. VZ_PACKAGE_BENCH_MB changes the size (the default is the measured one).
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <zip.h>

#include "bench/process_measures.h"
#include "libs/parcelor/package.h"
#include "platform/text/encoding.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFilesPerKind = 20;

fs::path Folder() {
  static const fs::path folder = fs::temp_directory_path() / ("vz-bench-" + std::to_string(getpid()) + "-package");
  return folder;
}

size_t FileBytes() {
  const char* megabytes = std::getenv("VZ_PACKAGE_BENCH_MB");
  const size_t total = (megabytes ? std::strtoul(megabytes, nullptr, 10) : 200) << 20;
  return total / (2 * kFilesPerKind);
}

// The document and its linked files: pictures of random bytes, texts of words that deflate about 3:1.
struct LinkedFiles {
  fs::path main;
  std::vector<fs::path> files;
  LinkedFiles() {
    fs::create_directories(Folder() / "case" / "linked");
    main = Folder() / "case" / "harbour.kcxp";
    std::ofstream(main, std::ios::binary) << std::string(64 << 10, 'k');
    std::mt19937_64 random(7);
    const char* words[] = {"deposition ", "exhibit ", "harbour ", "witness ", "agreed ", "the ", "of ", "2021 "};
    for (int i = 0; i < kFilesPerKind; ++i) {
      std::string picture(FileBytes(), '\0'), text;
      for (char& c : picture) c = static_cast<char>(random());
      while (text.size() < FileBytes()) text += words[random() % 8];
      text.resize(FileBytes());
      files.push_back(Folder() / "case" / "linked" / ("picture" + std::to_string(i) + ".png"));
      std::ofstream(files.back(), std::ios::binary) << picture;
      files.push_back(Folder() / "case" / "linked" / ("notes" + std::to_string(i) + ".txt"));
      std::ofstream(files.back(), std::ios::binary) << text;
    }
  }
  ~LinkedFiles() {
    std::error_code ignored;
    fs::remove_all(Folder(), ignored);
  }
};

const LinkedFiles& Files() {
  static const LinkedFiles files;
  return files;
}

using bench_support::Seconds;

// The same settings the engine uses: pictures stored, everything else deflated at the default level.
void LoopPack(const fs::path& package) {
  int error = 0;
  zip_t* archive = zip_open(package.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!archive) std::abort();
  std::vector<fs::path> all = {Files().main};
  all.insert(all.end(), Files().files.begin(), Files().files.end());
  for (const fs::path& file : all) {
    zip_source_t* source = zip_source_file(archive, file.c_str(), 0, -1);
    const std::string name = fs::relative(file, Files().main.parent_path()).string();
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) std::abort();
    zip_set_file_compression(archive, static_cast<zip_uint64_t>(index),
                             file.extension() == ".png" ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
  }
  zip_set_archive_comment(archive, "2 harbour.kcxp", 14);
  if (zip_close(archive) != 0) std::abort();
}

void LoopUnpack(const fs::path& package, const fs::path& target) {
  int error = 0;
  zip_t* archive = zip_open(package.c_str(), ZIP_RDONLY, &error);
  if (!archive) std::abort();
  std::vector<char> buffer(256 << 10);
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
    const fs::path out = target / zip_get_name(archive, static_cast<zip_uint64_t>(i), 0);
    fs::create_directories(out.parent_path());
    zip_file_t* entry = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
    const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    for (zip_int64_t got; (got = zip_fread(entry, buffer.data(), buffer.size())) > 0;)
      if (::write(fd, buffer.data(), static_cast<size_t>(got)) != got) std::abort();
    ::close(fd);
    zip_fclose(entry);
  }
  zip_discard(archive);
}

int PackagePack(const fs::path& package) {
  CPackage pack(L"");
  pack.SetMainFile(text::FromUtf8(Files().main.string()).c_str());
  for (const fs::path& file : Files().files) pack.AddFile(text::FromUtf8(file.string()).c_str());
  return pack.Pack(text::FromUtf8(package.string()).c_str());
}

int PackageUnpack(const fs::path& package, const fs::path& target) {
  CPackage pack(L"");
  CString error;
  return pack.UnPack(text::FromUtf8(package.string()).c_str(), text::FromUtf8(target.string() + "/").c_str(), error);
}

// Wall and thread-processor seconds of both sides, each run once per iteration, taking turns at going
// first (the side after a removal or a large write would otherwise pay for the kernel's catching up).
struct Pair {
  double ours = 0, loop = 0, oursCpu = 0, loopCpu = 0;
  template <typename F>
  static void Time(F&& run, double& wall, double& cpu) {
    const double cpuStart = bench_support::ThreadSeconds();
    const auto start = std::chrono::steady_clock::now();
    run();
    wall += Seconds(start);
    cpu += bench_support::ThreadSeconds() - cpuStart;
  }
  void Report(benchmark::State& state) const {
    state.counters["ratio"] = ours / loop;
    state.counters["cpu_ratio"] = oursCpu / loopCpu;
    state.counters["loop_s"] = benchmark::Counter(loop, benchmark::Counter::kAvgIterations);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 2 * kFilesPerKind * static_cast<int64_t>(FileBytes()));
  }
};

void BM_Pack(benchmark::State& state) {
  KCXPACK_Startup();
  const fs::path ours = Folder() / "ours.kcxz", loop = Folder() / "loop.kcxz";
  Files();
  Pair pair;
  bool loopFirst = false;
  for (auto _ : state) {
    const double before = pair.ours;
    if (loopFirst) Pair::Time([&] { LoopPack(loop); }, pair.loop, pair.loopCpu);
    Pair::Time([&] { if (PackagePack(ours) != 0) std::abort(); }, pair.ours, pair.oursCpu);
    state.SetIterationTime(pair.ours - before);
    if (!loopFirst) Pair::Time([&] { LoopPack(loop); }, pair.loop, pair.loopCpu);
    loopFirst = !loopFirst;
  }
  pair.Report(state);
}
BENCHMARK(BM_Pack)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(4);

void BM_Unpack(benchmark::State& state) {
  KCXPACK_Startup();
  const fs::path package = Folder() / "ours.kcxz", ours = Folder() / "ours-out", loop = Folder() / "loop-out";
  if (PackagePack(package) != 0) std::abort();
  Pair pair;
  bool loopFirst = false;
  for (auto _ : state) {
    fs::remove_all(ours);
    fs::remove_all(loop);
    fs::create_directories(loop);
    const double before = pair.ours;
    if (loopFirst) Pair::Time([&] { LoopUnpack(package, loop); }, pair.loop, pair.loopCpu);
    Pair::Time([&] { if (PackageUnpack(package, ours) != 0) std::abort(); }, pair.ours, pair.oursCpu);
    state.SetIterationTime(pair.ours - before);
    if (!loopFirst) Pair::Time([&] { LoopUnpack(package, loop); }, pair.loop, pair.loopCpu);
    loopFirst = !loopFirst;
  }
  pair.Report(state);
}
BENCHMARK(BM_Unpack)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(4);

}  // namespace

BENCHMARK_MAIN();
