// DrawText: prefixes, line breaks, word breaking, end ellipsis, alignment and clipping in a rectangle.
#include <algorithm>
#include <cmath>
#include <cwchar>
#include <string>

#include "platform/gdi/dc_text.h"
#include "platform/gdi/raster_private.h"
#include "platform/gdi/text_private.h"
#include "platform/gdi/text_shaper.h"

namespace {

// Turns a string into positioned lines and paints them. DrawTextExW removes prefixes, LayOut
// splits the result into Line records through a Breaker, and the lines are then either measured
// into the rectangle or painted downwards. Start offsets and the underline index both count
// characters of the processed text, so stripping has to come before layout.
struct Line {
  size_t start = 0;      // index of the first character in the processed text
  std::wstring text;     // what is drawn (may end in an ellipsis)
  LONG width = 0;        // logical units
};

// "&x" underlines x, "&&" is one "&"; answers the index of the underlined character (or -1).
std::wstring StripPrefixes(const std::wstring& s, int* underline) {
  // A later prefix replaces an earlier one: "&File &Open" gives "File Open" with underline 5,
  // counted in the output. A lone "&" at the end is dropped and underlines nothing.
  std::wstring out;
  *underline = -1;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != L'&') {
      out += s[i];
      continue;
    }
    if (i + 1 < s.size() && s[i + 1] == L'&') {
      out += L'&';
      ++i;
    } else if (i + 1 < s.size()) {
      *underline = static_cast<int>(out.size());
    }
  }
  return out;
}

// Shapes the text once and answers the width of a range by subtraction. It keeps references to the
// font and the text, so both must outlive it.
class Breaker {
 public:
  Breaker(const gdi::RealizedFont& font, const std::wstring& text) : font_(font), text_(text) {
    const gdi::ShapedText shaped = gdi::Shape(font, text);
    // Entry i is the width of the first i characters, hence one entry more than the text: advances
    // 5, 6, 7 give 0, 5, 11, 18, and Width(1, 3) is 13.
    running_.assign(text.size() + 1, 0.0);
    for (size_t i = 0; i < text.size(); ++i) running_[i + 1] = running_[i] + shaped.advances[i];
  }
  double Width(size_t a, size_t b) const { return running_[b] - running_[a]; }

  // Greedy breaking of text[a, end) at spaces; a word wider than the line stays whole unless
  // breakWords is set, when it is cut at the last character that fits (at least one).
  void Wrap(size_t a, size_t end, double limit, bool breakWords, std::vector<Line>& lines) const {
    // An empty paragraph still yields a line, so blank lines take up height.
    if (a == end) {
      lines.push_back({a, L"", 0});
      return;
    }
    while (a < end) {
      // i is the word being tried, lineEnd the end of the text accepted so far, and next where the
      // following line starts.
      size_t i = a, lineEnd = a, next = a;
      for (;;) {
        size_t j = i;
        while (j < end && text_[j] != L' ') ++j;
        const bool fits = Width(a, j) <= limit;
        // The line already holds something, so this word moves to the next one. With 10 units a
        // character and a limit of 35, "ab cd" measures 50, so "ab" is emitted and next is 3.
        if (!fits && lineEnd > a) break;
        if (!fits && breakWords) {
          // Starting at one character keeps the outer loop advancing even when the limit is
          // narrower than that.
          size_t m = a + 1;
          while (m < j && Width(a, m + 1) <= limit) ++m;
          lineEnd = next = m;
          break;
        }
        lineEnd = j;
        // Spaces after a word belong to neither line if the break falls here; they count in the
        // width only when another word joins.
        size_t k = j;
        while (k < end && text_[k] == L' ') ++k;
        next = k;
        if (!fits || k >= end) break;
        i = k;
      }
      Emit(a, lineEnd, lines);
      a = next;
    }
  }

  void Emit(size_t a, size_t b, std::vector<Line>& lines) const {
    lines.push_back({a, text_.substr(a, b - a), static_cast<LONG>(std::lround(Width(a, b)))});
  }

  // Cuts the line so that it and "..." fit in limit.
  void Ellipsize(Line& line, double limit) const {
    // With 10 units a character, dots of 15 and a limit of 50, an 80-unit line keeps three
    // characters and becomes 45 wide. In a very narrow limit only the dots remain.
    if (line.width <= limit) return;
    const double dots = gdi::MeasureWidth(font_, L"...");
    size_t m = line.text.size();
    while (m > 0 && Width(line.start, line.start + m) + dots > limit) --m;
    line.text = text_.substr(line.start, m) + L"...";
    line.width = static_cast<LONG>(std::lround(Width(line.start, line.start + m) + dots));
  }

 private:
  const gdi::RealizedFont& font_;
  const std::wstring& text_;
  std::vector<double> running_;
};

