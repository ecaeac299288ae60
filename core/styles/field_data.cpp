// The record engine's defaults for values that read and write only through a stream and copy only
// through NewCopy.
#include "core/styles/field_data.h"

int CFieldData::ReadInPlace(std::span<const uint8_t>, uint32_t, uint32_t) { return kThroughStream; }

int CFieldData::WriteInPlace(std::span<uint8_t>, uint32_t) { return kThroughStream; }

bool CFieldData::CopyFrom(const CFieldData&) { return false; }
