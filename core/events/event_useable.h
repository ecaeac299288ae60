// EV_USEABLE: an event's checked state in one chart view, which the event and its graphic set share.
#pragma once

#include <cstdint>

// Per event and chart view; bit 0 set means the event is shown (checked) in that chart. Other bits are
// kept and copied as they are.
using EV_USEABLE = uint32_t;
