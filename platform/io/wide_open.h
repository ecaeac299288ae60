// The C runtime's _wopen for Linux: its flags keep their Windows values and become the kernel's.
#pragma once

inline constexpr int _O_RDONLY = 0x0000, _O_WRONLY = 0x0001, _O_RDWR = 0x0002, _O_APPEND = 0x0008,
                     _O_CREAT = 0x0100, _O_TRUNC = 0x0200, _O_EXCL = 0x0400, _O_TEXT = 0x4000,
                     _O_BINARY = 0x8000;
inline constexpr int _S_IREAD = 0x0100, _S_IWRITE = 0x0080;

// The descriptor, or -1 with errno set. Text and binary mode read alike here; a new file gets read and
// write rights for its owner (less the umask) unless mode leaves out _S_IWRITE.
int _wopen(const wchar_t* path, int flags, int mode = _S_IREAD | _S_IWRITE);
