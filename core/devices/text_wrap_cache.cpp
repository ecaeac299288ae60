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
  m_Sought = {FontNumber(font), width, std::hash<std::wstring_view>()(text), text};
  const auto found = m_Wraps.find(m_Sought);
  if (found != m_Wraps.end()) return &found->second;
  const auto widening = m_Widening.find(SoughtKey{m_Sought.font, 0, m_Sought.hash, text});
  return widening != m_Widening.end() && width >= widening->second.first ? &widening->second.second : nullptr;
}

void TextWrapCache::Store(Wrapped wrapped, bool sameWhenWider) {
  const std::wstring text(m_Sought.text);
  if (sameWhenWider) {
    auto [known, added] = m_Widening.try_emplace(Key{m_Sought.font, 0, m_Sought.hash, text}, m_Sought.width, wrapped);
    if (!added && m_Sought.width < known->second.first) known->second = {m_Sought.width, wrapped};
  }
  m_Wraps.insert_or_assign(Key{m_Sought.font, m_Sought.width, m_Sought.hash, text}, std::move(wrapped));
}
