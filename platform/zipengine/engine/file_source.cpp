// The packing run's file source: libzip's source protocol over a plain file, with progress.
#include "platform/zipengine/engine/file_source.h"

#include <sys/stat.h>

#include <cstdio>
#include <memory>

namespace zipengine {
namespace {

// Feeds files to libzip while the package is being written. MakeFileSource checks the file and
// hands a FileSource to libzip, which then drives it through Serve, one command at a time.
// Failures and stops are recorded twice: in error for libzip, and in the shared PackProgress, from
// which the packing run tells a cancelled run from an unreadable file.
struct FileSource {
  std::string path, name;
  int index = 0;
  PackProgress* progress = nullptr;
  FILE* file = nullptr;
  zip_uint64_t size = 0, done = 0;
  time_t modified = 0;
  int lastPosition = -1;
  zip_error_t error{};

  // Answers false so the reporting methods can pass it on; Serve turns that into -1, which makes
  // libzip give up writing.
  bool Stop() {
    progress->canceled = true;
    zip_error_set(&error, ZIP_ER_CANCELLED, 0);
    return false;
  }

  // Major: which file of the run; minor: how far into it. Each answers whether to go on.
  bool ReportStart() {
    if (!progress->major) return true;
    // Share of the files before this one: index 1 of 4 gives 25.
    const int position = progress->fileCount ? index * 100 / progress->fileCount : 0;
    return progress->major(name.c_str(), position, progress->majorData) == kStopRun ? Stop() : true;
  }
  bool ReportRead() {
    // An empty file counts as 100, which avoids a division by zero. 50 of 200 bytes gives 25, and
    // an unchanged percentage is not reported again.
    const int position = size ? static_cast<int>(done * 100 / size) : 100;
    if (!progress->minor || position == lastPosition) return true;
    lastPosition = position;
    return progress->minor(name.c_str(), position, progress->minorData) == kStopRun ? Stop() : true;
  }

  bool Open() {
    file = std::fopen(path.c_str(), "rb");
    if (!file) {
      progress->readFailed = true;
      zip_error_set(&error, ZIP_ER_OPEN, errno);
      return false;
    }
    done = 0;
    // -1 differs from every percentage, so the first read after opening is reported even at 0.
    lastPosition = -1;
    return ReportStart();
  }
};

zip_int64_t Serve(void* user, void* data, zip_uint64_t length, zip_source_cmd_t command) {
  auto* source = static_cast<FileSource*>(user);
  switch (command) {
    case ZIP_SOURCE_OPEN:
      return source->Open() ? 0 : -1;
    case ZIP_SOURCE_READ: {
      const size_t got = std::fread(data, 1, length, source->file);
      // fread gives 0 both at the end of the file and on an error; ferror tells them apart, and a
      // plain 0 tells libzip the data is complete.
      if (got == 0 && std::ferror(source->file)) {
        source->progress->readFailed = true;
        zip_error_set(&source->error, ZIP_ER_READ, errno);
        return -1;
      }
      source->done += got;
      return source->ReportRead() ? static_cast<zip_int64_t>(got) : -1;
    }
    case ZIP_SOURCE_CLOSE:
      if (source->file) std::fclose(source->file);
      source->file = nullptr;
      return 0;
    case ZIP_SOURCE_STAT: {
      auto* status = static_cast<zip_stat_t*>(data);
      zip_stat_init(status);
      status->size = source->size;
      status->mtime = source->modified;
      status->valid |= ZIP_STAT_SIZE | ZIP_STAT_MTIME;
      return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR:
      return zip_error_to_data(&source->error, data, length);
    case ZIP_SOURCE_FREE:
      // A run stopped by the major callback during opening leaves the file open, and it is closed
      // here.
      if (source->file) std::fclose(source->file);
      zip_error_fini(&source->error);
      delete source;
      return 0;
    case ZIP_SOURCE_SUPPORTS:
      return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                            ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
      zip_error_set(&source->error, ZIP_ER_OPNOTSUPP, 0);
      return -1;
  }
}

}  // namespace

zip_source_t* MakeFileSource(zip_t* archive, std::string path, std::string name, int index, PackProgress& progress) {
  struct stat status {};
  // stat follows symbolic links, so a link to a regular file is accepted while a folder is not.
  if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return nullptr;
  auto source = std::make_unique<FileSource>();
  source->path = std::move(path);
  source->name = std::move(name);
  source->index = index;
  // Only the address is kept, so the PackProgress must outlive the source.
  source->progress = &progress;
  source->size = static_cast<zip_uint64_t>(status.st_size);
  source->modified = status.st_mtime;
  zip_error_init(&source->error);
  zip_source_t* made = zip_source_function(archive, Serve, source.get());
  // libzip owns the object from here and gives it back through ZIP_SOURCE_FREE; without a source,
  // the unique_ptr deletes it.
  if (made) source.release();
  return made;
}

}  // namespace zipengine
