// The file swapper's settings.
#include "tools/swapwright/flipper_opts.h"

#include <sys/stat.h>

#include <cstdio>

#include "platform/io/native_path.h"
#include "platform/io/private_profile.h"
#include "platform/text/encoding.h"
#include "platform/ui/message_box.h"
#include "utility/folder_files.h"
#include "utility/folders.h"

namespace {

// Reads three settings from an INI file, converting between the UTF-8 members and the
// wide-character profile call. Load passes each member as its own fallback, so a missing key
// leaves its value as it was.
std::string FlipperSetting(const wchar_t* key, const std::string& fallback, const wchar_t* file) {
  wchar_t value[1024] = {};
  // The size includes the terminator, so a longer value is cut to 1023 characters.
  GetPrivateProfileStringW(L"PRODUCT", key, text::FromUtf8(fallback).c_str(), value, 1024, file);
  return text::ToUtf8(value);
}

}  // namespace

void CFlipperOpts::Load() {
  wchar_t ini[MAX_PATH] = L"flipper.ini";
  MapToUserDataFolder(ini, ini);
  struct stat status {};
  if (::stat(io::NativePath(ini).c_str(), &status) != 0) {
    // Append mode creates the file without emptying one that appeared since the check.
    FILE* created = FOpenUserDataFile(L"flipper.ini", L"a", nullptr);
    if (created) std::fclose(created);
    else ui::ShowMessageBox(L"Unable to open INI.", L"", MB_OK | MB_ICONERROR);
  }
  m_productName = FlipperSetting(L"NAME", m_productName, ini);
  m_updateLog = FlipperSetting(L"UPDATE LOG", m_updateLog, ini);
  m_exeName = FlipperSetting(L"EXE NAME", m_exeName, ini);
}
