// The picture renderer: tokens, pending literal text and conditional groups.
#include "core/foundations/date_format.h"

#include <algorithm>
#include <cwchar>
#include <string>
#include <string_view>

#include "core/foundations/big_date.h"
#include "core/foundations/big_time.h"
#include "core/foundations/date_locale.h"
#include "core/foundations/date_math_private.h"
#include "core/foundations/date_settings.h"

namespace {

// Turns date and time fields into text by walking a picture from left to right. The public
// functions wrap their fields in a token matcher and pass it to Format, which lets Renderer fill
// the caller's buffer, then trims and terminates the result. The matcher reads one token at a
// position and reports its length and whether its fields are known. Literal text waits until the
// next shown token, so text after the last shown token is not written.
constexpr int kTextCapacity = 1024;
constexpr size_t kPendingLimit = 255;

wchar_t Lower(wchar_t c) { return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c + 32) : c; }

// A token's text: a view of a name, or the digits of a number kept in the token itself, so that no
// token takes a string of its own.
class Token {
 public:
  Token() = default;
  // Not copyable: text_ may point into this object's own digits_, and a copied view would still
  // point into the original.
  Token(const Token&) = delete;
  Token& operator=(const Token&) = delete;

  // Digits are written backwards from the end of digits_, then padded with zeros: Number(7, 2)
  // gives "07". Zero still gets one digit because the loop tests last, and a longer number is kept
  // whole, so 2024 with two digits stays "2024".
  void Number(uint64_t value, int minDigits) {
    wchar_t* end = digits_ + kRoom;
    wchar_t* at = end;
    do {
      *--at = static_cast<wchar_t>(L'0' + value % 10);
      value /= 10;
    } while (value != 0);
    while (at > digits_ && end - at < minDigits) *--at = L'0';
    text_ = std::wstring_view(at, static_cast<size_t>(end - at));
  }
  // Keeps a view only, so the name must outlive the token. Null, which the name lookups give for a
  // number out of range, becomes an empty text.
  void Name(const wchar_t* name) { text_ = name ? name : L""; }
  void Text(std::wstring_view text) { text_ = text; }
  std::wstring_view View() const { return text_; }

 private:
  static constexpr int kRoom = 32;  // 20 digits of a 64-bit number, and zeros to the widest token
  wchar_t digits_[kRoom];
  std::wstring_view text_;
};

// 0 means the field is unknown; a negative year lies before the era.
struct DateFields {
  int day;
  int month;
  int64_t year;
};

// Each field holds the clock value plus one, so that 0 can mean unknown: midnight is hour 1 and
// 23:00 is hour 24.
struct TimeFields {
  int second;
  int minute;
  int hour;
};

// Walks a picture into a caller's buffer; Tokens::Match reads a token at a position and reports whether
// its fields are known. Characters past the buffer's room are dropped as they come, which is what cutting
// the whole text afterwards would leave.
class Renderer {
 public:
  Renderer(wchar_t* output, int capacity) : out_(output), room_(static_cast<size_t>(capacity - 1)) {}

  // The text's length in the buffer, not yet terminated.
  template <typename Tokens>
  size_t Render(const wchar_t* picture, const Tokens& tokens) {
    std::wstring_view pic(picture ? picture : L"");
    size_t i = 0;
    while (i < pic.size()) {
      wchar_t c = pic[i];
      if (c == L'%') {
        // A "%" that ends the picture stands for itself.
        AddLiteral(i + 1 < pic.size() ? pic[i + 1] : L'%');
        i += 2;
        continue;
      }
      if (c == L'(') {
        i = Group(pic, i);
        continue;
      }
      Token text;
      bool known = false;
      size_t length = tokens.Match(pic, i, text, known);
      if (length == 0) {
        AddLiteral(c);
        ++i;
        continue;
      }
      // An unknown token writes nothing and leaves the pending text waiting for a later token.
      if (known) Emit(text.View());
      i += length;
    }
    return used_;
  }

 private:
  void AddLiteral(wchar_t c) {
    // Going back to pendingAt_ discards the text of a waiting group, since literals advance
    // pendingAt_ and groups do not: in "dd( ),yyyy" the comma replaces the blank.
    pending_ = pendingAt_;
    if (pending_ < kPendingLimit) pendingText_[pending_++] = c;
    pendingAt_ = pending_;
    conditional_ = false;
  }

