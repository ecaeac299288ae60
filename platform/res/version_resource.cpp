// Reading the version section of an ELF file and the Win32 version calls on the block made from it.
#include "platform/res/version_resource.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <cwchar>
#include <vector>

#include "platform/bytes/byte_reader.h"
#include "platform/io/native_path.h"
#include "platform/text/case_fold.h"
#include "platform/text/encoding.h"
#include "platform/win/read_write_exception.h"

namespace res {
namespace {

// Takes name and value pairs from a section of an ELF file and serves them through the Win32
// version calls. FindSection walks the section headers to the raw bytes, ParseVersionStrings turns
// these into a map, and GetFileVersionInfoW flattens the map into a caller's block that
// VerQueryValueW later searches without the file. The caller asks for the size first, then fills,
// then queries. The last function is separate and reports the running program's path.
constexpr std::string_view kSectionName = ".vz_version";
// The length is given because the zero belongs to the magic: 10 characters and the zero make 11,
// where a plain literal would stop short.
constexpr std::string_view kMagic("VZVERSION1\0", 11);
constexpr uint64_t kMaxSection = 64 * 1024;
constexpr uint64_t kMaxNames = 1024 * 1024;
constexpr size_t kHeaderSize = 64, kSectionHeaderSize = 64;

// The block GetFileVersionInfoW writes: a magic word, the translation, then zero-terminated wide name
// and value pairs ended by an empty name.
constexpr uint32_t kBlockMagic = 0x4256'5A56;  // "VZVB"
struct BlockHeader {
  uint32_t magic;
  WORD language, codePage;
};
// The wide text starts right behind the header; 8 bytes keep it aligned for wchar_t as long as the
// block itself is.
static_assert(sizeof(BlockHeader) == 8);

class File {
 public:
  explicit File(const std::string& path) : m_fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
    struct stat status {};
    // A failed open or anything but a regular file leaves the size 0, so Read refuses every
    // non-empty range before it touches the descriptor.
    if (m_fd >= 0 && ::fstat(m_fd, &status) == 0 && S_ISREG(status.st_mode)) m_size = static_cast<uint64_t>(status.st_size);
  }
  ~File() {
    if (m_fd >= 0) ::close(m_fd);
  }
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  uint64_t Size() const { return m_size; }
  // n bytes at offset, or nothing when the file does not hold them all.
  std::optional<std::string> Read(uint64_t offset, uint64_t n) const {
    // Subtracting instead of adding avoids overflow with offsets taken from the file: at size 100,
    // offset 90 and n 20, 20 exceeds the 10 left.
    if (offset > m_size || n > m_size - offset) return std::nullopt;
    std::string bytes(n, '\0');
    for (size_t done = 0; done < n;) {
      const ssize_t got = ::pread(m_fd, bytes.data() + done, n - done, static_cast<off_t>(offset + done));
      // pread may deliver less than asked, hence the loop; 0 means the file has shrunk since its
      // size was taken.
      if (got <= 0) return std::nullopt;
      done += static_cast<size_t>(got);
    }
    return bytes;
  }

