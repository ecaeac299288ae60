// yarnlog's writing side: a history file built one field per call; every refused write is reported.
#include "libs/yarnlog/day_number.h"
#include "libs/yarnlog/history_guard.h"
#include "libs/yarnlog/history_state.h"
#include "libs/yarnlog/yarnlog.h"
#include "platform/bytes/byte_writer.h"
#include "platform/io/wide_file.h"

namespace yarnlog {
namespace {

// False, and the file marked as not written whole, when the bytes did not all arrive.
bool Put(State& s, std::string_view bytes) {
  if (!s.output) return false;
  if (std::fwrite(bytes.data(), 1, bytes.size(), s.output) == bytes.size()) return true;
  s.writeFailed = true;
  return false;
}

std::string StringBytes(const std::u16string& units) {
  std::string out;
  const uint64_t length = units.size();
  if (length <= 254) {
    bytes::PutU8(out, static_cast<uint8_t>(length));
  } else if (length <= 65533) {
    bytes::PutU8(out, 0xFF);
    bytes::PutLe(out, static_cast<uint16_t>(length));
  } else {
    out += "\xFF\xFF\xFF";
    bytes::PutU32(out, static_cast<uint32_t>(length));
  }
  for (char16_t unit : units) bytes::PutLe(out, static_cast<uint16_t>(unit));
  return out;
}

// The text as a string, followed by `trailer`; the units written or -1.
int WriteString(State& s, wchar_t* text, std::string_view trailer = {}) {
  if (!s.output || !text) return -1;
  const std::u16string units = TakeText(text);
  if (units.size() > UINT32_MAX) return -1;
  if (!Put(s, StringBytes(units) + std::string(trailer))) return -1;
  return static_cast<int>(units.size());
}

// The author string and the placeholder of the event count, whose position close patches.
bool PutAuthor(State& s, const std::u16string& units) {
  if (!Put(s, StringBytes(units))) return false;
  s.countPosition = std::ftell(s.output);
  return s.countPosition >= 0 && Put(s, std::string_view("\0\0", 2));
}

int CloseOutput(State& s);

int Create(State& s, const wchar_t* path) {
  CloseOutput(s);
  if (!path) return -1;
  s.output = _wfopen(path, L"wb");
  if (!s.output) return -1;
  s.writeFailed = false;
  s.countPosition = -1;
  s.eventCounter = 0;
  s.noteClassMarker = 0;
  return Put(s, std::string(kMagicVersion1) + std::string(kHeaderBytes - kMagicVersion1.size(), '\0')) ? 1 : -1;
}

int WriteAuthor(State& s, wchar_t* text) {
  // Only once, before the first event: the count follows the author.
  if (!s.output || !text || s.countPosition >= 0) return -1;
  const std::u16string units = TakeText(text);
  s.author = CutUnits(units, kAuthorUnits);
  return PutAuthor(s, units) ? static_cast<int>(units.size()) : -1;
}

int NextEvent(State& s) {
  if (!s.output || s.eventCounter >= kMaxEvents) return -1;
  if (s.countPosition < 0 && !PutAuthor(s, {})) return -1;
  if (!Put(s, s.eventCounter == 0 ? kEventHeaderSchema1 : kLaterEventTag)) return -1;
  ++s.eventCounter;
  return 0;
}

// The six bytes of a date record; empty for a date that no day number holds.
std::string DateBytes(int year, int month, int day, uint16_t kind, uint16_t precision) {
  if (year == 0 && month == 0 && day == 0) return std::string(kMissingDate);
  std::string out;
  int32_t dayNumber = 0;
  if (!IsNoDateKind(kind)) {
    if (precision == 0) precision = month == 0 ? 2 : day == 0 ? 1 : 0;
    if (precision == 1) day = 15;
    if (precision == 2) {
      month = 6;
      day = 30;
    }
    if (month < 1 || month > 12 || day < 1 || day > 31) return out;
    const std::optional<int32_t> number = DayNumber({year, month, day});
    if (!number) return out;
    dayNumber = *number;
  }
  bytes::PutI32(out, dayNumber);
  bytes::PutU8(out, static_cast<uint8_t>(kind));
  bytes::PutU8(out, static_cast<uint8_t>(precision));
  return out;
}

int WriteDate(State& s, int year, int month, int day, uint16_t kind, uint16_t precision) {
  if (!s.output) return -1;
  const std::string record = DateBytes(year, month, day, kind, precision);
  if (record.empty()) {
    // The event would lack its date record, so the file as a whole is not right either.
    s.writeFailed = true;
    return -1;
  }
  return Put(s, record) ? 0 : -1;
}

int WriteNote(State& s, wchar_t* text1, wchar_t* text2, wchar_t* text3) {
  if (!s.output || !text1 || !text2 || !text3) return -1;
  const std::u16string texts[3] = {TakeText(text1), TakeText(text2), TakeText(text3)};
  if (texts[0].empty() && texts[1].empty() && texts[2].empty()) return Put(s, std::string_view("\0\0", 2)) ? 0 : -1;
  std::string out("\x01\x00", 2);
  if (s.noteClassMarker == 0) {
    s.noteClassMarker = s.eventCounter + 2;
    out += kNoteHeader;
  } else {
    bytes::PutU8(out, static_cast<uint8_t>(s.noteClassMarker));
    bytes::PutU8(out, 0x80);
  }
  for (const std::u16string& text : texts) out += StringBytes(text);
  out.append(4, '\0');
  return Put(s, out) ? 0 : -1;
}

int CloseOutput(State& s) {
  if (!s.output) return 0;
  // A file with neither author nor event still gets both, so that it reads as an empty history file.
  if (s.countPosition < 0) PutAuthor(s, {});
  Put(s, std::string_view("\0\0", 2));
  std::string count;
  bytes::PutLe(count, static_cast<uint16_t>(s.eventCounter));
  if (s.countPosition < 0 || std::fseek(s.output, s.countPosition, SEEK_SET) != 0) s.writeFailed = true;
  else Put(s, count);
  if (std::fclose(s.output) != 0) s.writeFailed = true;
  s.output = nullptr;
  return s.writeFailed ? -1 : 0;
}

}  // namespace
}  // namespace yarnlog

