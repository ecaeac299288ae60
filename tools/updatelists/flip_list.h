// The flip list "FLIPS.TXT": the lines the update checker writes for the file swapper, how the swapper
// reads one back, and the backup name of a replaced file.
//
// File line: replacement (full path) TAB final path (full) TAB packed version (signed decimal) TAB
// DATE text (may be empty) TAB size in bytes TAB "SHA256=" and the replacement's SHA-256; run line:
// "RUN" TAB the program, relative to the program folder. Each ends with a line feed.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

struct FlipFileLine {
  std::string replacement;
  std::string finalPath;
  uint32_t packedVersion = 0;
  std::string date;
  uint32_t size = 0;
  std::string sha256;
};

std::string FormatFlipFileLine(const FlipFileLine& line);
std::string FormatFlipRunLine(std::string_view program);

struct FlipListLine {
  bool run = false;
  std::string program;      // of a run line
  std::string replacement;  // of a file line
  std::string finalPath;
  std::string sha256;       // empty when the line carries none
};

// Fields are the runs between tabs, CR and LF (empty ones skipped); fewer than two: false. "RUN" in any
// case as the first field makes a run line of the second; otherwise the first two are the replacement
// and the final path, and the checksum is the text after "SHA256=" of the first later field that
// begins so.
bool ParseFlipListLine(std::string_view line, FlipListLine& out);

// The same folder and extension with "_" appended to the file name: app.so is backed up as app_.so.
std::string BackupPathOf(const std::string& finalPath);
