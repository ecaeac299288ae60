// The entry points through which the hosts ask which kind of document a file is.
#pragma once

// 1 when the file is a reduced document (kind 1), else 0. A host opens a file as kind 1 when this says
// so, else as kind 2 when IsValidKCXPFile says so, else not at all. A document newer than this library
// reads counts: ReadKCXFile refuses it, GetKcxFileVersion tells who wrote it.
extern "C" int IsValidKCXBFile(const wchar_t* path);
// 1 when the file is a full document (kind 2), else 0.
extern "C" int IsValidKCXPFile(const wchar_t* path);
