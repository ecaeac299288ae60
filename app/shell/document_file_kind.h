// Which kind of document a file is, and whether this program can read the file's version.
#pragma once

#include <cstdint>

#include "platform/win/cstring.h"

// The newest document file version this program reads.
inline constexpr uint32_t kNewestReadableFileVersion = 768;

// 1 for a reduced (Zizared) document, else 2 for a full one, else 0: not a document.
int GetDocumentFileKind(const wchar_t* path);
// The document kind an opened file of that kind becomes: always the full one, 2.
int GetDocumentKindForFileKind(int fileKind);

// 1 when the document file (for a package its main document) may be opened; else 0 with the message to
// show. A package's main document is extracted alone for the check and removed afterwards.
int CheckDocumentVersion(const wchar_t* path, CString& message);
// 1 when the file is a document no newer than this program reads; else 0 with the message.
int CheckFileVersionCompatible(const wchar_t* path, CString& message);
