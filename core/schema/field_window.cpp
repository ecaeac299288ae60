// The bounded view of the record file that field values read and write through.
#include "core/schema/field_window_private.h"

#include <algorithm>
#include <cstdio>

size_t FieldWindow::Room(size_t size, size_t count) const {
  if (size == 0) return 0;
  return std::min<size_t>(count, (m_nEnd - m_nAt) / size);
}

size_t FieldWindow::Read(void* buffer, size_t size, size_t count) {
  const size_t got = m_pFile->Read(buffer, size, Room(size, count));
  m_nAt += static_cast<uint32_t>(got * size);
  return got;
}

size_t FieldWindow::Write(const void* buffer, size_t size, size_t count) {
  const size_t put = m_pFile->Write(buffer, size, Room(size, count));
  m_nAt += static_cast<uint32_t>(put * size);
  return put;
}

int FieldWindow::Seek(int32_t offset, int whence) {
  int64_t target = offset;
  if (whence == SEEK_CUR) target += m_nAt;
  else if (whence == SEEK_END) target += m_nEnd;
  else if (whence != SEEK_SET) return -1;
  if (target < m_nBegin || target > m_nEnd) return -1;
  if (m_pFile->Seek(static_cast<int32_t>(target), SEEK_SET) != 0) return -1;
  m_nAt = static_cast<uint32_t>(target);
  return 0;
}
