// Measuring, fitting, drawing and journaling one laid-out line of text.
#include "core/foundations/line_desc.h"

#include <algorithm>
#include <cstdlib>

#include "core/foundations/journal_guard.h"
#include "core/foundations/text_layout_private.h"

namespace TEXTOUT {

CLineDesc::CLineDesc() : cKCXobject(KcxTypes::KCX_CLineDesc, true) {}

CLineDesc::CLineDesc(const CLineDesc& other) : cKCXobject(KcxTypes::KCX_CLineDesc, true) { *this = other; }

CLineDesc& CLineDesc::operator=(const CLineDesc& other) {
  if (this == &other) return *this;
  m_nResolution = other.m_nResolution;
  m_nWidth = other.m_nWidth;
  m_nHeight = other.m_nHeight;
  m_nFirst = other.m_nFirst;
  m_nLast = other.m_nLast;
  m_Widths = other.m_Widths;
  return *this;
}

int CLineDesc::GetWidth() const {
  int sum = 0;
  for (int32_t w : m_Widths) sum += w;
  return sum;
}

void CLineDesc::Measure(CDC* dc, const wchar_t* text, int first, int last, int width) {
  const int n = last - first + 1;
  std::vector<INT> extents(static_cast<size_t>(std::max(n, 0)));
  SIZE size{0, 0};
  if (n > 0 && (!text || !::GetTextExtentExPointW(dc->m_hDC, text + first, n, 0, nullptr, extents.data(), &size))) {
    extents.clear();
  }
  Measure(dc, first, last, width, extents.empty() ? nullptr : extents.data(), size.cy);
}

void CLineDesc::Measure(CDC* dc, int first, int last, int width, const INT* extents, int height) {
  m_nResolution = ::GetDeviceCaps(dc->m_hAttribDC, LOGPIXELSX);
  m_nFirst = first;
  m_nLast = last;
  m_nWidth = width;
  m_nHeight = 0;
  const int n = last - first + 1;
  m_Widths.assign(static_cast<size_t>(std::max(n, 0)), 0);
  if (n <= 0 || !extents) return;
  // Only the characters within the width get their advance.
  for (int i = 0; i < n && extents[i] <= width; ++i) m_Widths[i] = extents[i] - (i ? extents[i - 1] : 0);
  m_nHeight = height;
}

void CLineDesc::AdjustWidthsForOutput(CDC* dc, const wchar_t* text, int32_t* widths) const {
  const int n = m_nLast - m_nFirst + 1;
  if (n <= 0 || !text || !widths) return;
  std::vector<INT> extents(static_cast<size_t>(n));
  if (!::GetTextExtentExPointW(dc->m_hDC, text + m_nFirst, n, 0, nullptr, extents.data(), nullptr)) return;

  // No character may be wider than the output context draws it...
  int64_t excess = 0;
  for (int i = 0; i < n; ++i) {
    const int32_t own = extents[i] - (i ? extents[i - 1] : 0);
    if (own < widths[i]) {
      excess += widths[i] - own;
      widths[i] = own;
    }
  }
  // ...and the width taken away goes back, from the left, to characters whose stored width is off.
  const double ratio = m_nWidth > 0 ? static_cast<double>(excess) / m_nWidth : 0.0;
  for (int i = 0; i < n && excess > 0; ++i) {
    SIZE own{0, 0};
    ::GetTextExtentPoint32W(dc->m_hAttribDC, text + m_nFirst + i, 1, &own);
    const int32_t difference = widths[i] - own.cx;
    if (difference <= 1 && widths[i] >= own.cx) continue;
    const double share = std::abs(difference) * (1.0 - ratio) + 0.5;
    const int64_t added = std::min<int64_t>(excess, share > 0 ? static_cast<int64_t>(share) : 0);
    widths[i] += static_cast<int32_t>(added);
    excess -= added;
  }
}

void CLineDesc::Draw(CDC* dc, const wchar_t* text, int x, int y) const {
  const int n = m_nLast - m_nFirst + 1;
  if (!dc || !text || n <= 0 || static_cast<int>(m_Widths.size()) < n) return;

  // Drawn at window origin (0, 0) with the same device position.
  const CPoint origin = dc->SetWindowOrg(0, 0);
  x -= origin.x;
  y -= origin.y;

  std::vector<int32_t> fitted;  // only when output and measuring differ; no shared buffer
  const int32_t* widths = m_Widths.data();
  if (dc->m_hDC != dc->m_hAttribDC || dc->IsPrinting()) {
    fitted.assign(m_Widths.begin(), m_Widths.begin() + n);
    AdjustWidthsForOutput(dc, text, fitted.data());
    widths = fitted.data();
  }

  const wchar_t* line = text + m_nFirst;
  // A run that starts outside the basic Latin range may be shaped as a whole, so it is never cut.
  const bool complexStart = static_cast<uint32_t>(line[0]) >= 127;

  SavedClipRegions saved(dc);
  bool clipped = false;
  int from = 0;
  RECT box{0, 0, 0, 0};
  const int boxType = ::GetClipBox(dc->m_hDC, &box);
  if (boxType == SIMPLEREGION || boxType == COMPLEXREGION) {
    if (!complexStart) {
      while (from < n && x + widths[from] <= box.left) x += widths[from++];
    }
    if (from == n) {
      dc->SetWindowOrg(origin);
      return;
    }
    // The characters at both ends may overhang the box; they are not cut.
    const RECT widened{box.left - widths[from], box.top, box.right + widths[n - 1], box.bottom};
    ClipOutputTo(dc, widened);
    clipped = true;
  }

  if (complexStart) {
    dc->ExtTextOut(x, y, 0, nullptr, line, static_cast<UINT>(n), widths);
  } else {
    dc->TextOut(x, y, line + from, 1);
    if (from + 1 < n) {
      dc->ExtTextOut(x + widths[from], y, 0, nullptr, line + from + 1, static_cast<UINT>(n - from - 1),
                     widths + from + 1);
    }
  }

  if (clipped) saved.Restore();
  dc->SetWindowOrg(origin);
}

bool CLineDesc::jwrite(JOURNAL_OPERATIONS op) {
  if (!startWrite(op, 0xFFFF)) return false;
  const bool written = JournalGuarded(*this, [&] {
    auto& archive = journal()->getOutputArchive();
    archive(m_nResolution, m_nWidth, m_nFirst, m_nLast);
    const int n = m_nLast - m_nFirst + 1;
    for (int i = 0; i < n; ++i) archive(i < static_cast<int>(m_Widths.size()) ? m_Widths[i] : int32_t{0});
    archive(m_nHeight);
    return true;
  });
  return written && endWrite();
}

bool CLineDesc::jread(JOURNAL_OPERATIONS& op) {
  uint16_t type = 0;
  if (!startRead(op, type)) return false;
  const bool read = JournalGuarded(*this, [&] {
    auto& archive = journal()->getInputArchive();
    int32_t resolution = 0, width = 0, first = 0, last = 0, height = 0;
    archive(resolution, width, first, last);
    // The count comes from the record: it is checked against the record's own length before anything
    // is allocated for it.
    const int64_t n = static_cast<int64_t>(last) - first + 1;
    if (n < 0 || n * 4 > recordLength_) return false;
    std::vector<int32_t> widths(static_cast<size_t>(n));
    for (int32_t& w : widths) archive(w);
    archive(height);
    m_nResolution = resolution;
    m_nWidth = width;
    m_nFirst = first;
    m_nLast = last;
    m_Widths = std::move(widths);
    m_nHeight = height;
    return true;
  });
  return read && endRead();
}

}  // namespace TEXTOUT
