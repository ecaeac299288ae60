// TextWrapCache: wraps remembered by font, text and width, and the binding of a cache to a context.
#include "core/devices/text_wrap_cache.h"

#include <algorithm>

#include "platform/gdi/font_description.h"

namespace {

thread_local TextWrapCache* t_Bound = nullptr;
thread_local const CDC* t_BoundDC = nullptr;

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
  // Texts come in runs of one font: the font numbered last is tried first.
  if (m_LastFont < m_Fonts.size() && SameFontDescription(m_Fonts[m_LastFont], font)) return static_cast<int>(m_LastFont);
  const auto found = std::find_if(m_Fonts.begin(), m_Fonts.end(), [&](const LOGFONTW& f) { return SameFontDescription(f, font); });
  m_LastFont = static_cast<size_t>(found - m_Fonts.begin());
  if (found == m_Fonts.end()) m_Fonts.push_back(font);
  return static_cast<int>(m_LastFont);
}

const TextWrapCache::Wrapped* TextWrapCache::Find(const LOGFONTW& font, std::wstring_view text, int width) {
  const int number = FontNumber(font);
  // A caption is mostly wrapped several times in a row: the text sought last is compared before hashing.
  if (!m_Sought || m_Sought->first.font != number || m_Texts.Text(m_Sought->first) != text) {
    const size_t hash = Texts::Hash(text);
    m_Sought = m_Texts.Find(number, text, hash);
    if (!m_Sought) m_Sought = &m_Texts.Add(number, text, hash);
  }
  m_SoughtWidth = width;
  for (int32_t at = m_Sought->second.latest; at >= 0; at = m_Wraps[static_cast<size_t>(at)].next) {
    const Entry& entry = m_Wraps[static_cast<size_t>(at)];
    if (entry.narrowest <= width && width <= entry.widest) return &entry.wrapped;
  }
  return nullptr;
}

std::shared_ptr<const WrappedLines> TextWrapCache::Store(const Wrapped& wrapped, int narrowest, int widest) {
  if (!m_Sought) return wrapped.lines;
  Entry added{std::min(narrowest, m_SoughtWidth), std::max(widest, m_SoughtWidth), m_Sought->second.latest, wrapped};
  for (int32_t at = m_Sought->second.latest; at >= 0; at = m_Wraps[static_cast<size_t>(at)].next) {
    const std::shared_ptr<const WrappedLines>& known = m_Wraps[static_cast<size_t>(at)].wrapped.lines;
    if (*known == *wrapped.lines) {
      added.wrapped.lines = known;
      break;
    }
  }
  m_Sought->second.latest = static_cast<int32_t>(m_Wraps.size());
  m_Wraps.push_back(std::move(added));
  return m_Wraps.back().wrapped.lines;
}
