// Time-scale label texts: dates and times rendered from the tokens of a label record.
#include <algorithm>
#include <cwchar>
#include <string>

#include "core/foundations/big_date_time.h"
#include "core/foundations/date_format.h"
#include "core/foundations/date_text_private.h"
#include "core/foundations/fuzzy_date_time.h"

using date_text::AsText;
using date_text::CopyOut;

namespace {

// Builds time-scale labels by joining a record's token slots into a picture and rendering it. The
// separator goes before each slot, the first and empty ones included, and is itself read as
// picture text: "( )" with slots yyyy, mm and dd gives "2024 03 05". BIGDATE and BIGTIME render
// one picture each, and the combined types join such texts within one shared capacity. The CString
// forms pass the buffer forms to AsText. At most nine characters of a slot are read, so one
// without a zero stays within its row.
std::wstring LabelPicture(const wchar_t (*tokens)[10], int count, const wchar_t* separator) {
  std::wstring picture;
  for (int i = 0; i < count; ++i) {
    picture += separator ? separator : L"";
    picture.append(tokens[i], wcsnlen(tokens[i], 9));
  }
  return picture;
}

// Appends a part while room remains below the capacity (one place is kept for the terminating zero).
void AppendPart(std::wstring& out, const CString& part, int capacity) {
  // Callers must first check that capacity is at least 1: a negative capacity - 1 would become a
  // huge unsigned room.
  size_t room = static_cast<size_t>(capacity - 1);
  if (out.size() >= room) return;
  out.append(part.str(), 0, room - out.size());
}

}  // namespace

bool BIGDATE::LabelText(const TIC_LABEL_TOKENS& tokens, const wchar_t* separator, wchar_t* output,
                        int capacity) const {
  std::wstring picture = LabelPicture(tokens.date, 4, separator);
  return FormatDateFields(day, month, year, picture.c_str(), output, capacity);
}

CString BIGDATE::LabelText(const TIC_LABEL_TOKENS& tokens, const wchar_t* separator) const {
  // The four-argument call selects the buffer form, so this does not call itself.
  return AsText([&](wchar_t* out, int cap) { return LabelText(tokens, separator, out, cap); });
}

bool BIGTIME::LabelText(const TIC_LABEL_TOKENS& tokens, const wchar_t* separator, wchar_t* output,
                        int capacity) const {
  std::wstring picture = LabelPicture(tokens.time, 8, separator);
  // FormatTimeFields reads these as stored values, one above the clock, with 0 for unknown.
  return FormatTimeFields(Second(), Minute(), Hour(), picture.c_str(), output, capacity);
}

CString BIGTIME::LabelText(const TIC_LABEL_TOKENS& tokens, const wchar_t* separator) const {
  return AsText([&](wchar_t* out, int cap) { return LabelText(tokens, separator, out, cap); });
}

bool tagBIGDATETIME::LabelText(const TIC_LABEL_TOKENS& tokens, const wchar_t* separator, wchar_t* output,
                               int capacity) const {
  if (!output || capacity < 1) return false;
  std::wstring text;
  // Each text was trimmed when rendered and nothing is put between the two, so a blank separator
  // leaves no gap here.
  AppendPart(text, date.LabelText(tokens, separator), capacity);
  AppendPart(text, time.LabelText(tokens, separator), capacity);
  return CopyOut(text, output, capacity);
}

CString tagBIGDATETIME::LabelText(const TIC_LABEL_TOKENS& tokens, const wchar_t* separator) const {
  return AsText([&](wchar_t* out, int cap) { return LabelText(tokens, separator, out, cap); });
}

bool CFuzzyDate::TicLabelText(const TIC_LABEL_TOKENS& tokens, const wchar_t* separator, wchar_t* output,
                              int capacity) const {
  if (!output || capacity < 1) return false;
  std::wstring text;
  // Both texts share the capacity: 12 leaves room for 11 characters, so a first text of 10 leaves
  // one for the second.
  AppendPart(text, earliest.LabelText(tokens, separator), capacity);
  AppendPart(text, latest.LabelText(tokens, separator), capacity);
  return CopyOut(text, output, capacity);
}

CString CFuzzyDate::TicLabelText(const TIC_LABEL_TOKENS& tokens, const wchar_t* separator) const {
  return AsText([&](wchar_t* out, int cap) { return TicLabelText(tokens, separator, out, cap); });
}

bool CFuzzyDateTime::TicLabelText(const TIC_LABEL_TOKENS& tokens, const wchar_t* separator, wchar_t* output,
                                  int capacity) const {
  if (!output || capacity < 1) return false;
  std::wstring text;
  // Each date is followed by its own time; when room runs out, the texts at the end are cut or
  // left out.
  AppendPart(text, earliest.LabelText(tokens, separator), capacity);
  AppendPart(text, earliestTime.LabelText(tokens, separator), capacity);
  AppendPart(text, latest.LabelText(tokens, separator), capacity);
  AppendPart(text, latestTime.LabelText(tokens, separator), capacity);
  return CopyOut(text, output, capacity);
}

CString CFuzzyDateTime::TicLabelText(const TIC_LABEL_TOKENS& tokens, const wchar_t* separator) const {
  return AsText([&](wchar_t* out, int cap) { return TicLabelText(tokens, separator, out, cap); });
}
