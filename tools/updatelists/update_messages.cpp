// The revisions file reader's messages.
#include "tools/updatelists/update_messages.h"

#include "tools/updatelists/update_session.h"

namespace {

// Builds the texts shown to the user when an update fails. ListedFileErrorText picks a text by
// error kind and fills in the server path, local path or listed name that fits it; the other two
// functions cover problems in the revisions file itself. NoChangesTo supplies the shared closing
// sentence.
std::string NoChangesTo(std::string_view product) { return "No changes have been made to " + std::string(product) + "."; }

}  // namespace

std::string ListedFileErrorText(const ListedFileFailure& failure, std::string_view product) {
  switch (failure.errorKind) {
    // No error kind means the server refused the request, so the HTTP status is shown, as in
    // "Error 404 downloading file".
    case kUpdateErrorNone:
      return "Error " + std::to_string(static_cast<int32_t>(failure.status)) + " downloading file " +
             std::string(failure.objectPath) + ".\n" + NoChangesTo(product);
    case kUpdateErrorOutputFile:
      return "Error opening disk output file " + std::string(failure.localPath) + "\n" + NoChangesTo(product);
    case kUpdateErrorWrite:
      return "Error reading from Internet file " + std::string(failure.objectPath) + "\n" + NoChangesTo(product);
    case kUpdateErrorCancelled:
      return "The update process was cancelled.\n" + NoChangesTo(product);
    case kUpdateErrorMismatch:
      return "The downloaded file " + std::string(failure.fileValue) + " does not match the update information.\n" +
             NoChangesTo(product);
    // Any other kind is a network error code, shown as a signed number, so codes above 2147483647
    // appear negative.
    default:
      return "Your Internet connection was dropped (" + std::to_string(static_cast<int32_t>(failure.errorKind)) +
             ").\nThe update process did not complete.\n\nPlease re-connect to the Internet and try again.";
  }
}

std::string UnsafeNameText(std::string_view value, std::string_view product) {
  return "The update information names " + std::string(value) + ", which lies outside the program folder.\n" +
         NoChangesTo(product);
}

std::string DamagedRevisionsText(std::string_view product) {
  return "The update information is damaged.\n" + NoChangesTo(product);
}
