// The packing run: names, compression, the comment, and the package written whole or not at all.
#include "platform/zipengine/engine/pack_job.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <zip.h>

#include "platform/text/encoding.h"
#include "platform/zipengine/engine/engine_messages.h"
#include "platform/zipengine/engine/entry_names.h"
#include "platform/zipengine/engine/file_source.h"
#include "platform/zipengine/quoted_list.h"

namespace zipengine {
namespace {

constexpr int kMessageError = 1;

bool CopyName(std::string_view name, char (&field)[kPathBuffer]) {
  if (name.size() >= kPathBuffer) return false;
  std::memcpy(field, name.data(), name.size());
  field[name.size()] = '\0';
  return true;
}

// The name the file is stored under: the rename callback's answer to the engine's proposal, the path
// without its leading separators. Empty when the path or the answer does not fit, or is refused.
std::string StoredName(const ZipParams& block, const std::string& path) {
  RenameRecord record{};
  const size_t start = path.find_first_not_of('/');
  if (start == std::string::npos || !CopyName(path, record.input) || !CopyName(path.substr(start), record.output))
    return {};
  if (block.rename) block.rename(&record, block.renameData);
  if (!std::memchr(record.output, '\0', sizeof record.output)) return {};
  std::string name = record.output;
  // No unzip program may be led to write at an absolute path.
  name.erase(0, std::min(name.find_first_not_of("/\\"), name.size()));
  return name;
}

int Fail(const ZipParams& block, zip_t* archive, int result, const std::string& what) {
  if (archive) zip_discard(archive);
  SendEngineMessage(block.message, kMessageError, L"ZIP: " + text::FromUtf8(what));
  return result;
}

}  // namespace

int RunPack(const ZipParams& block) {
  if (block.structSize != sizeof(ZipParams) || block.function != kZipAddFunction || !block.zipFile ||
      !block.itemList)
    return kEngineBadBlock;
  std::vector<std::string> items;
  if (!SplitQuotedList(block.itemList, items) || items.empty()) return kEngineBadList;
  const std::string comment = block.commentGiven && block.comment ? block.comment : "";
  if (comment.size() > 0xFFFF) return kEngineTooLong;

  int error = 0;
  zip_t* archive = zip_open(block.zipFile, ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!archive) return Fail(block, nullptr, kEngineOpenFailed, std::string("cannot create ") + block.zipFile);
  PackProgress progress{block.majorStatus, block.majorData, block.minorStatus, block.minorData,
                        static_cast<int>(items.size())};
  std::set<std::string> names;
  for (size_t i = 0; i < items.size(); ++i) {
    const std::string name = StoredName(block, items[i]);
    if (name.empty()) return Fail(block, archive, kEngineTooLong, "no name for " + items[i]);
    // The same file added twice is stored once.
    if (!names.insert(name).second) continue;
    zip_source_t* source = MakeFileSource(archive, items[i], name, static_cast<int>(i), progress);
    if (!source) return Fail(block, archive, kEngineReadFailed, "cannot read " + items[i]);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
      zip_source_free(source);
      return Fail(block, archive, kEngineWriteFailed, "cannot add " + name);
    }
    zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), StoredAsIs(name) ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
  }
  if (!comment.empty() &&
      zip_set_archive_comment(archive, comment.c_str(), static_cast<zip_uint16_t>(comment.size())) != 0)
    return Fail(block, archive, kEngineTooLong, "comment refused");
  if (zip_close(archive) != 0) {
    const int result = progress.canceled ? kEngineCanceled : progress.readFailed ? kEngineReadFailed : kEngineWriteFailed;
    return Fail(block, archive, result, zip_strerror(archive));
  }
  if (block.majorStatus) block.majorStatus(block.zipFile, 100, block.majorData);
  return kEngineOk;
}

}  // namespace zipengine
