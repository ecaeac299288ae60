// Test helper: a program folder of the test's own with the spelling engine's files in place (the US
// English lexicon bound to the system's en_US dictionary, every other lexicon an empty word list) and
// the spelling settings pointed at it.
#pragma once

#include <cwchar>
#include <filesystem>
#include <string>

#include "app/shell/spelling_settings.h"
#include "tests/support/scratch_folder.h"

namespace testing_support {

class SpellingProgram {
 public:
  explicit SpellingProgram(SpellingSettings& settings) {
    std::filesystem::create_directories(m_folder.Native("spell"));
    for (const char* name : {"ssceam.tlx", "ssceam2.clx", "sscebr.tlx", "sscebr2.clx", "ssceca.tlx", "ssceca2.clx",
                             "SSCELA.TLX", "sscela2.clx", "sscelb.tlx", "sscelb2.clx", "SSCEma.TLX", "sscema2.clx",
                             "sscemb.tlx", "sscemb2.clx", "accent.tlx", "tech.tlx", "correct.tlx", "userdic.tlx"})
      m_folder.Put(std::string("spell/") + name, "");
    m_folder.Put("spell/ssceam.tlx", "#hunspell en_US\n");
    m_folder.Put("ssce.chm", "help");
    SetDefaultSpellingOptions(settings);
    std::wcscpy(settings.m_programFolder, m_folder.Wide("").c_str());
  }

  const ScratchFolder& folder() const { return m_folder; }

 private:
  ScratchFolder m_folder;
};

}  // namespace testing_support
