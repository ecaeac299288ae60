// The history file library's binding: loaded by its full path, its eight reading entry points bound by name.
#pragma once

#include <cstdint>
#include <string>

namespace import::yarnlog {

// The entry points, as the library exports them (texts wchar_t, sizes in UTF-16 units).
struct EntryPoints {
  int (*fnYarnlog)(const wchar_t* path);
  int (*Yarnlog_getAuthor)(wchar_t* buffer, int size);
  int (*Yarnlog_getNextEvent)();
  int (*Yarnlog_getEventPlace)(wchar_t* buffer, int size);
  int (*Yarnlog_getEventName)(wchar_t* buffer, int size);
  int (*Yarnlog_getEventDate)(int* year, int* month, int* day, uint16_t* kind, uint16_t* precision);
  int (*Yarnlog_getEventNote)(wchar_t* text1, int size1, wchar_t* text2, int size2, wchar_t* text3, int size3);
  int (*close_Yarnlog)();
};

// The library's file beside the running program: never looked up through the search path, so no other
// folder can slip in a library of that name.
std::string LibraryBesideProgram();

// Loads the library at the path and binds every entry point; when any is missing the library is freed
// again and nothing stays bound. True when bound (also when it was bound already).
bool Bind(const std::string& libraryPath);
bool IsBound();
// Frees the library when one is held; the entry points are cleared.
void Unbind();
// Valid while bound.
const EntryPoints& Entries();

}  // namespace import::yarnlog
