// Where a crash log goes and how it is made: in a temporary folder, never through a link, never over
// a file that is already there.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace faultaid {

// The folder for crash logs, absolute: the first of TMP, TEMP, TEMPORARY and TMPDIR that names an
// existing folder in at most 260 characters, else "/tmp"; empty (the current folder) when none is there.
std::wstring CrashLogFolder();

// Creates the first free log among folder + name + "00" + extension to "98", exclusively, without
// following a link and with mode 0600; when all 99 are taken, "98" is removed and created anew.
// Null (errno set) when no log could be created; path receives the log's full path.
FILE* CreateCrashLog(const std::wstring& folder, const std::wstring& name, const std::wstring& extension,
                     std::wstring& path);

// When the file (a link itself, never its target) came into being: its birth time where the file system
// keeps one, else its last modification. False when it has no status. Safe in a signal handler.
bool FileBirthTime(const char* path, int64_t& seconds);

}  // namespace faultaid
