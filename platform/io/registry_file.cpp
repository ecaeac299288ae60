// The registry file: its tree, its text form, and loading and changing it under a lock.
#include "platform/io/registry_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/bytes/byte_reader.h"
#include "platform/io/atomic_file.h"
#include "platform/io/shell_folders.h"
#include "platform/io/sibling_lock.h"
#include "platform/text/case_fold.h"
#include "platform/text/encoding.h"
#include "platform/win/read_write_exception.h"

namespace io {
namespace {

// ParseRegistry demands this text with its line end at the very start, and FormatRegistry writes
// it, so the two must change together.
constexpr std::string_view kFirstLine = "VZREG 1";
// The registry holds settings, not documents: a larger file is not one of ours.
constexpr uint64_t kMaxFileSize = 16u << 20;

// The map holds folded paths, so a path must be folded before the search. The pointer stays good
// until that entry is erased.
const RegistryKeyEntry* FindKey(const std::map<std::wstring, RegistryKeyEntry>& keys, std::wstring_view path) {
  const auto found = keys.find(text::FoldCase(path));
  return found == keys.end() ? nullptr : &found->second;
}

// Escaping control characters keeps a name on one line, and escaping "\" keeps it apart from the
// separators of a path: "50%" becomes "50%25". Bytes of 0x80 and above pass as they are, so other
// UTF-8 text stays readable.
void EscapeInto(std::string& out, std::wstring_view name) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  // Unsigned, so that the shift below gives an index from 0 to 15 for bytes above 0x7F as well.
  for (const unsigned char c : text::ToUtf8(name)) {
    if (c < 0x20 || c == 0x7F || c == '%' || c == '\\') {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<std::wstring> Unescape(std::string_view escaped) {
  std::string bytes;
  for (size_t i = 0; i < escaped.size(); ++i) {
    if (escaped[i] != '%') {
      bytes += escaped[i];
      continue;
    }
    // Two digits must follow: in "a%4" the sign is at 1 and 1 + 2 reaches the size 3, so the text
    // is refused.
    if (i + 2 >= escaped.size()) return std::nullopt;
    const int high = HexDigit(escaped[i + 1]), low = HexDigit(escaped[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes += static_cast<char>(high * 16 + low);
    i += 2;
  }
  // Tested once all bytes are joined, because one character may be spread over several escapes, as
  // in "%C3%A9".
  if (!text::IsValidUtf8(bytes)) return std::nullopt;
  return text::FromUtf8(bytes);
}

std::optional<std::wstring> ParseKeyPath(std::string_view escaped) {
  std::wstring path;
  size_t start = 0;
  while (true) {
    const size_t end = std::min(escaped.find('\\', start), escaped.size());
    const std::optional<std::wstring> name = Unescape(escaped.substr(start, end - start));
    // An unescaped name holding "\" would read as two levels once joined into the path, and an
    // empty one would leave a level without a name; either makes the whole file unreadable.
    if (!name || name->empty() || name->find(L'\\') != std::wstring::npos) return std::nullopt;
    if (!path.empty()) path += L'\\';
    path += *name;
    if (end == escaped.size()) return path;
    start = end + 1;
  }
}

std::optional<DWORD> ParseType(std::string_view digits) {
  // 4294967295 has ten digits, so this bound admits the full DWORD range while the 64-bit sum
  // cannot overflow.
  if (digits.empty() || digits.size() > 10) return std::nullopt;
  uint64_t value = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<uint64_t>(c - '0');
  }
  if (value > 0xFFFFFFFFu) return std::nullopt;
  return static_cast<DWORD>(value);
}

std::optional<std::string> ParseData(std::string_view hex) {
  // The dash keeps the field from being empty, so the spaces around it still split the line.
  if (hex == "-") return std::string();
  if (hex.empty() || hex.size() % 2 != 0) return std::nullopt;
  std::string data;
  for (size_t i = 0; i < hex.size(); i += 2) {
    const int high = HexDigit(hex[i]), low = HexDigit(hex[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    data += static_cast<char>(high * 16 + low);
  }
  return data;
}

// "V <type> <data> <name>": the name is the rest of the line and may be empty.
bool ParseValueLine(std::string_view rest, RegistryTree& tree, const std::wstring& key) {
  const size_t typeEnd = rest.find(' ');
  if (typeEnd == std::string_view::npos) return false;
  // Only the first two spaces split: "1 6100 My name" gives type 1, data 6100 and the name "My
  // name". Without a second space the name is empty, the default value.
  const size_t dataEnd = std::min(rest.find(' ', typeEnd + 1), rest.size());
  const std::optional<DWORD> type = ParseType(rest.substr(0, typeEnd));
  std::optional<std::string> data = ParseData(rest.substr(typeEnd + 1, dataEnd - typeEnd - 1));
  const std::optional<std::wstring> name = Unescape(dataEnd < rest.size() ? rest.substr(dataEnd + 1) : "");
  if (!type || !data || !name) return false;
  // The caller has already created the key, as SetValue requires. A name that comes twice under a
  // key keeps the later value.
  tree.SetValue(key, {*name, *type, std::move(*data)});
  return true;
}

// Failures leave as a thrown errno number, which ReadLocked catches to close the file and report.
std::string ReadWholeFile(FILE* file) {
  struct stat status {};
  if (::fstat(::fileno(file), &status) != 0) throw errno;
  // Checked before anything is read, so an oversized file is never loaded; the size is relied on
  // only for a regular file.
  if (!S_ISREG(status.st_mode) || static_cast<uint64_t>(status.st_size) > kMaxFileSize) throw EINVAL;
  bytes::ByteReader reader([file](void* target, size_t want) { return std::fread(target, 1, want, file); },
                           static_cast<uint64_t>(status.st_size));
  try {
    return reader.Block(static_cast<uint64_t>(status.st_size));
  } catch (CReadWriteException* e) {
    // The exception comes as a pointer that the catcher must release; it is turned into a number
    // so that ReadLocked has one kind to catch.
    e->Delete();
    throw EIO;
  }
}

// The file's tree, read while the caller holds the lock.
std::optional<RegistryTree> ReadLocked(const std::string& path) {
  FILE* file = std::fopen(path.c_str(), "rb");
  // A missing file is an empty registry, so the first change can create it; any other failure
  // keeps the errno of fopen for the caller.
  if (!file) return errno == ENOENT ? std::optional<RegistryTree>(RegistryTree()) : std::nullopt;
  try {
    const std::string content = ReadWholeFile(file);
    std::fclose(file);
    std::optional<RegistryTree> tree = ParseRegistry(content);
    if (!tree) errno = EINVAL;
    return tree;
  } catch (int error) {
    std::fclose(file);
    // Set after fclose, which may change errno itself.
    errno = error;
    return std::nullopt;
  }
}

bool MakeFolder(const std::string& folder) {
  // One that is already there counts as done, so two processes making it at the same moment both
  // go on.
  return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

}  // namespace

bool RegistryTree::HasKey(std::wstring_view path) const { return FindKey(m_keys, path) != nullptr; }

void RegistryTree::CreateKey(std::wstring_view path) {
  // For "a\b\c" the rounds enter "a", "a\b" and "a\b\c". An entry already there is left alone,
  // with its values and the spelling it was created with.
  for (size_t end = 0; end != std::wstring_view::npos;) {
    end = path.find(L'\\', end + 1);
    const std::wstring_view upper = path.substr(0, end);
    m_keys.try_emplace(text::FoldCase(upper), RegistryKeyEntry{std::wstring(upper), {}});
  }
}

const RegistryValue* RegistryTree::FindValue(std::wstring_view path, std::wstring_view name) const {
  const RegistryKeyEntry* key = FindKey(m_keys, path);
  if (!key) return nullptr;
  // The pointer returned lies inside the tree, so it must not be used after the tree changes or
  // goes.
  for (const RegistryValue& value : key->values)
    if (text::EqualsNoCase(value.name, name)) return &value;
  return nullptr;
}

void RegistryTree::SetValue(std::wstring_view path, RegistryValue value) {
  // Throws std::out_of_range when the key is missing.
  auto& values = m_keys.at(text::FoldCase(path)).values;
  for (RegistryValue& existing : values)
    if (text::EqualsNoCase(existing.name, value.name)) {
      // The value keeps its place in the list but takes the new spelling of the name.
      existing = std::move(value);
      return;
    }
  values.push_back(std::move(value));
}

bool RegistryTree::DeleteKey(std::wstring_view path) {
  const std::wstring folded = text::FoldCase(path);
  if (m_keys.erase(folded) == 0) return false;
  // Keys below need not follow it in the map's order: "a\b c" sorts between "a\b" and "a\b\c".
  const std::wstring below = folded + L'\\';
  // The closing "\" spares siblings: deleting "a\b" leaves "a\b c" alone.
  std::erase_if(m_keys, [&](const auto& key) { return key.first.compare(0, below.size(), below) == 0; });
  return true;
}

std::optional<RegistryTree> ParseRegistry(std::string_view text) {
  if (text.substr(0, kFirstLine.size() + 1) != std::string(kFirstLine) + "\n") return std::nullopt;
  RegistryTree tree;
  // Empty until the first K line, so a V line before it makes the file invalid.
  std::optional<std::wstring> key;
  for (size_t start = kFirstLine.size() + 1; start < text.size();) {
    const size_t end = text.find('\n', start);
    if (end == std::string_view::npos) return std::nullopt;  // a cut file: the last line has no end
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (line.size() < 2 || line[1] != ' ') return std::nullopt;
    const std::string_view rest = line.substr(2);
    if (line[0] == 'K') {
      key = ParseKeyPath(rest);
      if (!key) return std::nullopt;
      // Also adds missing parents, so a file may name a key without listing those above it.
      tree.CreateKey(*key);
    } else if (line[0] != 'V' || !key || !ParseValueLine(rest, tree, *key)) {
      return std::nullopt;
    }
  }
  return tree;
}

std::string FormatRegistry(const RegistryTree& tree) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = std::string(kFirstLine) + "\n";
  for (const auto& [folded, key] : tree.Keys()) {
    out += "K ";
    // The path is split so that each name is escaped alone and the separators stay bare; escaping
    // it whole would turn them into %5C, which ParseKeyPath refuses.
    for (size_t start = 0; start <= key.path.size();) {
      const size_t end = std::min(key.path.find(L'\\', start), key.path.size());
      if (start > 0) out += '\\';
      EscapeInto(out, std::wstring_view(key.path).substr(start, end - start));
      start = end + 1;
    }
    out += '\n';
    for (const RegistryValue& value : key.values) {
      out += "V " + std::to_string(value.type) + ' ';
      if (value.data.empty()) out += '-';
      for (const unsigned char c : value.data) {
        out += kHex[c >> 4];
        out += kHex[c & 15];
      }
      out += ' ';
      EscapeInto(out, value.name);
      out += '\n';
    }
  }
  return out;
}

std::string RegistryFilePath() {
  wchar_t folder[MAX_PATH];
  if (SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder) != S_OK) return {};
  return text::ToUtf8(folder) + "/Brackwell/registry";
}

std::optional<RegistryTree> LoadRegistry() {
  const std::string path = RegistryFilePath();
  if (path.empty()) return RegistryTree();  // no configuration folder: nothing was ever stored
  // Without a file there is nothing to lock, and the folder for a lock beside it may be missing
  // too.
  if (::access(path.c_str(), F_OK) != 0 && errno == ENOENT) return RegistryTree();
  // Shared, so look-ups can run side by side while a change, which locks exclusively, is kept out.
  SiblingLock lock(path, LOCK_SH);
  if (!lock.Held()) return std::nullopt;
  return ReadLocked(path);
}

int ChangeRegistry(const std::function<bool(RegistryTree&)>& change) {
  const std::string path = RegistryFilePath();
  if (path.empty()) return ENOENT;
  const std::string folder = path.substr(0, path.rfind('/'));
  // mkdir makes a single level, so the configuration folder comes first and the registry's own
  // folder after it.
  if (!MakeFolder(folder.substr(0, folder.rfind('/'))) || !MakeFolder(folder)) return errno;
  // Taken before the read and held until the return; with a later lock, two processes could start
  // from the same tree and the second save would undo the first.
  SiblingLock lock(path, LOCK_EX);
  if (!lock.Held()) return errno;
  std::optional<RegistryTree> tree = ReadLocked(path);
  if (!tree) return errno;
  if (!change(*tree)) return 0;
  const std::string content = FormatRegistry(*tree);
  AtomicFile file(text::FromUtf8(path).c_str());
  if (!file.file()) return errno;
  // fwrite may fail without setting errno, and a 0 returned here would mean success.
  if (std::fwrite(content.data(), 1, content.size(), file.file()) != content.size()) return errno ? errno : EIO;
  return file.Commit() ? 0 : errno;
}

}  // namespace io
