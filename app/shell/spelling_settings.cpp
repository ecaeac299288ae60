// The spelling settings' defaults and INI keys, and opening the engine's session with the lexicons
// they name.
#include "app/shell/spelling_settings.h"

#include <cwchar>
#include <string>

#include "app/shell/data_files.h"
#include "app/shell/program_folders.h"
#include "platform/io/path_finder.h"
#include "platform/mfc/win_app.h"
#include "platform/io/private_profile.h"
#include "platform/spelling/ssce.h"
#include "platform/text/encoding.h"
#include "platform/ui/message_box.h"
#include "platform/win/cstring.h"

namespace {

// Moves spelling options between the settings structure and an INI section, and starts and ends
// the engine session that uses them. Tables tie each INI key to its field and default, so
// defaulting, reading and writing loop over the same entries. Startup goes in a fixed order:
// program folder, engine settings file, options, then the session with its main and user lexicons.
// The user lexicon is either kept open for the whole session or opened for a single use, depending
// on the custom-dictionary flag, and the closing functions follow the same flag.
constexpr wchar_t kSpellSection[] = L"SPELL_CHECK";

struct FlagKey {
  // Pointers to members let one loop reach the fields of whichever settings object is passed in.
  BYTE SpellingSettings::*field;
  const wchar_t* key;
  BYTE fallback;
  bool usesDictionary;  // one of the eight use flags the any-dictionary flag gathers
};
// In the order the keys are written.
constexpr FlagKey kFlagKeys[] = {
    {&SpellingSettings::m_disabled, L"DISABLE_SPELL_CHECK", 0, false},
    {&SpellingSettings::m_ignoreCapitalised, L"IGNORE_FIRST_CAP", 0, false},
    {&SpellingSettings::m_ignoreAllCaps, L"IGNORE_ALL_CAP", 1, false},
    {&SpellingSettings::m_ignoreNumbers, L"IGNORE_NUMBERS", 1, false},
    {&SpellingSettings::m_ignoreMixedCase, L"IGNORE_MIXED_CASE", 0, false},
    {&SpellingSettings::m_ignoreAddresses, L"IGNORE_URL", 1, false},
    {&SpellingSettings::m_reportDoubled, L"REPORT_DOUBLE_WORDS", 1, false},
    {&SpellingSettings::m_useUsEnglish, L"US_ENGLISH_DICT_USE", 1, true},
    {&SpellingSettings::m_useUkEnglish, L"UK_ENGLISH_DICT_USE", 1, true},
    {&SpellingSettings::m_useCdnEnglish, L"CDN_ENGLISH_DICT_USE", 1, true},
    {&SpellingSettings::m_useUsLegal, L"US_LEGAL_DICT_USE", 1, true},
    {&SpellingSettings::m_useUkLegal, L"UK_LEGAL_DICT_USE", 1, true},
    {&SpellingSettings::m_useUsMedical, L"US_MEDICAL_DICT_USE", 1, true},
    {&SpellingSettings::m_useUkMedical, L"UK_MEDICAL_DICT_USE", 1, true},
    {&SpellingSettings::m_useCustom, L"CUSTOM_DICT_USE", 1, true},
};

using FileNames = wchar_t[260];
struct NameKey {
  FileNames SpellingSettings::*field;
  const wchar_t* key;
  const wchar_t* fallback;
};
// The fields named here hold 260 characters, the size the loops below pass to CopySettingText; a
// field of another size would need its own limit.
constexpr NameKey kNameKeys[] = {
    {&SpellingSettings::m_usEnglishFiles, L"US_ENGLISH_DICT_NAME", L"ssceam.tlx,ssceam2.clx"},
    {&SpellingSettings::m_ukEnglishFiles, L"UK_ENGLISH_DICT_NAME", L"sscebr.tlx,sscebr2.clx"},
    {&SpellingSettings::m_cdnEnglishFiles, L"CDN_ENGLISH_DICT_NAME", L"ssceca.tlx,ssceca2.clx"},
    {&SpellingSettings::m_usLegalFiles, L"US_LEGAL_DICT_NAME", L"SSCELA.TLX,sscela2.clx"},
    {&SpellingSettings::m_ukLegalFiles, L"UK_LEGAL_DICT_NAME", L"sscelb.tlx,sscelb2.clx"},
    {&SpellingSettings::m_usMedicalFiles, L"US_MEDICAL_DICT_NAME", L"SSCEma.TLX,sscema2.clx"},
    {&SpellingSettings::m_ukMedicalFiles, L"UK_MEDICAL_DICT_NAME", L"sscemb.tlx,sscemb2.clx"},
    {&SpellingSettings::m_userDictionaryFile, L"CUSTOM_DICT_NAME", L"userdic.tlx"},
};

// The seven main dictionaries in the order the main list takes them: use flag and file list.
struct MainDictionary {
  BYTE SpellingSettings::*use;
  FileNames SpellingSettings::*files;
};
// This order decides the order of file names in the list handed to the engine.
constexpr MainDictionary kMainDictionaries[] = {
    {&SpellingSettings::m_useUsEnglish, &SpellingSettings::m_usEnglishFiles},
    {&SpellingSettings::m_useUkEnglish, &SpellingSettings::m_ukEnglishFiles},
    {&SpellingSettings::m_useCdnEnglish, &SpellingSettings::m_cdnEnglishFiles},
    {&SpellingSettings::m_useUsLegal, &SpellingSettings::m_usLegalFiles},
    {&SpellingSettings::m_useUkLegal, &SpellingSettings::m_ukLegalFiles},
    {&SpellingSettings::m_useUsMedical, &SpellingSettings::m_usMedicalFiles},
    {&SpellingSettings::m_useUkMedical, &SpellingSettings::m_ukMedicalFiles},
};

// wcsncpy leaves a text that fills the space without a terminator, so the last character is set by
// hand; longer text is cut to size - 1.
void CopySettingText(wchar_t* to, size_t size, const std::wstring& from) {
  std::wcsncpy(to, from.c_str(), size - 1);
  to[size - 1] = L'\0';
}

void ShowSpellingMessage(const CString& text) { AfxMessageBox(text, MB_OK); }

std::string Ansi(const std::wstring& wide) { return text::ToAnsi(wide); }

// "…/spell" without a trailing separator: the folder of every lexicon.
std::wstring LexiconFolder(const SpellingSettings& settings) {
  return std::wstring(settings.m_programDrive) + settings.m_programFolder + L"spell";
}

// A folder and a file name as one path, whatever separator the folder ends with.
std::wstring JoinPath(const std::wstring& folder, const std::wstring& name) {
  // Both "a/" and "a" joined with "b" give "a/b". An empty folder gives the bare name, not a path
  // from the root.
  if (folder.empty() || folder.back() == L'/' || folder.back() == L'\\') return folder + name;
  return folder + L"/" + name;
}

bool FileExists(const std::wstring& path) { return io::FindPath(path).has_value(); }

}  // namespace

