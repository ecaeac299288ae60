// Fuzzer helper: the stored record a value writes, as bytes.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/foundations/stream.h"

inline std::string RecordOf(const auto& value) {
  char* data = nullptr;
  size_t size = 0;
  FILE* file = open_memstream(&data, &size);
  if (!file) std::abort();
  FileStream stream(file);
  value.Write(&stream);
  std::fclose(file);
  std::string bytes(data, size);
  std::free(data);
  return bytes;
}
