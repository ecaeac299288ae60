// The image version in the header of a 32-bit Windows program file.
#pragma once

#include <cstddef>

// Major image version in the upper 16 bits and minor in the lower; negative when the file cannot be
// opened (-1), holds fewer than 64 bytes (-2), has no "MZ" (-3), no "PE\0\0" where byte 60 points (-4,
// also when that offset lies outside the file), a short file header (-5), another machine than x86 (-6)
// or a short optional header (-7). The path is in the system's 8-bit code page.
int GetExeImageVersion(const char* path);

// The same on the file's bytes.
int ExeImageVersionOf(const void* data, size_t size);
