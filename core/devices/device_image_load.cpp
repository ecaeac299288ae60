// Loading pictures into the picture device through the pool, and closing them.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "core/devices/device_image.h"
#include "platform/io/path_finder.h"
#include "platform/res/resources.h"

namespace {

// The bytes [offset, offset + length) of the file the stored path names (length 0: to its end); code 1
// when the file cannot be read or the part lies beyond its end, as a document's offsets may.
std::vector<uint8_t> ReadPart(const wchar_t* path, uint32_t offset, uint32_t length) {
  const std::optional<std::string> native = io::FindPath(path);
  std::error_code error;
  const uintmax_t size = native ? std::filesystem::file_size(*native, error) : 0;
  if (!native || error) ThrowDeviceImage(1);
  // With length 0 and a 1000-byte file, offset 200 asks for 800 bytes. An offset of 1200 is held
  // to 1000, giving 0 rather than a wrapped unsigned number.
  const uint64_t wanted = length != 0 ? length : size - std::min<uintmax_t>(offset, size);
  // Testing the offset first keeps size - offset from wrapping. In a 1000-byte file, offset 900
  // with length 200 fails because 200 > 100; an empty part fails too.
  if (offset > size || wanted > size - offset || wanted == 0) ThrowDeviceImage(1);
  std::ifstream in(*native, std::ios::binary);
  std::vector<uint8_t> bytes(static_cast<size_t>(wanted));
  // A short read also fails, so the decoder does not get a partly filled buffer.
  if (!in.seekg(offset) || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
    ThrowDeviceImage(1);
  return bytes;
}

uintmax_t FileSize(const wchar_t* path) {
  const std::optional<std::string> native = io::FindPath(path);
  std::error_code error;
  const uintmax_t size = native ? std::filesystem::file_size(*native, error) : 0;
  // Opened just to prove that the file can be read; its size may be known even when opening it is
  // refused.
  std::ifstream readable(native.value_or(std::string()), std::ios::binary);
  if (!native || error || !readable) ThrowDeviceImage(1);
  return size;
}

CString NumberedName(const wchar_t* format, long number) {
  CString name;
  name.Format(format, number);
  return name;
}

}  // namespace

bool CDeviceImage::LoadFile(const wchar_t* path) {
  CloseFile();
  if (!path || !*path) return true;
  // The size becomes the length in the pool key, so a file whose length has changed gets a new
  // record and is decoded again.
  const uintmax_t size = FileSize(path);
  // Offsets and lengths are 32-bit; a larger file is read from its start to the end.
  return LoadFile(path, 0, size > UINT32_MAX ? 0 : static_cast<uint32_t>(size), 0, 0);
}

bool CDeviceImage::LoadFile(const tagImagePath& path) {
  return LoadFile(path.m_Path.GetString(), path.m_nOffset, path.m_nLength, 0, 0);
}

bool CDeviceImage::LoadFile(const wchar_t* path, uint32_t offset, uint32_t length, uint32_t width, uint32_t height) {
  CloseFile();
  if (!path || !*path) return true;
  // The requested size belongs to the key: the same file at 100 x 80 and at its own size makes two
  // records, so resizing one leaves the other alone.
  const tagImagePath key(path, offset, length, width, height);
  m_Picture = GetImagePool().Add(LeadImage{key, nullptr});
  if (!GetImage()) return false;
  try {
    // A record found with its picture is shared as it is, without opening the file.
    if (!GetImage()->m_pBitmap) {
      const std::vector<uint8_t> bytes = ReadPart(path, offset, length);
      LoadPart(bytes.data(), bytes.size(), width, height);
    }
  } catch (CDeviceImageException*) {
    // Frees a half-made picture and releases the record, so a later load does not find it. The
    // rethrow passes on the same exception object, which the catcher must then delete.
    CloseFile();
    throw;
  }
  SetSourceFromBitmap();
  return true;
}

bool CDeviceImage::LoadFile(HINSTANCE module, const wchar_t* name) {
  CloseFile();
  std::span<const uint8_t> data = res::FindResourceData(module, name, RT_RCDATA);
  if (data.empty()) data = res::FindResourceData(module, name, RT_BITMAP);
  if (data.empty()) ThrowDeviceImage(1);
  // A numeric name is an integer carried in the pointer and must not be read as text: resource 101
  // gets the path "#101".
  const CString path = IS_INTRESOURCE(name) ? NumberedName(L"#%ld", static_cast<long>(reinterpret_cast<uintptr_t>(name)))
                                            : CString(name);
  const tagImagePath key(path.GetString(), 0, static_cast<uint32_t>(data.size()), 0, 0);
  m_Picture = GetImagePool().Add(LeadImage{key, nullptr});
  if (!GetImage()) return false;
  try {
    if (!GetImage()->m_pBitmap) LoadPart(data.data(), data.size(), 0, 0);
  } catch (CDeviceImageException*) {
    CloseFile();
    throw;
  }
  SetSourceFromBitmap();
  return true;
}

bool CDeviceImage::LoadFromHandle(const _BITMAPHANDLE& handle) {
  CloseFile();
  static long counter = 0;
  CAttributePool<LeadImage>& pool = GetImagePool();
  tagImagePath key;
  // Counts on until the key is not in the pool. Adding a key already there would share its record,
  // and setting m_pBitmap below would overwrite the picture of another object.
  do {
    key = tagImagePath(NumberedName(L"@%ld", counter++).GetString(), 0, static_cast<uint32_t>(handle.m_nSize), 0, 0);
  } while (pool.Find(LeadImage{key, nullptr}).IsValid());
  m_Picture = pool.Add(LeadImage{key, nullptr});
  LeadImage* record = GetImage();
  if (!record) return false;
  // Given to the record before copying, so that CloseFile can free it if the copy fails.
  record->m_pBitmap = new _BITMAPHANDLE{};
  const int copied = L_CopyBitmap(record->m_pBitmap, const_cast<_BITMAPHANDLE*>(&handle), kBitmapHandleStamp);
  if (copied != kImageSuccess) {
    CloseFile();
    ThrowDeviceImage(5, copied);
  }
  SetSourceFromBitmap();
  return true;
}

void CDeviceImage::LoadPart(const uint8_t* data, size_t size, uint32_t width, uint32_t height) {
  FILEINFO info;
  // The data is identified before a bitmap is allocated, so unknown data leaves the record without
  // a picture.
  const int known = L_FileInfoMemory(data, &info, sizeof info, size);
  if (known != kImageSuccess) ThrowDeviceImage(5, known);
  if (info.m_nFormat < 1) ThrowDeviceImage(1);
  // The record owns the picture from here, so a failure below is freed by CloseFile. The key stays as
  // it was pooled: the next load of the same picture finds this record and decodes nothing.
  _BITMAPHANDLE* bitmap = GetImage()->m_pBitmap = new _BITMAPHANDLE{};
  const int loaded = L_LoadMemory(data, bitmap, kBitmapHandleStamp, 0, 1, 0, nullptr, nullptr, size);
  if (loaded != kImageSuccess) ThrowDeviceImage(5, loaded);
  if (width == 0 || height == 0) return;
  const int sized = L_SizeBitmap(bitmap, static_cast<int>(width), static_cast<int>(height), 0);
  if (sized != kImageSuccess) ThrowDeviceImage(5, sized);
}

void CDeviceImage::SetSourceFromBitmap() {
  const _BITMAPHANDLE* b = GetBitmap();
  // The source rectangle is in inches: 600 pixels at 300 per inch make 2. Without a positive
  // resolution the division is skipped and the rectangle stays as it was.
  if (!b || b->m_nXResolution <= 0 || b->m_nYResolution <= 0) return;
  m_SourceRect.SetRect(0, 0, double(b->m_nWidth) / b->m_nXResolution, double(b->m_nHeight) / b->m_nYResolution);
}

bool CDeviceImage::CloseFile() {
  CAttributePool<LeadImage>& pool = GetImagePool();
  LeadImage* record = GetImage();
  // Has to be checked before Release, which gives up the way to the record: the record has no
  // destructor that would free the picture. A count above 1 means another object still uses it.
  if (record && pool.GetReferenceCount(m_Picture) <= 1 && record->m_pBitmap) {
    L_FreeBitmap(record->m_pBitmap);
    delete record->m_pBitmap;
    record->m_pBitmap = nullptr;
  }
  m_Picture.Release();
  // Every load passes here first, so SetTransparent has to be called after loading, not before.
  m_bTransparent = 0;
  m_nTransparentColor = 0;
  return true;
}
