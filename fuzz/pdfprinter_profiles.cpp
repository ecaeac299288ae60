// Feeds arbitrary bytes to the PDF printer's profile file: every read must return, a profile read from
// it must save and read back the same, and a profile added to it must be found with its name.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/pdfprinter/pdf_printer_names.h"
#include "platform/pdfprinter/profile_store.h"

namespace {

const std::string& ProfileFile() {
  static const std::string file = [] {
    char folder[] = "/tmp/fuzz_pdfprinter_XXXXXX";
    if (!mkdtemp(folder)) std::abort();
    return std::string(folder) + "/profiles.ini";
  }();
  return file;
}

bool SameProfile(const pdfprinter::Profile& a, const pdfprinter::Profile& b) {
  return a.id == b.id && a.texts == b.texts && a.numbers == b.numbers;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FILE* out = std::fopen(ProfileFile().c_str(), "wb");
  if (!out) std::abort();
  std::fwrite(data, 1, size, out);
  std::fclose(out);
  pdfprinter::ProfileStore store(ProfileFile());
  store.ActiveId();
  for (const std::wstring& id : store.ProfileIds()) {
    std::optional<pdfprinter::Profile> profile = store.Load(id);
    if (!profile) std::abort();
    if (store.Save(*profile)) {
      std::optional<pdfprinter::Profile> again = store.Load(id);
      if (!again || !SameProfile(*profile, *again)) std::abort();
    }
  }
  if (std::optional<std::wstring> added = store.Add(L"Fuzz")) {
    std::optional<pdfprinter::Profile> profile = store.Load(*added);
    if (!profile || profile->texts[pdfprinter::kOptionProfileName] != L"Fuzz") std::abort();
  }
  return 0;
}