void SetDefaultSpellingOptions(SpellingSettings& settings) {
  for (const FlagKey& flag : kFlagKeys) settings.*flag.field = flag.fallback;
  for (const NameKey& name : kNameKeys) CopySettingText(settings.*name.field, 260, name.fallback);
  // Agrees with the table, where the eight use flags default to 1.
  settings.m_anyDictionary = 1;
  settings.m_loaded = 1;
  // Stays 0 until OpenSpellingSession has tried to hand the main list to the engine.
  settings.m_mainLexiconsReady = 0;
}

bool ReadSpellingOptions(SpellingSettings& settings, const wchar_t* iniPath) {
  wchar_t value[1024];
  // Each call overwrites the shared value buffer, so a result has to be used before the next key
  // is read.
  const auto read = [&](const wchar_t* key) {
    GetPrivateProfileStringW(kSpellSection, key, L"", value, 1024, iniPath);
    return value[0] != L'\0';
  };
  if (!read(L"DISABLE_SPELL_CHECK")) return false;
  // Cleared first because the loop can only switch it on. A use key that is missing leaves its own
  // flag as it was and adds nothing here.
  settings.m_anyDictionary = 0;
  for (const FlagKey& flag : kFlagKeys) {
    if (!read(flag.key)) continue;
    // Any nonzero number is stored as 1: "2" gives 1, while "0" or text that does not start with a
    // number gives 0.
    const BYTE on = std::wcstol(value, nullptr, 10) != 0;
    settings.*flag.field = on;
    if (flag.usesDictionary) settings.m_anyDictionary |= on;
  }
  for (const NameKey& name : kNameKeys)
    if (read(name.key)) CopySettingText(settings.*name.field, 260, value);
  settings.m_loaded = 1;
  return true;
}

bool WriteSpellingOptions(const SpellingSettings& settings, const wchar_t* iniPath) {
  for (const FlagKey& flag : kFlagKeys)
    WritePrivateProfileStringW(kSpellSection, flag.key, settings.*flag.field ? L"1" : L"0", iniPath);
  for (const NameKey& name : kNameKeys) WritePrivateProfileStringW(kSpellSection, name.key, settings.*name.field, iniPath);
  return true;
}

