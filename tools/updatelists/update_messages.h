// The messages the revisions file reader shows when a listed file or the file itself fails.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct ListedFileFailure {
  uint32_t errorKind = 0;       // the session's, or kUpdateErrorMismatch
  uint32_t status = 0;          // the HTTP status of the last answer
  std::string_view objectPath;  // on the server
  std::string_view localPath;
  std::string_view fileValue;   // as the revisions file names it
};

// By error kind; every text but the dropped connection's ends "No changes have been made to <product>.".
std::string ListedFileErrorText(const ListedFileFailure& failure, std::string_view product);
// A RENAME, RUN or FILE value that names no place inside its folder.
std::string UnsafeNameText(std::string_view value, std::string_view product);
// A line or a value too long for the format.
std::string DamagedRevisionsText(std::string_view product);
