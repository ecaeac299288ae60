// Feeds arbitrary date and time texts and pictures to the parsers, the validators and the renderers.
// Input: one selector byte, then UTF-8 text; a line feed separates the text from a picture and a second text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/foundations/big_date_time.h"
#include "core/foundations/date_format.h"
#include "core/foundations/date_parse.h"
#include "core/foundations/date_picture_convert.h"
#include "core/foundations/date_settings.h"
#include "core/foundations/fuzzy_date_time.h"
#include "core/foundations/packed_date.h"
#include "platform/text/encoding.h"

namespace {

// Splits the input into a selector byte and up to three lines of text, then passes those same
// lines to the parsers, renderers, converters and validators in varying roles. The selector's bits
// choose the settings and flags. No result is compared with an expected one, so only a crash, a
// sanitizer report or a hang counts as a finding. A line the input lacks is empty.
std::wstring Part(const std::wstring& all, size_t index) {
  size_t start = 0;
  for (size_t i = 0; i < index; ++i) {
    start = all.find(L'\n', start);
    if (start == std::wstring::npos) return std::wstring();
    ++start;
  }
  size_t end = all.find(L'\n', start);
  return all.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  uint8_t selector = data[0];
  std::wstring all = text::FromUtf8(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
  std::wstring subject = Part(all, 0);
  std::wstring picture = Part(all, 1);
  std::wstring other = Part(all, 2);

  // Both settings are made anew for each input, so a failure does not depend on the input before
  // it.
  SetDateOrder(selector & 3);
  SetUseBCE(selector & 4);

  int day = 0, month = 0, second = 0, minute = 0, hour = 0;
  int64_t year = 0;
  bool parsed = ParseDateText(subject.c_str(), day, month, year);
  ParseTimeText(subject.c_str(), second, minute, hour);
  FormatDateText(day, month, year, picture.c_str());
  FormatTimeText(second, minute, hour, picture.c_str());
  ConvertLocaleDateFormat(picture.c_str());
  ConvertLocaleTimeFormat(picture.c_str(), other.c_str());

  // Raw fields from the input bytes, including days and months no parser yields.
  if (size >= 11) {
    int64_t rawYear = 0;
    // Bytes 3 to 10, lowest first, hence the minimum size of 11: 1, 2 and six zeros give 513. The
    // shift is done unsigned because the top byte may reach the sign bit.
    for (int i = 0; i < 8; ++i) rawYear |= static_cast<int64_t>(static_cast<uint64_t>(data[3 + i]) << (8 * i));
    BIGDATE raw(rawYear, data[1], data[2]);
    raw.Format(picture.c_str());
    raw.AsDays();
    raw.AsWeeks();
    raw.DaysInUnit(BIGDATE::DQ_QUARTER);
    BIGDATE::FromDays(rawYear);
    // The masks still let through 24 to 31 and 60 to 63.
    tagBIGDATETIME moment(raw, BIGTIME(data[1] & 31, data[2] & 63, data[3] & 63));
    moment.AddUnits(selector % 9, rawYear);
    CFuzzyDateTime(moment, tagBIGDATETIME()).Expand();
  }

  CFuzzyDateTime range;
  range.Parse(subject.c_str(), other.c_str(), picture.c_str(), other.c_str());
  range.FormatDate(picture.c_str(), true);
  range.FormatTime(picture.c_str());
  range.IsValid();
  CFuzzyDateTime::Validate(range, range, selector & 8);
  ValidateDateTimeTexts(subject.c_str(), other.c_str(), picture.c_str(), subject.c_str(), selector & 16);
  ValidateDates(subject.c_str(), other.c_str(), selector & 32);

  TIC_LABEL_TOKENS tokens{};
  // Three characters fill each slot: i = 5 copies from character 15 into time[1]. The size test
  // keeps substr from throwing past the end.
  for (size_t i = 0; i < 12 && i * 3 < picture.size(); ++i) {
    std::wstring token = picture.substr(i * 3, 3);
    wchar_t* slot = i < 4 ? tokens.date[i] : tokens.time[i - 4];
    for (size_t k = 0; k < token.size(); ++k) slot[k] = token[k];
  }
  range.TicLabelText(tokens, other.c_str());
  // The selector gives an offset from -128 to 127 days.
  if (parsed) AddDaysPacked(PackDate(day, month, year), static_cast<int64_t>(selector) - 128);
  return 0;
}
