// A write-only stream over another that writes each line end as CR LF, as text mode does elsewhere.
#pragma once

#include <cstdio>

// The stream passes its bytes to target (not owned, not closed) with every "\n" written as "\r\n";
// a failed write of the target fails the stream's write. Null when no stream can be made.
FILE* OpenCrlfWriter(FILE* target);
