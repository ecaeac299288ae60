// TextWrapCache: wraps remembered by font, text and width, and the binding of a cache to a context.
#include "core/devices/text_wrap_cache.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace {

thread_local TextWrapCache* t_Bound = nullptr;
thread_local const CDC* t_BoundDC = nullptr;

// Units after the face name's terminator are left over from earlier names and do not count.
bool SameFont(const LOGFONTW& a, const LOGFONTW& b) {
  if (std::memcmp(&a, &b, offsetof(LOGFONTW, lfFaceName)) != 0) return false;
  for (size_t i = 0; i < LF_FACESIZE; ++i) {
    if (a.lfFaceName[i] != b.lfFaceName[i]) return false;
    if (a.lfFaceName[i] == 0) return true;
  }
  return true;
}

}  // namespace

TextWrapCache::Scope::Scope(TextWrapCache& cache, const CDC* dc) : m_Previous(t_Bound), m_PreviousDC(t_BoundDC) {
  t_Bound = &cache;
  t_BoundDC = dc;
}

TextWrapCache::Scope::~Scope() {
  t_Bound = m_Previous;
  t_BoundDC = m_PreviousDC;
}

TextWrapCache* TextWrapCache::For(const CDC* dc) { return dc && dc == t_BoundDC ? t_Bound : nullptr; }

int TextWrapCache::FontNumber(const LOGFONTW& font) {
  const auto found = std::find_if(m_Fonts.begin(), m_Fonts.end(), [&](const LOGFONTW& f) { return SameFont(f, font); });
  if (found != m_Fonts.end()) return static_cast<int>(found - m_Fonts.begin());
  m_Fonts.push_back(font);
  return static_cast<int>(m_Fonts.size()) - 1;
}

const TextWrapCache::Wrapped* TextWrapCache::Find(const LOGFONTW& font, std::wstring_view text, int width) {
  const int number = FontNumber(font);
  const size_t hash = std::hash<std::wstring_view>()(text);
  auto found = m_Texts.find(SoughtKey{number, hash, text});
  if (found == m_Texts.end()) found = m_Texts.try_emplace(Key{number, hash, std::wstring(text)}).first;
  m_Sought = &found->second;
  m_SoughtWidth = width;
  const std::vector<std::pair<int, Wrapped>>& wraps = m_Sought->wraps;
  for (const auto& [known, wrapped] : wraps)
    if (known == width) return &wrapped;
  if (m_Sought->widening < 0) return nullptr;
  const auto& [from, wrapped] = wraps[static_cast<size_t>(m_Sought->widening)];
  return width >= from ? &wrapped : nullptr;
}

void TextWrapCache::Store(const Wrapped& wrapped, bool sameWhenWider) {
  if (!m_Sought) return;
  std::vector<std::pair<int, Wrapped>>& wraps = m_Sought->wraps;
  wraps.emplace_back(m_SoughtWidth, wrapped);
  const int added = static_cast<int>(wraps.size()) - 1;
  const int widening = m_Sought->widening;
  if (sameWhenWider && (widening < 0 || m_SoughtWidth < wraps[static_cast<size_t>(widening)].first))
    m_Sought->widening = added;
}
