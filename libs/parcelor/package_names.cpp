// The stored-name and placement rules of the rename callbacks.
#include "libs/parcelor/package_names.h"

#include "core/foundations/path_helpers.h"
#include "libs/parcelor/engine_text.h"
#include "platform/text/case_fold.h"
#include "platform/text/encoding.h"

namespace parcelor {
namespace {

// Decides the stored name of each packed file and the target path of each unpacked entry. Packing
// makes names relative to the main document. Unpacking keeps folders only below the main
// document's \".dir\" folder and puts other entries directly beside the document. The
// PlacementRecord is shared by all callbacks of one extraction: each accepted path is added to it,
// and later entries are checked against it so that two do not land on the same path.
constexpr uint32_t kClearedFlags = 0x7;

int CompareNoCase(const CString* const* a, const CString* const* b) { return text::CompareNoCase((*a)->str(), (*b)->str()); }

size_t AfterLastSeparator(std::wstring_view path) {
  const size_t separator = path.find_last_of(L"\\/");
  // With no separator the whole path is the file name; for "a/b\c.txt" the result is 4, the index
  // of "c".
  return separator == std::wstring_view::npos ? 0 : separator + 1;
}

bool HasDrive(std::wstring_view path) {
  return path.size() >= 2 && path[1] == L':' && ((path[0] >= L'A' && path[0] <= L'Z') || (path[0] >= L'a' && path[0] <= L'z'));
}

// The folders of a stored folder part ("a\b/"): none may be empty (a root), ".", ".." or a drive.
bool PlainFolders(std::wstring_view folders) {
  // Only one trailing separator is dropped, so "a//" still yields an empty part and is refused.
  if (!folders.empty() && IsPathSeparator(folders.back())) folders.remove_suffix(1);
  size_t start = 0;
  // Running up to and including the size also examines an empty last part.
  while (start <= folders.size()) {
    const size_t end = std::min(folders.find_first_of(L"\\/", start), folders.size());
    const std::wstring_view part = folders.substr(start, end - start);
    if (part.empty() || part == L"." || part == L".." || HasDrive(part)) return false;
    start = end + 1;
  }
  return true;
}

std::wstring Native(std::wstring_view path) {
  std::wstring native(path);
  // Stored names may use backslashes, which would be ordinary characters in a file name on this
  // platform.
  for (wchar_t& c : native)
    if (c == L'\\') c = L'/';
  return native;
}

// The search uses the record's comparison, so "A.png" counts as taken once "a.png" has been
// placed.
bool IsPlaced(const PlacementRecord& record, const std::wstring& path) { return record.placed.Search(CString(path)) >= 0; }

// The name itself when that place is free, else "-2", "-3", ... before its extension until one is.
std::wstring FreeName(const PlacementRecord& record, const std::wstring& folder, const std::wstring& name) {
  if (!IsPlaced(record, folder + name)) return name;
  // The last dot splits the name: with "a.b.png" taken, "a.b-2.png" is tried first. Without a dot
  // the number goes at the end.
  const size_t dot = name.rfind(L'.');
  const std::wstring stem = name.substr(0, dot), extension = dot == std::wstring::npos ? L"" : name.substr(dot);
  for (int n = 2;; ++n) {
    std::wstring numbered = stem + L"-" + std::to_wstring(n) + extension;
    if (!IsPlaced(record, folder + numbered)) return numbered;
  }
}

bool FitsEngine(const std::wstring& path) { return text::ToUtf8(path).size() < zipengine::kPathBuffer; }

}  // namespace

// The comparison must be set before the first search or insertion, since both depend on the same
// order.
PlacementRecord::PlacementRecord() { placed.SetCompareFunction(&CompareNoCase); }

std::wstring FileNameOf(std::wstring_view path) { return std::wstring(path.substr(AfterLastSeparator(path))); }

bool IsPlainFileName(std::wstring_view name) {
  if (name.empty() || name == L"." || name == L"..") return false;
  for (const wchar_t c : name)
    if (IsPathSeparator(c) || c < L' ' || c == 0x7F) return false;
  return true;
}

int PackRenameCallback(zipengine::RenameRecord* record, void* data) {
  if (!record || !data) return 0;
  const CString& mainFile = *static_cast<const CString*>(data);
  CString relative;
  // The engine's input is UTF-8, while the path helper works on wide text.
  RelativePath(text::FromUtf8(record->input).c_str(), mainFile.GetString(), relative);
  std::wstring_view name = relative.str();
  while (!name.empty() && IsPathSeparator(name.front())) name.remove_prefix(1);
  WriteEngineField(name, record->output);
  return 0;
}

int UnpackRenameCallback(zipengine::RenameRecord* record, void* data) {
  if (!record) return 0;
  record->flags &= ~kClearedFlags;
  auto* placement = static_cast<PlacementRecord*>(data);
  // Without a record the flags are still cleared, but the engine's proposed output stays.
  if (!placement) return 0;
  const std::wstring& mainTarget = placement->mainTarget.str();
  const std::wstring folder = mainTarget.substr(0, AfterLastSeparator(mainTarget));
  const std::wstring stored = text::FromUtf8(record->input);
  const std::wstring_view storedFolder = std::wstring_view(stored).substr(0, AfterLastSeparator(stored));
  // For the target "/out/doc.htm" the folder is "/out/" and the key "doc.htm.dir". The entry
  // "doc.htm.dir/img/a.png" then goes to "/out/doc.htm.dir/img/a.png", and "other/b.png" to
  // "/out/b.png".
  const std::wstring key = FileNameOf(mainTarget) + L".dir";

  // Only the subtree named after the main document keeps its folders, and only plain ones.
  std::wstring placedFolder = folder;
  // The separator test after the key keeps a folder such as "doc.htm.dirx" from passing as the
  // subtree.
  if (!HasDrive(stored) && storedFolder.size() > key.size() && storedFolder.starts_with(key) &&
      IsPathSeparator(storedFolder[key.size()])) {
    if (!PlainFolders(storedFolder)) {
      // Refused before anything is recorded, so the entry does not appear in the package's file
      // list.
      record->output[0] = '\0';
      return 0;
    }
    placedFolder += Native(storedFolder);
  }
  std::wstring path = placedFolder + FileNameOf(stored);
  // A clash and an overlong path share one remedy: a generated name in the same folder, numbered
  // if that is taken too.
  if (IsPlaced(*placement, path) || !FitsEngine(path)) {
    CString crcName;
    // The engine proposes no path that does not fit; the name is then made from the path it would be.
    const std::wstring proposal = record->output[0] ? text::FromUtf8(record->output) : folder + stored;
    MakeTempFileName(proposal.c_str(), mainTarget.c_str(), crcName);
    path = placedFolder + FreeName(*placement, placedFolder, crcName.str());
  }
  // If even the replacement does not fit, the output is left empty and nothing is recorded as
  // placed.
  if (!WriteEngineField(path, record->output)) return 0;
  placement->placed.InsertInPlace(CString(path));
  // Only an entry stored without a folder can be the main document; "DOC.HTM" matches "doc.htm".
  const bool isMain = storedFolder.empty() && text::EqualsNoCase(stored, FileNameOf(mainTarget));
  // The first match wins; a later entry with the same name does not replace it.
  if (isMain && placement->mainPlaced.IsEmpty()) placement->mainPlaced = CString(path);
  return 0;
}

}  // namespace parcelor
