// The system's cursors: the few standard shapes by id, the cursor shown, the wait cursor, and moving
// and reading the pointer on the screen.
#pragma once

#include <cstdint>

#include "platform/win/handles.h"
#include "platform/win/types.h"

struct HCURSOR__;
using HCURSOR = HCURSOR__*;

// The standard cursors' ids, carried in the name pointer as Windows has them.
inline const wchar_t* const IDC_ARROW = reinterpret_cast<const wchar_t*>(uintptr_t{32512});
inline const wchar_t* const IDC_WAIT = reinterpret_cast<const wchar_t*>(uintptr_t{32514});
inline const wchar_t* const IDC_SIZENWSE = reinterpret_cast<const wchar_t*>(uintptr_t{32642});
inline const wchar_t* const IDC_HAND = reinterpret_cast<const wchar_t*>(uintptr_t{32649});
inline const wchar_t* const IDC_SIZEWE = reinterpret_cast<const wchar_t*>(uintptr_t{32644});
inline const wchar_t* const IDC_SIZENS = reinterpret_cast<const wchar_t*>(uintptr_t{32645});

// A standard cursor, or (module null, the program's) a cursor the program registered under that id;
// null for any other module or id. Shared by the process: never freed.
HCURSOR LoadCursor(HINSTANCE module, const wchar_t* id);
// Makes the program's cursor resource id one of the standard cursors (the program draws none of its own).
void RegisterCursorResource(UINT id, const wchar_t* standard);
// Shows the cursor over the program's windows and answers the one shown before (null at first); null
// takes the pointer off the screen until a cursor is shown again.
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();
// Moves the pointer to the screen point; FALSE where the display does not let a program move it
// (Wayland), and the pointer stays.
BOOL SetCursorPos(int x, int y);
// Where the pointer is, in screen coordinates, as the toolkit reads it.
BOOL GetCursorPos(POINT* point);

// The wait cursor for the object's life; nested ones end with the outermost. A run without the
// interface toolkit has no cursor to show.
class CWaitCursor {
 public:
  CWaitCursor();
  ~CWaitCursor();
  CWaitCursor(const CWaitCursor&) = delete;
  CWaitCursor& operator=(const CWaitCursor&) = delete;

 private:
  bool m_bShown;
};
