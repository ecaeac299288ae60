// The interface toolkit started once for the suite; its tests skip without a display.
#pragma once

namespace wxuitest {

bool ToolkitReady();

}  // namespace wxuitest
