// A desktop for one test: a stand-in xdg-mime first in PATH that answers "application/pdf" for any file
// and names a chosen desktop entry for that type, and a program "reader" beside it.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/user_folders.h"

namespace testing_support {

class FakeDesktop {
 public:
  explicit FakeDesktop(UserFolders& user, const std::string& defaultEntry) : m_user(user) {
    const std::filesystem::path bin = user.Scratch().path() / "bin";
    std::filesystem::create_directories(bin);
    std::ofstream(bin / "xdg-mime") << "#!/bin/sh\n"
                                    << "case \"$2\" in\n"
                                    << "  filetype) echo application/pdf ;;\n"
                                    << "  default) [ \"$3\" = application/pdf ] && echo '" << defaultEntry << "' ;;\n"
                                    << "esac\n";
    ::chmod((bin / "xdg-mime").c_str(), 0755);
    std::ofstream(bin / "reader") << "#!/bin/sh\n";
    ::chmod((bin / "reader").c_str(), 0755);
    user.Environment().Set("PATH", bin.string() + ":/usr/bin:/bin");
    std::filesystem::create_directories(Applications());
  }
  std::filesystem::path Applications() const { return m_user.Home() / ".local/share/applications"; }

 private:
  UserFolders& m_user;
};

}  // namespace testing_support