using yarnlog::Guarded;
using yarnlog::TheState;

extern "C" {

int write_Yarnlog(const wchar_t* path) {
  return Guarded([&] { return yarnlog::Create(TheState(), path); });
}

int Yarnlog_writeAuthor(wchar_t* text) {
  return Guarded([&] { return yarnlog::WriteAuthor(TheState(), text); });
}

int Yarnlog_writeNextEvent() {
  return Guarded([] { return yarnlog::NextEvent(TheState()); });
}

int Yarnlog_writeEventName(wchar_t* text) {
  return Guarded([&] { return yarnlog::WriteString(TheState(), text); });
}

int Yarnlog_writeEventString(wchar_t* text) {
  return Guarded([&] { return yarnlog::WriteString(TheState(), text); });
}

int Yarnlog_writeEventDate(int year, int month, int day, uint16_t kind, uint16_t precision) {
  return Guarded([&] { return yarnlog::WriteDate(TheState(), year, month, day, kind, precision); });
}

int Yarnlog_writeEventPlace(wchar_t* text) {
  return Guarded([&] { return yarnlog::WriteString(TheState(), text, std::string_view("\0\0\0\0\0\0\0\0", 8)); });
}

int Yarnlog_writeEventNote(wchar_t* text1, wchar_t* text2, wchar_t* text3) {
  return Guarded([&] { return yarnlog::WriteNote(TheState(), text1, text2, text3); });
}

int close_YarnlogOut() {
  return Guarded([] { return yarnlog::CloseOutput(TheState()); });
}

}  // extern "C"