std::vector<Line> LayOut(const gdi::RealizedFont& font, const std::wstring& text, double limit, UINT format) {
  std::vector<Line> lines;
  if (text.empty()) return lines;
  Breaker breaker(font, text);
  if (format & DT_SINGLELINE) {
    breaker.Emit(0, text.size(), lines);
  } else {
    size_t a = 0;
    while (a <= text.size()) {
      size_t b = a;
      while (b < text.size() && text[b] != L'\r' && text[b] != L'\n') ++b;
      if (format & DT_WORDBREAK) breaker.Wrap(a, b, limit, (format & DT_EDITCONTROL) != 0, lines);
      else breaker.Emit(a, b, lines);
      if (b >= text.size()) break;
      // "\r\n" is one break, while a lone "\r" or "\n" also ends a line.
      a = b + (text[b] == L'\r' && b + 1 < text.size() && text[b + 1] == L'\n' ? 2 : 1);
      if (a >= text.size()) break;  // a closing line break opens no further line
    }
  }
  if (format & DT_END_ELLIPSIS)
    for (Line& line : lines) breaker.Ellipsize(line, limit);
  return lines;
}

}  // namespace

int DrawTextW(HDC dc, const wchar_t* text, int count, LPRECT rect, UINT format) {
  return DrawTextExW(dc, text, count, rect, format, nullptr);
}

int DrawTextExW(HDC dc, const wchar_t* text, int count, LPRECT rect, UINT format, DRAWTEXTPARAMS* params) {
  gdi_device* d = gdi::AsDevice(dc);
  if (!d || !rect || (!text && count != 0)) return 0;
  const size_t n = count < 0 ? std::wcslen(text) : static_cast<size_t>(count);
  std::wstring s(text ? text : L"", n);
  // Done before the prefixes are stripped, so the underline index needs no correction for removed
  // characters.
  if (format & DT_SINGLELINE) s.erase(std::remove_if(s.begin(), s.end(), [](wchar_t c) { return c == L'\r' || c == L'\n'; }), s.end());
  int underline = -1;
  if (!(format & DT_NOPREFIX)) s = StripPrefixes(s, &underline);
  if (params) params->uiLengthDrawn = static_cast<UINT>(n);

  const gdi::RealizedFont& font = gdi::SelectedFont(d);
  const TEXTMETRICW& tm = font.metrics;
  const LONG lineHeight = tm.tmHeight + ((format & DT_EXTERNALLEADING) ? tm.tmExternalLeading : 0);
  const LONG left = rect->left + (params ? params->iLeftMargin : 0);
  const LONG right = rect->right - (params ? params->iRightMargin : 0);
  const std::vector<Line> lines = LayOut(font, s, right - left, format);
  const LONG total = lineHeight * static_cast<LONG>(lines.size());
  LONG widest = 0;
  for (const Line& line : lines) widest = std::max(widest, line.width);

  if (format & DT_CALCRECT) {
    // With left 10, both margins 5 and a widest line of 80, left is 15 here and the rectangle's
    // right becomes 100.
    rect->right = left + widest + (params ? params->iRightMargin : 0);
    rect->bottom = rect->top + total;
    return total;
  }
  LONG y = rect->top;
  // Vertical alignment applies to single-line text only, and DT_BOTTOM wins over DT_VCENTER.
  const bool vertical = (format & DT_SINGLELINE) && (format & (DT_VCENTER | DT_BOTTOM));
  if (vertical) y = (format & DT_BOTTOM) ? rect->bottom - total : rect->top + (rect->bottom - rect->top - total) / 2;

  const bool clip = !(format & DT_NOCLIP);
  if (clip) {
    const RECT px = gdi::ToDeviceRect(d, rect->left, rect->top, rect->right, rect->bottom);
    cairo_save(d->cr);
    // A path left on the context would otherwise become part of the clip.
    cairo_new_path(d->cr);
    cairo_rectangle(d->cr, px.left, px.top, px.right - px.left, px.bottom - px.top);
    cairo_clip(d->cr);
  }
  LONG lineTop = y;
  for (const Line& line : lines) {
    gdi::TextPlacement at;
    at.x = left;
    if (format & DT_RIGHT) at.x = right - line.width;
    else if (format & DT_CENTER) at.x = left + (right - left - line.width) / 2;
    at.y = lineTop;
    // Rebases the index to this line: underline 5 in a line starting at 5 is its character 0.
    // Lines that do not contain it keep the default.
    const int u = underline - static_cast<int>(line.start);
    if (underline >= 0 && u >= 0 && static_cast<size_t>(u) < line.text.size()) at.underlineIndex = u;
    gdi::PaintText(d, font, line.text, at);
    lineTop += lineHeight;
  }
  if (clip) cairo_restore(d->cr);
  // For aligned text the answer runs from the rectangle's top to the text's bottom: 20 units
  // centred in 50 start at 15 and give 35.
  return vertical ? y + total - rect->top : total;
}
