// The version and date texts of a module's lines in the crash log.
#pragma once

#include <cstddef>
#include <cstdint>

namespace faultaid {

// The version a shared object's file name carries after ".so." ("6.0.30" of libstdc++.so.6.0.30);
// empty when it carries none. Safe in a signal handler.
void ModuleVersion(const char* path, char* out, size_t size);

// Remembers the local time's offset from UTC now: the signal handler cannot read the time zone.
void CaptureLocalOffset();

// The file's modification time as ctime writes it, in local time by the offset captured last; empty
// when the file has no status. Safe in a signal handler.
void ModuleDate(const char* path, char (&out)[25]);

}  // namespace faultaid
