// The picture renderer: tokens, pending literal text and conditional groups.
#include "core/foundations/date_format.h"

#include <algorithm>
#include <cwchar>
#include <string>

#include "core/foundations/big_date.h"
#include "core/foundations/big_time.h"
#include "core/foundations/date_locale.h"
#include "core/foundations/date_math_private.h"
#include "core/foundations/date_settings.h"

namespace {

constexpr int kTextCapacity = 1024;
constexpr size_t kPendingLimit = 255;
constexpr const wchar_t* kTrimmed = L" \t\r\n\u00A0";

wchar_t Lower(wchar_t c) { return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c + 32) : c; }

void AppendNumber(std::wstring& out, uint64_t value, int minDigits) {
  wchar_t digits[24];
  int n = 0;
  do {
    digits[n++] = static_cast<wchar_t>(L'0' + value % 10);
    value /= 10;
  } while (value != 0);
  for (int i = n; i < minDigits; ++i) out += L'0';
  while (n > 0) out += digits[--n];
}

void AppendName(std::wstring& out, const wchar_t* name) {
  if (name) out += name;
}

struct DateFields {
  int day;
  int month;
  int64_t year;
};

struct TimeFields {
  int second;
  int minute;
  int hour;
};

// Walks a picture; Tokens::Match reads a token at a position and reports whether its fields are known.
class Renderer {
 public:
  template <typename Tokens>
  std::wstring Render(const wchar_t* picture, const Tokens& tokens) {
    std::wstring_view pic(picture ? picture : L"");
    size_t i = 0;
    while (i < pic.size()) {
      wchar_t c = pic[i];
      if (c == L'%') {
        AddLiteral(i + 1 < pic.size() ? pic[i + 1] : L'%');
        i += 2;
        continue;
      }
      if (c == L'(') {
        i = Group(pic, i);
        continue;
      }
      std::wstring text;
      bool known = false;
      size_t length = tokens.Match(pic, i, text, known);
      if (length == 0) {
        AddLiteral(c);
        ++i;
        continue;
      }
      if (known) Emit(text);
      i += length;
    }
    return out_;
  }

 private:
  void AddLiteral(wchar_t c) {
    pending_.resize(pendingAt_);
    if (pending_.size() < kPendingLimit) pending_ += c;
    pendingAt_ = pending_.size();
    conditional_ = false;
  }

  // A group runs to the first ")" not preceded by "%", or to the end of the picture when none closes it.
  size_t Group(std::wstring_view pic, size_t open) {
    std::wstring text;
    size_t i = open + 1;
    while (i < pic.size() && pic[i] != L')') {
      if (pic[i] == L'%' && i + 1 < pic.size()) ++i;
      text += pic[i++];
    }
    size_t next = i < pic.size() ? i + 1 : i;
    if (emitted_ || next >= pic.size()) {
      pending_.resize(pendingAt_);
      pending_ += text.substr(0, kPendingLimit - std::min(kPendingLimit, pending_.size()));
      conditional_ = true;
    }
    return next;
  }

  void Emit(const std::wstring& text) {
    if (!pending_.empty() && !(conditional_ && text.empty())) out_ += pending_;
    pending_.clear();
    pendingAt_ = 0;
    out_ += text;
    emitted_ = true;
  }

  std::wstring out_;
  std::wstring pending_;
  size_t pendingAt_ = 0;
  bool conditional_ = false;
  bool emitted_ = false;
};

// The length of the run of letter (either case when caseless) at i, at most max.
size_t Run(std::wstring_view pic, size_t i, wchar_t letter, size_t max, bool caseless) {
  size_t n = 0;
  while (n < max && i + n < pic.size() && (caseless ? Lower(pic[i + n]) : pic[i + n]) == letter) ++n;
  return n;
}

struct DateTokens {
  DateFields f;

  size_t Match(std::wstring_view pic, size_t i, std::wstring& text, bool& known) const {
    static constexpr struct {
      wchar_t letter;
      size_t max;
    } kLetters[] = {{L'g', 4}, {L'c', 4}, {L'd', 5}, {L'm', 5}, {L'y', 4}, {L'b', 2}, {L'q', 2}, {L'h', 2}, {L'w', 4}};
    wchar_t letter = Lower(pic[i]);
    for (const auto& entry : kLetters) {
      if (entry.letter != letter) continue;
      size_t n = Run(pic, i, letter, entry.max, true);
      known = Produce(letter, static_cast<int>(n), text);
      return n;
    }
    return 0;
  }

