// The user's date settings handed to the date library.
#pragma once

class CAppOptions;

// The date format and the era words of the options, then the standard calendar lengths.
void ApplyDateSettings(const CAppOptions& options);
