// The C runtime's wide-path file opening for Linux: _wfopen and _wfsopen, whose share flags become
// advisory locks, and a line reader for files in the ANSI code page.
#pragma once

#include <cstdio>

// Share flags of _wfsopen. Any denying flag holds the file exclusively; _wfopen and _SH_DENYNO hold it
// shared, so a denying open fails while anyone has the file open through these calls and vice versa.
// The locks are advisory (flock): programs that do not take them are not kept out.
inline constexpr int _SH_DENYRW = 0x10;
inline constexpr int _SH_DENYWR = 0x20;
inline constexpr int _SH_DENYRD = 0x30;
inline constexpr int _SH_DENYNO = 0x40;

// Mode letters as the C runtime reads them: r, w, a, "+", b and t (no difference here), x (fail when
// the file exists); anything after a comma (",ccs=...") is ignored. A sharing conflict fails with EACCES.
FILE* _wfopen(const wchar_t* path, const wchar_t* mode);
FILE* _wfsopen(const wchar_t* path, const wchar_t* mode, int shareFlag);

namespace io {

// _wfsopen for a file private to this program in a shared folder: a symbolic link at the path is
// refused (ELOOP), a missing file is created exclusively with mode 0600, an existing one must be a
// regular file (else EACCES).
FILE* OpenPrivateFile(const wchar_t* path, const wchar_t* mode, int shareFlag);

// fgetws as the C runtime does it on a text-mode file: at most size - 1 characters up to and including
// the line break, decoded from the ANSI code page (Windows-1252), "\r\n" read as "\n"; null at the end
// of the file before any character or on a read error (then ferror is set). Named apart from the C
// library's own fgetws, which decodes through the process locale.
wchar_t* fgetws(wchar_t* buffer, int size, FILE* file);

}  // namespace io
