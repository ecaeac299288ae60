// The dates of an event that an import makes for a mapped custom date column of an imported event.
#pragma once

#include <string>

class cEVENT;

// The span event starts as a copy of the imported event. A custom date on or before the end (the start
// when there is no end) starts it on that date and keeps the end; a later one runs it from the day after
// the end, at the end's time, to the custom date. Dates read in the user's locale; an end that does not
// read is never the later. False, the event unchanged, for a custom date that does not read: it would
// end the span nowhere.
bool SetDateSpanDates(cEVENT& span, const std::wstring& custom, std::wstring start, std::wstring end);

// The day after the date text, written as "Feb 09, 2020"; empty when the text is no date.
std::wstring DayAfterText(const std::wstring& date);