  // A group runs to the first ")" not preceded by "%", or to the end of the picture when none closes it.
  size_t Group(std::wstring_view pic, size_t open) {
    size_t i = open + 1;
    while (i < pic.size() && pic[i] != L')') i += pic[i] == L'%' && i + 1 < pic.size() ? 2 : 1;
    size_t next = i < pic.size() ? i + 1 : i;
    // A group before any shown token is skipped, unless it ends the picture, where no token
    // follows to write it out anyway. Its text goes after the literals without moving pendingAt_,
    // so a second group replaces the first: "dd( )mmm( )yyyy" with an unknown month leaves one
    // blank between day and year, not two.
    if (emitted_ || next >= pic.size()) {
      pending_ = pendingAt_;
      for (size_t at = open + 1; at < i && pending_ < kPendingLimit; ++at) {
        if (pic[at] == L'%' && at + 1 < pic.size()) ++at;
        pendingText_[pending_++] = pic[at];
      }
      conditional_ = true;
    }
    return next;
  }

  void Emit(std::wstring_view text) {
    // When a group came last and the token's text is empty, all the pending text is dropped,
    // including literals before the group. Literals with no group after them are written even
    // before an empty text.
    if (pending_ != 0 && !(conditional_ && text.empty())) Put(std::wstring_view(pendingText_, pending_));
    pending_ = 0;
    pendingAt_ = 0;
    Put(text);
    emitted_ = true;
  }

  void Put(std::wstring_view text) {
    const size_t n = std::min(text.size(), room_ - std::min(room_, used_));
    std::wmemcpy(out_ + used_, text.data(), n);
    used_ += n;
  }

  wchar_t* const out_;
  const size_t room_;
  size_t used_ = 0;
  wchar_t pendingText_[kPendingLimit];
  size_t pending_ = 0;
  size_t pendingAt_ = 0;
  bool conditional_ = false;
  bool emitted_ = false;
};

// The length of the run of letter (either case when caseless) at i, at most max.
size_t Run(std::wstring_view pic, size_t i, wchar_t letter, size_t max, bool caseless) {
  // For a caseless run, letter must be given in lower case, because only the picture's side is
  // folded.
  size_t n = 0;
  while (n < max && i + n < pic.size() && (caseless ? Lower(pic[i + n]) : pic[i + n]) == letter) ++n;
  return n;
}

struct DateTokens {
  DateFields f;

  size_t Match(std::wstring_view pic, size_t i, Token& text, bool& known) const {
    // max caps a run and the rest starts a new token: six d's read as a five-letter token and then
    // a single d.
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

  bool Produce(wchar_t letter, int n, Token& text) const {
    uint64_t years = date_math::Magnitude(f.year);
    // Raises the g and c counts by one: for the year 2024, c gives 2 when the year stands alone
    // and 3 when a month or day is known too.
    bool partKnown = f.month != 0 || f.day != 0;
    switch (letter) {
      case L'g':
        if (f.year == 0) return false;
        text.Number(years / 1000000 + (partKnown ? 1 : 0), n);
        return true;
      case L'c':
        if (f.year == 0) return false;
        text.Number(years / 1000 + (partKnown ? 1 : 0), n);
        return true;
      case L'd':
        if (n >= 3) {
          if (f.day == 0 || f.month == 0 || f.year == 0) return false;
          int weekday = DayOfWeek(f.day, f.month, f.year);
          text.Name(n == 5 ? DayInitial(weekday) : n == 4 ? DayName(weekday) : DayAbbreviation(weekday));
          return true;
        }
        if (f.day == 0) return false;
        text.Number(static_cast<uint64_t>(f.day), n);
        return true;
      case L'm':
        if (f.month == 0) return false;
        if (n >= 3) {
          text.Name(n == 5 ? MonthInitial(f.month) : n == 4 ? MonthName(f.month) : MonthAbbreviation(f.month));
        } else {
          text.Number(static_cast<uint64_t>(f.month), n);
        }
        return true;
      case L'y':
        if (f.year == 0) return false;
        text.Number(years, n);
        return true;
      case L'b':
        // A single b shows the era only for years before it.
        if (n == 1 && f.year >= 0) return false;
        text.Name(f.year < 0 ? (GetUseBCE() ? L"BCE" : L"BC") : (GetUseBCE() ? L"CE" : L"AD"));
        return true;
      case L'q':
        if (f.month == 0) return false;
        text.Number(static_cast<uint64_t>(QuarterOfMonth(f.month)), n);
        return true;
      case L'h':
        if (f.month == 0) return false;
        text.Number(static_cast<uint64_t>(HalfOfMonth(f.month)), n);
        return true;
      default:  // w
        if (f.month == 0) return false;
        if (n >= 3) {
          // A negative week is shown as 0; cast straight to unsigned it would print as a huge
          // number.
          text.Number(static_cast<uint64_t>(std::max(0, WeekOfYear(f.day, f.month, f.year))), n == 4 ? 2 : 1);
        } else {
          text.Number(static_cast<uint64_t>(std::max(0, WeekOfMonth(f.day, f.month, f.year))), n);
        }
        return true;
    }
  }
};

struct TimeTokens {
  TimeFields f;