 private:
  int m_fd;
  uint64_t m_size = 0;
};

struct Section {
  uint32_t name;
  uint64_t offset, size;
};

// The index must be below the header count the table was read with, or substr throws.
Section SectionAt(std::string_view table, size_t index) {
  bytes::ByteReader reader(table.substr(index * kSectionHeaderSize, kSectionHeaderSize));
  Section section{};
  section.name = reader.U32();
  reader.Skip(4 + 8 + 8);  // type, flags, address
  section.offset = reader.U64();
  section.size = reader.U64();
  return section;
}

std::optional<std::string> FindSection(const File& file, std::string_view sectionName) {
  const std::optional<std::string> header = file.Read(0, kHeaderSize);
  // Byte 4 must say 64-bit and byte 5 little-endian, the only layout the offsets below fit.
  if (!header || header->compare(0, 4, "\x7F" "ELF") != 0 || (*header)[4] != 2 || (*header)[5] != 1) return std::nullopt;
  bytes::ByteReader reader(*header);
  reader.Skip(0x28);
  const uint64_t tableOffset = reader.U64();
  // The table offset ends at 0x30; skipping 10 bytes leads to the entry size at 0x3A, followed by
  // the count and the names index.
  reader.Skip(0x3A - 0x30);
  const uint16_t entrySize = reader.U16(), count = reader.U16(), namesIndex = reader.U16();
  // This also turns away a file with no sections, as any index is then at least the count of 0.
  if (entrySize != kSectionHeaderSize || namesIndex >= count) return std::nullopt;
  const std::optional<std::string> table = file.Read(tableOffset, uint64_t{count} * kSectionHeaderSize);
  if (!table) return std::nullopt;
  const Section namesSection = SectionAt(*table, namesIndex);
  if (namesSection.size > kMaxNames) return std::nullopt;
  const std::optional<std::string> names = file.Read(namesSection.offset, namesSection.size);
  if (!names) return std::nullopt;
  for (size_t i = 0; i < count; ++i) {
    const Section section = SectionAt(*table, i);
    if (section.name >= names->size()) continue;
    const std::string_view name(names->c_str() + section.name);  // the table ends in a zero when its last name does
    // A name must end inside the table: in 20 bytes, one that starts at 10 and runs 10 long has
    // met only the string's own terminator and is skipped.
    if (section.name + name.size() >= names->size() || name != sectionName) continue;
    // The limit is checked before the read, so a huge size in the header allocates nothing.
    if (section.size > kMaxSection) return std::nullopt;
    return file.Read(section.offset, section.size);
  }
  return std::nullopt;
}

std::optional<std::map<std::wstring, std::wstring>> StringsOf(const wchar_t* path) {
  if (!path) return std::nullopt;
  const File file(io::NativePath(path));
  try {
    const std::optional<std::string> section = FindSection(file, kSectionName);
    return section ? ParseVersionStrings(*section) : std::nullopt;
  } catch (CReadWriteException* e) {
    // The exception is caught by pointer, so the handler has to dispose of it.
    e->Delete();
    return std::nullopt;
  }
}

size_t BlockSize(const std::map<std::wstring, std::wstring>& strings) {
  // One unit is for the empty name that ends the list, and each pair adds two terminators: "A"
  // with "1.0" makes 1 + 1 + 3 + 2 = 7 units, 36 bytes with the header and a 4-byte wchar_t.
  size_t units = 1;
  for (const auto& [name, value] : strings) units += name.size() + value.size() + 2;
  return sizeof(BlockHeader) + units * sizeof(wchar_t);
}

bool ParseTranslation(std::wstring_view hex) {
  return text::EqualsNoCase(hex, L"040904b0");
}

}  // namespace

std::optional<std::map<std::wstring, std::wstring>> ParseVersionStrings(std::string_view section) {
  if (!section.starts_with(kMagic)) return std::nullopt;
  std::map<std::wstring, std::wstring> strings;
  size_t at = kMagic.size();
  while (true) {
    const size_t nameEnd = section.find('\0', at);
    if (nameEnd == std::string_view::npos) return std::nullopt;
    // An empty name is the only good end; data that stops without one yields nothing, not a
    // partial map. After the magic, "A", zero, "1", zero, zero moves at from 11 to 15, where the
    // empty name is found.
    if (nameEnd == at) return strings;
    const size_t valueEnd = section.find('\0', nameEnd + 1);
    if (valueEnd == std::string_view::npos) return std::nullopt;
    const std::string_view name = section.substr(at, nameEnd - at), value = section.substr(nameEnd + 1, valueEnd - nameEnd - 1);
    if (!text::IsValidUtf8(name) || !text::IsValidUtf8(value)) return std::nullopt;
    // A repeated name keeps its last value.
    strings[text::FromUtf8(name)] = text::FromUtf8(value);
    at = valueEnd + 1;
  }
}

std::optional<std::string> ReadVersionSection(const std::string& nativePath) {
  return ReadFileSection(nativePath, kSectionName);
}

std::optional<std::string> ReadFileSection(const std::string& nativePath, std::string_view sectionName) {
  try {
    return FindSection(File(nativePath), sectionName);
  } catch (CReadWriteException* e) {
    e->Delete();
    return std::nullopt;
  }
}

}  // namespace res

