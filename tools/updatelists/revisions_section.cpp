// The revisions file's chosen section read into its runs and entries, with every limit and name checked.
#include "tools/updatelists/revisions_section.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "tools/updatelists/file_checksum.h"
#include "tools/updatelists/update_paths.h"

namespace {

// Turns the lines of a revisions file into an ordered list of steps. Line looks for a header that
// matches the installed version, then hands each later line to InSectionLine, which gathers values
// in m_entry. A new FILE line, a header or Finish closes the gathered entry through
// EndPendingEntry, which checks it and adds it to m_steps. Finish has to follow the last line, or
// the last entry is lost. The first problem stops the reading but leaves earlier steps in place,
// so Problem has to be looked at before Steps is used.
enum class RevisionsKey { kNone, kFile, kVersion, kRename, kDate, kRun, kSize, kSha256 };

// The prefix has to be in capitals, since only the line's letters are folded.
bool StartsWithNoCase(std::string_view line, std::string_view prefix) {
  if (line.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    const char c = line[i];
    if ((c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c) != prefix[i]) return false;
  }
  return true;
}

RevisionsKey KeyOfLine(std::string_view line) {
  // Only the start of a line is compared, so "Files=a.dll" also counts as a FILE line with the
  // value "a.dll".
  static constexpr std::pair<std::string_view, RevisionsKey> kKeys[] = {
      {"FILE", RevisionsKey::kFile}, {"VERSION", RevisionsKey::kVersion}, {"RENAME", RevisionsKey::kRename},
      {"DATE", RevisionsKey::kDate}, {"RUN", RevisionsKey::kRun},         {"SIZE", RevisionsKey::kSize},
      {"SHA256", RevisionsKey::kSha256}};
  for (const auto& [name, key] : kKeys) {
    if (StartsWithNoCase(line, name)) return key;
  }
  return RevisionsKey::kNone;
}

std::string_view ValueOfLine(std::string_view line) {
  const size_t equals = line.find('=');
  return equals == std::string_view::npos ? std::string_view() : line.substr(equals + 1);
}

// Megabytes as bytes, the fraction dropped; false for a size a 32-bit count cannot hold.
bool MegabytesToBytes(std::string_view value, uint32_t& bytes) {
  // Text without a number reads as 0, which passes as a size not given; "1.5" gives 1572864 bytes.
  const double megabytes = std::strtod(std::string(value).c_str(), nullptr);
  const double size = std::floor(megabytes * 1048576.0);
  // Written as a negation so that NaN, which strtod accepts as text, is refused too. The test has
  // to come before the cast, which is undefined for values out of range; 4096 megabytes is the
  // first whole size refused.
  if (!(size >= 0.0 && size < 4294967296.0)) return false;
  bytes = static_cast<uint32_t>(size);
  return true;
}

constexpr size_t kLongestVersion = 11;
constexpr size_t kLongestSize = 15;
constexpr size_t kLongestDate = 63;
constexpr std::string_view kDirectPrefix = ".\\";

}  // namespace

RevisionsSectionReader::RevisionsSectionReader(const UpdateVersion& installed, std::string programFolder)
    : m_installed(installed), m_programFolder(std::move(programFolder)) {}

bool RevisionsSectionReader::Line(std::string_view line) {
  if (m_state == State::kDone) return false;
  // Checked in the searching state too, so an overlong line in a section that does not apply also
  // ends the reading.
  if (line.size() > kLongestLine) {
    Fail(RevisionsProblem::kDamaged, {});
  } else if (m_state == State::kSearching) {
    if (line.starts_with('[') && HeaderMatches(ReadVersionNumbers(line), m_installed)) m_state = State::kInSection;
  } else {
    InSectionLine(line);
  }
  return m_state != State::kDone;
}

void RevisionsSectionReader::Finish() {
  if (m_state == State::kInSection) EndPendingEntry();
  m_state = State::kDone;
}

void RevisionsSectionReader::InSectionLine(std::string_view line) {
  if (line.starts_with('[')) {
    // A header ends the section only once an entry is pending; before that the reading goes on.
    if (m_pending && !m_entry.finalPath.empty()) {
      EndPendingEntry();
      m_state = State::kDone;
    }
    return;
  }
  const std::string_view value = ValueOfLine(line);
  switch (KeyOfLine(line)) {
    case RevisionsKey::kFile:
      // The previous entry has to be closed before m_entry is reset; closing it can fail, hence
      // the state check.
      EndPendingEntry();
      if (m_state == State::kDone) return;
      m_entry = ListedEntry{};
      m_entry.file = value;
      m_pending = true;
      return;
    case RevisionsKey::kVersion:
      if (value.size() > kLongestVersion) return Fail(RevisionsProblem::kDamaged, {});
      m_entry.version = ToUpdateVersion(ReadVersionNumbers(value));
      if (m_newVersion.major == 0) m_newVersion = m_entry.version;
      return;
    case RevisionsKey::kRename: {
      m_entry.direct = value.starts_with(kDirectPrefix);
      // The prefix is cut off first, so ".\bin\a.dll" is checked and joined as "bin\a.dll".
      const std::optional<std::string> path =
          PathInsideFolder(m_programFolder, m_entry.direct ? value.substr(kDirectPrefix.size()) : value);
      if (!path) return Fail(RevisionsProblem::kUnsafeName, value);
      m_entry.finalPath = *path;
      return;
    }
    case RevisionsKey::kDate:
      if (value.size() > kLongestDate || HasControlCharacter(value)) return Fail(RevisionsProblem::kDamaged, {});
      m_entry.date = value;
      return;
    case RevisionsKey::kRun:
      if (!PathInsideFolder(m_programFolder, value)) return Fail(RevisionsProblem::kUnsafeName, value);
      // Added at once, while a pending entry is added only when it ends, so this step precedes an
      // entry still being read.
      m_steps.push_back({true, std::string(value), {}});
      return;
    case RevisionsKey::kSize:
      if (value.size() > kLongestSize || !MegabytesToBytes(value, m_entry.size)) return Fail(RevisionsProblem::kDamaged, {});
      return;
    case RevisionsKey::kSha256:
      m_entry.sha256 = value;
      return;
    case RevisionsKey::kNone:
      return;
  }
}

// An entry without a final path is dropped; one with a final path becomes a step once its names and
// its checksum hold.
void RevisionsSectionReader::EndPendingEntry() {
  if (!m_pending || m_entry.finalPath.empty()) return;
  m_pending = false;
  // A direct entry does not take its local name from FILE, so only the control character check
  // applies to it.
  if (HasControlCharacter(m_entry.file) || (!m_entry.direct && !ListedFileName(m_entry.file))) {
    return Fail(RevisionsProblem::kUnsafeName, m_entry.file);
  }
  if (!IsSha256Text(m_entry.sha256)) return Fail(RevisionsProblem::kNoChecksum, m_entry.file);
  m_steps.push_back({false, {}, std::move(m_entry)});
}

void RevisionsSectionReader::Fail(RevisionsProblem problem, std::string_view value) {
  m_problem = problem;
  m_problemValue = value;
  m_state = State::kDone;
}
