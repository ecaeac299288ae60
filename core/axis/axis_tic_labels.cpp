// The eight calendar units' registration, label data and label formats, from one table row per unit.
#include <cwchar>
#include <string>

#include "core/axis/axis_tic.h"
#include "core/foundations/date_format.h"
#include "core/foundations/fuzzy_date_time.h"

namespace {

// Every field of a label text begins with this character, so a reader can split the text even
// where a field itself holds spaces.
constexpr const wchar_t* kFieldSeparator = L"\xFF";

// The picture tokens of a unit's label fields (era, year, month, day; then day period, hour, minute,
// second) and its two label formats over those fields.
struct LabelScheme {
  // Field numbers run on from date to time: with all four date tokens set, %4 is time[0] and %7 is
  // time[3]. A null entry ends the list, and the two formats may name only fields whose tokens are
  // set.
  const wchar_t* date[4];
  const wchar_t* time[4];
  const wchar_t* mostSignificant;
  const wchar_t* leastSignificant;
};

constexpr LabelScheme kYear{{L"b", L"yyyy"}, {}, L"%1", L"%0"};
// A quarter is named by the month of the tic's date, with the same tokens and formats as a month.
constexpr LabelScheme kQuarter{{L"b", L"yyyy", L"mmm"}, {}, L"%2", L"%0 %1"};
constexpr LabelScheme kMonth{{L"b", L"yyyy", L"mmm"}, {}, L"%2", L"%0 %1"};
constexpr LabelScheme kWeek{{L"b", L"yyyy", L"mmm", L"dd"}, {}, L"%3", L"%0 %1 %2"};
constexpr LabelScheme kDay{{L"b", L"yyyy", L"mmm", L"dd"}, {}, L"%3", L"%0 %1 %2"};
constexpr LabelScheme kHour{{L"b", L"yyyy", L"mmm", L"dd"}, {L"t", L"hh"}, L"%5?(%4, %4,)", L"%0 %1 %2"};
constexpr LabelScheme kMinute{{L"b", L"yyyy", L"mmm", L"dd"}, {L"t", L"hh", L"mm"}, L"%5:%6?(%4, %4,)", L"%0 %1 %2"};
constexpr LabelScheme kSecond{{L"b", L"yyyy", L"mmm", L"dd"}, {L"t", L"hh", L"mm", L"ss"}, L"%5:%6:%7?(%4, %4,)", L"%0 %1 %2"};

TIC_LABEL_TOKENS Tokens(const LabelScheme& scheme) {
  TIC_LABEL_TOKENS tokens{};
  for (int i = 0; i < 4; ++i) {
    // wcsncpy pads to nine characters, so each slot must hold at least nine. It adds no terminator
    // to a token of nine or more; the longest here, yyyy, has four.
    if (scheme.date[i]) std::wcsncpy(tokens.date[i], scheme.date[i], 9);
    if (scheme.time[i]) std::wcsncpy(tokens.time[i], scheme.time[i], 9);
  }
  return tokens;
}

// Units with time tokens label the date and the time of the tic, the others its date alone.
const wchar_t* LabelData(const CBaseAxisTic& unit, const LabelScheme& scheme, unsigned int tic, std::wstring& text) {
  // The year, quarter and month units load this value before they replace its date part, so it
  // must be constructed even though it is an output.
  tagBIGDATETIME date;
  if (!unit.TicToUnit(static_cast<double>(tic), &date)) {
    // The buffer still holds the label of an earlier tic, which a failed conversion must not hand
    // out again.
    text.clear();
    return text.c_str();
  }
  const TIC_LABEL_TOKENS tokens = Tokens(scheme);
  // Testing the first time token is enough, because each scheme with time tokens fills them from
  // index 0.
  const CString label = scheme.time[0] ? CFuzzyDateTime(date, tagBIGDATETIME()).TicLabelText(tokens, kFieldSeparator)
                                       : CFuzzyDate(date.date, BIGDATE()).TicLabelText(tokens, kFieldSeparator);
  // The label is a local that ends with this call, so its text moves into the caller's buffer
  // before a pointer to it is returned.
  text = label.str();
  return text.c_str();
}

}  // namespace

// All units of one class share the static text, so a caller comparing two labels must copy the
// first. The prototype is made inside the class because most of these constructors are protected.
#define VZ_DAY_AXIS_TIC_LABELS(Class, scheme)                                         \
  void Class::Register() {                                                            \
    const Class prototype;                                                            \
    CBaseAxisTic::Register(&prototype);                                               \
  }                                                                                   \
  const wchar_t* Class::TicLabelData(unsigned int tic) {                              \
    static std::wstring text;                                                         \
    return LabelData(*this, scheme, tic, text);                                       \
  }                                                                                   \
  const wchar_t* Class::MostSignificantLabelFormat() { return scheme.mostSignificant; } \
  const wchar_t* Class::LeastSignificantLabelFormat() { return scheme.leastSignificant; }

// Each line defines the registration and label methods the header only declares, so a unit class
// added there needs a scheme and a line here.
VZ_DAY_AXIS_TIC_LABELS(CYearAxisTic, kYear)
VZ_DAY_AXIS_TIC_LABELS(CQuarterAxisTic, kQuarter)
VZ_DAY_AXIS_TIC_LABELS(CMonthAxisTic, kMonth)
VZ_DAY_AXIS_TIC_LABELS(CWeekAxisTic, kWeek)
VZ_DAY_AXIS_TIC_LABELS(CDayAxisTic, kDay)
VZ_DAY_AXIS_TIC_LABELS(CHourAxisTic, kHour)
VZ_DAY_AXIS_TIC_LABELS(CMinuteAxisTic, kMinute)
VZ_DAY_AXIS_TIC_LABELS(CSecondAxisTic, kSecond)
