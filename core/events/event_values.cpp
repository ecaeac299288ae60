// An event's values as texts, and setting them from texts.
#include "core/events/event.h"

#include <cwchar>
#include <utility>

#include "core/events/doc_type_names.h"
#include "core/events/event_private.h"
#include "core/import/event_xml_parser.h"
#include "platform/text/case_fold.h"

using KcxTypes::EVENT_PROPERTY;
using event_private::TrimBlanks;

namespace {

// Converts an event's properties to text and back, with one switch for each direction. Reads go
// through ToString, which answers some properties from the extras, the category and the
// attachments and hands the rest to m_Properties; the Get overloads and Extractor build on it and
// trim the result. Writes go through Set, which tidies the text before its own switch stores it.
// Attachments leave as a run of Link elements and come back through AddXmlAttachment.
const wchar_t* kRecurrenceNames[] = {L"daily", L"weekly", L"monthly", L"yearly"};

}  // namespace

namespace event_private {

// Only the blank character counts here, so a tab at an end stops the trimming unless TidyValueText
// has replaced it before.
void TrimBlanks(std::wstring& text) {
  const size_t first = text.find_first_not_of(L' ');
  if (first == std::wstring::npos) {
    text.clear();
    return;
  }
  text.erase(text.find_last_not_of(L' ') + 1);
  text.erase(0, first);
}

// Trimming that changes the length turns known to false; a known that is already false stays
// false.
void TrimShownDate(std::wstring& shown, bool& known) {
  const size_t length = shown.size();
  TrimBlanks(shown);
  known = known && shown.size() == length;
}

void TidyValueText(std::wstring& text) {
  // A tab is rare in a value: the search for the first passes over the text faster than a test of each.
  for (size_t at = text.find(L'\t'); at != std::wstring::npos; at = text.find(L'\t', at + 1)) text[at] = L' ';
  // Runs after the tabs have become blanks, so tabs at the ends go too: a tab, "a", a tab and "b"
  // end as "a b".
  TrimBlanks(text);
}

}  // namespace event_private

std::wstring cEVENT::ToString(EVENT_PROPERTY property, bool) const {
  FillEmptyFormats();
  switch (property) {
    case KcxTypes::EP_IS_VISIBLE: return IsUseable(0) ? L"1" : L"0";
    case KcxTypes::EP_CATEGORY: return GetCategoryDesc();
    case KcxTypes::EP_USER1: return Extras().m_szUser1;
    case KcxTypes::EP_USER2: return Extras().m_szUser2;
    case KcxTypes::EP_USER3: return Extras().m_szUser3;
    case KcxTypes::EP_SPARE_TEXT_17: return Extras().m_szText17;
    case KcxTypes::EP_SPARE_TEXT_18: return Extras().m_szText18;
    // Gives a flag only; Get bypasses this case and takes the links themselves from
    // AttachmentsAsText.
    case KcxTypes::EP_ATTACHMENT: return Attachments().Length() > 0 ? L"1" : L"0";
    case KcxTypes::EP_RECURRING: {
      const int32_t kind = Extras().m_nRecurrence;
      // The kinds count from 1 and the table from 0, so 2 gives "weekly"; a kind outside 1 to 4
      // gives an empty text, which Get reports as no value.
      return kind >= 1 && kind <= 4 ? kRecurrenceNames[kind - 1] : L"";
    }
    default: return m_Properties.Get(property);
  }
}

std::wstring cEVENT::AttachmentsAsText() const {
  std::wstring text;
  const ARRAY<CAttachment>& links = Attachments();
  for (int32_t i = 0; i < links.Length(); ++i) {
    const CAttachment& a = links[i];
    // Path and nickname are free text, so they are escaped to keep a "<" or "&" in them from being
    // read as markup later.
    text += L"<Link><Path>" + EventXmlParser::Escape(a.m_szPath) + L"</Path><Nickname>" +
            EventXmlParser::Escape(a.m_szNickname) + L"</Nickname><Type>" + DocTypeNames::DocTypeToString(a.m_DocType) +
            L"</Type></Link>";
  }
  return text;
}

bool cEVENT::Get(EVENT_PROPERTY property, std::wstring& text) const {
  text = property == KcxTypes::EP_ATTACHMENT ? AttachmentsAsText() : ToString(property);
  TrimBlanks(text);
  return !text.empty();
}

// Returns 0 both after a copy and for an empty value, which leaves the buffer untouched. Otherwise
// it returns the characters needed with the terminating zero: "abc" with size 3 gives 4 and copies
// nothing, with size 4 it is copied and gives 0.
unsigned long cEVENT::Get(EVENT_PROPERTY property, wchar_t* buffer, unsigned long size) const {
  std::wstring text;
  if (!Get(property, text)) return 0;
  const unsigned long needed = static_cast<unsigned long>(text.size()) + 1;
  if (!buffer || size < needed) return needed;
  std::wmemcpy(buffer, text.c_str(), needed);
  return 0;
}

