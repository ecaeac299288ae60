// tagImagePath: where a picture comes from, a path and the picture's place inside that file.
#pragma once

#include <cstdint>

#include "platform/win/cstring.h"

// The path is kept as stored. Paths compare case-sensitively, in equality and order alike: files that
// differ only in case are different pictures here, and a case-blind equality beside a case-aware order
// would let two paths be "equal yet greater".
struct tagImagePath {
  CString m_Path;        // a file; "#<id>" for a resource, "@<n>" for a picture made from a bitmap handle
  uint32_t m_nOffset = 0;  // of the picture inside the file
  uint32_t m_nLength = 0;  // bytes; 0 means to the end of the file
  uint32_t m_nWidth = 0;
  uint32_t m_nHeight = 0;

  tagImagePath() = default;
  tagImagePath(const wchar_t* path, uint32_t offset, uint32_t length, uint32_t width, uint32_t height)
      : m_Path(path), m_nOffset(offset), m_nLength(length), m_nWidth(width), m_nHeight(height) {}

  void Clear();

  // Offset, length, width and height in turn (unsigned), then the paths.
  int Compare(const tagImagePath& other) const;
  bool operator==(const tagImagePath& other) const { return Compare(other) == 0; }
  bool operator!=(const tagImagePath& other) const { return Compare(other) != 0; }
  bool operator>(const tagImagePath& other) const { return Compare(other) > 0; }
  bool operator<(const tagImagePath& other) const { return Compare(other) < 0; }
  bool operator<=(const tagImagePath& other) const { return !(*this > other); }
  bool operator>=(const tagImagePath& other) const { return !(*this < other); }
};
