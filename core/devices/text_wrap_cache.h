// TextWrapCache: the lines a text was broken into for one font and width, kept for one layout run so
// that a caption wrapped again into a box as wide costs a look-up instead of a measurement.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "core/foundations/line_desc.h"
#include "platform/win/cstring.h"
#include "platform/win/logfont.h"
#include "platform/win/rect.h"

class CDC;

// A wrap depends on the context it was measured on, so a cache serves one context: Scope binds it to
// that context for the layout run, and CDeviceText::WordWrap consults it only there. Widths and heights
// are the context's pixels. Painting thread only: unlocked.
class TextWrapCache {
 public:
  struct Wrapped {
    std::vector<TEXTOUT::CLineDesc> lines;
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

  // The wrap of text in font into width pixels, when one was stored for that width or, being the same
  // at every greater width, for a narrower one.
  const Wrapped* Find(const LOGFONTW& font, const CString& text, int width);
  // Files the wrap under the last Find's font, text and width; sameWhenWider: every greater width
  // wraps the text exactly so (a single line that needed no more than the width).
  void Store(Wrapped wrapped, bool sameWhenWider);

 private:
  struct Key {
    int font = 0;
    int width = 0;
    std::wstring text;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& key) const;
  };

  int FontNumber(const LOGFONTW& font);

  std::vector<LOGFONTW> m_Fonts;  // few in a chart: a linear search numbers them
  Key m_Sought;                   // the last Find's key, which Store files under
  std::unordered_map<Key, Wrapped, KeyHash> m_Wraps;
  // Under width 0: the narrowest width known to give the wrap, which every greater width shares.
  std::unordered_map<Key, std::pair<int, Wrapped>, KeyHash> m_Widening;
};
