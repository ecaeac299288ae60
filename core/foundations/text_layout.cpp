// Line breaking of texts for a width, and drawing of laid-out lines in a rectangle.
#include "core/foundations/text_layout.h"

#include <algorithm>
#include <cstdint>
#include <cwctype>
#include <limits>
#include <vector>

#include "core/foundations/text_layout_private.h"

namespace TEXTOUT {
namespace {

bool IsWhite(wchar_t c) { return std::iswspace(static_cast<wint_t>(c)) != 0; }
bool IsLineBreak(wchar_t c) { return c == L'\n' || c == L'\r'; }
// Asked of every character a line scan passes, so a switch rather than a search of the list.
bool IsBreakAfter(wchar_t c) {
  switch (c) {
    case L',':
    case L'-':
    case L';':
    case L'?':
    case L'\\':
    case L'/':
      return true;
    default:
      return false;
  }
}

// Where a line starting at s can end at the latest: just past the first line break after s, or the end.
int LineWindowEnd(const wchar_t* text, int count, int s) {
  for (int k = s + 1; k < count; ++k) {
    if (IsLineBreak(text[k])) return k + 1;
  }
  return count;
}

bool EndsLine(const wchar_t* text, int count, int end) { return end >= count || IsLineBreak(text[end]); }

// The room a fitter measures into. Lines are fitted one after the other, never two at once on a thread,
// so one set of buffers serves every fitter there instead of each allocating its own.
struct FitterBuffers {
  std::vector<INT> raw, extents;
  std::vector<int> breaks;
};

FitterBuffers& ThreadFitterBuffers() {
  thread_local FitterBuffers buffers;
  return buffers;
}

// The characters text[s, n) measured once on the attribute context, with the break a scan up to each
// of them would use, so that the line for any extent is found without measuring again. s is the first
// character of a line (not whitespace). Only one fitter may live at a time on a thread.
class RunFitter {
 public:
  RunFitter(CDC* dc, const wchar_t* text, int s, int n)
      : text_(text), s_(s), n_(n), raw_(ThreadFitterBuffers().raw), extents_(ThreadFitterBuffers().extents),
        breaks_(ThreadFitterBuffers().breaks) {
    raw_.assign(static_cast<size_t>(n - s), 0);
    breaks_.assign(static_cast<size_t>(n - s), -1);
    ::GetTextExtentExPointW(dc->m_hAttribDC, text + s, n - s, 0, nullptr, raw_.data(), &size_);
    extents_ = raw_;
    // A prefix fits only when every shorter prefix does; kerning must not make the count jump back.
    for (size_t i = 1; i < extents_.size(); ++i) extents_[i] = std::max(extents_[i], extents_[i - 1]);
    int remembered = -1;
    for (int k = s + 1; k < n; ++k) {
      if (IsLineBreak(text[k])) {
        if (firstLineBreak_ < 0) firstLineBreak_ = k;
      } else if (IsWhite(text[k])) {
        remembered = k;  // the line would end before it
      } else if (IsBreakAfter(text[k])) {
        remembered = k + 1;  // the line would end after it
      }
      breaks_[static_cast<size_t>(k - s)] = remembered;
    }
  }

  // How many characters lie within the extent.
  int Fit(int64_t extent) const {
    return static_cast<int>(std::upper_bound(extents_.begin(), extents_.end(), extent,
                                             [](int64_t e, INT x) { return e < x; }) -
                            extents_.begin());
  }

  // The smallest extent at which more than fit characters lie within it; none past the last.
  int64_t NextExtent(int fit) const {
    return fit < static_cast<int>(extents_.size()) ? extents_[static_cast<size_t>(fit)]
                                                   : std::numeric_limits<int64_t>::max();
  }

  int Extent(int characters) const { return characters > 0 ? extents_[static_cast<size_t>(characters - 1)] : 0; }

  // The whole run as measured: its size and cumulative extents.
  int End() const { return n_; }
  SIZE Size() const { return size_; }
  const std::vector<INT>& RawExtents() const { return raw_; }

