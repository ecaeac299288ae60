// The platform the program runs on and the diagnostic box of the last error.
#pragma once

// 3: the NT family, which is what this build stands for.
int GetWindowsPlatform();
// A box captioned "Network Installation": the system's text of the last error (errno) after the text.
void ReportLastError(const wchar_t* text);
