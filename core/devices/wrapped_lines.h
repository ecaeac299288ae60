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

  int32_t Count() const { return m_nCount; }
  // The sum of the advances of the widest line, in the logical units the lines were measured in.
  int Widest() const { return m_nWidest; }
  // Makes lines these lines, reusing the line objects it holds (spare ones too) before making new ones.
  void CopyTo(ARRAY<TEXTOUT::CLineDesc>& lines) const;
  bool operator==(const WrappedLines& other) const { return m_nCount == other.m_nCount && m_Data == other.m_Data; }

 private:
  // Each line's numbers: resolution, width, height, first, last and the number of its advances.
  static constexpr size_t kLineNumbers = 6;

  int32_t m_nCount = 0;
  int m_nWidest = 0;
  // The numbers of every line, then every line's advances one line after the other: one allocation.
  std::vector<int32_t> m_Data;
};
