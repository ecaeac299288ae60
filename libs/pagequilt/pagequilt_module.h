// The library's module handle and the ids of its dialog templates.
#pragma once

#include "platform/win/handles.h"
#include "platform/win/types.h"

namespace pagequilt {

enum : UINT {
  IDD_PREVIEW_BAR = 103,  // the tiled preview's bar
  IDD_TILE_PRINT = 1538,  // the reduced print dialog of a job
};

// Preview bar controls.
enum : int {
  IDC_PRINT_SETUP = 1001,
  IDC_FIT_TO_PAGE = 1002,
  IDC_CENTER = 1005,
  IDC_PORTRAIT = 1008,
  IDC_LANDSCAPE = 1009,
  IDC_PAGE_SETUP = 1017,
};

// The handle the library's templates are registered under (the library registers them when it loads).
HINSTANCE PagequiltModule();

}  // namespace pagequilt
