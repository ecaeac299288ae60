// Theme files: the stream record with its pictures, and the file forms that never throw.
#include <cerrno>
#include <cstring>
#include <cwchar>
#include <memory>

#include "core/foundations/file_helpers.h"
#include "core/foundations/stream.h"
#include "core/foundations/stream_transfers.h"
#include "core/styles/embed_file_field.h"
#include "core/styles/theme.h"
#include "platform/io/atomic_file.h"
#include "platform/io/file_system.h"

// Moves a theme between memory and one binary record: a 32-byte tag, the version, the pictures,
// the theme colours, then the pools of styles. The stream forms do the work and let
// CReadWriteException out; the path forms wrap them and turn a failure into a message and a return
// of 0. Pictures precede the styles, and once the pools are filled UpdateFills moves the fills
// from the stored paths to the local ones that ReadImages collected. The texts below answer the
// negative codes of the stream Read.
const wchar_t* const CTheme::kNotAThemeFile = L"The file is not a theme file, or it is damaged.";
const wchar_t* const CTheme::kNewerThemeFile = L"The theme file was made by a newer version of the program.";
const wchar_t* const CTheme::kOlderThemeFile = L"The theme file was made by an older version of the program.";

namespace {

constexpr size_t kKindTagBytes = 32;

// Counts what passes through, so a picture record can be checked against the size announced before it.
class CountingStream : public Stream {
 public:
  // The target is borrowed: it is not deleted here and must outlive the counter.
  explicit CountingStream(Stream* target) : target_(target) {}
  size_t Write(const void* buffer, size_t size, size_t count) override {
    const size_t n = target_->Write(buffer, size, count);
    // The target returns whole items, not bytes: 3 items of 4 bytes add 12. Counting what it
    // accepted, not what was asked, lets WriteImages notice a short write.
    bytes_ += static_cast<uint64_t>(n) * size;
    return n;
  }
  size_t Read(void*, size_t, size_t) override { return 0; }
  uint64_t bytes() const { return bytes_; }

 private:
  Stream* target_;
  uint64_t bytes_ = 0;
};

// Cuts the message to fit and terminates it, which wcsncpy alone does not do for a long text: with
// a size of 8 at most 7 characters are copied and index 7 gets the terminator. A null buffer or a
// size of 0 means no text is wanted.
void CopyMessage(const wchar_t* message, wchar_t* errorText, int errorTextSize) {
  if (errorText == nullptr || errorTextSize <= 0) return;
  std::wcsncpy(errorText, message, static_cast<size_t>(errorTextSize) - 1);
  errorText[errorTextSize - 1] = L'\0';
}

// Takes over the exception: it is deleted even when there is no buffer for its text, so the caller
// must not use it afterwards.
void ReportError(CReadWriteException* e, wchar_t* errorText, int errorTextSize) {
  if (errorText != nullptr && errorTextSize > 0) e->GetErrorMessage(errorText, static_cast<UINT>(errorTextSize));
  e->Delete();
}

// Has to run before other library calls can change errno. An errno of 0 is reported as EIO, so a
// failure does not get the text for success.
void ReportErrno(wchar_t* errorText, int errorTextSize) {
  CopyMessage(_wcserror(errno != 0 ? errno : EIO), errorText, errorTextSize);
}

// Takes the negative results of the stream Read; -1 and any other code get the general message.
const wchar_t* ReadFailureMessage(int code) {
  if (code == -2) return CTheme::kNewerThemeFile;
  if (code == -3) return CTheme::kOlderThemeFile;
  return CTheme::kNotAThemeFile;
}

}  // namespace

// Returns the bytes written, pictures included, and rebuilds m_Images on the way. Read takes the
// fields in exactly this order, so a change of layout must be made in both and needs a new
// kVersion.
int CTheme::Write(Stream* stream) {
  uint64_t bytes = StreamWriteBytes(kKindTag, kKindTagBytes, stream);
  bytes += StreamWriteDwords(&kVersion, 1, stream);
  BuildImageList();
  bytes += WriteImages(stream);
  bytes += StreamWriteDwords(m_ThemeColors, kColorCount, stream);
  for (uint32_t type = 0; type < kPoolCount; ++type) {
    const CStylePool& pool = m_Pools[type];
    // An empty pool still gets its header. Read stops after the pool with the highest number, so
    // that one has to be written last.
    const uint32_t head[2] = {type, static_cast<uint32_t>(pool.Length())};
    bytes += StreamWriteDwords(head, 2, stream);
    // Annotations and pictures are placed with their default style, so the file always names one.
    const CGBaseObjectStyle* placed = type == 2 || type == 3 ? pool.GetDefaultStyle() : nullptr;
    for (int32_t i = 0; i < pool.Length(); ++i) {
      const CGBaseObjectStyle* style = pool.StyleAt(i);
      // The default mark is set on a copy, so saving a theme leaves the flags in its pools as they
      // were.
      std::unique_ptr<CGBaseObjectStyle> copy(style->Copy());
      if (style == placed) copy->SetDefault(true);
      bytes += copy->WriteBase(stream);
      bytes += copy->Write(stream);
    }
  }
  return static_cast<int>(bytes);
}

