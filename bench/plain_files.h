// The baseline a file-engine bench compares with: the same number of bytes written through fwrite
// (synced) and read back through fread, in pieces of the engine's buffer size.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/process_measures.h"

namespace bench_support {

// Writes bytes of the piece's contents, repeated, to the file at the path: the wall-clock seconds.
inline double PlainWrite(const std::string& path, const std::vector<char>& piece, uint64_t bytes) {
  const auto start = std::chrono::steady_clock::now();
  FILE* file = std::fopen(path.c_str(), "wb");
  for (uint64_t done = 0; done < bytes; done += piece.size()) {
    std::fwrite(piece.data(), 1, std::min<uint64_t>(piece.size(), bytes - done), file);
  }
  std::fflush(file);
  ::fsync(::fileno(file));
  std::fclose(file);
  return Seconds(start);
}

// Reads the whole file at the path into the piece, a piece at a time: the wall-clock seconds.
inline double PlainRead(const std::string& path, std::vector<char>& piece) {
  const auto start = std::chrono::steady_clock::now();
  FILE* file = std::fopen(path.c_str(), "rb");
  size_t total = 0;
  while (size_t got = std::fread(piece.data(), 1, piece.size(), file)) total += got;
  std::fclose(file);
  benchmark::DoNotOptimize(total);
  return Seconds(start);
}

}  // namespace bench_support