  // Where the line ends when fit characters lie within the extent. The characters up to and including
  // the first that does not fit are scanned (never past n): a line break ends the line before it;
  // otherwise the last break found is used unless everything fits; otherwise the line takes one
  // character more than fits (exclusive: none).
  int End(int fit, bool exclusive) const {
    const int last = std::min(s_ + fit, n_ - 1);
    if (firstLineBreak_ >= 0 && firstLineBreak_ <= last) return firstLineBreak_;
    int end = last > s_ ? breaks_[static_cast<size_t>(last - s_)] : -1;
    if (end >= 0 && s_ + fit < n_) {
      while (end > s_ && text_[end - 1] == L' ') --end;
      return end;
    }
    end = std::min(s_ + fit + 1, n_);
    if (exclusive && end < n_) end = s_ + fit;
    return end;
  }

 private:
  const wchar_t* text_;
  int s_, n_;
  std::vector<INT>& raw_;      // of the first i + 1 characters
  std::vector<INT>& extents_;  // the same, never decreasing
  SIZE size_{0, 0};
  std::vector<int>& breaks_;   // by offset from s
  int firstLineBreak_ = -1;
};

SIZE MeasureLine(CDC* dc, const wchar_t* text, int s, int end) {
  SIZE size{0, 0};
  if (end > s) ::GetTextExtentPoint32W(dc->m_hAttribDC, text + s, end - s, &size);
  return size;
}

// A line found: where it ends, its size, and its cumulative extents when the measurement that found it
// was of exactly this line (otherwise empty). One serves every line of a text, so that the extents'
// room is allocated once.
struct FittedLine {
  int end = 0;
  SIZE size{0, 0};
  std::vector<INT> extents;

