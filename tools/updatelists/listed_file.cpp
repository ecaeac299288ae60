// One entry of the revisions file: asking the server what the file leaves out, deciding whether the
// installed file is older, downloading and checking it, and listing it for the swapper.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>

#include "platform/text/encoding.h"
#include "tools/updatelists/file_checksum.h"
#include "tools/updatelists/flip_list.h"
#include "tools/updatelists/revisions_file.h"
#include "tools/updatelists/update_messages.h"
#include "tools/updatelists/update_paths.h"
#include "utility/version_info.h"
#include "tools/updatelists/update_text.h"

namespace {

// Carries one listed entry from its name check to a checked file on disk. DownloadListedFile
// builds a ListedDownload, whose Ask fills the entry's missing size and date from the server;
// DecideOnEntry then compares the entry with the installed file, and Download runs only for a
// selected entry in the download pass. The entry is changed in place, so the caller can read its
// size afterwards. Ask must come before Download, which reads the body of the request that Ask
// leaves open.
std::optional<UpdateVersion> InstalledFileVersion(const std::string& path) {
  DWORD major = 0, minor = 0, build = 0, revision = 0;
  if (GetProductVersion(text::FromUtf8(path).c_str(), &major, &minor, &build, &revision) != 1) return std::nullopt;
  return UpdateVersion{major, minor, build};
}

// The last write as a UTC date, year * 10000 + month * 100 + day.
int ModifiedDateNumber(const struct stat& status) {
  std::tm utc{};
  ::gmtime_r(&status.st_mtime, &utc);
  // tm_year counts from 1900 and tm_mon from 0, so 124, 2 and 5 give 20240305.
  return (utc.tm_year + 1900) * 10000 + (utc.tm_mon + 1) * 100 + utc.tm_mday;
}

// A missing file is always selected. Otherwise the versions decide if both are known, and the
// dates only if not.
bool DecideOnEntry(const ListedEntry& entry, UpdateSession& session) {
  struct stat status {};
  if (::stat(entry.finalPath.c_str(), &status) != 0) {
    session.Log(FormattedText("%s new file; selected for downloading.", entry.finalPath.c_str()));
    return true;
  }
  if (!entry.version.IsZero()) {
    if (const std::optional<UpdateVersion> installed = InstalledFileVersion(entry.finalPath)) {
      const bool newer = IsNewerVersion(entry.version, *installed);
      session.Log(FormattedText(newer ? "%s ver. %X more recent than %s %X; selected for downloading."
                                : "%s ver. %X NOT more recent than %s %X; will not download.",
                          entry.file.c_str(), PackUpdateVersion(entry.version), entry.finalPath.c_str(),
                          PackUpdateVersion(*installed)));
      return newer;
    }
  }
  // With no usable version and no date there is nothing to compare, so the installed file stays.
  if (entry.date.empty()) return false;
  const int listed = std::atoi(entry.date.c_str());
  const int installed = ModifiedDateNumber(status);
  // Year, month and day in falling weight make the plain number order the date order: 20240315 is
  // above 20240229. Equal dates do not select the file.
  const bool newer = static_cast<uint32_t>(listed) > static_cast<uint32_t>(installed);
  session.Log(FormattedText(newer ? "%s date %d more recent than %s %d; selected for downloading."
                            : "%s date %d NOT more recent than %s %d; will not download.",
                      entry.file.c_str(), listed, entry.finalPath.c_str(), installed));
  return newer;
}

// Fills what the entry leaves out from the open answer's headers.
void TakeAnswerHeaders(ListedEntry& entry, UpdateSession& session) {
  uint32_t error = 0;
  // A size of 0 means the entry gave none. A failed header query is only logged, and the entry
  // goes on without the value.
  if (entry.size == 0) {
    uint32_t length = 0;
    if (session.QueryContentLength(length, error)) {
      entry.size = length;
      session.Log(FormattedText("Got file_size %u", length));
    } else {
      session.Log(FormattedText("Error %d getting file_size", static_cast<int>(error)));
    }
  }
  if (entry.version.IsZero() && entry.date.empty()) {
    SYSTEMTIME modified;
    if (session.QueryLastModified(modified, error)) {
      // Zero padding keeps the eight digits that DecideOnEntry and StampWithDate take apart as a
      // number.
      entry.date = FormattedText("%04hd%02hd%02hd", modified.wYear, modified.wMonth, modified.wDay);
      session.Log("Got file_date OK");
    } else {
      session.Log(FormattedText("Error %d getting file_date", static_cast<int>(error)));
    }
  }
}

// The DATE at 12:00 local time as the file's access and modification times; a date that names no day
// is left alone.
void StampWithDate(const std::string& path, const std::string& date) {
  const int number = std::atoi(date.c_str());
  std::tm noon{};
  // 20240305 splits into 2024, 3 and 5, stored as 124, 2 and 5.
  noon.tm_year = number / 10000 - 1900;
  noon.tm_mon = number / 100 % 100 - 1;
  noon.tm_mday = number % 100;
  noon.tm_hour = 12;
  // Lets mktime find out whether daylight saving time applies on that day.
  noon.tm_isdst = -1;
  const std::tm asked = noon;
  const time_t when = std::mktime(&noon);
  // mktime moves an impossible day into the next month: 20240230 comes back as March 1, differs
  // from what was asked, and leaves the file's times alone.
  if (when == -1 || noon.tm_mon != asked.tm_mon || noon.tm_mday != asked.tm_mday) return;
  const struct timespec times[2] = {{when, 0}, {when, 0}};
  ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

// A new file beside the final place for a direct download, so that the old one stays until the new
// one is checked.
std::optional<std::string> CreateFileBeside(const std::string& finalPath) {
  // mkstemp replaces the six X characters in place and creates the file. Being in the same folder,
  // it can later be renamed over the final path without crossing file systems.
  std::string pattern = finalPath + ".XXXXXX";
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) return std::nullopt;
  ::close(fd);
  return pattern;
}

// Holds references to the record, entry, session and dialogs, which must outlive it, and closes a
// request still open when it goes away.
class ListedDownload {
 public:
  // For an entry that is not direct, ListedFileName must yield a name, since its result is
  // dereferenced here; DownloadListedFile checks this first.
  ListedDownload(const DownloadRecord& record, ListedEntry& entry, UpdateSession& session, UpdateDialogs& dialogs)
      : m_record(record), m_entry(entry), m_session(session), m_dialogs(dialogs),
        m_objectPath("/" + record.serverPath + "/" + entry.file),
        m_localPath(entry.direct ? entry.finalPath : JoinPath(record.temporaryFolder, *ListedFileName(entry.file))) {}
  // A copy would close the same request a second time in its destructor.
  ListedDownload(const ListedDownload&) = delete;
  ListedDownload& operator=(const ListedDownload&) = delete;
  ~ListedDownload() {
    if (m_requestOpen) m_session.CloseRequest();
  }

