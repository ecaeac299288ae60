// Where the names of the update lists lead: file names in the temporary folder, places inside the
// program folder, and the permission bits of files put in place. Paths are native (UTF-8).
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The files the update programs keep in the temporary folder; a listed file never takes these names.
inline constexpr std::string_view kFlipListName = "FLIPS.TXT";
inline constexpr std::string_view kRevisionsCopyName = "snoisrev.txt";
inline constexpr std::string_view kSessionLogName = "download.log";

// folder + "/" + name (folder may end with a "/" already).
std::string JoinPath(std::string_view folder, std::string_view name);

// A RENAME or RUN value as a place inside the program folder: "\" counts as "/"; a value that is
// absolute, starts with a drive, has a ".." component, ends without a file name or holds a control
// character names no such place (nullopt). Otherwise the folder joined with the value.
std::optional<std::string> PathInsideFolder(std::string_view folder, std::string_view value);

// The file name of a FILE value (its last component, "\" counting as "/"), unless that is empty, "."
// or "..", holds a control character or is one of the update programs' own files.
std::optional<std::string> ListedFileName(std::string_view value);

// Whether the text holds a byte below 0x20 or DEL: such a value cannot stand in a tab-separated list.
bool HasControlCharacter(std::string_view text);

// What the read-only attribute means here: the owner's write bit, added when missing. Nothing happens
// when the file does not exist.
void ResetToNormal(const std::string& path);

// The permission bits of a file put in place: those of the file it replaces (replaced, when that
// exists); for a new file those of the replacement with the owner's execute bit added when it is an
// ELF file (a program or a library), since downloads arrive without it. 0600 when neither exists.
unsigned PlacedFileMode(const std::string& replaced, const std::string& replacement);