bool LexiconFilesExist(const wchar_t* drive, const wchar_t* folder, const wchar_t* list) {
  if (!list || !*list) return false;
  const std::wstring where = std::wstring(drive ? drive : L"") + (folder ? folder : L"");
  std::wstring names = list;
  size_t start = 0;
  // The test includes the end of the list, where a trailing comma leaves an empty name that is
  // skipped. For "a.tlx,b.clx" (11 characters) the commas are taken at 5 and 11, start goes 0, 6,
  // 12, and the loop ends.
  while (start <= names.size()) {
    size_t comma = names.find(L',', start);
    if (comma == std::wstring::npos) comma = names.size();
    const std::wstring name = names.substr(start, comma - start);
    if (!name.empty() && !FileExists(JoinPath(where, name))) return false;
    start = comma + 1;
  }
  return true;
}

bool CreateUserLexiconFile(SpellingSettings& settings, const wchar_t* programIniPath) {
  // Linux paths carry no drive: the whole program folder is the folder.
  settings.m_programDrive[0] = L'\0';
  // Has to be in place before the session opens, because the lexicon and help paths are built from
  // it. Reading or defaulting the options does not touch it.
  CopySettingText(settings.m_programFolder, 256, GetProgramFolder().GetString());
  const CString engineIni = GetSpellingIniFilePath();
  if (SSCE_SetIniFile(Ansi(engineIni.GetString()).c_str()) < 0) {
    CString message;
    message.Format(L"Unable to create file %s", engineIni.GetString());
    ShowSpellingMessage(message);
    return false;
  }
  // A failed read has changed nothing, so the defaults do not mix with half-read options.
  if (!ReadSpellingOptions(settings, programIniPath)) SetDefaultSpellingOptions(settings);
  return OpenSpellingSession(settings);
}

bool OpenSpellingSession(SpellingSettings& settings) {
  CString message;
  SSCE_S16 sid = SSCE_GetSid();
  // Called again with a session open, this keeps it and applies the settings to it anew.
  if (sid < 0) sid = SSCE_OpenSession();
  if (sid < 0) {
    message.Format(L"Unable to obtain Spell Checker session ID, error %d", sid);
    ShowSpellingMessage(message);
    return false;
  }
  SSCE_SetAutoCorrect(0);

  const std::wstring programFolder = std::wstring(settings.m_programDrive) + settings.m_programFolder;
  const std::wstring helpFile = programFolder + L"ssce" + L".chm";
  // Help is optional: a missing or refused file brings a message, and the lexicons are still set
  // up.
  if (FileExists(helpFile)) {
    if (SSCE_SetHelpFile(Ansi(helpFile).c_str()) < 0) {
      message.Format(L"Error setting Spell Check help file %s", helpFile.c_str());
      ShowSpellingMessage(message);
    }
  } else {
    message.Format(L"File %s not found", helpFile.c_str());
    ShowSpellingMessage(message);
  }

  // Pairs of engine option and value. The one address setting drives two options, non-alphabetic
  // words and domain names; pairs with a literal value do not depend on the settings.
  const std::pair<SSCE_U32, SSCE_U32> options[] = {
      {SSCE_IGNORE_ALL_CAPS_WORD_OPT, settings.m_ignoreAllCaps},
      {512, 1},
      {SSCE_IGNORE_CAPPED_WORD_OPT, settings.m_ignoreCapitalised},
      {SSCE_REPORT_DOUBLED_WORD_OPT, settings.m_reportDoubled},
      {16, 1},
      {4096, 0},
      {SSCE_IGNORE_NON_ALPHA_WORD_OPT, settings.m_ignoreAddresses},
      {SSCE_IGNORE_DOMAIN_NAMES_OPT, settings.m_ignoreAddresses},
      {SSCE_IGNORE_MIXED_CASE_OPT, settings.m_ignoreMixedCase},
      {SSCE_IGNORE_MIXED_DIGITS_OPT, settings.m_ignoreNumbers},
  };
  for (const auto& [option, value] : options) SSCE_SetOption(SSCE_GetSid(), option, value);

  const std::wstring lexiconFolder = LexiconFolder(settings);
  if (SSCE_SetMainLexPath(Ansi(lexiconFolder).c_str()) < 0) {
    message.Format(L"Error setting Main Lexicon Path %s", lexiconFolder.c_str());
    ShowSpellingMessage(message);
  }

  std::wstring mainList;
  // Each chosen list ends in a comma, so the shared files can be appended directly. With US
  // English alone and default names the result is
  // "ssceam.tlx,ssceam2.clx,accent.tlx,tech.tlx,correct.tlx".
  for (const MainDictionary& dictionary : kMainDictionaries)
    if (settings.*dictionary.use) mainList += std::wstring(settings.*dictionary.files) + L",";
  bool mainReady = true;
  // With no main dictionary chosen, the shared files are left out too and no file check is made.
  if (!mainList.empty()) {
    mainList += L"accent.tlx,tech.tlx,correct.tlx";
    const std::wstring folder = std::wstring(settings.m_programFolder) + L"spell";
    // One missing file marks the main lexicons as not ready, yet the full list still goes to the
    // engine below.
    if (!LexiconFilesExist(settings.m_programDrive, folder.c_str(), mainList.c_str())) {
      message.Format(L"Files %s%s%s not found", settings.m_programDrive, folder.c_str(), mainList.c_str());
      ShowSpellingMessage(message);
      mainReady = false;
    }
  }
  if (SSCE_SetMainLexFiles(Ansi(mainList).c_str()) < 0) {
    message.Format(L"Error setting Main Lexicon files %s\\%s", lexiconFolder.c_str(), mainList.c_str());
    ShowSpellingMessage(message);
    mainReady = false;
  }
  // Trouble with the main lexicons is recorded here and does not change the return value, which
  // tells about the user lexicon alone.
  settings.m_mainLexiconsReady = mainReady;

  SSCE_SetMinSuggestDepth(50);
  SSCE_SetOption(SSCE_GetSid(), 16384, 1);

  // With the custom dictionary off the name stays empty, which skips the file check and leaves the
  // lexicon number at -1.
  const std::wstring userName = settings.m_useCustom ? settings.m_userDictionaryFile : L"";
  bool result = true;
  if (SSCE_SetUserLexPath(Ansi(lexiconFolder).c_str()) < 0) {
    message.Format(L"Error setting User Lexicon Path %s", lexiconFolder.c_str());
    ShowSpellingMessage(message);
    result = false;
  }
  if (!userName.empty() && !FileExists(JoinPath(lexiconFolder, userName))) {
    message.Format(L"Files %s%s\\%s not found", settings.m_programDrive, settings.m_programFolder, userName.c_str());
    ShowSpellingMessage(message);
    result = false;
  }
  if (SSCE_SetUserLexFiles(Ansi(userName).c_str()) < 0) {
    message.Format(L"Error setting User Lexicon files %s\\%s", lexiconFolder.c_str(), userName.c_str());
    ShowSpellingMessage(message);
    result = false;
  }
  // The engine is asked for the number only when path, file and list all succeeded; otherwise -1
  // tells OpenUserLexicon that there is none.
  settings.m_userLexicon = !userName.empty() && result ? SSCE_GetLexId(Ansi(userName).c_str()) : int16_t{-1};
  return result;
}