  bool Ask(bool downloadPass) {
    // The checking pass needs no request when the size and either a version or a date are known.
    // The download pass always opens one, for the body.
    if (!downloadPass && m_entry.size != 0 && !(m_entry.version.IsZero() && m_entry.date.empty())) return true;
    if (!m_session.OpenRequest(m_objectPath)) return Failed(m_session.ErrorKind());
    m_requestOpen = true;
    TakeAnswerHeaders(m_entry, m_session);
    if (!downloadPass) {
      m_session.CloseRequest();
      // Keeps the destructor from closing the request again.
      m_requestOpen = false;
    }
    return true;
  }

  bool Download(UpdateProgress* progress, FILE* flipList) {
    if (progress) {
      progress->SetRange(0, 32767);
      progress->SetText("Downloading " + m_entry.file);
    }
    std::string target = m_localPath;
    if (m_entry.direct) {
      const std::optional<std::string> beside = CreateFileBeside(m_entry.finalPath);
      if (!beside) return Failed(kUpdateErrorOutputFile);
      target = *beside;
    } else {
      // The swapper's replacement goes straight to its place in the temporary folder; only a
      // direct download needs the file beside the final one.
      ResetToNormal(target);
    }
    if (!m_session.ReadBody(target, m_entry.size, progress)) return Discarded(target, m_session.ErrorKind());
    // Checked before the file is renamed into place or listed, so a mismatch leaves the installed
    // file as it was.
    if (!FileMatchesSha256(target, m_entry.sha256)) return Discarded(target, kUpdateErrorMismatch);
    // Lets a later date comparison see the listed date instead of the time of download; both the
    // rename and the swapper's copy keep it.
    if (!m_entry.date.empty()) StampWithDate(target, m_entry.date);
    if (m_entry.direct) {
      ::chmod(target.c_str(), PlacedFileMode(m_entry.finalPath, target));
      // The rename replaces the old file in one step, so the final path never holds a half-written
      // file.
      if (std::rename(target.c_str(), m_entry.finalPath.c_str()) != 0) return Discarded(target, kUpdateErrorOutputFile);
      return true;
    }
    const FlipFileLine line{m_localPath,        m_entry.finalPath, PackUpdateVersion(m_entry.version),
                            m_entry.date,       m_entry.size,      m_entry.sha256};
    // A failed write is not noticed here; ParseRevisionsFile checks the stream's error state when
    // it closes the list.
    std::fputs(FormatFlipFileLine(line).c_str(), flipList);
    return true;
  }

 private:
  // Returns false in every case, so that callers can report and leave in one statement.
  bool Failed(uint32_t errorKind) {
    const ListedFileFailure failure{errorKind, m_session.StatusCode(), m_objectPath, m_localPath, m_entry.file};
    m_dialogs.ShowError(ListedFileErrorText(failure, m_record.productName));
    return false;
  }

  // A download that failed or does not match is not kept: no program file is ever taken from it.
  bool Discarded(const std::string& target, uint32_t errorKind) {
    std::remove(target.c_str());
    return Failed(errorKind);
  }

  const DownloadRecord& m_record;
  ListedEntry& m_entry;
  UpdateSession& m_session;
  UpdateDialogs& m_dialogs;
  const std::string m_objectPath;
  const std::string m_localPath;
  bool m_requestOpen = false;
};

}  // namespace

bool DownloadListedFile(const DownloadRecord& record, ListedEntry& entry, UpdateSession& session,
                        UpdateDialogs& dialogs, FILE* flipList, bool downloadPass, bool& selected,
                        UpdateProgress* progress) {
  // Set first, so that a refused name or a failed request leaves it false.
  selected = false;
  session.Log(downloadPass ? "-------------------------" : "");
  // A direct entry skips this check because its local path is the final path, not one built from
  // the listed name.
  if (!entry.direct && !ListedFileName(entry.file)) {
    dialogs.ShowError(UnsafeNameText(entry.file, record.productName));
    return false;
  }
  ListedDownload download(record, entry, session, dialogs);
  if (!download.Ask(downloadPass)) return false;
  selected = DecideOnEntry(entry, session);
  // An entry that is not selected, or is only being checked, counts as success without a download.
  return !selected || !downloadPass || download.Download(progress, flipList);
}
