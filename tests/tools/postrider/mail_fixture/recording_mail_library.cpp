// A mail library for tests: its MAPISendMail writes the message's attachments, one line each, to the
// file that VZ_MAIL_RECORD names and answers the number in VZ_MAIL_RESULT (0 without it).
#include <cstdio>
#include <cstdlib>

#include "platform/mapi/simple_mapi.h"

// In a namespace of its own, so that the C name does not meet the platform's declaration.
namespace recording_mail {

extern "C" __attribute__((visibility("default"))) ULONG MAPISendMail(LHANDLE, ULONG_PTR, MapiMessage* message,
                                                                     FLAGS flags, ULONG) {
  if (const char* record = std::getenv("VZ_MAIL_RECORD")) {
    if (FILE* out = std::fopen(record, "a")) {
      std::fprintf(out, "flags %u files %u\n", flags, message->nFileCount);
      for (ULONG i = 0; i < message->nFileCount; ++i) {
        const MapiFileDesc& file = message->lpFiles[i];
        std::fprintf(out, "%u %u %d [%s] [%s]\n", file.ulReserved, file.flFlags, static_cast<int>(file.nPosition),
                     file.lpszPathName, file.lpszFileName);
      }
      std::fclose(out);
    }
  }
  const char* result = std::getenv("VZ_MAIL_RESULT");
  return result ? static_cast<ULONG>(std::atoi(result)) : 0;
}

}  // namespace recording_mail
