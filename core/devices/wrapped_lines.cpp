// WrappedLines: a wrap packed into two arrays, and unpacked into line objects for drawing and undo.
#include "core/devices/wrapped_lines.h"

#include <algorithm>
#include <numeric>

using TEXTOUT::CLineDesc;

WrappedLines::WrappedLines(const ARRAY<CLineDesc>& lines) {
  size_t advances = 0;
  for (int32_t i = 0; i < lines.Length(); ++i) advances += lines[i].m_Widths.size();
  m_Lines.reserve(static_cast<size_t>(lines.Length()));
  m_Advances.reserve(advances);
  for (int32_t i = 0; i < lines.Length(); ++i) {
    const CLineDesc& line = lines[i];
    m_Advances.insert(m_Advances.end(), line.m_Widths.begin(), line.m_Widths.end());
    m_Lines.push_back(Line{line.m_nResolution, line.m_nWidth, line.m_nHeight, line.m_nFirst, line.m_nLast,
                           static_cast<uint32_t>(m_Advances.size())});
    m_nWidest = std::max(m_nWidest, std::accumulate(line.m_Widths.begin(), line.m_Widths.end(), 0));
  }
}

void WrappedLines::CopyTo(ARRAY<CLineDesc>& lines) const {
  lines.Clear();
  uint32_t start = 0;
  for (const Line& packed : m_Lines) {
    CLineDesc& line = lines[lines.InsertNULL()];
    line.m_nResolution = packed.resolution;
    line.m_nWidth = packed.width;
    line.m_nHeight = packed.height;
    line.m_nFirst = packed.first;
    line.m_nLast = packed.last;
    line.m_Widths.assign(m_Advances.begin() + start, m_Advances.begin() + packed.advancesEnd);
    start = packed.advancesEnd;
  }
}
