// The bounded views of a record that field values read and write through.
#include "core/schema/field_window_private.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// Counts whole items that fit before end. At position 90 with end 100, five items of 4 bytes
// become 10 / 4 = 2, and the last 2 bytes stay unused. Size 0 is answered first to avoid dividing
// by zero. Needs at <= end, since the subtraction is unsigned.
size_t Room(size_t size, size_t count, uint32_t at, uint32_t end) {
  return size == 0 ? 0 : std::min<size_t>(count, (end - at) / size);
}

// The target of a seek inside [begin, end], or -1.
int64_t Target(int32_t offset, int whence, uint32_t at, uint32_t begin, uint32_t end) {
  // Held in 64 bits so that a step back below zero stays negative instead of wrapping: position 10
  // with offset -20 gives -10, which the range test refuses.
  int64_t target = offset;
  if (whence == SEEK_CUR) target += at;
  else if (whence == SEEK_END) target += end;
  else if (whence != SEEK_SET) return -1;
  // Both bounds are allowed. At end itself Room gives 0, so the next transfer moves nothing.
  return target < begin || target > end ? -1 : target;
}

}  // namespace

size_t FieldWindow::Write(const void* buffer, size_t size, size_t count) {
  // Written without a seek first, so the file stream must already stand at m_nAt. The position
  // then advances by the items the file took, which may be fewer than asked.
  const size_t put = m_pFile->Write(buffer, size, Room(size, count, m_nAt, m_nEnd));
  m_nAt += static_cast<uint32_t>(put * size);
  return put;
}

int FieldWindow::Seek(int32_t offset, int whence) {
  const int64_t target = Target(offset, whence, m_nAt, m_nBegin, m_nEnd);
  // A target outside the window is refused before the file is touched, and m_nAt changes after the
  // file has moved, so a failed seek leaves the tracked position alone.
  if (target < 0 || m_pFile->Seek(static_cast<int32_t>(target), SEEK_SET) != 0) return -1;
  m_nAt = static_cast<uint32_t>(target);
  return 0;
}

size_t RecordWindow::Read(void* buffer, size_t size, size_t count) {
  const size_t n = Room(size, count, m_nAt, m_nEnd);
  // Positions are the file's, so the base is subtracted: with base 100, position 112 is byte 12 of
  // m_pBytes. The test keeps memcpy from being called for an empty read, where buffer might be
  // null.
  if (n > 0) std::memcpy(buffer, m_pBytes + (m_nAt - m_nBase), n * size);
  m_nAt += static_cast<uint32_t>(n * size);
  return n;
}

int RecordWindow::Seek(int32_t offset, int whence) {
  const int64_t target = Target(offset, whence, m_nAt, m_nBegin, m_nEnd);
  if (target < 0) return -1;
  m_nAt = static_cast<uint32_t>(target);
  return 0;
}
