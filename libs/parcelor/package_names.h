// The names of a package: what each packed file is stored under, and where each unpacked entry is
// placed.
#pragma once

#include <string>
#include <string_view>

#include "core/foundations/array.h"
#include "platform/win/cstring.h"
#include "platform/zipengine/zip_blocks.h"

namespace parcelor {

// What the unpacking rename callback works from and fills: the main document's target path, the path
// its entry was written to (its stored name may differ from the comment's in case; empty until then)
// and every path placed so far, kept sorted without regard to case.
struct PlacementRecord {
  PlacementRecord();
  CString mainTarget;
  CString mainPlaced;
  ARRAY<CString> placed;
};

// The part of a path after its last separator ("\" or "/").
std::wstring FileNameOf(std::wstring_view path);
// A name the comment may give the main document: not empty, no separator or control character, not
// "." or "..", so that the placements it leads cannot leave the target folder.
bool IsPlainFileName(std::wstring_view name);

// Packing: the file's path relative to the main document's folder (data: the main document's path, a
// CString), never starting with a separator. Does nothing without data. 0.
int PackRenameCallback(zipengine::RenameRecord* record, void* data);
// Unpacking: the entry's place in the target folder (data: a PlacementRecord), or an empty output
// that refuses it. 0.
int UnpackRenameCallback(zipengine::RenameRecord* record, void* data);

}  // namespace parcelor
