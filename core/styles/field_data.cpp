// The record engine's default for values that read only through a stream.
#include "core/styles/field_data.h"

int CFieldData::ReadInPlace(std::span<const uint8_t>, uint32_t, uint32_t) { return kThroughStream; }
