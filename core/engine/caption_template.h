// The caption template of an event on a chart: the placeholders of the chosen caption parts that the
// event has a value for, laid out as name, then the date range, then the extra parts, one per line.
#pragma once

#include "core/events/event_property_names.h"
#include "platform/win/cstring.h"

class cEVENT;

// Parts whose value is empty for this event are left out; no part present gives an empty template.
CString CaptionTemplate(const cEVENT& event, KcxTypes::CAPTION_PARTS parts);
