// CDeviceImage: a picture placed in a chart rectangle, loaded from a file, a part of a file, a resource
// or a bitmap handle, shared through the process-wide picture pool, and painted stretched, tiled, centred
// or keeping its proportions, faded, with a transparent colour and bevels.
#pragma once

#include <cstdint>

#include "core/devices/gdiplus_helpers.h"
#include "core/devices/image_layer.h"
#include "core/foundations/attribute_pool.h"
#include "core/foundations/bound_object.h"
#include "core/foundations/kcx_object.h"
#include "core/styles/device_types.h"
#include "core/styles/image_path.h"
#include "platform/win/cstring.h"
#include "platform/win/exception.h"

class CBitmap;
class CDC;

// A pooled picture: where it comes from, and the decoded picture, owned by the record once set.
// Assignment copies the pointer, not the picture.
struct LeadImage {
  tagImagePath m_Path;
  _BITMAPHANDLE* m_pBitmap = nullptr;
};

// The process-wide picture pool: records shared while referenced, the unreferenced removed. Records
// compare by where the picture comes from (file offset, length, requested width and height, path).
CAttributePool<LeadImage>& GetImagePool();


// Why loading or painting a picture failed: 0 unknown, 1 the file or resource cannot be loaded, 2 and 3
// painting, 4 no device context, 5 the image layer's result (the detail) when decoding, resizing or
// copying fails.
class CDeviceImageException : public CException {
 public:
  CDeviceImageException(uint32_t code, int detail, const char* file, int line)
      : m_nCode(code), m_nDetail(detail), m_pFile(file), m_nLine(line) {}
  uint32_t GetCode() const { return m_nCode; }
  int GetDetail() const { return m_nDetail; }
  // Where it was raised, for debugging.
  const char* GetSourceFile() const { return m_pFile; }
  int GetSourceLine() const { return m_nLine; }
  CString GetMessage() const;
  bool GetErrorMessage(wchar_t* buffer, UINT capacity, UINT* helpContext = nullptr) const override;
  int ReportError(UINT boxType = 0, UINT messageId = 0) const override;

 private:
  uint32_t m_nCode;
  int m_nDetail;
  const char* m_pFile;
  int m_nLine;
};

class CDeviceImage : public BINDING_OBJ, public cKCXobject {
 public:
  CDeviceImage();
  // An empty picture with a journal id taken earlier rather than a new one.
  explicit CDeviceImage(uint32_t journalId);
  CDeviceImage(const CDeviceImage& other);
  ~CDeviceImage() override;

  // Shares the other's picture; copies its place, flags and look, except the intensity.
  CDeviceImage& operator=(const CDeviceImage& other);
  CDeviceImage& operator=(const CTRect<double>& rect);
  CDeviceImage& operator=(const BINDING_OBJ& other);

  // A picture exists and the rectangle is visible.
  bool IsVisible() const override;
  // Sizing keeps the picture's proportions unless it is tiled or centred, and no side goes under 0.2 inch.
  bool PreProcessDeltaSize(CTPoint<double>& delta) override;
  bool PreProcessSizeRequest(int& handles) override;
  bool jwrite(JOURNAL_OPERATIONS op) override;
  bool jread(JOURNAL_OPERATIONS& op) override;
  CString whoAmI() const override { return L"CDeviceImage"; }

  // Each closes the current picture first, answers true on success and throws CDeviceImageException* on
  // failure (the object then has no picture). An empty path answers true with no picture. The part form
  // resizes to width x height when both are non-zero; a length of 0 means to the end of the file.
  bool LoadFile(const wchar_t* path);
  bool LoadFile(const wchar_t* path, uint32_t offset, uint32_t length, uint32_t width, uint32_t height);
  bool LoadFile(const tagImagePath& path);
  // A raw-data resource, else a bitmap resource, of the module; the key path is "#<id>" for a number.
  bool LoadFile(HINSTANCE module, const wchar_t* name);
  // Pools a copy of the picture under a new name "@<n>".
  bool LoadFromHandle(const _BITMAPHANDLE& handle);
  // Drops the picture (freeing it when no other object shares it); the transparency is cleared.
  bool CloseFile();
  // CloseFile, then the rectangle and the source rectangle become zero.
  void Clear();

