// yarnlog's reading side: a history file walked one field per call, every length checked before use.
#include <sys/stat.h>

#include <algorithm>
#include <cstring>

#include "libs/yarnlog/day_number.h"
#include "libs/yarnlog/history_guard.h"
#include "libs/yarnlog/history_state.h"
#include "libs/yarnlog/yarnlog.h"
#include "platform/bytes/byte_reader.h"
#include "platform/io/wide_file.h"
#include "platform/ui/message_box.h"

namespace yarnlog {
namespace {

uint64_t Remaining(const State& s) {
  const off_t at = ftello(s.input);
  if (at < 0 || static_cast<uint64_t>(at) > s.inputSize) return 0;
  return s.inputSize - static_cast<uint64_t>(at);
}

// A bounded reader from the file's position on; the file keeps the position the reads leave.
bytes::ByteReader Reader(const State& s) {
  FILE* file = s.input;
  return bytes::ByteReader([file](void* target, size_t want) { return std::fread(target, 1, want, file); },
                           Remaining(s));
}

// False when the read met the end of the data or a fault.
template <class F>
bool Read(F&& read) {
  try {
    read();
    return true;
  } catch (CReadWriteException* e) {
    e->Delete();
    return false;
  }
}

// Passes over n bytes by seeking, so a length from the file never becomes an allocation; when fewer
// remain, goes to the end and answers false.
bool Skip(const State& s, uint64_t n) {
  if (n > Remaining(s)) {
    fseeko(s.input, 0, SEEK_END);
    return false;
  }
  return fseeko(s.input, static_cast<off_t>(n), SEEK_CUR) == 0;
}

// One string, of which at most `keep` units are kept and the rest passed over; false, with nothing
// kept, when it cannot be read whole.
bool ReadString(const State& s, size_t keep, std::u16string& units) {
  units.clear();
  uint64_t length = 0;
  const bool counted = Read([&] {
    bytes::ByteReader reader = Reader(s);
    length = reader.U8();
    if (length != 0xFF) return;
    length = reader.U16();
    if (length == 0xFFFF) length = reader.U32();
  });
  if (!counted || length * 2 > Remaining(s)) {
    Skip(s, Remaining(s));
    return false;
  }
  std::u16string stored;
  if (!Read([&] { stored = Reader(s).Utf16(std::min<uint64_t>(keep, length)); })) return false;
  Skip(s, 2 * (length - stored.size()));
  units = std::move(stored);
  // A cut never ends inside a surrogate pair: its first half is dropped with the rest.
  if (length > units.size() && !units.empty() && units.back() >= 0xD800 && units.back() <= 0xDBFF) units.pop_back();
  return true;
}

// The units stored; -1, with the buffer empty, when the string is cut short.
int ReadStringInto(const State& s, wchar_t* buffer, int size) {
  if (!s.input || !buffer || size < 1) return -1;
  std::u16string units;
  const bool whole = ReadString(s, static_cast<size_t>(size - 1), units);
  const int stored = StoreUnits(units, buffer, size);
  return whole ? stored : -1;
}

void CloseInput(State& s) {
  if (s.input) std::fclose(s.input);
  s.input = nullptr;
}

// Opens the file and reads its header; the event count, -1 or -2.
int Open(State& s, const wchar_t* path) {
  CloseInput(s);
  if (!path) return -1;
  FILE* file = _wfsopen(path, L"rb", _SH_DENYNO);
  if (!file) return -1;
  struct stat status {};
  if (fstat(fileno(file), &status) != 0 || !S_ISREG(status.st_mode)) {
    std::fclose(file);
    return -1;
  }
  s.input = file;
  s.inputSize = static_cast<uint64_t>(status.st_size);
  std::string header;
  const bool magic = Read([&] { header = Reader(s).Block(kHeaderBytes); }) &&
                     (header.starts_with(kMagicVersion1) || header.starts_with(kMagicVersion2));
  std::u16string author;
  uint16_t count = 0;
  // A header cut short before its count is no history file either.
  if (!magic || !ReadString(s, kAuthorUnits, author) || !Read([&] { count = Reader(s).U16(); })) {
    CloseInput(s);
    return -2;
  }
  s.eventCounter = 1;
  s.noteClassMarker = 0;
  s.schema = 1;
  s.author = std::move(author);
  return count;
}

int NextEvent(State& s) {
  if (!s.input) return -1;
  const bool first = s.eventCounter == 1;
  ++s.eventCounter;
  std::string tag;
  if (!Read([&] { tag = Reader(s).Block(first ? kEventHeaderSchema1.size() : kLaterEventTag.size()); })) return -3;
  if (!first) return tag == kLaterEventTag ? 0 : -3;
  if (tag == kEventHeaderSchema1) s.schema = 1;
  else if (tag == kEventHeaderSchema2) s.schema = 2;
  else return -3;
  return 0;
}

int EventDate(const State& s, int* year, int* month, int* day, uint16_t* kind, uint16_t* precision) {
  if (!year || !month || !day || !kind || !precision || !s.input) return -1;
  *year = *month = *day = 0;
  *kind = *precision = 0;
  int32_t dayNumber = 0;
  uint8_t storedKind = 0;
  uint8_t storedPrecision = 0;
  const bool whole = Read([&] {
    bytes::ByteReader reader = Reader(s);
    reader.Require(6);
    dayNumber = reader.I32();
    storedKind = reader.U8();
    storedPrecision = reader.U8();
  });
  if (!whole) return -1;
  *kind = storedKind;
  *precision = storedPrecision;
  if (IsNoDateKind(storedKind)) return 0;
  const CivilDate date = FromDayNumber(dayNumber);
  *year = static_cast<int>(date.year);
  *month = storedPrecision == 2 ? 0 : date.month;
  *day = storedPrecision == 1 || storedPrecision == 2 ? 0 : date.day;
  return 0;
}

int EventNote(State& s, wchar_t* texts[3], const int sizes[3]) {
  if (!s.input) return -1;
  for (int i = 0; i < 3; ++i) {
    if (!texts[i] || sizes[i] < 1) return -1;
  }
  for (int i = 0; i < 3; ++i) texts[i][0] = L'\0';
  uint16_t marker = 0;
  if (!Read([&] { marker = Reader(s).U16(); })) return -1;
  if (marker == 0) return 0;
  std::string noteClass;
  const bool first = s.noteClassMarker == 0;
  s.noteClassMarker = 1;
  const bool read = Read([&] { noteClass = Reader(s).Block(first ? kNoteHeader.size() : 2); });
  if (!read) return -1;
  if (first && noteClass != kNoteHeader) {
    ui::ShowMessageBox(L"FIRST_NOTE_HEADER mismatch", L"Note field error", MB_OK);
    return 0;
  }
  bool whole = true;
  for (int i = 0; i < 3; ++i) whole = ReadStringInto(s, texts[i], sizes[i]) >= 0 && whole;
  return Skip(s, 4) && whole ? 0 : -1;
}

}  // namespace
}  // namespace yarnlog

