// What the record file engine's read, write and open paths share.
#pragma once

#include <cerrno>
#include <cstdint>

#include "platform/win/read_write_exception.h"
#include "core/schema/data_pool.h"

// A record's head as stored (see CDataRecord), with the offset it was read at.
struct CDataPool::RecordHead {
  uint32_t position = 0;
  uint32_t previous = 0;
  uint32_t next = 0;
  uint32_t reserved = 0;
  uint32_t size = 0;
  int templateId = 1;  // files before version 259 hold template 1 only
};

namespace data_pool {

// A link or a size that points outside what holds it, or a link that runs the wrong way.
[[noreturn]] inline void ThrowDamaged() { throw new CReadWriteException(EINVAL); }

}  // namespace data_pool
