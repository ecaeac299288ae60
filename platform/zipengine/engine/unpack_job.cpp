// The unpacking functions: questions about the package, and the extraction of a checked plan.
#include "platform/zipengine/engine/unpack_job.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <zip.h>

#include "platform/text/encoding.h"
#include "platform/zipengine/engine/engine_messages.h"
#include "platform/zipengine/engine/entry_names.h"
#include "platform/zipengine/engine/safe_files.h"
#include "platform/zipengine/engine/unpack_plan.h"
#include "platform/zipengine/quoted_list.h"

namespace zipengine {
namespace {

// Carries out one function on a package per call: RunUnzipFunction checks the block, opens the
// package read-only and switches on the function number. The questions put their answers into the
// caller's block or buffers. Extraction opens the target folder, lets PlanExtraction place and
// check the listed entries, and only then writes them in turn, relative to the open folder.
// Progress and questions go out through the block's callbacks, and the first result other than
// kEngineOk ends the run.
constexpr int kMessageError = 1;
constexpr size_t kChunk = 256 * 1024;

struct ArchiveCloser {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

struct EntryCloser {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};

// Closes its descriptor on every way out. A negative one from a failed open is left alone, so
// callers test Get() after constructing it.
class Descriptor {
 public:
  explicit Descriptor(int fd) : m_fd(fd) {}
  ~Descriptor() {
    if (m_fd >= 0) ::close(m_fd);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return m_fd; }

