// RegisterAppMessage: the numbers of the program's private window messages, handed out inside the process
// by name, and the names the program asks for.
#pragma once

#include <cstdint>

// The same name gets the same number for the whole run; new names get 1024 (WM_USER), 1025, ... in the
// order they are first asked for, so the numbers may differ from run to run and are never stored. A null
// name is the empty name. Names compare case-sensitively. User-interface thread only.
uint16_t RegisterAppMessage(const wchar_t* name);
// The name in the ANSI code page (Windows-1252); a null name stays null.
uint16_t RegisterAppMessage(const char* name);

// A preview window asks its parent to paint it: the word parameter is the paint's CDC*, the long
// parameter points to the preview's client RECT; the answer is ignored.
inline constexpr const char* kPaintPreviewMessage = "2177909C-A857-456b-BF2E-004C6CD16ED1";
// A preview window asks its parent to erase its background (same parameters); non-zero: the parent did.
inline constexpr const char* kErasePreviewMessage = "18760E2E-5082-4a39-BFB5-7D103D9D4FCB";
// The event entry grid to itself: remove the event whose index is the long parameter, as one undo step.
inline constexpr const char* kGridRemoveEventMessage = "F1FAC545-524C-4b5b-A374-A1BC464B679F";
// The event entry grid to itself: rebuild the category drop list.
inline constexpr const char* kGridRebuildCategoriesMessage = "23A8E7A4-AA09-4890-87D8-BD41A0E03AFF";
// The event entry grid to itself: the follow-up of a current-cell move; the word parameter holds three
// option bits.
inline constexpr const char* kGridCellMovedMessage = "68082C3D-3713-4c71-B64B-7771BF507A47";
