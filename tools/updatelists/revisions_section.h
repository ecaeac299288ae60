// The revisions file read line by line into what the chosen section asks for, in its order: the
// programs to run and the file entries to decide on. Nothing is asked of the server or written here, so
// a damaged or unsafe file is refused before anything is downloaded.
//
// A section header is a line "[" with one to three numbers naming the installed version it updates
// from; the first header that matches chooses its section. In the section, key lines are recognised by
// their first characters without regard to case, in the order FILE, VERSION, RENAME, DATE, RUN, SIZE,
// SHA256; the value is what follows the first "=". Every other line is ignored.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/updatelists/update_versions.h"

// One FILE entry of the chosen section.
struct ListedEntry {
  std::string file;       // the FILE value: below the server path, and the local file's name
  UpdateVersion version;  // of the new file; all 0 when none is given
  std::string date;       // yyyymmdd, or empty
  std::string finalPath;  // the program folder joined with the RENAME value
  bool direct = false;    // RENAME began with ".\": downloaded straight into place, not listed
  uint32_t size = 0;      // bytes; 0 when not given
  std::string sha256;     // hexadecimal
};

struct RevisionsStep {
  bool run = false;
  std::string program;  // of a RUN line, relative to the program folder
  ListedEntry entry;    // otherwise
};

enum class RevisionsProblem {
  kNone,
  kDamaged,     // a line longer than 4096 bytes, or a VERSION, SIZE or DATE value beyond its limit
  kUnsafeName,  // a RENAME, RUN or FILE value naming no place inside its folder
  kNoChecksum,  // an entry without a valid SHA256 line
};

class RevisionsSectionReader {
 public:
  // programFolder: where RENAME values lead (the update programs' own folder).
  RevisionsSectionReader(const UpdateVersion& installed, std::string programFolder);

  // One line without its line end. False once nothing more is wanted: the section has ended or a
  // problem was found.
  bool Line(std::string_view line);
  // The end of the file: a pending entry is taken as one ended by a header.
  void Finish();

  RevisionsProblem Problem() const { return m_problem; }
  // The value a problem is about (the FILE, RENAME or RUN value), for the message.
  const std::string& ProblemValue() const { return m_problemValue; }
  const std::vector<RevisionsStep>& Steps() const { return m_steps; }
  // The first VERSION of the section with a major above 0: what the update brings.
  const UpdateVersion& NewVersion() const { return m_newVersion; }

  static constexpr size_t kLongestLine = 4096;

 private:
  enum class State { kSearching, kInSection, kDone };

  void InSectionLine(std::string_view line);
  void EndPendingEntry();
  void Fail(RevisionsProblem problem, std::string_view value);

  UpdateVersion m_installed;
  std::string m_programFolder;
  State m_state = State::kSearching;
  bool m_pending = false;
  ListedEntry m_entry;
  std::vector<RevisionsStep> m_steps;
  UpdateVersion m_newVersion;
  RevisionsProblem m_problem = RevisionsProblem::kNone;
  std::string m_problemValue;
};
