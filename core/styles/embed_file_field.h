// CEmbedFileField: a document-file value that carries a whole file; reading it writes the content out
// to a private temporary copy that the rest of the program uses in place of the embedded file.
#pragma once

#include <string>

#include "core/styles/field_data.h"

// Field data, little-endian, the same in every file version:
//   offset 0      u32  n: bytes of the stored name with its terminating zero
//   offset 4      n    the stored name in Windows-1252, zero-terminated
//   offset 4 + n  u32  L: bytes of content (0 when there is none)
//   offset 8 + n  L    the content
class CEmbedFileField : public CFieldData {
 public:
  CEmbedFileField() = default;
  // A null name stores the file under the path's own file name and extension.
  explicit CEmbedFileField(const wchar_t* path, const wchar_t* name = nullptr);
  CEmbedFileField(const CEmbedFileField&) = default;
  CEmbedFileField& operator=(const CEmbedFileField&) = default;

  // Extracts the content into the extraction folder (see SetTempFolder), or takes a copy extracted
  // before from a value with the same name (case ignored), length and bytes; skips, on a seekable
  // stream, to the end of the size bytes. A failure leaves the value as it was and no file behind.
  int Read(SeekableStream* stream, int64_t size, uint32_t version) override;
  // The name, the length of the file at the path now (0 when the path is empty or names no readable
  // file) and its bytes. -1 also when the file changes length while it is copied.
  int Write(Stream* stream, uint32_t version) override;
  // Bytes of the name in Windows-1252 + 9 + the file's length now, as Write will find it.
  int64_t Size(uint32_t version) override;
  CFieldData* NewCopy() override { return new CEmbedFileField(*this); }

  // Before writing, the file whose content is stored; after reading, the extracted copy (native), or
  // empty when there was no content.
  const std::wstring& GetPath() const { return m_path; }
  const std::wstring& GetName() const { return m_name; }

  // The folder copies are extracted into, set by every StartUp (null gives an empty one). Copies go
  // into a private folder (mode 0700) made inside it, or inside the user's temporary folder when it
  // is empty or does not exist; each copy is a new file of mode 0600 named "~TOVKE0000" and so on,
  // with the stored name's extension when that is letters and digits only.
  static void SetTempFolder(const wchar_t* folder);
  // Deletes every extracted copy, the last one first, and forgets it; a copy that cannot be deleted
  // stays listed and the answer is false. Private folders left empty are removed. The last ShutDown
  // calls it, once nothing uses the copies any more.
  static bool DeleteEmbeddedTempFiles();

 private:
  std::wstring m_path;
  std::wstring m_name;
};
