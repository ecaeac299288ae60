// The menu of an event's linked files: one item per file with its type's icon, the chosen one opened in
// its viewer. The chart views and the event grid share it.
#pragma once

#include "core/foundations/array.h"
#include "platform/mfc/wnd.h"
#include "platform/win/rect.h"

class CAttachment;
class CFileIconCache;
class CIconMenu;
class CYarnlogDoc;

// The menu tracked at the screen point; paths are resolved against the document's (when given). False
// only when the popup menu cannot be made.
bool RunAttachmentsMenu(CWnd* owner, CYarnlogDoc* doc, const ARRAY<const CAttachment*>& attachments, CIconMenu& menu,
                        POINT screenPoint);
// The menu's items: command i + 1 for attachment i, its text the name and the path on two lines (the
// path alone when they are the same, case ignored), its icon from the cache.
bool BuildAttachmentsMenu(CIconMenu& menu, CYarnlogDoc* doc, const ARRAY<const CAttachment*>& attachments,
                          CFileIconCache& icons);
// The chosen command's attachment opened; a failure is told: "Cannot open the specified file" when the
// file is missing, else "No program is registered to open this file". Other commands do nothing.
void OpenChosenAttachment(UINT command, CYarnlogDoc* doc, const ARRAY<const CAttachment*>& attachments);
