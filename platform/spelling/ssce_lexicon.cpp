// Reading, checking and writing back one lexicon of the spelling engine.
#include "platform/spelling/ssce_lexicon.h"

#include <hunspell/hunspell.hxx>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/io/atomic_file.h"
#include "platform/text/case_fold.h"
#include "platform/text/encoding.h"

namespace ssce {
namespace {

// A lexicon file is a word list a person could type; anything larger is not one.
constexpr std::streamoff kLargestLexiconFile = 16 << 20;
// Counted in bytes over the whole line, with tab and action. Open skips a longer line and reads
// on.
constexpr size_t kLongestEntry = 255;
constexpr char kBindingMark[] = "#hunspell";

// Where the system's hunspell dictionaries are installed.
constexpr char kDictionaryFolder[] = "/usr/share/hunspell";

// A dictionary name is a bare file name: nothing that could lead out of the dictionary folder.
bool IsBareDictionaryName(const std::string& name) {
  if (name.empty()) return false;
  for (char c : name) {
    // With no dot or slash allowed, "en_US" passes and "../en_US" does not.
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!plain) return false;
  }
  return true;
}

// Tests by opening for reading, so a file that exists but cannot be read also counts as missing.
bool FileExists(const std::string& path) {
  std::ifstream probe(path, std::ios::binary);
  return probe.good();
}

std::string AffixPath(const std::string& name) { return std::string(kDictionaryFolder) + "/" + name + ".aff"; }
std::string WordsPath(const std::string& name) { return std::string(kDictionaryFolder) + "/" + name + ".dic"; }

// Each system dictionary is loaded once per process and shared by every lexicon bound to it.
std::shared_ptr<Hunspell> LoadDictionary(const std::string& name, const std::string& affixes) {
  static std::map<std::string, std::shared_ptr<Hunspell>> loaded;
  // The line feed cannot occur in a bare name, so the pairs "a", "bc" and "ab", "c" get different
  // keys. The static map holds its own reference, which keeps a dictionary loaded after the last
  // lexicon using it is gone.
  std::shared_ptr<Hunspell>& kept = loaded[name + '\n' + affixes];
  if (!kept) kept = std::make_shared<Hunspell>(AffixPath(affixes).c_str(), WordsPath(name).c_str());
  return kept;
}

// Decides how words are passed to the dictionary: as UTF-8, or through the ANSI code page for any
// other encoding name.
bool UsesUtf8(Hunspell& dictionary) {
  const char* encoding = dictionary.get_dic_encoding();
  return encoding && std::string(encoding) == "UTF-8";
}

std::string LowerCase(const std::string& utf8) { return text::ToUtf8(text::FoldCase(text::FromUtf8(utf8))); }

}  // namespace

Lexicon::Lexicon() = default;
Lexicon::~Lexicon() = default;

std::unique_ptr<Lexicon> Lexicon::Open(const std::string& path, const std::string& name, LexiconKind kind,
                                       LexiconError& error) {
  error = LexiconError::kNone;
  // Opened at the end so that tellg gives the size, which is checked before memory is taken for
  // the content. An empty file is valid and gives an empty lexicon.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) {
    error = LexiconError::kNotFound;
    return nullptr;
  }
  const std::streamoff size = in.tellg();
  if (size < 0 || size > kLargestLexiconFile) {
    error = LexiconError::kRead;
    return nullptr;
  }
  std::string bytes(static_cast<size_t>(size), '\0');
  in.seekg(0);
  if (!in.read(bytes.data(), size)) {
    error = LexiconError::kRead;
    return nullptr;
  }

  auto lexicon = std::make_unique<Lexicon>();
  lexicon->m_path = path;
  lexicon->m_name = name;
  lexicon->m_kind = kind;
  std::istringstream lines(bytes);
  std::string line;
  bool first = true;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Only the first line can bind a dictionary; the same mark further down is read as an ordinary
    // word.
    if (first && line.rfind(kBindingMark, 0) == 0) {
      std::istringstream words(line.substr(sizeof kBindingMark - 1));
      std::string dictionary, affixes, extra;
      // "#hunspell en_GB en_US" takes the words of en_GB and the affix rules of en_US. With one
      // name it serves for both; a third name or none at all is a format error.
      words >> dictionary >> affixes >> extra;
      if (affixes.empty()) affixes = dictionary;
      if (!extra.empty() || !IsBareDictionaryName(dictionary) || !IsBareDictionaryName(affixes)) {
        error = LexiconError::kFormat;
        return nullptr;
      }
      // Checked here because the dictionary is loaded only on first use, when Open can no longer
      // report a missing file.
      if (!FileExists(AffixPath(affixes)) || !FileExists(WordsPath(dictionary))) {
        error = LexiconError::kNotFound;
        return nullptr;
      }
      lexicon->m_dictionaryName = dictionary;
      lexicon->m_affixName = affixes;
      first = false;
      // Reading goes on after the binding, so the file can add words of its own to the
      // dictionary's.
      continue;
    }
    first = false;
    if (line.empty() || line.size() > kLongestEntry) continue;
    const size_t tab = line.find('\t');
    const std::string word = text::ToUtf8(text::FromUtf8(line.substr(0, tab)));
    // Only the first character after the tab counts. A line without a tab, or with nothing after
    // it, gets the accepting action 'i', whose code 105 is SSCE_AUTO_IGNORE_ACTION.
    const char action = tab == std::string::npos || tab + 1 >= line.size() ? 'i' : line[tab + 1];
    if (word.empty()) continue;
    // The first of several entries for a word wins, unlike in Add, where the later action replaces
    // the earlier. The index stores the position the entry is about to take.
    if (lexicon->m_index.emplace(word, lexicon->m_entries.size()).second) lexicon->m_entries.emplace_back(word, action);
  }
  return lexicon;
}

