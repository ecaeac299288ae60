// TextWrapCache: the lines a text was broken into for one font and width, kept for one layout run so
// that a caption wrapped again into a box as wide costs a look-up instead of a measurement.
#pragma once

#include <cstdint>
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
  TextWrapCache() = default;
  // The table refers to the cache's own characters.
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
  // A text by its font number and its characters, which the cache keeps once, all in m_Characters; and
  // the key a look-up is made with. The hash is the text's, taken once: the map asks for it again on
  // every step along a bucket and on every rehash.
  struct Key {
    int font = 0;
    size_t hash = 0;
    uint32_t start = 0, length = 0;  // in m_Characters
  };
  struct SoughtKey {
    int font = 0;
    size_t hash = 0;
    std::wstring_view text;
  };
  struct KeyHash {
    using is_transparent = void;
    template <class K>
    size_t operator()(const K& key) const {
      return key.hash ^ static_cast<size_t>(key.font) * 0x9E3779B97F4A7C15ull;
    }
  };
  struct KeyEqual {
    using is_transparent = void;
    const std::vector<wchar_t>* characters;
    std::wstring_view Text(const Key& key) const { return {characters->data() + key.start, key.length}; }
    std::wstring_view Text(const SoughtKey& key) const { return key.text; }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return a.hash == b.hash && a.font == b.font && Text(a) == Text(b);
    }
  };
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
  std::vector<wchar_t> m_Characters;
  std::vector<Entry> m_Wraps;
  std::unordered_map<Key, Widths, KeyHash, KeyEqual> m_Texts{0, KeyHash{}, KeyEqual{&m_Characters}};
  const Key* m_SoughtKey = nullptr;  // the last Find's text, compared first by the next Find
  Widths* m_Sought = nullptr;        // its wraps, which Store files under
  int m_SoughtWidth = 0;
};
