// Resource and command ids of the demonstration program, and the record of which object handled what.
#pragma once

#include <string>
#include <vector>

#include "platform/win/types.h"

namespace demo {

inline constexpr UINT IDR_MAINFRAME = 128;
inline constexpr UINT ID_ROUTE_VIEW = 32771, ID_ROUTE_DOC = 32772, ID_ROUTE_FRAME = 32773, ID_ROUTE_APP = 32774;
inline constexpr UINT ID_SHARED = 32775;     // handled by the view and by the frame: the view wins
inline constexpr UINT ID_NO_HANDLER = 32776;  // nobody handles it: greyed
inline constexpr UINT ID_MARK = 32777;        // its update handler checks it while the mark is on
inline constexpr UINT ID_SWITCH_VIEW = 32778;
inline constexpr UINT ID_RANGE_FIRST = 32780, ID_RANGE_LAST = 32784;
inline constexpr UINT ID_PAGE_VIEW = 59649;   // the second view's pane id

// Each handler appends "<object>:<command>" so tests see the route a command took.
std::vector<std::string>& RouteLog();

// Registers the program's menu, accelerators and strings.
void RegisterResources();

}  // namespace demo
