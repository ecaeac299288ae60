// Telling whether two font descriptions describe one font, as the font caches key them.
#pragma once

#include "platform/gdi/gdi_types.h"

// Every field alike and the face names alike up to their terminators.
bool SameFontDescription(const LOGFONTW& a, const LOGFONTW& b);
