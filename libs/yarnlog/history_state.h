// The state of yarnlog's one open history file per side, the stored layout's constants, and text helpers.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

// History file, little-endian, texts UTF-16LE:
//   0   u16 2, the tag's length       2  "QV" (51 00 56 00)      6  u16 version: 1 written, 1 and 2 read
//   8   15 bytes, zero when written   23 author (string)         .. u16 event count N
//   ..  N event records               .. end tag 00 00 (written, never read)
// String: length L in UTF-16 units as one byte (L < 255), FF + u16 (L < 65534) or FF FF FF + u32,
// then 2L bytes. Date record, 6 bytes: i32 day number, u8 kind (6, 7, 8: no date), u8 precision
// (0 full, 1 month: stored as the 15th, 2 year: stored as 30 June).
// Event record: class tag (the first event's 24-byte CEvent header, later ones 01 00 80 FF), name,
// start date, end date, place, place trailer (8 bytes for schema 1, 12 for schema 2), note block
// (u16 marker, 0 for none; else the note class: the first note's 22-byte CNote header, later ones a
// 2-byte reference; three strings; 4 bytes).
namespace yarnlog {

inline constexpr size_t kHeaderBytes = 23;
inline constexpr std::string_view kMagicVersion1{"\x02\x00\x51\x00\x56\x00\x01\x00", 8};
inline constexpr std::string_view kMagicVersion2{"\x02\x00\x51\x00\x56\x00\x02\x00", 8};
inline constexpr std::string_view kEventHeaderSchema1{
    "\xFF\xFF\xFF\xFF\x01\x00\x00\x00\x06\x00\x00\x00" "C\0E\0v\0e\0n\0t\0", 24};
inline constexpr std::string_view kEventHeaderSchema2{
    "\xFF\xFF\xFF\xFF\x02\x00\x00\x00\x06\x00\x00\x00" "C\0E\0v\0e\0n\0t\0", 24};
inline constexpr std::string_view kLaterEventTag{"\x01\x00\x80\xFF", 4};
inline constexpr std::string_view kNoteHeader{"\xFF\xFF\xFF\xFF\x01\x00\x00\x00\x05\x00\x00\x00" "C\0N\0o\0t\0e\0", 22};
inline constexpr std::string_view kMissingDate{"\xCD\xCD\xCD\xCD\x08\x02", 6};
inline constexpr uint32_t kMaxEvents = 0xFFFF;
// The author buffer: 9999 units and a terminator.
inline constexpr size_t kAuthorUnits = 9999;

inline bool IsNoDateKind(unsigned kind) { return kind == 6 || kind == 7 || kind == 8; }

// Shared by both sides, as the exports' callers expect: one read or one write at a time.
struct State {
  FILE* input = nullptr;
  uint64_t inputSize = 0;
  FILE* output = nullptr;
  long countPosition = -1;  // of the u16 event count; -1 until the author (or an empty one) was written
  bool writeFailed = false;
  uint32_t eventCounter = 0;
  uint32_t noteClassMarker = 0;
  uint32_t schema = 1;
  std::u16string author;
};

State& TheState();

// Up to `keep` UTF-16 units, never ending inside a surrogate pair.
std::u16string CutUnits(std::u16string units, size_t keep);
// Stores the units in a buffer of `size` UTF-16 units (size >= 1), terminated; returns the units stored.
int StoreUnits(const std::u16string& units, wchar_t* buffer, int size);
// Removes trailing blanks from the caller's text in place and returns the rest as UTF-16.
std::u16string TakeText(wchar_t* text);

}  // namespace yarnlog