void CTheme::BuildImageList() {
  m_Images.Clear();
  for (const CStylePool& pool : m_Pools) {
    for (int32_t i = 0; i < pool.Length(); ++i) {
      ARRAY<CFillStyle> fills;
      pool.StyleAt(i)->GetFills(fills);
      for (int32_t f = 0; f < fills.Length(); ++f) {
        // When writing, both paths are the fill's own. The lookup before the insert keeps one
        // entry per path, so a picture shared by several fills is stored once.
        ImageMap entry{fills[f].m_Picture.m_Path, fills[f].m_Picture.m_Path};
        if (m_Images.Find(entry) < 0) m_Images.InsertInPlace(entry);
      }
    }
  }
}

uint64_t CTheme::WriteImages(Stream* stream) {
  const uint32_t count = static_cast<uint32_t>(m_Images.Length());
  uint64_t bytes = StreamWriteDwords(&count, 1, stream);
  for (int32_t i = 0; i < m_Images.Length(); ++i) {
    const CString& path = m_Images[i].m_StoredPath;
    CEmbedFileField picture(path.GetString(), path.GetString());
    const int64_t size = picture.Size(0);
    // The size field is a signed 32-bit number: a picture of 2147483648 bytes would not fit, so it
    // is refused before its record is begun.
    if (size > INT32_MAX) ThrowReadWriteError(EFBIG);
    const int32_t announced = static_cast<int32_t>(size);
    bytes += StreamWrite(&announced, 4, 1, stream);
    CountingStream counted(stream);
    // A picture that changed length since it was measured would leave a record of the wrong size.
    if (picture.Write(&counted, 0) != 0 || counted.bytes() != static_cast<uint64_t>(size)) ThrowReadWriteError(EIO);
    bytes += counted.bytes();
  }
  return bytes;
}

// Adds to the pools without clearing them and can stop halfway, by a negative code or an
// exception. The path form and apply_jread therefore read into a fresh theme and take its content
// over only on success.
int CTheme::Read(SeekableStream* stream) {
  char tag[kKindTagBytes];
  uint64_t bytes = StreamReadBytes(tag, kKindTagBytes, stream);
  if (std::memcmp(tag, kKindTag, kKindTagBytes) != 0) return -1;
  uint32_t version = 0;
  bytes += StreamReadDwords(&version, 1, stream);
  // Only an exact version match is read: the style records carry no lengths by which an unfamiliar
  // layout could be skipped.
  if (version > kVersion) return -2;
  if (version < kVersion) return -3;
  bytes += ReadImages(stream);
  bytes += StreamReadDwords(m_ThemeColors, kColorCount, stream);
  for (;;) {
    uint32_t head[2] = {};
    bytes += StreamReadDwords(head, 2, stream);
    const uint32_t type = head[0];
    std::unique_ptr<CGBaseObjectStyle> blank(TypeToStyle(type));
    // Without a class the style records cannot be stepped over: their length is the class's own.
    if (!blank && head[1] > 0) return -1;
    // A type without a class gets here only with a count of 0; it has no records, so the loop
    // moves on to the next header.
    for (uint32_t i = 0; blank && i < head[1]; ++i) {
      unsigned storedType = 0;
      bytes += blank->ReadBase(stream, storedType);
      bytes += blank->Read(stream);
      m_Pools[type].Add(*blank);
    }
    if (type == kPoolCount - 1) break;
  }
  // Needs both the pictures and the filled pools, so it cannot run any earlier.
  UpdateFills();
  return static_cast<int>(bytes);
}

