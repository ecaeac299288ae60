// Copying a whole file onto another through a temporary file beside the target.
#pragma once

// Replaces (or creates) the target with the source's bytes; the target changes only when the copy is
// complete. False with errno set when the source cannot be read or the copy cannot be written.
bool CopyFileOver(const wchar_t* source, const wchar_t* target);
