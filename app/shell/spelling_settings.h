// The spelling settings the application keeps, their INI section, and the start of the spelling
// engine's session with its dictionaries and the user's own dictionary.
#pragma once

#include <cstdint>

#include "platform/win/types.h"

struct SpellingSettings {
  BYTE m_disabled = 0;
  BYTE m_ignoreCapitalised = 0;
  BYTE m_ignoreAllCaps = 0;
  BYTE m_ignoreNumbers = 0;
  BYTE m_ignoreMixedCase = 0;
  BYTE m_ignoreAddresses = 0;
  BYTE m_reportDoubled = 0;
  BYTE m_loaded = 0;  // 1 once the options were read or defaulted
  BYTE m_mainLexiconsReady = 0;
  BYTE m_useUsEnglish = 0;
  BYTE m_useUkEnglish = 0;
  BYTE m_useCdnEnglish = 0;
  BYTE m_useUsLegal = 0;
  BYTE m_useUkLegal = 0;
  BYTE m_useUsMedical = 0;
  BYTE m_useUkMedical = 0;
  BYTE m_useCustom = 0;
  BYTE m_anyDictionary = 0;  // the OR of the eight use flags
  wchar_t m_usEnglishFiles[260] = {};  // comma-separated lexicon file names
  wchar_t m_ukEnglishFiles[260] = {};
  wchar_t m_cdnEnglishFiles[260] = {};
  wchar_t m_usLegalFiles[260] = {};
  wchar_t m_ukLegalFiles[260] = {};
  wchar_t m_usMedicalFiles[260] = {};
  wchar_t m_ukMedicalFiles[260] = {};
  wchar_t m_userDictionaryFile[260] = {};
  wchar_t m_programDrive[3] = {};     // empty here: Linux paths have no drive
  wchar_t m_programFolder[256] = {};  // with its trailing separator
  int16_t m_userLexicon = -1;         // the engine's number of the open user lexicon, -1 none
  int16_t m_ignoreAllLexicon = -1;    // the temporary lexicon of "Ignore All", -1 none

  bool operator==(const SpellingSettings&) const = default;
};

// The defaults of every option, loaded set to 1; drive, folder and the lexicon numbers stay.
void SetDefaultSpellingOptions(SpellingSettings& settings);
// Section "SPELL_CHECK": false (nothing changed) when "DISABLE_SPELL_CHECK" is empty or missing; else each
// key that is not empty sets its field, the any-dictionary flag is the OR of the use keys present.
bool ReadSpellingOptions(SpellingSettings& settings, const wchar_t* iniPath);
// All 23 keys; failures to write are ignored.
bool WriteSpellingOptions(const SpellingSettings& settings, const wchar_t* iniPath);

// The start of spelling, once per run: the program folder, the engine's settings file, the options
// (the defaults when the INI file has none), then the session. Messages for every failure.
bool CreateUserLexiconFile(SpellingSettings& settings, const wchar_t* programIniPath);
// Opens (or reuses) the engine's session and gives it the options and lexicons of the settings.
bool OpenSpellingSession(SpellingSettings& settings);
// Every file of the comma-separated list is in the folder (drive + folder joined as a path); false for
// an empty list.
bool LexiconFilesExist(const wchar_t* drive, const wchar_t* folder, const wchar_t* list);

// The user dictionary for one use: the session's own while it keeps it open, else opened for the use.
bool OpenUserLexicon(SpellingSettings& settings, int16_t& lexicon);
bool CloseUserLexicon(SpellingSettings& settings, int16_t& lexicon);
class UserLexiconScope {
 public:
  explicit UserLexiconScope(SpellingSettings& settings) : m_settings(settings) { OpenUserLexicon(m_settings, m_lexicon); }
  ~UserLexiconScope() { CloseUserLexicon(m_settings, m_lexicon); }
  UserLexiconScope(const UserLexiconScope&) = delete;
  UserLexiconScope& operator=(const UserLexiconScope&) = delete;

  int16_t lexicon() const { return m_lexicon; }  // -1 when it could not be opened

 private:
  SpellingSettings& m_settings;
  int16_t m_lexicon = -1;
};

// At the end of the run: the session's user lexicon is closed, then the session.
void CloseSpellingSession(SpellingSettings& settings);
