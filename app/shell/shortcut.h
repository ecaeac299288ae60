// Shortcut files: symbolic links named "….lnk" that point at their target.
#pragma once

// Makes (or replaces) the shortcut at shortcutPath pointing at target; true when it was saved. The
// description has nowhere to go here and is not kept. A folder at shortcutPath is never replaced.
bool CreateShortcut(const wchar_t* target, const wchar_t* shortcutPath, const wchar_t* description);

// The target of the shortcut, cut to size - 1 characters, into buffer; false, buffer left alone, when
// the file is no shortcut or its target no longer exists.
bool ResolveShortcut(const wchar_t* shortcutPath, wchar_t* buffer, int size);
