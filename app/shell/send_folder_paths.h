// Paths of the linked files the sister product leaves in its send folders, and the folders made for them.
#pragma once

#include <string>

// The file's path inside the send folder that the link's path names: after a whole folder name that
// begins with "Q2KSend" (not the path's first name), with "/" between its names. False when there is no
// such folder, or the rest is empty, starts with a separator or holds a ".." name, so that a move never
// reaches a file outside the send folder nor puts one outside the document's folder.
bool SendFolderRest(const std::wstring& link, std::wstring& rest);
// True when every folder of the path's folder part (its first 260 characters) exists or was made, from
// the root or the current folder on; false for an empty path.
bool CreateFolderPath(const wchar_t* path);
// True when the path is an existing folder or one folder was made there.
bool EnsureFolder(const wchar_t* path);
// The first name "<title>(j)<extension>" from j = 1 up that names nothing yet in the path's folder;
// empty when every one up to 2147482 is taken.
std::wstring FreeNumberedName(const std::wstring& path);