void cEVENT::Get(const cEVENT& event, const ARRAY<EVENT_PROPERTY>& properties, ARRAY<std::wstring>& texts) {
  texts.Clear();
  for (int32_t i = 0; i < properties.Length(); ++i) {
    std::wstring text;
    // The result is ignored on purpose of position: an empty value still adds an empty text, so
    // texts[i] belongs to properties[i].
    event.Get(properties[i], text);
    texts.Insert(text);
  }
}

std::wstring cEVENT::Extractor(EVENT_PROPERTY property) const {
  std::wstring text;
  Get(property, text);
  return text;
}

// The explicit temporary selects the rvalue overload, which may then tidy and move the copy;
// passing the text itself would call this overload again without end.
bool cEVENT::Set(EVENT_PROPERTY property, const std::wstring& text) { return Set(property, std::wstring(text)); }

bool cEVENT::Set(EVENT_PROPERTY property, std::wstring&& text) {
  event_private::TidyValueText(text);
  switch (property) {
    case KcxTypes::EP_IS_VISIBLE:
      // Everything but an empty text or "0" makes the event visible, and the tidying above lets "
      // 0 " count as "0".
      SetUseable(0, text.empty() || text == L"0" ? 0u : 1u);
      return true;
    case KcxTypes::EP_CATEGORY: m_szCategory = std::move(text); return true;
    case KcxTypes::EP_USER1: SetExtraText(&EventExtras::m_szUser1, std::move(text)); return true;
    case KcxTypes::EP_USER2: SetExtraText(&EventExtras::m_szUser2, std::move(text)); return true;
    case KcxTypes::EP_USER3: SetExtraText(&EventExtras::m_szUser3, std::move(text)); return true;
    case KcxTypes::EP_SPARE_TEXT_17: SetExtraText(&EventExtras::m_szText17, std::move(text)); return true;
    case KcxTypes::EP_SPARE_TEXT_18: SetExtraText(&EventExtras::m_szText18, std::move(text)); return true;
    case KcxTypes::EP_ATTACHMENT:
      // New links replace the old ones, since AddXmlAttachment by itself appends; an empty text
      // therefore removes them all.
      if (m_Attachments) m_Attachments->Clear();
      AddXmlAttachment(text);
      return true;
    case KcxTypes::EP_RECURRING: {
      const auto kind = static_cast<int32_t>(std::wcstol(text.c_str(), nullptr, 10));
      // Text without a leading number stores 0, and the range is not checked here. An unchanged
      // kind does not reach ChangeExtras.
      if (kind != Extras().m_nRecurrence) ChangeExtras().m_nRecurrence = kind;
      return true;
    }
    default:
      // Happens before the store for each property that lands here, whether or not the store then
      // succeeds.
      DropParsedDates();
      return m_Properties.Set(property, std::move(text));
  }
}

void cEVENT::SetExtraText(std::wstring EventExtras::*member, std::wstring&& text) {
  // An empty column of an import makes no part for the event.
  if (!text.empty() || !(Extras().*member).empty()) ChangeExtras().*member = std::move(text);
}

bool cEVENT::Set(cEVENT& event, const ARRAY<EVENT_PROPERTY>& properties, const ARRAY<std::wstring>& texts) {
  bool all = true;
  const int32_t n = std::min(properties.Length(), texts.Length());
  // Set stands to the left of && so that it runs after an earlier failure too; the other order
  // would skip the remaining properties.
  for (int32_t i = 0; i < n; ++i) all = event.Set(properties[i], texts[i]) && all;
  return all;
}

std::wstring F_fuzzyDateToday(const cEVENT& event, EVENT_PROPERTY property) {
  std::wstring text = event.Extractor(property);
  if (text.empty()) text = CFuzzyDate::Today().Expand().FormatDefault(false).str();
  return text;
}

bool cEVENT::IsEmpty() const {
  return m_Properties.Empty() && Extras().m_szText17.empty() && Extras().m_szText18.empty() && m_szCategory.empty() &&
         *GetCategoryDesc() == L'\0' && Attachments().Length() == 0;
}

// The pointers lead into the event's own list, so they must not be used once that list is
// destroyed or assigned.
long cEVENT::GetAttachmentsOfType(uint32_t docType, ARRAY<const CAttachment*>& found) const {
  found.Clear();
  const ARRAY<CAttachment>& links = Attachments();
  for (int32_t i = 0; i < links.Length(); ++i) {
    if (links[i].m_DocType == docType) found.Insert(&links[i]);
  }
  return found.Length();
}

void cEVENT::AddXmlAttachment(const std::wstring& text) {
  std::wstring name;
  std::wstring rest = text;
  // Ends at the first element that is not a link, in any case of its name; whatever follows that
  // element is ignored.
  while (EventXmlParser::getNextFieldName(rest, name) && text::EqualsNoCase(name, L"LINK")) {
    std::wstring inner;
    rest = EventXmlParser::getXmlChunk(rest, name, inner);
    CAttachment attachment;
    EventXmlParser::toAttachment(inner, &attachment);
    // An entry without a path is dropped, even when it has a nickname or a type.
    if (!attachment.m_szPath.empty()) Attachments().Insert(attachment);
  }
}
