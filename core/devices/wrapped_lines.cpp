// WrappedLines: a wrap packed into one array, and unpacked into line objects for drawing and undo.
#include "core/devices/wrapped_lines.h"

#include <algorithm>
#include <numeric>

using TEXTOUT::CLineDesc;

WrappedLines::WrappedLines(const ARRAY<CLineDesc>& lines) : m_nCount(lines.Length()) {
  size_t advances = 0;
  for (int32_t i = 0; i < lines.Length(); ++i) advances += lines[i].m_Widths.size();
  // The final size is known beforehand: two lines with 3 and 2 advances take 2 * 6 + 5 = 17
  // numbers, so filling the array never has to move it.
  m_Data.reserve(static_cast<size_t>(m_nCount) * kLineNumbers + advances);
  for (int32_t i = 0; i < lines.Length(); ++i) {
    const CLineDesc& line = lines[i];
    m_Data.insert(m_Data.end(), {line.m_nResolution, line.m_nWidth, line.m_nHeight, line.m_nFirst, line.m_nLast,
                                 static_cast<int32_t>(line.m_Widths.size())});
  }
  for (int32_t i = 0; i < lines.Length(); ++i) {
    const std::vector<int32_t>& widths = lines[i].m_Widths;
    m_Data.insert(m_Data.end(), widths.begin(), widths.end());
    // Summed from the advances, not taken from m_nWidth; a wrap without lines, or with empty ones,
    // keeps 0.
    m_nWidest = std::max(m_nWidest, std::accumulate(widths.begin(), widths.end(), 0));
  }
}

void WrappedLines::CopyTo(ARRAY<CLineDesc>& lines) const {
  lines.Clear();
  const auto linesEnd = m_Data.begin() + static_cast<ptrdiff_t>(static_cast<size_t>(m_nCount) * kLineNumbers);
  auto advances = linesEnd;
  // Two cursors run side by side: numbers steps six at a time through the line block, while
  // advances moves on by each line's own count. This relies on the constructor having stored both
  // blocks in the same line order.
  for (auto numbers = m_Data.begin(); numbers != linesEnd; numbers += kLineNumbers) {
    CLineDesc& line = lines[lines.InsertNULL()];
    line.m_nResolution = numbers[0];
    line.m_nWidth = numbers[1];
    line.m_nHeight = numbers[2];
    line.m_nFirst = numbers[3];
    line.m_nLast = numbers[4];
    line.m_Widths.assign(advances, advances + numbers[5]);
    advances += numbers[5];
  }
}
