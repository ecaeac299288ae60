// The document's move of the files its imported events link to in a send folder into a folder beside
// the document file, the links pointing there afterwards.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string_view>

#include "app/shell/file_copy.h"
#include "app/shell/path_names.h"
#include "app/shell/send_folder_paths.h"
#include "app/shell/yarnlog_doc.h"
#include "core/events/event.h"
#include "core/events/link_work_assistant.h"
#include "core/foundations/path_helpers.h"
#include "platform/io/native_path.h"

namespace {

constexpr std::wstring_view kSendFolderStart = L"Q2KSend";
constexpr int kMaxNumberedName = 2147482;
constexpr size_t kMaxFolderPart = 260;

// Looks for ".." as a whole part between slashes, so "a/../b" is caught while "a..b" passes. Only
// '/' splits the parts, so backslashes must have been turned beforehand, as SendFolderRest does.
bool HasParentName(std::wstring_view rest) {
  size_t start = 0;
  while (start <= rest.size()) {
    const size_t end = std::min(rest.find(L'/', start), rest.size());
    if (rest.substr(start, end - start) == L"..") return true;
    start = end + 1;
  }
  return false;
}

// Renamed within one file system, else copied and the original deleted; false leaves the source.
bool MoveLinkedFile(const std::wstring& from, const std::wstring& to) {
  const std::string source = io::NativePath(from), target = io::NativePath(to);
  if (::rename(source.c_str(), target.c_str()) == 0) return true;
  // errno must be read straight after the failed rename. Only EXDEV, a move between file systems,
  // leads to the copy; any other failure ends here with the source still in place. CopyFileNew
  // refuses an existing target, and the source is unlinked only after the whole copy has
  // succeeded.
  if (errno != EXDEV || !CopyFileNew(from.c_str(), to.c_str())) return false;
  ::unlink(source.c_str());
  return true;
}

// The folder part of the path, at most 260 characters, with its trailing separator.
std::wstring FolderPart(const wchar_t* path) {
  std::wstring folder = path;
  size_t end = folder.size();
  while (end > 0 && !IsPathSeparator(folder[end - 1])) --end;
  folder.resize(std::min(end, kMaxFolderPart));
  return folder;
}

}  // namespace

// Finds the first folder whose name starts with the send folder prefix and hands back what follows
// that folder. For "C:\Temp\Q2KSend12\pics\a.png" the rest is "pics/a.png". The rest is later
// appended to the document's own folder, so an empty one, one starting with a separator or one
// with a ".." part is refused.
bool SendFolderRest(const std::wstring& link, std::wstring& rest) {
  std::wstring path = link;
  for (wchar_t& c : path) {
    if (c == L'\\') c = L'/';
  }
  size_t at = path.find(L'/');
  while (at != std::wstring::npos && path.compare(at + 1, kSendFolderStart.size(), kSendFolderStart) != 0) {
    at = path.find(L'/', at + 1);
  }
  // With at == 0 the send folder would lie directly under the root, and such a link is not taken.
  if (at == std::wstring::npos || at == 0) return false;
  const size_t end = path.find(L'/', at + 1);
  if (end == std::wstring::npos) return false;
  rest = path.substr(end + 1);
  return !rest.empty() && rest[0] != L'/' && !HasParentName(rest);
}

bool EnsureFolder(const wchar_t* path) {
  if (FolderExists(path)) return true;
  return ::mkdir(io::NativePath(path).c_str(), 0777) == 0;
}

bool CreateFolderPath(const wchar_t* path) {
  if (!path || !*path) return false;
  const std::wstring folder = FolderPart(path);
  // The root stands where a drive would: a leading separator starts a path from it.
  for (size_t i = 1; i < folder.size(); ++i) {
    // mkdir makes one level only, so each parent is made in turn from the left: for "/a/b/c.txt"
    // first "/a", then "/a/b".
    if (IsPathSeparator(folder[i]) && !EnsureFolder(folder.substr(0, i).c_str())) return false;
  }
  return folder.empty() || EnsureFolder(folder.c_str());
}

// The number goes between title and extension, and counting starts at 1, so title "plan" is tried
// as "plan(1)", then "plan(2)". An empty result means that every number up to the limit is taken,
// which callers must check before moving anything.
std::wstring FreeNumberedName(const std::wstring& path) {
  const CString folder = GetPathFolder(path.c_str()), title = GetPathTitle(path.c_str());
  const CString extension = GetPathExtension(path.c_str());
  for (int j = 1; j <= kMaxNumberedName; ++j) {
    wchar_t number[16];
    std::swprintf(number, 16, L"(%d)", j);
    const CString candidate = folder + title + number + extension;
    if (!FileExists(candidate)) return candidate.GetString();
  }
  return {};
}

// Works link by link: a link that cannot be moved is skipped with its text unchanged, and the
// others still go on. The caller's map carries finished moves from one event to the next, so the
// same map has to be passed for all events of one run.
void CYarnlogDoc::RelocateSendFolderLinks(cEVENT& event, LinkRelocationMap& moved, const wchar_t* target) {
  if (!target && m_bUntitled) return;
  const std::wstring document = target ? target : m_strDocumentPath.GetString();
  if (document.empty() || !CanWriteToFolder(document.c_str())) return;
  std::shared_ptr<VKEP_EventProperty> sources;
  if (!event.Properties().FindProperty(KcxTypes::EP_SOURCES, sources) || !sources) return;
  LinkWorkAssistant links(sources);
  const std::wstring documentName = GetFileNameOnly(document.c_str()).GetString();
  bool rewritten = false;
  for (size_t i = 0; i < links.size(); ++i) {
    const std::shared_ptr<LinkWorkAssistant::SingleLink> link = links[i];
    if (!link || link->QLYLink().empty()) continue;
    const std::wstring former = link->TextLink();
    std::wstring relative;
    // A file linked more than once has already left its old place after the first move. The map
    // supplies the new link text, where a second move would fail for want of a source.
    if (const auto known = moved.find(former); known != moved.end()) {
      relative = known->second;
    } else {
      std::wstring rest;
      if (!SendFolderRest(former, rest)) continue;
      const std::wstring full = document + L".dir/" + rest;
      if (!FileExists(full.c_str()) || FolderExists(full.c_str())) {
        // The result is not looked at, because a folder that could not be made shows up as a
        // failed move below, which leaves the link alone.
        CreateFolderPath(full.c_str());
      } else {
        // The newcomer takes the name; the file there before keeps a numbered one beside it.
        if (!CanWriteToFolder(full.c_str())) continue;
        const std::wstring kept = FreeNumberedName(full);
        if (kept.empty() || !MoveLinkedFile(full, kept)) continue;
      }
      if (!MoveLinkedFile(former, full)) continue;
      // The file system gets the full path, while the link stores only the part from the
      // document's name on, relative to the folder the document is in.
      relative = documentName + L".dir/" + rest;
      // Entered only after the move succeeded, so no later link is pointed at a file that never
      // arrived.
      moved.emplace(former, relative);
    }
    links.UpdateLinkAt(LinkWorkAssistant::SingleLink(link->TextDisplay(), relative, link->QLYLink()), i);
    rewritten = true;
  }
  if (!rewritten) return;
  std::vector<std::wstring> values;
  links.FillLinksForProperty(values);
  event.AddOrSetLinkList(KcxTypes::EP_SOURCES, values);
}
