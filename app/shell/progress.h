// ReportProgress: how far a long document operation is, told to the main window.
#pragma once

#include "app/shell/frame_messages.h"

// fraction is the share done, 0 to 1 as the core library counts it: 0 or less also announces the start,
// 1 or more posts the end, which the main window sees once the caller is back in the message loop.
// Values outside 0 to 1 are passed on as they are. Nothing happens without a main window.
void ReportProgress(float fraction);
