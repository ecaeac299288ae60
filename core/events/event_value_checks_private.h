// The checks the date and time values make of a text, for callers that hold no value object.
#pragma once

#include <string>

class CFuzzyDate;

// Empty, or a date that exists: what a date value accepts.
bool IsDateValueText(const std::wstring& text);
// Empty, or a time: what a time value accepts.
bool IsTimeValueText(const std::wstring& text);
// A date text checked and shown from one reading of it: IsDateValueText's answer, and for a text it
// accepts the display text, the date and the flag VKEP_EventPropertyDate::DisplayTextAndDate gives for it.
bool ReadDateValueText(const std::wstring& text, std::wstring& display, CFuzzyDate& date, bool& known);
