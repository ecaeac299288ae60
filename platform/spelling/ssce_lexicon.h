// One lexicon of the spelling engine: a list of words with their actions, or a binding to a system
// dictionary, read from its file and (for a user lexicon) written back to it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Hunspell;

namespace ssce {

enum class LexiconKind { kMain, kUser, kTemporary };

// Why a lexicon file could not be opened; each maps to one of the engine's error codes.
enum class LexiconError { kNone, kNotFound, kRead, kFormat };

class Lexicon {
 public:
  // A temporary lexicon, empty, in memory.
  Lexicon();
  ~Lexicon();
  Lexicon(const Lexicon&) = delete;
  Lexicon& operator=(const Lexicon&) = delete;

  // Reads the file at the native path. A file whose first line is "#hunspell NAME [AFFIXES]" binds the
  // system dictionary NAME (a bare name from the dictionary folder, whose affix rules come from AFFIXES
  // when given); any other file is a word list, one "word" or "word<TAB>action" a line, in UTF-8.
  static std::unique_ptr<Lexicon> Open(const std::string& path, const std::string& name, LexiconKind kind,
                                       LexiconError& error);

  const std::string& name() const { return m_name; }  // the file name, as the caller gave it
  LexiconKind kind() const { return m_kind; }
  bool IsBound() const { return !m_dictionaryName.empty(); }
  bool IsWritable() const { return m_kind != LexiconKind::kMain; }

  // The word (UTF-8) is accepted by this lexicon: its dictionary knows it, or its list holds it with
  // the accepting action (as written, or in lower case when the entry is).
  bool Accepts(const std::string& word) const;
  // The dictionary's suggestions (UTF-8); none for a word list.
  std::vector<std::string> Suggest(const std::string& word) const;

  // Adds or replaces an entry; a user lexicon's file is written back: false when that fails (the entry
  // is kept for the session).
  bool Add(const std::string& word, char action);
  bool Clear();
  // "word<TAB>action" entries, each ended by a NUL, in the order the words were added.
  std::string Listing() const;

 private:
  bool Save() const;
  // The bound dictionary, loaded on first use so that opening a session costs no dictionary load.
  Hunspell* Dictionary() const;

  std::string m_path;
  std::string m_name;
  LexiconKind m_kind = LexiconKind::kTemporary;
  std::string m_dictionaryName, m_affixName;
  mutable std::shared_ptr<Hunspell> m_dictionary;
  mutable bool m_dictionaryIsUtf8 = true;
  std::vector<std::pair<std::string, char>> m_entries;  // in the order they were added
  std::map<std::string, size_t> m_index;                // word → its entry
};

}  // namespace ssce
