// The caption language: a template whose placeholders take an event record's values, shortened to a
// maximum length with the longest parts giving way first.
#pragma once

#include <string>

#include "core/events/event_property_names.h"
#include "platform/win/cstring.h"

class cEVENT;

// Placeholders, in any case: %STARTDATE%, %STARTTIME%, %ENDDATE%, %ENDTIME% (in the date and time
// pictures), %EVENT%, %PLACE%, %CATEGORY%, %SOURCE% (the first source's text), %NOTES%. "%%" is one
// "%"; any other "%" and every other character stands for itself. The name, place, source and notes are
// cut to the maximum on insertion. When the whole is longer than the maximum, the longest parts are
// shortened, each ending in "..."; a part shortened below three characters reads "...", so the caption
// may pass the maximum by the dots. A negative maximum counts as 0.
CString ExpandCaptionTemplate(const cEVENT& event, const wchar_t* format, const wchar_t* dateFormat,
                              const wchar_t* timeFormat, int maxLength);

// The placeholder of one caption part ("%EVENT%" for the name); empty for anything but a single part.
const wchar_t* CaptionPlaceholder(KcxTypes::CAPTION_PARTS part);
// The event's own text of one caption part: the property's text (dates and times as stored), the
// category's description, or the first source's display text; empty for anything but a single part.
std::wstring CaptionPartText(const cEVENT& event, KcxTypes::CAPTION_PARTS part);
