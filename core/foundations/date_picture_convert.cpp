// The replacement walk that turns locale date and time formats into picture tokens.
#include "core/foundations/date_picture_convert.h"

#include <string>
#include <string_view>
#include <vector>

namespace {

// Rewrites a locale format in one left-to-right pass that tries an ordered table at each position
// and gathers whatever matches no entry into parenthesised literals. The pass also notes where
// each entry first landed in the output, and the two converters use those positions to decide
// whether an era or a seconds field must be added. The index lists and the recorded positions both
// follow the order of the table entries, so they have to change together.
struct Replacement {
  std::wstring_view from;
  std::wstring_view to;
};

// Parentheses delimit literal groups in a picture, so one that occurs in the format itself is
// escaped with "%", and so is "%".
constexpr Replacement kDateReplacements[] = {
    {L"gg", L"bb"},     {L"yyyy", L"yyyy"}, {L"yy", L"yy"},     {L"y", L"y"},     {L"mmmm", L"mmmm"},
    {L"mmm", L"mmm"},   {L"mm", L"mm"},     {L"m", L"m"},       {L"dddd", L"dddd"}, {L"ddd", L"ddd"},
    {L"dd", L"dd"},     {L"d", L"d"},       {L"GG", L"bb"},     {L"YYYY", L"yyyy"}, {L"YY", L"yy"},
    {L"Y", L"y"},       {L"MMMM", L"mmmm"}, {L"MMM", L"mmm"},   {L"MM", L"mm"},   {L"M", L"m"},
    {L"DDDD", L"dddd"}, {L"DDD", L"ddd"},   {L"DD", L"dd"},     {L"D", L"d"},     {L"%", L"%%"},
    {L"(", L"%("},      {L")", L"%)"}};
// The places of "gg" and "GG" in the table above; an entry added before either one shifts them.
constexpr size_t kEraEntries[] = {0, 12};

// The first match wins, so longer runs must stand before shorter ones. Were "m" tried before "mm",
// the minutes of "HH:mm" would be two matches and the seconds would be inserted between them.
constexpr Replacement kTimeReplacements[] = {
    {L"tt", L"tt"}, {L"t", L"t"}, {L"hh", L"hh"}, {L"h", L"h"}, {L"mm", L"mm"}, {L"m", L"m"},  {L"ss", L"ss"},
    {L"s", L"s"},   {L"TT", L"tt"}, {L"T", L"t"}, {L"HH", L"HH"}, {L"H", L"H"}, {L"MM", L"mm"}, {L"M", L"m"},
    {L"SS", L"ss"}, {L"S", L"s"}, {L"%", L"%%"}, {L"(", L"%("}, {L")", L"%)"}};
constexpr size_t kHourEntries[] = {2, 3, 10, 11};
constexpr size_t kMinuteEntries[] = {4, 5, 12, 13};
constexpr size_t kSecondEntries[] = {6, 7, 14, 15};

constexpr size_t kNotSeen = std::wstring::npos;

struct Converted {
  std::wstring text;
  std::vector<size_t> firstAt;  // per entry: output position of its first occurrence, or kNotSeen
};

template <size_t N>
Converted Convert(std::wstring_view format, const Replacement (&table)[N]) {
  Converted result{std::wstring(), std::vector<size_t>(N, kNotSeen)};
  std::wstring literal;
  auto flushLiteral = [&] {
    if (literal.empty()) return;
    result.text += L'(' + literal + L')';
    literal.clear();
  };
  size_t i = 0;
  while (i < format.size()) {
    size_t entry = 0;
    while (entry < N && format.substr(i, table[entry].from.size()) != table[entry].from) ++entry;
    if (entry == N) {
      literal += format[i++];
      continue;
    }
    flushLiteral();
    // Taken after the flush, so it is the position of the token and not of the literal before it:
    // in "HH:mm" the minutes land at 5, behind "HH(:)".
    if (result.firstAt[entry] == kNotSeen) result.firstAt[entry] = result.text.size();
    result.text += table[entry].to;
    i += table[entry].from.size();
  }
  flushLiteral();
  return result;
}

// The earliest first occurrence among the given entries, and that entry.
template <size_t N>
size_t FirstOf(const Converted& converted, const size_t (&entries)[N], size_t* which = nullptr) {
  // kNotSeen is the largest size_t, so an entry that was not found never beats one that was, and
  // it is the result when none was found.
  size_t best = kNotSeen;
  for (size_t entry : entries) {
    if (converted.firstAt[entry] < best) {
      best = converted.firstAt[entry];
      if (which) *which = entry;
    }
  }
  return best;
}

}  // namespace

CString ConvertLocaleDateFormat(const wchar_t* localeFormat) {
  Converted converted = Convert(localeFormat ? localeFormat : L"", kDateReplacements);
  if (FirstOf(converted, kEraEntries) == kNotSeen) converted.text += L"( )b";
  return CString(converted.text);
}

CString ConvertLocaleTimeFormat(const wchar_t* localeFormat, const wchar_t* timeSeparator) {
  Converted converted = Convert(localeFormat ? localeFormat : L"", kTimeReplacements);
  size_t minuteEntry = 0;
  size_t minuteAt = FirstOf(converted, kMinuteEntries, &minuteEntry);
  if (minuteAt == kNotSeen || FirstOf(converted, kSecondEntries) != kNotSeen) return CString(converted.text);

  std::wstring separator = std::wstring(timeSeparator ? timeSeparator : L"").substr(0, 4);
  // Just past the minutes token: "HH:mm" has become "HH(:)mm", so this is 5 + 2 = 7, the end of
  // the text, and with ":" the result is "HH(:)mm(:)ss".
  size_t insertAt = minuteAt + kTimeReplacements[minuteEntry].to.size();
  // A format without an hour compares with kNotSeen and so counts as minutes first.
  bool minuteBeforeHour = minuteAt < FirstOf(converted, kHourEntries);
  std::wstring inserted;
  if (minuteBeforeHour) {
    inserted = (insertAt > 0 ? L"( )" : L"") + std::wstring(L"ss(") + separator + L")";
  } else {
    inserted = L"(" + separator + L")ss" + (insertAt < converted.text.size() ? L"( )" : L"");
  }
  converted.text.insert(insertAt, inserted.substr(0, 31));
  return CString(converted.text);
}
