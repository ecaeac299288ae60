// The document-type pictures of an event's linked files with their names, and the table the linked
// files lists load them into.
#pragma once

#include <cstdint>

#include "platform/gdi/gdi_object.h"
#include "platform/win/cstring.h"

struct BitmapItem {
  uint32_t m_nResourceId = 0;
  CBitmap m_Bitmap;
  CString m_strName;
  int m_nImageIndex = -1;  // set by the dialog that adds the bitmap to its image list
};

struct BitmapItemTable {
  static constexpr int kMaxItems = 50;
  BitmapItem m_Items[kMaxItems];
  int m_nCount = 0;

  // The image-list index of the first item of that resource; -1 when none has it.
  int ImageIndexOf(uint32_t resourceId) const;
};

// Loads the bitmap of each id with the name at the same place, up to the terminating 0 or 50 items.
void LoadBitmapItems(BitmapItemTable& table, const uint32_t* resourceIds, const wchar_t* const* names);

// The six document types in the order the lists show them.
inline constexpr int kDocumentTypeCount = 6;
extern const uint32_t kDocumentTypePictures[kDocumentTypeCount + 1];  // zero-ended
extern const wchar_t* const kDocumentTypeNames[kDocumentTypeCount];

// 7 (no type) for a picture outside the table; 0 (no picture) for a type outside it.
uint32_t DocumentTypeOfPicture(uint32_t resourceId);
uint32_t PictureOfDocumentType(uint32_t docType);
