// Feeds arbitrary bytes to the tic unit's record reader, then converts and labels tics on what it read.
// Input: the record bytes (u32 unit type, u32 date size, i64 units per tic, 19 bytes of start).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "core/axis/axis_tic.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  RegisterAxisTicTypes();
  if (size == 0) return 0;
  FILE* stream = fmemopen(const_cast<uint8_t*>(data), size, "rb");
  if (stream == nullptr) return 0;
  CDayAxisTic reader;
  std::unique_ptr<CBaseAxisTic> unit(reader.Read(stream));
  std::fclose(stream);
  if (!unit) return 0;
  tagBIGDATETIME start, end;
  unit->GetStartUnit(&start);
  for (double tic : {0.0, 0.5, 1.0, 2.75, -3.5}) {
    unit->GetEndUnit(tic, &end);
    double back = 0;
    unit->UnitToTic(&end, back);
  }
  for (unsigned int tic : {0u, 1u, 7u}) unit->TicLabelData(tic);
  return 0;
}
