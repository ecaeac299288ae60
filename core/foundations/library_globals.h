// The library's process-wide objects that exist from loading on and have no class of their own to hold them.
#pragma once

#include "core/foundations/text_func_parser.h"

// The one function parser of chart texts: introducer "@", the 36 name separators, and no function until
// a host registers one ("TODAY"); text boxes expand their texts through it. Made on first use, so it
// exists before any host call whatever the order in which the library's files start up; destroyed when
// the library is unloaded. User-interface thread only.
CSzFuncParser& ChartTextFuncParser();
