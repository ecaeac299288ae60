// The temporary work folder, unique names in it, and the registry of temporary files and folders that
// are deleted when the document's contents are reset.
#pragma once

#include "core/foundations/array.h"
#include "platform/win/cstring.h"

// <temporary folder>/Brackwell/Vuruzudo, from the first of TEMP, TMP, TEMPORARY, TMPDIR and /tmp that
// is an existing folder and where both folders can be had: made 0700, refused when they are links or
// belong to someone else. In a folder every user shares (sticky and writable by all, like /tmp) the
// product folder is "Brackwell-<user id>", so one user's folder never blocks or shows another's. No
// trailing separator; empty when no candidate works.
CString GetTempWorkFolder();
// A name of the work folder that does not exist yet: "kcx<time><i>.<extension>" (one dot whether or
// not the extension brings its own), registered when asked. Empty when there is no work folder or 99
// names in a row are taken. Nothing is created; whoever creates the file uses O_EXCL | O_NOFOLLOW.
CString GetUniqueTempFileName(const wchar_t* extension, bool registerIt);
// The same for a folder: "<prefix><time><i>".
CString GetUniqueTempFolderName(const wchar_t* prefix, bool registerIt);
CString GetImportErrorFilePath();
CString GetImportLogFilePath();

void RegisterTempFile(const wchar_t* path);
void RegisterTempFiles(const ARRAY<CString>& paths);
// Deletes every registered file, then every registered folder deepest first, and empties the registry;
// what cannot be deleted is left and the rest goes on.
void DeleteRegisteredTempFiles();

// Takes the paths out of the registry while it lives, so that a reset in that time leaves them, and
// registers them again at its end: the files unpacked for a document being opened outlive the reset
// that opening makes, and go with the next one.
class TempFilesKeptThroughReset {
 public:
  explicit TempFilesKeptThroughReset(const ARRAY<CString>& paths);
  ~TempFilesKeptThroughReset();
  TempFilesKeptThroughReset(const TempFilesKeptThroughReset&) = delete;
  TempFilesKeptThroughReset& operator=(const TempFilesKeptThroughReset&) = delete;

 private:
  ARRAY<CString> m_kept;
};
