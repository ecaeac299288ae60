// The bitmaps are the program's own pictures, found by number among its resources.
#include "app/dialogs/bitmap_items.h"

#include "app/resources/resource_ids.h"
#include "platform/mfc/win_app.h"
#include "platform/res/resources.h"
#include "platform/mfc/image_resource.h"

namespace {

// Fills a caller's table with the document-type pictures and their names, and translates between
// picture ids and document type numbers. The picture, name and type arrays share one order, so a
// type added or moved in one must be added or moved in all three. For example, place 1 joins the
// image picture, the name "Image" and type 3.
constexpr uint32_t kDocumentTypeOfPicture[kDocumentTypeCount] = {0, 3, 4, 1, 2, 5};
constexpr uint32_t kNoDocumentType = 7;

}  // namespace

const uint32_t kDocumentTypePictures[kDocumentTypeCount + 1] = {
    IDB_DOCTYPE_DOCUMENT, IDB_DOCTYPE_IMAGE, IDB_DOCTYPE_SOUND, IDB_DOCTYPE_EMAIL, IDB_DOCTYPE_VIDEO, IDB_DOCTYPE_URL, 0};
const wchar_t* const kDocumentTypeNames[kDocumentTypeCount] = {L"Document", L"Image", L"Sound",
                                                               L"Email",    L"Video", L"URL"};

// An item whose image index was not set yet also gives -1.
int BitmapItemTable::ImageIndexOf(uint32_t resourceId) const {
  for (int i = 0; i < m_nCount; ++i)
    if (m_Items[i].m_nResourceId == resourceId) return m_Items[i].m_nImageIndex;
  return -1;
}

void LoadBitmapItems(BitmapItemTable& table, const uint32_t* resourceIds, const wchar_t* const* names) {
  int count = 0;
  // The limit is tested before the id, so a list of 50 ids needs no terminator. The names must
  // reach as far as the ids.
  for (; count < BitmapItemTable::kMaxItems && resourceIds[count] != 0; ++count) {
    BitmapItem& item = table.m_Items[count];
    item.m_nResourceId = resourceIds[count];
    item.m_strName = names[count];
    // Frees the bitmap of an earlier load, so a table can be filled again.
    item.m_Bitmap.DeleteObject();
    HBITMAP loaded = LoadImage(AfxGetInstanceHandle(), MAKEINTRESOURCEW(resourceIds[count]), IMAGE_BITMAP, 0, 0,
                               LR_CREATEDIBSECTION);
    // A picture that fails to load still keeps its place, with id and name but no bitmap.
    if (loaded) item.m_Bitmap.Attach(loaded);
  }
  table.m_nCount = count;
}

uint32_t DocumentTypeOfPicture(uint32_t resourceId) {
  for (int i = 0; i < kDocumentTypeCount; ++i)
    if (kDocumentTypePictures[i] == resourceId) return kDocumentTypeOfPicture[i];
  return kNoDocumentType;
}

uint32_t PictureOfDocumentType(uint32_t docType) {
  for (int i = 0; i < kDocumentTypeCount; ++i)
    if (kDocumentTypeOfPicture[i] == docType) return kDocumentTypePictures[i];
  return 0;
}