Hunspell* Lexicon::Dictionary() const {
  // A plain word list leaves the pointer null, which callers must check. The encoding flag is set
  // together with the dictionary and means nothing before that.
  if (!m_dictionary && IsBound()) {
    m_dictionary = LoadDictionary(m_dictionaryName, m_affixName);
    m_dictionaryIsUtf8 = UsesUtf8(*m_dictionary);
  }
  return m_dictionary.get();
}

bool Lexicon::Accepts(const std::string& word) const {
  Hunspell* dictionary = Dictionary();
  // The dictionary's yes is final: a list entry with another action does not take the word back.
  if (dictionary && dictionary->spell(m_dictionaryIsUtf8 ? word : text::ToAnsi(text::FromUtf8(word)))) return true;
  if (m_index.empty()) return false;
  auto found = m_index.find(word);
  // Lower case is tried only when the exact form is absent, so an exact entry decides even if its
  // action is not 'i'. The entry "apple" accepts "Apple", but the entry "Apple" does not accept
  // "apple".
  if (found == m_index.end()) found = m_index.find(LowerCase(word));
  return found != m_index.end() && m_entries[found->second].second == 'i';
}

std::vector<std::string> Lexicon::Suggest(const std::string& word) const {
  std::vector<std::string> suggestions;
  Hunspell* dictionary = Dictionary();
  if (!dictionary) return suggestions;
  if (m_dictionaryIsUtf8) return dictionary->suggest(word);
  // The dictionary works in its own encoding here, so the word is converted on the way in and each
  // suggestion on the way out; callers see UTF-8 either way.
  for (const std::string& s : dictionary->suggest(text::ToAnsi(text::FromUtf8(word))))
    suggestions.push_back(text::ToUtf8(text::FromAnsi(s)));
  return suggestions;
}

bool Lexicon::Add(const std::string& word, char action) {
  // The position offered is right only for a new word, which is appended next. A known word keeps
  // its position and only its action changes.
  auto [found, added] = m_index.emplace(word, m_entries.size());
  if (added)
    m_entries.emplace_back(word, action);
  else
    m_entries[found->second].second = action;
  return Save();
}

bool Lexicon::Clear() {
  // Both must be emptied together, since the index holds positions in the entry list.
  m_entries.clear();
  m_index.clear();
  return Save();
}

// An entry "cat" with action 'i' takes 6 bytes: three letters, tab, action and NUL. The final
// empty entry is not included here.
std::string Lexicon::Listing() const {
  std::string listing;
  for (const auto& [word, action] : m_entries) {
    listing += word;
    listing += '\t';
    listing += action;
    listing += '\0';
  }
  return listing;
}

bool Lexicon::Save() const {
  // Other kinds live in memory only, so for them Add and Clear succeed without touching a file.
  if (m_kind != LexiconKind::kUser) return true;
  io::AtomicFile file(text::FromUtf8(m_path).c_str());
  if (!file.file()) return false;
  // Writes the "word<TAB>action" form that Open reads, in list order, so positions survive a
  // reload.
  for (const auto& [word, action] : m_entries) std::fprintf(file.file(), "%s\t%c\n", word.c_str(), action);
  return file.Commit();
}

}  // namespace ssce