  // Draws into the page: page and visible area are logical pixel rectangles, the page's top-left the
  // drawing origin, the visible area null for the whole box. Without a picture the screen shows a
  // crossed box with the caption and the path; a printer shows nothing. Throws code 4 for a null context.
  bool Paint(CDC* dc, const CRect& page, const CRect* visible, const wchar_t* caption);
  // The region (device pixels, the caller's) of the picture's transparent-colour pixels over the box.
  HRGN GetTransparencyRgn(CDC* dc);
  // The darkest, lightest and mean brightness (0..255) of the picture, moved up by the intensity;
  // false without a decoded picture.
  bool GetMinMaxWhiteLevel(long& minimum, long& maximum, long& mean);

  LeadImage* GetImage() const;
  _BITMAPHANDLE* GetBitmap() const;
  const wchar_t* GetFileName() const;
  bool IsOpen() const { return GetBitmap() && GetBitmap()->m_hBitmap; }
  bool IsAnyDirty() const { return IsDirty(); }
  double AspectX() const;  // width / height of the decoded picture, 1 without one
  double AspectY() const;
  // The decoded picture's pixel size in inches at the screen's resolution, or (0, 0).
  CTSize<double> UnscaledSize() const;
  const CTRect<double>& GetSourceRect() const { return m_SourceRect; }

  uint32_t GetTileMode() const { return m_nTileMode; }
  void SetTileMode(uint32_t mode) { m_nTileMode = mode & 0x3E; }
  void Center(bool on);
  void TileHorizontally(bool on);
  void TileVertically(bool on);
  void Stretch(bool on);
  void MaintainAspect(bool on);
  void MaintainAspectShrink(bool on);
  bool IsCentered() const { return m_nTileMode & TILE_CENTER; }
  bool IsTiledVertically() const { return m_nTileMode & TILE_VERTICAL; }
  bool IsTiledHorizontally() const { return m_nTileMode & TILE_HORIZONTAL; }
  bool IsAspect() const { return m_nTileMode & (TILE_KEEP_ASPECT | TILE_SHRINK_ASPECT); }
  bool IsStretched() const { return false; }

  void SetBicubicMode(bool on) { m_bBicubic = on ? 1 : 0; }
  bool IsBicubicMode() const { return m_bBicubic != 0; }
  // Fade toward white, 0 (none) to 255.
  void SetIntensity(uint8_t intensity) { m_nIntensity = intensity; }
  uint8_t GetIntensity() const { return m_nIntensity; }
  void SetTransparent(bool on, COLORREF color) { m_bTransparent = on ? 1 : 0, m_nTransparentColor = color; }
  void SetBevelled(bool on) { m_bBevelled = on ? 1 : 0; }

  // An open-file dialog (the file must exist) starting in the folder with the filter ("Text|*.ext|...")
  // and title; true with the path in result when one was chosen. The ignored int is kept for callers.
  static bool BrowseFile(HWND parent, const wchar_t* folder, const wchar_t* filter, const wchar_t* title,
                         CString& result, int);
  // Attaches a new top-down DIB section of the size, 32 bits per pixel, 16 when wider than 9000 pixels.
  static bool CreateDIB(CDC* dc, CSize size, CBitmap& bitmap);

 private:
  // The road of every load: pools the key, decodes when the record has no picture yet.
  void LoadPart(const uint8_t* data, size_t size, uint32_t width, uint32_t height);
  void SetSourceFromBitmap();
  // Drawing one tile and the placeholder; Paint works out the geometry.
  struct TileSet;
  void PaintTiles(CDC* dc, const CRect& box, const CRect& visible);
  void PaintPlaceholder(CDC* dc, const CRect& box, const wchar_t* caption);

  uint8_t m_bBicubic = 0;
  CGdiPlus::BEVELS m_Bevels{};
  uint32_t m_nTileMode = 0;
  CAttributePool<LeadImage>::CAttributeID m_Picture;
  CTRect<double> m_SourceRect;
  uint8_t m_bBevelled = 0;
  uint8_t m_bTransparent = 0;
  COLORREF m_nTransparentColor = 0xFFFFFF;
  uint8_t m_nIntensity = 0;
};

// Throws a new CDeviceImageException* raised where the call stands.
[[noreturn]] void ThrowDeviceImage(uint32_t code, int detail = 0, const char* file = __builtin_FILE(),
                                   int line = __builtin_LINE());