  size_t Match(std::wstring_view pic, size_t i, Token& text, bool& known) const {
    wchar_t c = pic[i];
    size_t n = 0;
    if (Lower(c) == L's') {
      n = Run(pic, i, L's', 2, true);
      known = Number(f.second, n, text);
    } else if (Lower(c) == L'm') {
      n = Run(pic, i, L'm', 2, true);
      known = Number(f.minute, n, text);
    } else if (c == L'H') {
      // Case matters here, so "Hh" is a 24-hour token followed by a 12-hour one.
      n = Run(pic, i, L'H', 2, false);
      known = Number(f.hour, n, text);
    } else if (c == L'h') {
      n = Run(pic, i, L'h', 2, false);
      known = f.hour != 0;
      if (known) {
        // Noon is stored as 13: (13 - 1) % 12 is 0, shown as 12. 14:00 is stored as 15 and gives
        // 2.
        int twelve = (f.hour - 1) % 12;
        text.Number(static_cast<uint64_t>(twelve == 0 ? 12 : twelve), static_cast<int>(n));
      }
    } else if (Lower(c) == L't') {
      n = Run(pic, i, L't', 2, true);
      // Stored hours 1 to 12 are the morning. An unknown hour takes the AM designator too, and the
      // token counts as shown.
      const std::wstring& designator = f.hour == 0 || f.hour - 1 < 12 ? AmDesignator() : PmDesignator();
      text.Text(std::wstring_view(designator).substr(0, n == 2 ? std::wstring_view::npos : 1));
      known = true;
    }
    return n;
  }

  static bool Number(int stored, size_t digits, Token& text) {
    if (stored <= 0) return false;
    text.Number(static_cast<uint64_t>(stored - 1), static_cast<int>(digits));
    return true;
  }
};

// Renders the picture into the buffer, then trims the blanks off both ends of what it holds.
template <typename Tokens>
bool Format(const wchar_t* picture, const Tokens& tokens, bool any, wchar_t* output, int capacity) {
  if (!output || capacity < 1) return false;
  // With no known field the picture is not walked, so its literals do not appear either.
  const size_t rendered = any ? Renderer(output, capacity).Render(picture, tokens) : 0;
  // Blanks are looked for by hand: a search for any of a set costs a call for every character.
  const auto trimmed = [](wchar_t c) { return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n' || c == L'\u00A0'; };
  size_t first = 0, end = rendered;
  while (first < end && trimmed(output[first])) ++first;
  while (end > first && trimmed(output[end - 1])) --end;
  // The trimmed text may overlap its new place, hence wmemmove. Its length is at most capacity -
  // 1, which leaves room for the zero.
  const size_t length = end - first;
  std::wmemmove(output, output + first, length);
  output[length] = L'\0';
  return true;
}

}  // namespace

bool FormatDateFields(int day, int month, int64_t year, const wchar_t* picture, wchar_t* output, int capacity) {
  const bool any = day != 0 || month != 0 || year != 0;
  return Format(picture, DateTokens{{day, month, year}}, any, output, capacity);
}

bool FormatTimeFields(int second, int minute, int hour, const wchar_t* picture, wchar_t* output, int capacity) {
  // Midnight arrives as 1, 1, 1 and so counts as known.
  const bool any = second != 0 || minute != 0 || hour != 0;
  return Format(picture, TimeTokens{{second, minute, hour}}, any, output, capacity);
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
