// KeptTexts: values found by a text and the font it is in, each text's characters kept once, all in one
// store, so that keeping a new text allocates no more than its entry in the map.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace text {

// Font is any small value that names a font (a number, an address). A look-up copies no text, and the
// text's hash is taken once by the caller: the map asks for it again on every step along a bucket and on
// every rehash.
template <class Font, class Value>
class KeptTexts {
 public:
  // A kept text, by its place in the store.
  struct Key {
    Font font;
    size_t hash;
    size_t start, length;
  };
  using Entry = std::pair<const Key, Value>;  // stays where it is until Clear

  KeptTexts() = default;
  // The map refers to the texts' own store.
  KeptTexts(const KeptTexts&) = delete;
  KeptTexts& operator=(const KeptTexts&) = delete;

  static size_t Hash(std::wstring_view text) { return std::hash<std::wstring_view>()(text); }

  // The entry of text in font, hash being Hash(text); null when none is kept.
  Entry* Find(Font font, std::wstring_view text, size_t hash) {
    const auto found = m_Map.find(Sought{font, hash, text});
    return found == m_Map.end() ? nullptr : &*found;
  }
  // Keeps text in font, which Find does not know, with value.
  Entry& Add(Font font, std::wstring_view text, size_t hash, Value value = Value()) {
    const Key key{font, hash, m_Characters.size(), text.size()};
    m_Characters.insert(m_Characters.end(), text.begin(), text.end());
    return *m_Map.emplace(key, std::move(value)).first;
  }
  // The characters of a kept text; valid until the next Add.
  std::wstring_view Text(const Key& key) const { return {m_Characters.data() + key.start, key.length}; }

  size_t Size() const { return m_Map.size(); }
  void Clear() {
    m_Map.clear();
    m_Characters.clear();
  }

 private:
  struct Sought {
    Font font;
    size_t hash;
    std::wstring_view text;
  };
  struct KeyHash {
    using is_transparent = void;
    template <class K>
    size_t operator()(const K& key) const {
      return key.hash ^ std::hash<Font>()(key.font) * 0x9E3779B97F4A7C15ull;
    }
  };
  struct KeyEqual {
    using is_transparent = void;
    const std::vector<wchar_t>* characters;
    std::wstring_view TextOf(const Key& key) const { return {characters->data() + key.start, key.length}; }
    std::wstring_view TextOf(const Sought& key) const { return key.text; }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return a.hash == b.hash && a.font == b.font && TextOf(a) == TextOf(b);
    }
  };

  std::vector<wchar_t> m_Characters;
  std::unordered_map<Key, Value, KeyHash, KeyEqual> m_Map{0, KeyHash{}, KeyEqual{&m_Characters}};
};

}  // namespace text
