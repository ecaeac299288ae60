// Files dropped on a window from the desktop's file manager: the window's handler receives the dropped
// paths and the drop point in client coordinates.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/win/rect.h"

class CWnd;

using DroppedFilesHandler = std::function<void(const std::vector<std::wstring>& paths, CPoint point)>;

// From now on drops on the created window go to the handler (a later call replaces it); the window
// owns what this sets up.
void AcceptDroppedFiles(CWnd& window, DroppedFilesHandler handler);