  void Clear() {
    end = 0;
    size = {0, 0};
    extents.clear();
  }
};

// The line that starts at s. Only as many characters are measured as can matter: each is at least one
// unit wide, so extent + 2 characters hold every one that fits and the first that does not; should all
// of them fit after all, the window grows. The measurement of the window serves again for a line that
// is the whole window (the last line of a text, usually) or that ends before whitespace.
void FitLine(CDC* dc, const wchar_t* text, int count, int s, int maximumExtent, bool exclusive, FittedLine& line) {
  const int lineEnd = LineWindowEnd(text, count, s);
  int64_t window = std::min<int64_t>(lineEnd, s + static_cast<int64_t>(std::max(maximumExtent, 0)) + 2);
  for (;;) {
    const RunFitter fitter(dc, text, s, static_cast<int>(window));
    const int fit = fitter.Fit(maximumExtent);
    if (fit == window - s && window < lineEnd) {
      window = std::min<int64_t>(lineEnd, s + 2 * (window - s));
      continue;
    }
    line.end = fitter.End(fit, exclusive);
    const std::vector<INT>& raw = fitter.RawExtents();
    if (line.end == fitter.End()) {
      line.size = fitter.Size();
      line.extents = raw;
    } else if (line.end > s && IsWhite(text[line.end])) {
      // No face kerns against whitespace, so the line measures within the run as it does alone.
      line.extents.assign(raw.begin(), raw.begin() + (line.end - s));
      line.size = {line.extents.back(), fitter.Size().cy};
    } else {
      line.extents.clear();
      line.size = MeasureLine(dc, text, s, line.end);
    }
    return;
  }
}

// FitTextToWidth, with the line's measurement kept for laying it out.
int FitText(CDC* dc, const wchar_t* text, int count, int& start, int maximumExtent, bool exclusive,
            FittedLine& line) {
  line.Clear();
  if (!dc || !text || start < 0 || start >= count) return 0;
  int s = start;
  while (s < count && IsWhite(text[s])) ++s;
  if (s >= count) return -(s - start);
  start = s;
  FitLine(dc, text, count, s, maximumExtent, exclusive, line);
  return line.end - s;
}

// Without word wrap the rectangle widens in steps of 100 units until the line starting at s reaches a
// line break or the text's end. The line stays the same between two characters' extents, so the steps
// in between are taken at once. Answers the line's end; widest takes every line measured on the way.
int WidenUntilLineFits(CDC* dc, const wchar_t* text, int length, int s, int firstEnd, int width, int& widest) {
  if (EndsLine(text, length, firstEnd)) return firstEnd;
  const RunFitter fitter(dc, text, s, LineWindowEnd(text, length, s));
  int64_t extent = width;
  int fit = fitter.Fit(extent);
  for (;;) {
    const int64_t next = fitter.NextExtent(fit);
    if (next == std::numeric_limits<int64_t>::max()) break;  // cannot happen: all fitting ends the line
    extent += 100 * std::max<int64_t>(1, (next - extent + 99) / 100);
    fit = fitter.Fit(extent);
    const int end = fitter.End(fit, false);
    widest = std::max(widest, fitter.Extent(end - s));
    if (EndsLine(text, length, end)) return end;
  }
  return firstEnd;
}

// With word wrap a line wider than the rectangle makes it that wide and the breaking start over; for a
// word that still does not fit this repeats. The width at which the line starting at s stops growing
// is found at once, so a long word costs one restart rather than one per character.
int WidthWhereLineFits(CDC* dc, const wchar_t* text, int length, int s, int width) {
  const RunFitter fitter(dc, text, s, LineWindowEnd(text, length, s));
  int64_t extent = width;
  for (;;) {
    const int64_t lineWidth = fitter.Extent(fitter.End(fitter.Fit(extent), false) - s);
    if (lineWidth <= extent) return static_cast<int>(extent);
    extent = lineWidth;
  }
}

// Measured on the output context; when that is the attribute context and the line's extents are at
// hand, they serve.
void AddLine(CDC* dc, const wchar_t* text, int s, int end, const FittedLine& fitted, ARRAY<CLineDesc>* lines) {
  if (!lines) return;
  const int32_t index = lines->InsertNULL();
  if (index < 0) return;
  CLineDesc& line = (*lines)[index];
  if (dc->m_hDC == dc->m_hAttribDC && static_cast<int>(fitted.extents.size()) == end - s) {
    line.Measure(dc, s, end - 1, fitted.size.cx, fitted.extents.data(), fitted.size.cy);
  } else {
    line.Measure(dc, text, s, end - 1, fitted.size.cx);
  }
}

}  // namespace

int FitTextToWidth(CDC* dc, const wchar_t* text, int count, int& start, int maximumExtent, SIZE* size,
                   bool exclusive) {
  FittedLine line;
  const int result = FitText(dc, text, count, start, maximumExtent, exclusive, line);
  if (size) *size = line.size;
  return result;
}

int BreakTextIntoLines(CDC* dc, const wchar_t* text, int length, CRect& rect, bool wordWrap,
                       ARRAY<CLineDesc>* lines) {
  if (!dc) return 0;
  // Measured at 1:1, so that the widths are the attribute context's own.
  const CSize previousViewport = dc->SetViewportExt(dc->GetWindowExt());
  rect.bottom = rect.top;
  int count = 0;
  int widest = 0;
  if (lines) lines->Clear();

  // Kept for the thread: every text broken there uses the same room for its lines' extents.
  thread_local FittedLine fitted;
  int p = 0;
  while (text && p < length) {
    while (p < length && IsLineBreak(text[p])) ++p;
    if (p >= length) break;
    int s = p;
    const int n = FitText(dc, text, length, s, rect.Width(), false, fitted);
    if (n <= 0) break;  // only whitespace is left
    const SIZE size = fitted.size;
    widest = std::max<int>(widest, size.cx);

    if (!wordWrap) {
      const int end = WidenUntilLineFits(dc, text, length, s, s + n, rect.Width(), widest);
      if (end != s + n) fitted = FittedLine{end, MeasureLine(dc, text, s, end), {}};
      widest = std::max<int>(widest, fitted.size.cx);
      count = 1;
      rect.bottom = rect.top + fitted.size.cy;
      AddLine(dc, text, s, end, fitted, lines);
      break;
    }

    ++count;
    AddLine(dc, text, s, s + n, fitted, lines);
    if (size.cx > rect.Width()) {
      const int width = WidthWhereLineFits(dc, text, length, s, size.cx);
      widest = std::max(widest, width);
      rect.right = rect.left + width;
      count = 0;
      rect.bottom = rect.top;
      if (lines) lines->Clear();
      p = 0;
      continue;
    }
    rect.bottom += size.cy;
    p = s + n;
  }

  rect.right = rect.left + widest;
  dc->SetViewportExt(previousViewport);
  return count;
}

int NarrowestWidthForSameLines(CDC* dc, const wchar_t* text, int length, const ARRAY<CLineDesc>& lines) {
  constexpr int kUnknown = std::numeric_limits<int>::max();
  if (!dc || !text || dc->m_hDC != dc->m_hAttribDC) return kUnknown;
  // A text of no more characters than the width has pixels is measured from each line's start to the
  // end of its paragraph whatever the width, so every character gets the same extent at every width.
  // Each line is then the longest that fits before its break, and it stays so at a narrower width that
  // still holds the line (it must not widen) and every character the scan must pass to find its break.
  int narrowest = std::max(length - 1, 0);
  for (int32_t i = 0; i < lines.Length(); ++i) {
    const CLineDesc& line = lines[i];
    const int s = line.m_nFirst, e = line.m_nLast + 1;
    const std::vector<int32_t>& widths = line.m_Widths;
    // Advances stop at the first character past the line's width: a last advance of 0 may hide that.
    if (e <= s || e > length || widths.size() != static_cast<size_t>(e - s) || widths.back() == 0) return kUnknown;
    // Up to the text's end or before whitespace the scan passes the whole line; after a break character
    // that no whitespace follows, the line but that character.
    int passed = e - s;
    if (e < length && !IsWhite(text[e])) {
      if (e - 1 <= s || !IsBreakAfter(text[e - 1])) return kUnknown;  // a word cut where it overflowed
      passed = e - s - 1;
    }
    int64_t extent = 0, reach = 0;
    for (int j = 0; j < e - s; ++j) {
      extent += widths[static_cast<size_t>(j)];
      if (j < passed) reach = std::max(reach, extent);
    }
    if (extent != line.m_nWidth) return kUnknown;
    narrowest = std::max({narrowest, static_cast<int>(reach), line.m_nWidth});
  }
  return narrowest;
}

void DrawTextLines(CDC* dc, const wchar_t* text, const CRect* box, const CRect* clip, UINT flags,
                   ARRAY<CLineDesc>* lines) {
  if (!dc || !text || !box || !lines || lines->Length() == 0) return;
  const int total = (*lines)[0].GetHeight() * lines->Length();
  int y = box->top + (box->Height() - total) / 2;
  if (flags & kAlignTop) {
    y = box->top;
  } else if (flags & kAlignBottom) {
    y = box->bottom - total;
  }

  dc->SetTextAlign(TA_LEFT | TA_TOP);
  SavedClipRegions saved(dc);
  CRect area = *box;
  if (clip) {
    area.SetRect(std::max(area.left, clip->left), std::max(area.top, clip->top), std::min(area.right, clip->right),
                 std::min(area.bottom, clip->bottom));
    area.right = std::max(area.right, area.left);
    area.bottom = std::max(area.bottom, area.top);
  }
  // Clipping to the area only narrows what may be drawn when the area lies inside the clip box.
  RECT clipBox{0, 0, 0, 0};
  const int boxType = ::GetClipBox(dc->m_hDC, &clipBox);
  const CRect visible(clipBox);
  const bool clipped = (boxType == SIMPLEREGION || boxType == COMPLEXREGION) && visible.PtInRect(area.TopLeft()) &&
                       visible.PtInRect(area.BottomRight());
  if (clipped) ClipOutputTo(dc, area);

  for (int32_t i = 0; i < lines->Length(); ++i) {
    const CLineDesc& line = (*lines)[i];
    int x = box->left + (box->Width() - line.GetWidth()) / 2;
    if (flags & kAlignLeft) {
      x = box->left;
    } else if (flags & kAlignRight) {
      x = box->right - line.GetWidth();
    }
    line.Draw(dc, text, x, y);
    y += line.GetHeight();
  }
  if (clipped) saved.Restore();
}

}  // namespace TEXTOUT