 private:
  int m_fd;
};

// Hands result back unchanged, so a failure can be reported and returned in one statement; the
// callback's answer is not used.
int Report(const UnzipParams& block, int result, const std::string& what) {
  SendEngineMessage(block.message, kMessageError, L"UnZIP: " + text::FromUtf8(what));
  return result;
}

bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    // write may take fewer bytes than offered, so the loop continues from where it stopped.
    const ssize_t written = ::write(fd, data, size);
    if (written <= 0) return false;
    data += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

bool Stopped(StatusCallback callback, const std::string& text, int position, void* data) {
  return callback && callback(text.c_str(), position, data) == kStopRun;
}

// Inflates one entry into its planned place; an entry that yields more bytes than it declares stops
// the run at once, before the excess is written.
int ExtractEntry(zip_t* archive, const UnzipParams& block, int targetFolder, const PlannedEntry& entry,
                 std::vector<char>& buffer) {
  if (entry.exists) {
    const std::wstring question = L"UnZIP: replace the existing file " + text::FromUtf8(entry.name) + L"?";
    // Only the answer 1 replaces the file. Any other, including the default -1 when there is no
    // message callback, skips this entry and lets the run go on.
    if (SendEngineMessage(block.message, kMessageReplaceFile, question) != 1) return kEngineOk;
  }
  std::unique_ptr<zip_file_t, EntryCloser> source(zip_fopen_index(archive, entry.index, 0));
  if (!source) return Report(block, kEngineBadData, "cannot read " + entry.name);
  // entry.exists decides between truncating and creating, so a file that has appeared since the
  // plan was made causes a failure instead of being overwritten without a question.
  const Descriptor file(OpenFileBelow(targetFolder, entry.components, entry.exists));
  if (file.Get() < 0) return Report(block, kEngineWriteFailed, "cannot write " + entry.name);
  zip_uint64_t total = 0;
  int lastPosition = -1;
  for (;;) {
    const zip_int64_t got = zip_fread(source.get(), buffer.data(), buffer.size());
    if (got < 0) return Report(block, kEngineBadData, "damaged entry " + entry.name);
    if (got == 0) break;
    total += static_cast<zip_uint64_t>(got);
    // The plan compared the declared sizes with the free space, so writing beyond one would make
    // that check worthless.
    if (total > entry.size) return Report(block, kEngineBadData, "entry larger than declared: " + entry.name);
    if (!WriteAll(file.Get(), buffer.data(), static_cast<size_t>(got)))
      return Report(block, kEngineWriteFailed, "cannot write " + entry.name);
    // total cannot exceed entry.size here, which keeps the position within 100: 512 of 2048 bytes
    // gives 25.
    const int position = entry.size ? static_cast<int>(total * 100 / entry.size) : 100;
    if (position != lastPosition && Stopped(block.minorStatus, entry.name, position, block.minorData))
      return kEngineCanceled;
    lastPosition = position;
  }
  if (total != entry.size) return Report(block, kEngineBadData, "entry shorter than declared: " + entry.name);
  // 0 means the package gave no time, and the file keeps the time of its writing. The time is set
  // after the last write because writing would change it again.
  if (entry.modified) {
    const std::array<timespec, 2> times{timespec{entry.modified, 0}, timespec{entry.modified, 0}};
    ::futimens(file.Get(), times.data());
  }
  return kEngineOk;
}

// The target folder without its trailing separators, made when missing, opened without following a
// link in its own place; -1 when that fails.
int OpenTarget(const char* destination, std::string& target) {
  // Trailing separators go first because a path ending in a slash would make the system follow a
  // link in the last place despite O_NOFOLLOW. The plan also expects the target without one.
  target = destination;
  while (target.size() > 1 && (target.back() == '/' || target.back() == '\\')) target.pop_back();
  if (target.empty()) return -1;
  std::error_code error;
  // The error is not examined: if the folder could not be made, the open that follows fails and
  // answers -1.
  std::filesystem::create_directories(target, error);
  return ::open(target.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

int Extract(zip_t* archive, const UnzipParams& block) {
  std::vector<std::string> listed;
  if (!block.extractList || !block.destination || !SplitQuotedList(block.extractList, listed)) return kEngineBadList;
  std::string target;
  const Descriptor folder(OpenTarget(block.destination, target));
  if (folder.Get() < 0) return Report(block, kEngineOpenFailed, std::string("cannot open ") + block.destination);
  std::vector<PlannedEntry> plan;
  // A refused plan leaves no extracted file, though OpenTarget may already have made the target
  // folder.
  if (const int result = PlanExtraction(archive, block, listed, folder.Get(), target, plan); result != kEngineOk)
    return Report(block, result, "the package cannot be unpacked safely");
  // One buffer serves all entries in turn, so it is allocated once for the run.
  std::vector<char> buffer(kChunk);
  for (size_t i = 0; i < plan.size(); ++i) {
    // Share of the entries handled before this one: the third of four gives 50. An empty plan
    // never gets here, so the division is sound.
    const int position = static_cast<int>(i * 100 / plan.size());
    if (Stopped(block.majorStatus, plan[i].name, position, block.majorData)) return kEngineCanceled;
    if (const int result = ExtractEntry(archive, block, folder.Get(), plan[i], buffer); result != kEngineOk)
      return result;
  }
  // Sent even when the plan is empty. A stop answered here still gives kEngineCanceled, although
  // every entry has been handled.
  if (Stopped(block.majorStatus, "", 100, block.majorData)) return kEngineCanceled;
  return kEngineOk;
}

int DescribeEntry(zip_t* archive, const UnzipParams& block) {
  if (!block.entryInfo) return kEngineBadBlock;
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  // The index counts from 0: with 3 entries, 0 to 2 are accepted.
  if (block.index < 0 || block.index >= count) return kEngineNoEntry;
  std::string name;
  if (!EntryName(archive, static_cast<zip_uint64_t>(block.index), name)) return kEngineNoEntry;
  // A name that does not fit is not cut: a cut name would be another entry's.
  if (name.size() >= sizeof block.entryInfo->name) return kEngineTooLong;
  // The extra byte is the terminating zero, for which the size check above leaves room.
  std::memcpy(block.entryInfo->name, name.c_str(), name.size() + 1);
  return kEngineOk;
}

}  // namespace

int RunUnzipFunction(UnzipParams& block) {
  // The size must match exactly, so a block laid out differently is refused before its other
  // fields are used.
  if (block.structSize != sizeof(UnzipParams) || !block.zipFile) return kEngineBadBlock;
  int error = 0;
  const Archive archive(zip_open(block.zipFile, ZIP_RDONLY, &error));
  if (!archive) return Report(block, kEngineOpenFailed, std::string("cannot open ") + block.zipFile);
  switch (block.function) {
    case kUnzipCommentSize: {
      int length = 0;
      // The length is in raw bytes without a terminating zero; a package without a comment gives
      // 0.
      block.value = zip_get_archive_comment(archive.get(), &length, ZIP_FL_ENC_RAW) ? length : 0;
      return kEngineOk;
    }
    case kUnzipReadComment: {
      int length = 0;
      const char* comment = zip_get_archive_comment(archive.get(), &length, ZIP_FL_ENC_RAW);
      if (!block.commentBuffer || block.value <= 0) return kEngineBadBlock;
      // Here block.value is the buffer's capacity on the way in, with one byte kept for the
      // terminating zero: a 10-byte comment with a value of 8 yields 7 bytes. To get the whole
      // text, the caller passes the answer of kUnzipCommentSize plus one.
      const size_t copied = std::min(static_cast<size_t>(comment ? length : 0), static_cast<size_t>(block.value) - 1);
      if (copied) std::memcpy(block.commentBuffer, comment, copied);
      block.commentBuffer[copied] = '\0';
      return kEngineOk;
    }
    case kUnzipCountEntries:
      // libzip counts in 64 bits, so a larger count is capped instead of wrapping to a negative
      // number. Folder entries are counted too, though extraction passes over them.
      block.value = static_cast<int32_t>(std::min<zip_int64_t>(zip_get_num_entries(archive.get(), 0), INT32_MAX));
      return kEngineOk;
    case kUnzipDescribeEntry:
      return DescribeEntry(archive.get(), block);
    case kUnzipExtract:
      return Extract(archive.get(), block);
    default:
      return kEngineBadBlock;
  }
}

}  // namespace zipengine
