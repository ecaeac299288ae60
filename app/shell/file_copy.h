// Copying a whole file onto another through a temporary file beside the target, and comparing two files.
#pragma once

// Replaces (or creates) the target with the source's bytes; the target changes only when the copy is
// complete. False with errno set when the source cannot be read or the copy cannot be written.
bool CopyFileOver(const wchar_t* source, const wchar_t* target);
// The same for a target that must not exist yet: an existing one (even one made meanwhile) fails the
// copy with EEXIST and stays as it is.
bool CopyFileNew(const wchar_t* source, const wchar_t* target);
// Whether both files can be read and hold the same bytes.
bool SameFileBytes(const wchar_t* first, const wchar_t* second);
