// The progress callback the document hands the core library's document reader and writer.
#pragma once

#include <cstdint>

// The reader reports through base 0 and the writer through base 0.35.
inline constexpr float kReadProgressBase = 0.0f;
inline constexpr float kWriteProgressBase = 0.35f;

// Reports 0.75 × fraction + base to the main window (ReportProgress). The caller's value is the address
// of the float base, as the library hands it back unchanged.
void DocumentFileProgress(float fraction, int64_t base);
// The caller's value that names the base.
int64_t ProgressBaseValue(const float& base);
