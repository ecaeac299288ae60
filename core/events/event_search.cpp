// Searching events with a criterion: word matching, the date modes and the range query.
#include "core/events/event_search.h"

#include <cwctype>
#include <vector>

#include "platform/text/case_fold.h"

namespace {

// Selects events by a criterion that is itself an event, with extra texts and modes. scanEvents
// splits the criterion's texts into folded words once, runs Passes on the candidate events and
// appends the positions that suit the result mode. A part of the criterion without words sets no
// condition on its field, and dates are compared by overlap, start or end according to the date
// mode. IntersectingEvents uses no criterion and asks the events directly.
constexpr std::wstring_view kDelimiters = L" ~`!@#$%^&*()_-+=|\\{[}]:;\"'<,>.?/\t";
// Search words past the twentieth are dropped and play no part in the match.
constexpr size_t kMaxSearchWords = 20;

bool IsDelimiter(wchar_t c) { return kDelimiters.find(c) != std::wstring_view::npos; }

std::vector<std::wstring> Words(const std::wstring& text, size_t limit) {
  std::vector<std::wstring> words;
  size_t i = 0;
  while (i < text.size() && words.size() < limit) {
    while (i < text.size() && IsDelimiter(text[i])) ++i;
    const size_t start = i;
    while (i < text.size() && !IsDelimiter(text[i])) ++i;
    // Trailing delimiters leave start at the end of the text, so no empty word is added;
    // BeginsSomeWord relies on that.
    if (i > start) words.push_back(text::FoldCase(std::wstring_view(text).substr(start, i - start)));
  }
  return words;
}

// Whether some word of the folded field begins with the folded search word.
bool BeginsSomeWord(const std::wstring& field, const std::wstring& word) {
  // A hit inside a word is not final: "art" in "start art" is found first at 2, after a letter,
  // then at 6, after a space, which counts.
  for (size_t at = field.find(word); at != std::wstring::npos; at = field.find(word, at + 1)) {
    if (at == 0 || IsDelimiter(field[at - 1])) return true;
  }
  return false;
}

bool MatchFolded(const std::vector<std::wstring>& words, const std::wstring& field) {
  if (words.empty()) return true;
  const std::wstring folded = text::FoldCase(field);
  // Order and distance do not matter, and one field word can satisfy several search words: "jo
  // john" matches "John".
  for (const std::wstring& word : words) {
    if (!BeginsSomeWord(folded, word)) return false;
  }
  return true;
}

std::vector<std::wstring> ValueTexts(const cEVENT& event, KcxTypes::EVENT_PROPERTY property) {
  std::vector<std::wstring> texts;
  event.Properties().ReadValue(property, [&](const VKEP_EventProperty* value) {
    if (value) value->GetValues(texts);
  });
  return texts;
}

bool SameStart(const CFuzzyDateTime& event, const CFuzzyDateTime& criterion) {
  // Without a time in the criterion, comparing through the CFuzzyDate base leaves the event's time
  // out of the answer.
  if (criterion.IsTimeEmpty()) return static_cast<const CFuzzyDate&>(event) == static_cast<const CFuzzyDate&>(criterion);
  return event == criterion;
}

bool SameEnd(const CFuzzyDateTime& event, const CFuzzyDateTime& criterion) {
  if (criterion.IsTimeEmpty()) return static_cast<const CFuzzyDate&>(event) == static_cast<const CFuzzyDate&>(criterion);
  // An event end without an earliest date is compared by its earliest time alone, whatever date
  // the criterion has.
  if (event.earliest.IsEmpty()) return event.Expand().earliestTime == criterion.Expand().earliestTime;
  return event == criterion;
}

bool PeriodsOverlap(const CFuzzyDateTime& es, const CFuzzyDateTime& ee, const CFuzzyDateTime& cs, const CFuzzyDateTime& ce) {
  if (cs.IsEmpty() && ce.IsEmpty()) return true;
  if (es.IsEmpty() && ee.IsEmpty()) return false;
  const bool eeNoDates = ee.earliest.IsEmpty() && ee.latest.IsEmpty();
  const bool esNoDates = es.earliest.IsEmpty() && es.latest.IsEmpty();
  // A side without dates borrows the other, so an event with only a start is treated as ending
  // there too.
  const CFuzzyDateTime eventStart = eeNoDates ? es.Expand() : (esNoDates ? ee.Expand() : es.Expand());
  const CFuzzyDateTime eventEnd = eeNoDates ? es.Expand() : ee.Expand();
  const bool ceNoDates = ce.earliest.IsEmpty() && ce.latest.IsEmpty();
  const bool csNoDates = cs.earliest.IsEmpty() && cs.latest.IsEmpty();
  // A missing range side is taken from the event itself and so excludes nothing. A range with only
  // a start of 1900 keeps an event of 1890 to 1910 and drops one of 1880 to 1895.
  const CFuzzyDateTime rangeStart = ceNoDates ? cs.Expand() : (csNoDates ? eventStart : cs.Expand());
  const CFuzzyDateTime rangeEnd = ceNoDates ? eventEnd : (csNoDates ? ce.Expand() : ce.Expand());
  // Uses the widest reading of both periods, and since only strict comparisons reject, periods
  // that merely touch still overlap.
  return !(eventStart.GetEarliest() > rangeEnd.GetLatest()) && !(eventEnd.GetLatest() < rangeStart.GetEarliest());
}

// The criterion's texts split into words once for the whole scan.
struct Prepared {
  explicit Prepared(const CCriterion& c)
      : name(Words(c.Extractor(KcxTypes::EP_NAME), kMaxSearchWords)),
        place(Words(c.Extractor(KcxTypes::EP_PLACE), kMaxSearchWords)),
        notes(Words(c.Extractor(KcxTypes::EP_NOTES), kMaxSearchWords)),
        user1(Words(c.Extras().m_szUser1, kMaxSearchWords)),
        user2(Words(c.Extras().m_szUser2, kMaxSearchWords)),
        user3(Words(c.Extras().m_szUser3, kMaxSearchWords)),
        category(Words(c.m_szCategoryText, kMaxSearchWords)),
        any(Words(c.m_szAnyText, kMaxSearchWords)),
        start(F_fuzzyform(c, KcxTypes::EP_START_DATE, KcxTypes::EP_START_TIME)),
        end(F_fuzzyform(c, KcxTypes::EP_END_DATE, KcxTypes::EP_END_TIME)) {
    // The text is kept beside its words because Passes tests the text itself to decide whether
    // sources matter.
    c.GetTextAndLinkFor(KcxTypes::EP_SOURCES, &sourceText, nullptr, 0);
    source = Words(sourceText, kMaxSearchWords);
  }
  std::vector<std::wstring> name, place, notes, user1, user2, user3, category, any, source;
  std::wstring sourceText;
  CFuzzyDateTime start, end;
};

bool Passes(const cEVENT& event, const CCriterion& c, const Prepared& p) {
  if (!MatchFolded(p.name, event.Extractor(KcxTypes::EP_NAME))) return false;
  if (!MatchFolded(p.place, event.Extractor(KcxTypes::EP_PLACE))) return false;
  if (!MatchFolded(p.notes, event.Extractor(KcxTypes::EP_NOTES))) return false;
  // A source text of punctuation alone has no words and matches any source, but the event must
  // still have at least one.
  if (!p.sourceText.empty()) {
    bool found = false;
    // All the words must be found in the same source; words spread over two sources do not count.
    for (const std::wstring& text : ValueTexts(event, KcxTypes::EP_SOURCES)) found = found || MatchFolded(p.source, text);
    if (!found) return false;
  }
  const EventExtras& extras = event.Extras();
  if (!MatchFolded(p.user1, extras.m_szUser1) || !MatchFolded(p.user2, extras.m_szUser2) ||
      !MatchFolded(p.user3, extras.m_szUser3))
    return false;
  // Only the earliest dates switch the date test on, so a criterion holding nothing but times
  // skips it.
  if (!p.start.earliest.IsEmpty() || !p.end.earliest.IsEmpty()) {
    const CFuzzyDateTime es = F_fuzzyform(event, KcxTypes::EP_START_DATE, KcxTypes::EP_START_TIME);
    const CFuzzyDateTime ee = F_fuzzyform(event, KcxTypes::EP_END_DATE, KcxTypes::EP_END_TIME);
    if (c.m_nDateMode == 0 && !PeriodsOverlap(es, ee, p.start, p.end)) return false;
    if (c.m_nDateMode == 1 && !SameStart(es, p.start)) return false;
    if (c.m_nDateMode == 2 && !SameEnd(ee, p.end)) return false;
  }
  if (!MatchFolded(p.category, event.GetCategoryDesc())) return false;
  // Comes last because a match here returns at once, so every other condition must already have
  // held. All the words must fall within one field.
  if (!p.any.empty()) {
    const EventExtras& extras = event.Extras();
    for (const std::wstring& text : {event.Extractor(KcxTypes::EP_NAME), event.Extractor(KcxTypes::EP_PLACE),
                                     event.Extractor(KcxTypes::EP_NOTES), extras.m_szUser1, extras.m_szUser2,
                                     extras.m_szUser3, std::wstring(event.GetCategoryDesc())}) {
      if (!text.empty() && MatchFolded(p.any, text)) return true;
    }
    for (const std::wstring& text : ValueTexts(event, KcxTypes::EP_SOURCES)) {
      if (!text.empty() && MatchFolded(p.any, text)) return true;
    }
    return false;
  }
  return true;
}

}  // namespace

