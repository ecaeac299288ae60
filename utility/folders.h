// Folders of the product below the user's shell folders: mapping a file name there, creating missing
// folders, and the long form of a folder path. "\" counts as "/" in every path taken; results are native.
#pragma once

// Every missing folder of the path's folder part (all of it when it ends with a separator) is created,
// mode 0700, at most 30 levels; failures are left for the following open to report.
void CreateDirectoryPath(const wchar_t* path);

// base, then first and second (each when given and not empty), each ended by "/", then the source's file
// name and extension; cut to length - 1 characters. Answers out.
wchar_t* BuildPathInFolder(const wchar_t* source, const wchar_t* first, const wchar_t* second, const wchar_t* base,
                           wchar_t* out, int length);

// The folder rebuilt level by level as its parent lists it; false (out left alone) when a level does not
// exist or the result does not fit capacity characters. There are no short names here, so a found
// path reads as given.
bool GetLongPathForm(const wchar_t* folder, wchar_t* out, int capacity);

// <shell folder>/Brackwell/VKEP/<name><extension> in out (MAX_PATH characters; may be path itself);
// the path unchanged when the shell folder is unknown or already holds the path. Always true.
bool MapToFolder(const wchar_t* path, wchar_t* out, int csidl);
bool MapToUserDataFolder(const wchar_t* path, wchar_t* out);    // application data
bool MapToCommonDataFolder(const wchar_t* path, wchar_t* out);  // all users' application data
// Below TEMP, else TMP (created when missing), with the product's folders created; without either,
// below the local application data folder, creating nothing. Always true.
bool MapToTempDataFolder(const wchar_t* path, wchar_t* out);
