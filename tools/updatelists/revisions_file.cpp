// The two passes over the revisions file: its section read and checked whole, then its runs and entries
// carried out in order.
#include "tools/updatelists/revisions_file.h"

#include <memory>

#include "platform/io/wide_file.h"
#include "platform/text/encoding.h"
#include "tools/updatelists/flip_list.h"
#include "tools/updatelists/update_messages.h"
#include "tools/updatelists/update_paths.h"

namespace {

using UniqueFile = std::unique_ptr<FILE, int (*)(FILE*)>;

// Feeds the file's lines (LF or CR LF ended; the last one may have no end) to the reader until it has
// what it wants. A line is never held beyond one byte more than the longest the reader takes.
void ReadRevisionsLines(FILE* file, RevisionsSectionReader& reader) {
  std::string line;
  int c = 0;
  bool wanted = true;
  while (wanted && (c = std::getc(file)) != EOF) {
    if (c != '\n' && line.size() <= RevisionsSectionReader::kLongestLine) {
      line += static_cast<char>(c);
      continue;
    }
    if (c != '\n') continue;  // too long already: the reader refuses it at its end
    if (line.ends_with('\r')) line.pop_back();
    wanted = reader.Line(line);
    line.clear();
  }
  if (wanted && !line.empty()) wanted = reader.Line(line);
  if (wanted) reader.Finish();
}

std::string ProblemText(const RevisionsSectionReader& reader, const std::string& product) {
  switch (reader.Problem()) {
    case RevisionsProblem::kUnsafeName:
      return UnsafeNameText(reader.ProblemValue(), product);
    case RevisionsProblem::kNoChecksum:
      return ListedFileErrorText({kUpdateErrorMismatch, 0, {}, {}, reader.ProblemValue()}, product);
    default:
      return DamagedRevisionsText(product);
  }
}

}  // namespace

RevisionsResult ParseRevisionsFile(const DownloadRecord& record, const std::string& revisionsPath,
                                   std::string& flipListPath, UpdateSession& session, UpdateDialogs& dialogs,
                                   bool downloadPass, const UpdateVersion& installed, UpdateVersion& newVersion,
                                   uint64_t& totalSize) {
  totalSize = 0;
  newVersion = {};
  flipListPath = JoinPath(record.temporaryFolder, kFlipListName);
  UniqueFile revisions(std::fopen(revisionsPath.c_str(), "r"), std::fclose);
  if (!revisions) return RevisionsResult::kNothingToDo;
  UniqueFile flipList(io::OpenPrivateFile(text::FromUtf8(flipListPath).c_str(), L"w", _SH_DENYNO), std::fclose);
  if (!flipList) return RevisionsResult::kNothingToDo;

  RevisionsSectionReader reader(installed, record.programFolder);
  ReadRevisionsLines(revisions.get(), reader);
  if (std::ferror(revisions.get()) || reader.Problem() != RevisionsProblem::kNone) {
    dialogs.ShowError(ProblemText(reader, record.productName));
    return RevisionsResult::kFailed;
  }
  newVersion = reader.NewVersion();

  UpdateProgress* progress = downloadPass ? &dialogs.OpenProgress("Updating " + record.productName) : nullptr;
  RevisionsResult result = RevisionsResult::kNothingToDo;
  for (RevisionsStep step : reader.Steps()) {
    if (step.run) {
      std::fputs(FormatFlipRunLine(step.program).c_str(), flipList.get());
      result = RevisionsResult::kUpdate;
      continue;
    }
    bool selected = false;
    if (!DownloadListedFile(record, step.entry, session, dialogs, flipList.get(), downloadPass, selected, progress)) {
      result = RevisionsResult::kFailed;
      break;
    }
    if (selected) {
      totalSize += step.entry.size;
      result = RevisionsResult::kUpdate;
    }
  }
  if (progress) dialogs.CloseProgress();
  // A flip list that did not reach the disk whole must not be handed to the swapper.
  FILE* list = flipList.release();
  const bool writeFailed = std::ferror(list) != 0;
  if ((std::fclose(list) != 0 || writeFailed) && result != RevisionsResult::kFailed) {
    dialogs.ShowError(ListedFileErrorText({kUpdateErrorOutputFile, 0, {}, flipListPath, {}}, record.productName));
    return RevisionsResult::kFailed;
  }
  return result;
}
