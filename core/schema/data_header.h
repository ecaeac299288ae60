// CDataHeader: the header block of a record file, as last read or to be written.
#pragma once

#include <cstdint>
#include <memory>

#include "core/schema/data_record.h"

// Stored header block at offset 0, little-endian:
//   offset 0       32  type id: the id text in Windows-1252, zero-padded; 32 characters fill it unterminated
//   offset 32      u32 file version
//   offset 36      n   the header record, both links 0 (only above version 256, and only when the pool
//                      has a header template; n = 0 otherwise)
//   offset 36 + n  u32 header size: 44 + n, the offset of the first record
//   offset 40 + n  u32 reserved: written 0, not interpreted
struct CDataHeader {
  static constexpr uint32_t kTypeIdBytes = 32;
  static constexpr uint32_t kLastVersionWithoutRecord = 256;

  char m_szTypeId[kTypeIdBytes] = {};
  uint32_t m_nVersion = 0;
  uint32_t m_nHeaderSize = 0;
  uint32_t m_nReserved = 0;
  std::unique_ptr<CDataRecord> m_pRecord;  // made from the header template; null without one
};
