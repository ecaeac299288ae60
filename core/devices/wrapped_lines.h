// WrappedLines: the lines one text was broken into for one width, held compactly and never changed
// afterwards, so that the wrap cache and every text box laid out alike share a single copy.
#pragma once

#include <cstdint>
#include <vector>

#include "core/foundations/array.h"
#include "core/foundations/line_desc.h"

// Holds the layout of each line (its numbers and advances), not the lines' journal identities.
class WrappedLines {
 public:
  explicit WrappedLines(const ARRAY<TEXTOUT::CLineDesc>& lines);

  int32_t Count() const { return static_cast<int32_t>(m_Lines.size()); }
  // The sum of the advances of the widest line, in the logical units the lines were measured in.
  int Widest() const { return m_nWidest; }
  // Makes lines these lines, reusing the line objects it holds (spare ones too) before making new ones.
  void CopyTo(ARRAY<TEXTOUT::CLineDesc>& lines) const;

 private:
  struct Line {
    int32_t resolution, width, height, first, last;
    uint32_t advancesEnd;  // one past the line's last advance in m_Advances
  };
  std::vector<Line> m_Lines;
  std::vector<int32_t> m_Advances;  // every line's advances, one line after the other
  int m_nWidest = 0;
};