using yarnlog::Guarded;
using yarnlog::TheState;

extern "C" {

int fnYarnlog(const wchar_t* path) {
  return Guarded([&] { return yarnlog::Open(TheState(), path); });
}

int Yarnlog_getAuthor(wchar_t* buffer, int size) {
  return Guarded([&] {
    const std::u16string& author = TheState().author;
    if (buffer && size > 0) yarnlog::StoreUnits(author, buffer, size);
    return static_cast<int>(author.size());
  });
}

int Yarnlog_getNextEvent() {
  return Guarded([] { return yarnlog::NextEvent(TheState()); });
}

int Yarnlog_getEventName(wchar_t* buffer, int size) {
  return Guarded([&] { return yarnlog::ReadStringInto(TheState(), buffer, size); });
}

int Yarnlog_getEventString(wchar_t* buffer, int size) {
  return Guarded([&] { return yarnlog::ReadStringInto(TheState(), buffer, size); });
}

int Yarnlog_getEventPlace(wchar_t* buffer, int size) {
  return Guarded([&] {
    yarnlog::State& s = TheState();
    const int stored = yarnlog::ReadStringInto(s, buffer, size);
    if (stored < 0) return stored;
    return yarnlog::Skip(s, s.schema == 2 ? 12 : 8) ? stored : -1;
  });
}

int Yarnlog_getEventDate(int* year, int* month, int* day, uint16_t* kind, uint16_t* precision) {
  return Guarded([&] { return yarnlog::EventDate(TheState(), year, month, day, kind, precision); });
}

int Yarnlog_getEventNote(wchar_t* text1, int size1, wchar_t* text2, int size2, wchar_t* text3, int size3) {
  return Guarded([&] {
    wchar_t* texts[3] = {text1, text2, text3};
    const int sizes[3] = {size1, size2, size3};
    return yarnlog::EventNote(TheState(), texts, sizes);
  });
}

int close_Yarnlog() {
  return Guarded([] {
    yarnlog::CloseInput(TheState());
    return 0;
  });
}

}  // extern "C"
