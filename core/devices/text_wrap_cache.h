// TextWrapCache: the lines a text was broken into for one font and width, kept for one layout run so
// that a caption wrapped again into a box as wide costs a look-up instead of a measurement.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/devices/wrapped_lines.h"
#include "platform/win/cstring.h"
#include "platform/win/logfont.h"
#include "platform/win/rect.h"

class CDC;

// A wrap depends on the context it was measured on, so a cache serves one context: Scope binds it to
// that context for the layout run, and CDeviceText::WordWrap consults it only there. Widths and heights
// are the context's pixels. Painting thread only: unlocked.
class TextWrapCache {
 public:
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

  // The wrap of text in font into width pixels, when one was stored for that width or, being the same
  // at every greater width, for a narrower one; valid until the next Store. Looking up copies nothing.
  const Wrapped* Find(const LOGFONTW& font, std::wstring_view text, int width);
  // Files the wrap under the last Find's font, text and width. sameWhenWider: every greater width
  // wraps the text exactly so (a single line that needed no more than the width).
  void Store(const Wrapped& wrapped, bool sameWhenWider);

  // One blank's extent in font (logical units), measured by measure() the first time only.
  template <class Measure>
  CSize Blank(const LOGFONTW& font, Measure measure) {
    const size_t number = static_cast<size_t>(FontNumber(font));
    if (number >= m_Blanks.size()) m_Blanks.resize(number + 1);
    if (!m_Blanks[number]) m_Blanks[number] = measure();
    return *m_Blanks[number];
  }

 private:
  // The owning key, and the view a look-up is made with. The hash is the text's, taken once: the map
  // asks for it again on every step along a bucket and on every rehash.
  template <class Text>
  struct BasicKey {
    int font = 0;
    size_t hash = 0;
    Text text;
  };
  using Key = BasicKey<std::wstring>;
  using SoughtKey = BasicKey<std::wstring_view>;
  struct KeyHash {
    using is_transparent = void;
    template <class K>
    size_t operator()(const K& key) const {
      return key.hash ^ static_cast<size_t>(key.font) * 0x9E3779B97F4A7C15ull;
    }
  };
  struct KeyEqual {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return a.hash == b.hash && a.font == b.font && std::wstring_view(a.text) == std::wstring_view(b.text);
    }
  };
  // The few widths one text was wrapped at, in the order they came.
  struct Widths {
    std::vector<std::pair<int, Wrapped>> wraps;
    int widening = -1;  // the wrap at the narrowest width known to give every greater width the same
  };

  int FontNumber(const LOGFONTW& font);

  std::vector<LOGFONTW> m_Fonts;  // few in a chart: a linear search numbers them
  std::vector<std::optional<CSize>> m_Blanks;  // by font number
  std::unordered_map<Key, Widths, KeyHash, KeyEqual> m_Texts;
  Widths* m_Sought = nullptr;  // the last Find's text, which Store files under
  int m_SoughtWidth = 0;
};
