// The private messages the document, the progress reporter, the import and the chart views send the
// main window. All are answered with 0.
#pragma once

#include "platform/win/types.h"

inline constexpr UINT WM_REFRESH_STATUS_TEXTS = 3024;
inline constexpr UINT WM_RELAYOUT = 3025;          // wParam 1 shows the current page again
inline constexpr UINT WM_DOCUMENT_KIND = 3026;     // wParam the kind: 2 a document, 0 none
inline constexpr UINT WM_PROGRESS_START = 3027;
inline constexpr UINT WM_PROGRESS_DONE = 3028;
// wParam points to the fraction (a float), readable only while the message is handled.
inline constexpr UINT WM_PROGRESS_SET = 3029;
inline constexpr UINT WM_PREPARE_TO_LEAVE = 3030;  // the page, or the document, is about to be left
inline constexpr UINT WM_SWITCH_PAGE = 3031;       // wParam 1 from an import, lParam the FramePage
inline constexpr UINT WM_IMPORT_RESULTS = 3041;    // wParam a CString made with new, which the frame deletes; posted
