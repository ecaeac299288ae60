// The library's module handle and string table, and the ids of its dialog's resources and controls.
#pragma once

#include "platform/win/cstring.h"
#include "platform/win/handles.h"
#include "platform/win/types.h"

enum : UINT {
  IDS_RESTARTING = 1,         // "Restarting %s in %ld seconds..."
  IDD_PROGRAM_ERROR = 101,
  IDI_PROGRAM_ERROR = 102,
};

// Controls of the "Program Error" dialog (IDOK is its Exit button).
enum : int {
  IDC_VIEW_FILE = 1000,
  IDC_LOG_TEXT = 1002,
  IDC_MESSAGE_TEXT = 1003,
  IDC_COUNTDOWN_TEXT = 1004,
  IDC_RESTART = 1005,
};

// The handle the library's strings are registered under, on first use.
HINSTANCE FaultaidModule();
