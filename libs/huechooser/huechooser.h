// Huechooser's twelve plain exports: one modal colour dialog over a state the process keeps between
// calls. Hosts load the library at run time and bind these names.
#pragma once

#include "platform/win/types.h"

#define HUECHOOSER_EXPORT __attribute__((visibility("default")))

extern "C" {

// 1 OK, 2 Cancel, -1 when the dialog cannot be made (no interface toolkit running). Only OK changes
// the state: the chosen colour, then all 12 theme and all 24 custom colours from the dialog.
HUECHOOSER_EXPORT int DoModal();
HUECHOOSER_EXPORT COLORREF GetCurrentlySelectedColor();
// With addToCustom, a colour in neither list goes into a custom slot when the dialog opens. Answers 0.
HUECHOOSER_EXPORT int SetCurrentlySelectedColor(COLORREF colour, bool addToCustom);
// colours has room for 12; *count is set to the valid count. Answers 0.
HUECHOOSER_EXPORT int GetThemeColors(COLORREF* colours, int* count);
// Keeps the first count colours, at most 12; a count below 1 keeps none. Answers 0.
HUECHOOSER_EXPORT int SetThemeColors(const COLORREF* colours, int count);
// What the dialog's Reset restores; only a count of 12 or more changes them. Answers 0.
HUECHOOSER_EXPORT int SetDefaultThemeColors(const COLORREF* colours, int count);
// colours has room for 24. Answers 0.
HUECHOOSER_EXPORT int GetCustomColors(COLORREF* colours, int* count);
// Keeps the first count colours, at most 24; a count below 1 keeps none. Answers 0.
HUECHOOSER_EXPORT int SetCustomColors(const COLORREF* colours, int count);
// Writes the standard palette into the caller's 24 colours; any other count writes nothing and answers
// false. The library's state is not touched.
HUECHOOSER_EXPORT bool InitCustomColors(COLORREF* colours, int count);
// The dialog's display options; each answers the value stored.
HUECHOOSER_EXPORT bool ShowCustomColors(bool show);
HUECHOOSER_EXPORT bool ShowWindowExpanded(bool show);
HUECHOOSER_EXPORT bool ShowHSV(bool show);

}  // extern "C"