bool MatchWords(const std::wstring& search, const std::wstring& field) {
  const std::vector<std::wstring> words = Words(search, kMaxSearchWords);
  if (words.empty()) return true;
  // A limit of one stops at the first word, which is enough to tell that the field has any.
  if (Words(field, 1).empty()) return false;
  return MatchFolded(words, field);
}

// Scope, date mode, result mode and the first-search flag do not count as content.
bool CCriterion::isEmpty() const { return IsEmpty() && m_szAnyText.empty() && m_szCategoryText.empty(); }

void CCriterion::trimBlanks(std::wstring& text) {
  size_t first = 0;
  while (first < text.size() && std::iswspace(text[first])) ++first;
  size_t last = text.size();
  while (last > first && std::iswspace(text[last - 1])) --last;
  text = text.substr(first, last - first);
}

bool CCriterion::jwrite(cKCXobject& record, JOURNAL_OPERATIONS) {
  if (!isOpen()) return false;
  // The order and widths written here are the record's layout, and jread must follow them exactly.
  const uint32_t mode = static_cast<uint32_t>(m_nDateMode);
  if (journal()->Write(&mode, sizeof mode, 1) != 1) return false;
  if (!record.writeString(m_szAnyText.c_str()) || !record.writeString(m_szCategoryText.c_str())) return false;
  const uint32_t words[3] = {static_cast<uint32_t>(m_nScope), static_cast<uint32_t>(m_nResultMode),
                             static_cast<uint32_t>(m_bFirstSearch)};
  return journal()->Write(words, sizeof words[0], 3) == 3;
}

