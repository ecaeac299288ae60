// The revisions file reader: the chosen section's files decided on, in the download pass downloaded
// and checked, and the flip list "FLIPS.TXT" written for the file swapper.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "tools/updatelists/revisions_section.h"
#include "tools/updatelists/update_session.h"
#include "tools/updatelists/update_versions.h"

// The job the reader works on. Paths are native (UTF-8).
struct DownloadRecord {
  std::string productName;
  std::string serverPath;       // below which the update files lie on the server
  std::string swapperName;
  std::string temporaryFolder;  // where files are downloaded and the flip list is written
  std::string programFolder;    // where RENAME values lead: the update programs' own folder
};

enum class RevisionsResult {
  kNothingToDo,  // no file selected and no RUN line, or the files could not be opened
  kUpdate,       // at least one file selected or a RUN line met, and nothing failed
  kFailed,       // an entry or the file failed; the user has been shown why
};

// One pass over the revisions file. The check pass (downloadPass false) only decides and sums the
// selected sizes, asking the server only for what the file leaves out; the download pass downloads the
// selected files with the progress dialog shown, checks each against its SHA-256 and lists them. The
// flip list (flipListPath: FLIPS.TXT in the temporary folder) is written anew by each pass; after a
// failure it holds the lines written so far.
RevisionsResult ParseRevisionsFile(const DownloadRecord& record, const std::string& revisionsPath,
                                   std::string& flipListPath, UpdateSession& session, UpdateDialogs& dialogs,
                                   bool downloadPass, const UpdateVersion& installed, UpdateVersion& newVersion,
                                   uint64_t& totalSize);

// Decides on one entry and, when it is selected in the download pass, downloads it (a direct file to a
// temporary name beside its place, renamed there once checked) and writes its file line unless it is
// direct. entry.size and entry.date are filled from the server's answer when the file leaves them out.
// False after showing the message of the failure.
bool DownloadListedFile(const DownloadRecord& record, ListedEntry& entry, UpdateSession& session,
                        UpdateDialogs& dialogs, FILE* flipList, bool downloadPass, bool& selected,
                        UpdateProgress* progress);
