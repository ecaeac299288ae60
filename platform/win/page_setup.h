// PAGESETUPDLGW: what the page-setup dialog opens on and gives back: the printer's device mode and
// names, the paper size and the margins (in thousandths of an inch, or hundredths of a millimetre with
// PSD_INHUNDREDTHSOFMILLIMETERS).
#pragma once

#include "platform/win/global_memory.h"
#include "platform/win/handles.h"
#include "platform/win/print_flags.h"
#include "platform/win/types.h"

// 128 bytes in the 64-bit layout, in the Win32 member order. Value-initialise it ({}) to zero it.
struct PAGESETUPDLGW {
  DWORD lStructSize;
  HWND hwndOwner;
  HGLOBAL hDevMode;
  HGLOBAL hDevNames;
  DWORD Flags;
  POINT ptPaperSize;
  RECT rtMinMargin;
  RECT rtMargin;
  HINSTANCE hInstance;
  LONG_PTR lCustData;
  void* lpfnPageSetupHook;
  void* lpfnPagePaintHook;
  LPCWSTR lpPageSetupTemplateName;
  void* hPageSetupTemplate;
};
static_assert(sizeof(PAGESETUPDLGW) == 128);
using PAGESETUPDLG = PAGESETUPDLGW;