  bool Produce(wchar_t letter, int n, std::wstring& text) const {
    uint64_t years = date_math::Magnitude(f.year);
    bool partKnown = f.month != 0 || f.day != 0;
    switch (letter) {
      case L'g':
        if (f.year == 0) return false;
        AppendNumber(text, years / 1000000 + (partKnown ? 1 : 0), n);
        return true;
      case L'c':
        if (f.year == 0) return false;
        AppendNumber(text, years / 1000 + (partKnown ? 1 : 0), n);
        return true;
      case L'd':
        if (n >= 3) {
          if (f.day == 0 || f.month == 0 || f.year == 0) return false;
          int weekday = DayOfWeek(f.day, f.month, f.year);
          AppendName(text, n == 5 ? DayInitial(weekday) : n == 4 ? DayName(weekday) : DayAbbreviation(weekday));
          return true;
        }
        if (f.day == 0) return false;
        AppendNumber(text, static_cast<uint64_t>(f.day), n);
        return true;
      case L'm':
        if (f.month == 0) return false;
        if (n >= 3) {
          AppendName(text, n == 5 ? MonthInitial(f.month) : n == 4 ? MonthName(f.month) : MonthAbbreviation(f.month));
        } else {
          AppendNumber(text, static_cast<uint64_t>(f.month), n);
        }
        return true;
      case L'y':
        if (f.year == 0) return false;
        AppendNumber(text, years, n);
        return true;
      case L'b':
        if (n == 1 && f.year >= 0) return false;
        text += f.year < 0 ? (GetUseBCE() ? L"BCE" : L"BC") : (GetUseBCE() ? L"CE" : L"AD");
        return true;
      case L'q':
        if (f.month == 0) return false;
        AppendNumber(text, static_cast<uint64_t>(QuarterOfMonth(f.month)), n);
        return true;
      case L'h':
        if (f.month == 0) return false;
        AppendNumber(text, static_cast<uint64_t>(HalfOfMonth(f.month)), n);
        return true;
      default:  // w
        if (f.month == 0) return false;
        if (n >= 3) {
          AppendNumber(text, static_cast<uint64_t>(std::max(0, WeekOfYear(f.day, f.month, f.year))), n == 4 ? 2 : 1);
        } else {
          AppendNumber(text, static_cast<uint64_t>(std::max(0, WeekOfMonth(f.day, f.month, f.year))), n);
        }
        return true;
    }
  }
};

struct TimeTokens {
  TimeFields f;

  size_t Match(std::wstring_view pic, size_t i, std::wstring& text, bool& known) const {
    wchar_t c = pic[i];
    size_t n = 0;
    if (Lower(c) == L's') {
      n = Run(pic, i, L's', 2, true);
      known = Number(f.second, n, text);
    } else if (Lower(c) == L'm') {
      n = Run(pic, i, L'm', 2, true);
      known = Number(f.minute, n, text);
    } else if (c == L'H') {
      n = Run(pic, i, L'H', 2, false);
      known = Number(f.hour, n, text);
    } else if (c == L'h') {
      n = Run(pic, i, L'h', 2, false);
      known = f.hour != 0;
      if (known) {
        int twelve = (f.hour - 1) % 12;
        AppendNumber(text, static_cast<uint64_t>(twelve == 0 ? 12 : twelve), static_cast<int>(n));
      }
    } else if (Lower(c) == L't') {
      n = Run(pic, i, L't', 2, true);
      const std::wstring& designator = f.hour == 0 || f.hour - 1 < 12 ? AmDesignator() : PmDesignator();
      text = n == 2 ? designator : designator.substr(0, 1);
      known = true;
    }
    return n;
  }

  static bool Number(int stored, size_t digits, std::wstring& text) {
    if (stored <= 0) return false;
    AppendNumber(text, static_cast<uint64_t>(stored - 1), static_cast<int>(digits));
    return true;
  }
};

bool CopyOut(std::wstring text, wchar_t* output, int capacity) {
  if (!output || capacity < 1) return false;
  text.resize(std::min(text.size(), static_cast<size_t>(capacity - 1)));
  size_t first = text.find_first_not_of(kTrimmed);
  size_t last = text.find_last_not_of(kTrimmed);
  std::wstring_view trimmed =
      first == std::wstring::npos ? std::wstring_view() : std::wstring_view(text).substr(first, last - first + 1);
  std::wmemcpy(output, trimmed.data(), trimmed.size());
  output[trimmed.size()] = L'\0';
  return true;
}

}  // namespace

bool FormatDateFields(int day, int month, int64_t year, const wchar_t* picture, wchar_t* output, int capacity) {
  if (day == 0 && month == 0 && year == 0) return CopyOut(std::wstring(), output, capacity);
  return CopyOut(Renderer().Render(picture, DateTokens{{day, month, year}}), output, capacity);
}

bool FormatTimeFields(int second, int minute, int hour, const wchar_t* picture, wchar_t* output, int capacity) {
  if (second == 0 && minute == 0 && hour == 0) return CopyOut(std::wstring(), output, capacity);
  return CopyOut(Renderer().Render(picture, TimeTokens{{second, minute, hour}}), output, capacity);
}

CString FormatDateText(int day, int month, int64_t year, const wchar_t* picture) {
  wchar_t buffer[kTextCapacity];
  FormatDateFields(day, month, year, picture, buffer, kTextCapacity);
  return CString(buffer);
}

CString FormatTimeText(int second, int minute, int hour, const wchar_t* picture) {
  wchar_t buffer[kTextCapacity];
  FormatTimeFields(second, minute, hour, picture, buffer, kTextCapacity);
  return CString(buffer);
}