bool OpenUserLexicon(SpellingSettings& settings, int16_t& lexicon) {
  // The session already holds the lexicon open, so its number is lent out; -1 here means that
  // opening the session failed to get one.
  if (settings.m_useCustom) {
    lexicon = settings.m_userLexicon;
    return lexicon >= 0;
  }
  // Otherwise the file is opened for this use, by name alone: the folder is the user lexicon path
  // set when the session was opened.
  const std::string name = Ansi(settings.m_userDictionaryFile);
  if (SSCE_SetUserLexFiles(name.c_str()) < 0) {
    CString message;
    message.Format(L"Error setting User Lexicon files %s", settings.m_userDictionaryFile);
    ShowSpellingMessage(message);
    lexicon = -1;
    return false;
  }
  lexicon = SSCE_GetLexId(name.c_str());
  return lexicon >= 0;
}

bool CloseUserLexicon(SpellingSettings& settings, int16_t& lexicon) {
  // A lent number is just forgotten, since closing it would take the lexicon from the session. The
  // flag must not change between opening and closing, or the wrong branch runs.
  if (settings.m_useCustom) {
    lexicon = -1;
    return true;
  }
  // When the engine refuses to close, the caller keeps the number, as the lexicon may still be
  // open.
  if (lexicon >= 0 && SSCE_CloseLex(SSCE_GetSid(), lexicon) < 0) return false;
  lexicon = -1;
  if (SSCE_SetUserLexFiles("") < 0) {
    ShowSpellingMessage(L"Error setting User Lexicon files ");
    return false;
  }
  return true;
}

void CloseSpellingSession(SpellingSettings& settings) {
  // The lexicon goes before the session because closing it needs the session's id. With the flag
  // off, m_userLexicon is already -1 from opening, and CloseUserLexicon deals with the number.
  if (settings.m_useCustom && settings.m_userLexicon >= 0) SSCE_CloseLex(SSCE_GetSid(), settings.m_userLexicon);
  settings.m_userLexicon = -1;
  if (SSCE_GetSid() >= 0) SSCE_CloseSession(SSCE_GetSid());
}