DWORD GetFileVersionInfoSizeW(const wchar_t* path, DWORD* handle) {
  if (handle) *handle = 0;
  const auto strings = res::StringsOf(path);
  return strings ? static_cast<DWORD>(res::BlockSize(*strings)) : 0;
}

BOOL GetFileVersionInfoW(const wchar_t* path, DWORD, DWORD size, void* data) {
  const auto strings = res::StringsOf(path);
  // The file is read anew here, so the size is checked against its present strings and not the
  // earlier answer.
  if (!strings || !data || size < res::BlockSize(*strings)) return FALSE;
  const res::BlockHeader header{res::kBlockMagic, kVersionLanguage, kVersionCodePage};
  std::memcpy(data, &header, sizeof header);
  wchar_t* out = reinterpret_cast<wchar_t*>(static_cast<char*>(data) + sizeof header);
  for (const auto& [name, value] : *strings)
    for (const std::wstring* part : {&name, &value}) {
      // The extra unit copies the terminator, which VerQueryValueW needs to step from part to
      // part.
      std::wmemcpy(out, part->c_str(), part->size() + 1);
      out += part->size() + 1;
    }
  *out = L'\0';
  return TRUE;
}

// Answers point into the caller's block and last only as long as it does. The length counts bytes
// for the translation, but characters with the terminator for a string.
BOOL VerQueryValueW(const void* block, const wchar_t* subBlock, void** buffer, UINT* length) {
  if (!block || !subBlock || !buffer || !length) return FALSE;
  res::BlockHeader header;
  std::memcpy(&header, block, sizeof header);
  if (header.magic != res::kBlockMagic) return FALSE;
  const std::wstring_view query(subBlock);
  if (text::EqualsNoCase(query, L"\\VarFileInfo\\Translation")) {
    *buffer = static_cast<char*>(const_cast<void*>(block)) + offsetof(res::BlockHeader, language);
    *length = 2 * sizeof(WORD);
    return TRUE;
  }
  constexpr std::wstring_view kStrings = L"\\StringFileInfo\\";
  // The prefix takes 16 characters, the translation 16 to 23, a backslash 24, and the name starts
  // at 25. The length test comes first so that the index and substr stay in range.
  if (query.size() < kStrings.size() + 9 || !text::EqualsNoCase(query.substr(0, kStrings.size()), kStrings) ||
      query[kStrings.size() + 8] != L'\\' || !res::ParseTranslation(query.substr(kStrings.size(), 8)))
    return FALSE;
  const std::wstring_view name = query.substr(kStrings.size() + 9);
  wchar_t* at = reinterpret_cast<wchar_t*>(static_cast<char*>(const_cast<void*>(block)) + sizeof header);
  // No block size is passed in, so the walk relies on the empty name at the end to stop.
  while (*at) {
    const size_t nameLength = std::wcslen(at);
    wchar_t* value = at + nameLength + 1;
    const size_t valueLength = std::wcslen(value);
    if (text::EqualsNoCase(std::wstring_view(at, nameLength), name)) {
      *buffer = value;
      *length = static_cast<UINT>(valueLength + 1);
      return TRUE;
    }
    at = value + valueLength + 1;
  }
  return FALSE;
}

DWORD GetModuleFileNameW(HMODULE, wchar_t* path, DWORD size) {
  if (!path || size == 0) return 0;
  std::vector<char> native(4096);
  // readlink writes no terminator; its result alone gives the length.
  const ssize_t n = ::readlink("/proc/self/exe", native.data(), native.size() - 1);
  if (n <= 0) return 0;
  const std::wstring wide = text::FromUtf8(std::string_view(native.data(), static_cast<size_t>(n)));
  const size_t copied = std::min<size_t>(wide.size(), size - 1);
  std::wmemcpy(path, wide.c_str(), copied);
  path[copied] = L'\0';
  // A cut path answers the full buffer size: with size 5 and a path of 10, 4 characters are copied
  // and 5 is returned. A whole path answers its length, which is always below size.
  return copied < wide.size() ? size : static_cast<DWORD>(copied);
}
