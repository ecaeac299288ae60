// TextWrapCache: the lines a text was broken into for one font and width, kept for one layout run so
// that a caption wrapped again into a box as wide costs a look-up instead of a measurement.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/devices/wrapped_lines.h"
#include "platform/text/kept_texts.h"
#include "platform/win/cstring.h"
#include "platform/win/logfont.h"
#include "platform/win/rect.h"

class CDC;

// A wrap depends on the context it was measured on, so a cache serves one context: Scope binds it to
// that context for the layout run, and CDeviceText::WordWrap consults it only there. Widths and heights
// are the context's pixels. Painting thread only: unlocked.
class TextWrapCache {
 public:
  TextWrapCache() = default;
  // It points into its own table of texts.
  TextWrapCache(const TextWrapCache&) = delete;
  TextWrapCache& operator=(const TextWrapCache&) = delete;

  // Handing a wrap out copies a pointer: the lines are shared by every text box wrapped so.
  struct Wrapped {
    std::shared_ptr<const WrappedLines> lines;
    CSize size;  // of the wrapped text, the slant allowance included
  };

  // While it lives, wraps on dc go through cache; the binding before it comes back afterwards.
  class Scope {
   public:
    Scope(TextWrapCache& cache, const CDC* dc);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    TextWrapCache* m_Previous;
    const CDC* m_PreviousDC;
  };

  // The cache bound to dc, or null.
  static TextWrapCache* For(const CDC* dc);

  // The wrap of text in font into width pixels, when one stored holds for that width; valid until the
  // next Store. Looking up copies nothing.
  const Wrapped* Find(const LOGFONTW& font, std::wstring_view text, int width);
  // Files the wrap under the last Find's font, text and width, as the wrap of every width from narrowest
  // to widest (the width itself among them), and answers the lines to use: those of an equal wrap of
  // the text at another width when there is one.
  std::shared_ptr<const WrappedLines> Store(const Wrapped& wrapped, int narrowest, int widest);

  // One blank's extent in font (logical units), measured by measure() the first time only.
  template <class Measure>
  CSize Blank(const LOGFONTW& font, Measure measure) {
    const size_t number = static_cast<size_t>(FontNumber(font));
    if (number >= m_Blanks.size()) m_Blanks.resize(number + 1);
    if (!m_Blanks[number]) m_Blanks[number] = measure();
    return *m_Blanks[number];
  }

 private:
  // One text's wraps, a chain through m_Wraps, latest first.
  struct Widths {
    int32_t latest = -1;
  };
  struct Entry {
    int narrowest, widest;  // the widths it holds for
    int32_t next;           // the text's wrap before this one, or -1
    Wrapped wrapped;
  };

  int FontNumber(const LOGFONTW& font);

  std::vector<LOGFONTW> m_Fonts;  // few in a chart: a linear search numbers them
  size_t m_LastFont = 0;
  std::vector<std::optional<CSize>> m_Blanks;  // by font number
  std::vector<Entry> m_Wraps;
  using Texts = text::KeptTexts<int, Widths>;  // by font number
  Texts m_Texts;
  // The last Find's text: the next Find compares it first, and Store files under its wraps.
  Texts::Entry* m_Sought = nullptr;
  int m_SoughtWidth = 0;
};