bool CCriterion::jread(cKCXobject& record, JOURNAL_OPERATIONS&) {
  if (!isOpen()) return false;
  uint32_t mode = 0;
  if (journal()->Read(&mode, sizeof mode, 1) != 1) return false;
  CString any, category;
  if (!record.readCString(any) || !record.readCString(category)) return false;
  uint32_t words[3] = {};
  if (journal()->Read(words, sizeof words[0], 3) != 3) return false;
  // Members are set only after every read has succeeded, so a short record leaves the criterion as
  // it was.
  m_nDateMode = static_cast<int32_t>(mode);
  m_szAnyText = any.str();
  m_szCategoryText = category.str();
  m_nScope = static_cast<int32_t>(words[0]);
  m_nResultMode = static_cast<int32_t>(words[1]);
  m_bFirstSearch = static_cast<int32_t>(words[2]);
  return true;
}

bool scanEvents(const ARRAY<const cEVENT*>& events, const CCriterion& criterion, ARRAY<int>& found) {
  const Prepared prepared(criterion);
  for (int32_t i = 0; i < events.Length(); ++i) {
    const cEVENT* event = events[i];
    // Skipped before the result mode is looked at, so a search for failing events does not report
    // null or unselected ones either.
    if (!event || (criterion.m_nScope == 1 && !event->IsSelected())) continue;
    const bool passed = Passes(*event, criterion, prepared);
    // Positions are added to what found already holds; it is not cleared first.
    if ((criterion.m_nResultMode == 0 && passed) || (criterion.m_nResultMode == 1 && !passed)) found.Insert(i);
  }
  return true;
}

bool scanEvents(const EVENT_ARRAY& events, const CCriterion& criterion, ARRAY<int>& found) {
  ARRAY<const cEVENT*> pointers;
  // The positions found refer to this pointer array, so they fit events only if the array keeps
  // its order and leaves no entry out.
  events.AsConstPointers(pointers);
  return scanEvents(pointers, criterion, found);
}

ARRAY<int> IntersectingEvents(const ARRAY<const cEVENT*>& events, const CFuzzyDateTime& start,
                              const CFuzzyDateTime& end) {
  ARRAY<int> found;
  for (int32_t i = 0; i < events.Length(); ++i) {
    // Null entries are passed over but still count in the numbering, so the results index the
    // given array directly.
    if (events[i] && events[i]->Intersects(start, end, true)) found.Insert(i);
  }
  return found;
}
