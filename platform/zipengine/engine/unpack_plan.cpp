// Planning the extraction: placements through the rename callback, then the checks that refuse a run.
#include "platform/zipengine/engine/unpack_plan.h"

#include <sys/stat.h>
#include <sys/statvfs.h>

#include <cstring>
#include <set>

#include "platform/zipengine/engine/entry_names.h"
#include "platform/zipengine/engine/safe_files.h"

namespace zipengine {
namespace {

constexpr zip_uint8_t kUnixSystem = 3;

// An entry whose stored mode says link, device, pipe or socket; an entry without one is a file.
bool IsSpecial(zip_t* archive, zip_uint64_t index) {
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return true;
  if (system != kUnixSystem) return false;
  const mode_t type = static_cast<mode_t>(attributes >> 16) & S_IFMT;
  return type != 0 && type != S_IFREG;
}

bool CopyInto(const std::string& text, char (&field)[kPathBuffer]) {
  if (text.size() >= kPathBuffer) return false;
  std::memcpy(field, text.c_str(), text.size() + 1);
  return true;
}

// The placement the rename callback gives: the engine proposes the stored name below the target, or
// nothing when that does not fit (the callback may still find a shorter place).
int Place(const UnzipParams& block, const std::string& name, const std::string& target, std::string& placed) {
  RenameRecord record{};
  if (!CopyInto(name, record.input)) return kEngineTooLong;
  if (!CopyInto(target + "/" + name, record.output)) record.output[0] = '\0';
  if (block.rename) block.rename(&record, block.renameData);
  if (!std::memchr(record.output, '\0', sizeof record.output) || !record.output[0]) return kEngineRefused;
  placed = record.output;
  return kEngineOk;
}

bool FreeSpaceHolds(int targetFolder, zip_uint64_t bytes) {
  struct statvfs space {};
  if (::fstatvfs(targetFolder, &space) != 0) return false;
  const long double free = static_cast<long double>(space.f_bavail) * static_cast<long double>(space.f_frsize);
  return static_cast<long double>(bytes) <= free;
}

}  // namespace

int PlanExtraction(zip_t* archive, const UnzipParams& block, const std::vector<std::string>& listed, int targetFolder,
                   const std::string& target, std::vector<PlannedEntry>& plan) {
  plan.clear();
  const std::multiset<std::string> wanted(listed.begin(), listed.end());
  std::set<std::string> places;
  long double declared = 0;
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    PlannedEntry entry;
    entry.index = static_cast<zip_uint64_t>(i);
    if (!EntryName(archive, entry.index, entry.name) || !wanted.count(entry.name)) continue;
    if (entry.name.back() == '/' || entry.name.back() == '\\') continue;
    zip_stat_t status;
    if (zip_stat_index(archive, entry.index, 0, &status) != 0 || !(status.valid & ZIP_STAT_SIZE)) return kEngineBadData;
    if (IsSpecial(archive, entry.index)) return kEngineRefused;
    std::string placed;
    if (const int result = Place(block, entry.name, target, placed); result != kEngineOk) return result;
    // Inside the target, below it by plain components, once, and not onto a link or special file.
    if (placed.compare(0, target.size() + 1, target + "/") != 0) return kEngineRefused;
    if (!SplitBelowTarget(std::string_view(placed).substr(target.size() + 1), entry.components)) return kEngineRefused;
    if (!places.insert(placed).second) return kEngineRefused;
    const PathState state = InspectBelow(targetFolder, entry.components);
    if (state == PathState::kBlocked) return kEngineRefused;
    entry.exists = state == PathState::kFileExists;
    entry.size = status.size;
    entry.modified = (status.valid & ZIP_STAT_MTIME) ? status.mtime : 0;
    declared += static_cast<long double>(entry.size);
    plan.push_back(std::move(entry));
  }
  if (declared > static_cast<long double>(UINT64_MAX) || !FreeSpaceHolds(targetFolder, static_cast<zip_uint64_t>(declared)))
    return kEngineNoSpace;
  return kEngineOk;
}

}  // namespace zipengine