uint64_t CTheme::ReadImages(SeekableStream* stream) {
  m_Images.Clear();
  uint32_t count = 0;
  uint64_t bytes = StreamReadDwords(&count, 1, stream);
  // Each record holds at least its size field, so the loop ends with the stream.
  for (uint32_t i = 0; i < count; ++i) {
    int32_t size = 0;
    bytes += StreamRead(&size, 4, 1, stream);
    // A negative size has no picture bytes behind it. The next four bytes are already the
    // following record's size field.
    if (size < 0) {
      m_Images.Insert(ImageMap{});
      continue;
    }
    CEmbedFileField picture;
    if (picture.Read(stream, size, 0) != 0) ThrowReadWriteError(ENODATA);
    bytes += static_cast<uint64_t>(size);
    m_Images.Insert(ImageMap{picture.GetName().c_str(), picture.GetPath().c_str()});
  }
  return bytes;
}

void CTheme::UpdateFills() {
  // ReadImages adds entries in file order, so the list is sorted once before the lookups below.
  m_Images.Sort();
  for (CStylePool& pool : m_Pools) {
    for (int32_t i = 0; i < pool.Length(); ++i) {
      CGBaseObjectStyle* style = pool.StyleAt(i);
      ARRAY<CFillStyle> fills;
      style->GetFills(fills);
      bool changed = false;
      for (int32_t f = 0; f < fills.Length(); ++f) {
        tagImagePath& picture = fills[f].m_Picture;
        const int32_t found = m_Images.Find(ImageMap{picture.m_Path, CString()});
        // A path the file carries no picture for would name some local file: it is dropped.
        const CString local = found >= 0 ? m_Images[found].m_LocalPath : CString();
        // Offset and length count as well as the path: a fill that already has the right path but
        // a nonzero offset is still rewritten.
        if (picture.m_Path == local && picture.m_nOffset == 0 && picture.m_nLength == 0) continue;
        picture.m_Path = local;
        picture.m_nOffset = 0;
        picture.m_nLength = 0;
        changed = true;
      }
      // Unchanged styles are left alone: setting a legend's fills would replace every swatch of its caps.
      if (changed) style->SetFills(fills);
    }
  }
}

int CTheme::Write(const wchar_t* path, wchar_t* errorText, int errorTextSize) {
  io::AtomicFile file(path);
  if (file.file() == nullptr) {
    ReportErrno(errorText, errorTextSize);
    return 0;
  }
  try {
    FileStream stream(file.file());
    const int bytes = Write(&stream);
    if (!file.Commit()) ThrowReadWriteError(EIO);
    // The colours count as saved only after the commit; a failed write leaves m_SavedColors as it
    // was.
    for (int i = 0; i < kColorCount; ++i) m_SavedColors[i] = m_ThemeColors[i];
    return bytes;
  } catch (CReadWriteException* e) {
    ReportError(e, errorText, errorTextSize);
    return 0;
  }
}

int CTheme::Read(const wchar_t* path, wchar_t* errorText, int errorTextSize) {
  FILE* file = nullptr;
  try {
    file = OpenFile(path, L"rb");
    FileStream stream(file);
    auto stored = std::make_unique<CTheme>();
    const int bytes = stored->Read(&stream);
    FILE* done = file;
    // Cleared before the close, so that if CloseFile throws, the handler does not close the same
    // file a second time.
    file = nullptr;
    CloseFile(done);
    if (bytes < 0) {
      CopyMessage(ReadFailureMessage(bytes), errorText, errorTextSize);
      return 0;
    }
    // Reached only with a complete record: a wrong tag, another version or a short file leaves
    // this theme untouched.
    AssignContent(*stored);
    for (int i = 0; i < kColorCount; ++i) m_SavedColors[i] = m_ThemeColors[i];
    return bytes;
  } catch (CReadWriteException* e) {
    if (file != nullptr) std::fclose(file);
    ReportError(e, errorText, errorTextSize);
    return 0;
  }
}

// Looks at the first 36 bytes only, the tag and the version. A file that passes can still fail in
// Read if its body is damaged.
bool CTheme::IsValidThemeFile(const wchar_t* path) {
  FILE* file = nullptr;
  try {
    file = OpenFile(path, L"rb");
    char tag[kKindTagBytes];
    uint32_t version = 0;
    ReadFile(tag, 1, kKindTagBytes, file);
    ReadFile(&version, 4, 1, file);
    std::fclose(file);
    return std::memcmp(tag, kKindTag, kKindTagBytes) == 0 && version == kVersion;
  } catch (CReadWriteException* e) {
    e->Delete();
    if (file != nullptr) std::fclose(file);
    return false;
  }
}
