// The linked files lists' building blocks: the size texts, the document-type table both ways, and the
// bitmap item table loaded from the program's pictures.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "app/dialogs/bitmap_items.h"
#include "app/dialogs/linked_file_size.h"
#include "app/resources/program_pictures.h"

namespace {

// Each value is cut, not rounded: 1048575 bytes are 1023.999 KB and show as 1023.9 KB, so the text
// never claims a unit that has not been reached. Plain bytes carry no tenths. GB is the largest
// unit here, so 5000 GB stays in GB.
TEST(LinkedFilesTest, SizesShowTheirUnitWithTheTenthsRoundedDown) {
  const struct {
    uint64_t bytes;
    const wchar_t* shown;
  } cases[] = {
      {0, L"0 B"},
      {1023, L"1023 B"},
      {1024, L"1.0 KB"},
      {1536, L"1.5 KB"},
      {1048575, L"1023.9 KB"},
      {1048576, L"1.0 MB"},
      {1073741823, L"1023.9 MB"},
      {3221225472ull, L"3.0 GB"},
      {5000ull * 1073741824ull, L"5000.0 GB"},
  };
  for (const auto& c : cases) EXPECT_EQ(std::wstring(FormatLinkedFileSize(c.bytes).GetString()), c.shown) << c.bytes;
}

TEST(LinkedFilesTest, DocumentTypesAndPicturesMapBothWays) {
  // The rows follow the order of kDocumentTypePictures, but a type number is not its row: picture
  // 350 stands at index 3 and is type 1.
  const struct {
    uint32_t picture, type;
  } table[] = {{282, 0}, {283, 3}, {285, 4}, {350, 1}, {298, 2}, {284, 5}};
  for (int i = 0; i < kDocumentTypeCount; ++i) {
    EXPECT_EQ(kDocumentTypePictures[i], table[i].picture) << i;
    EXPECT_EQ(DocumentTypeOfPicture(table[i].picture), table[i].type);
    EXPECT_EQ(PictureOfDocumentType(table[i].type), table[i].picture);
  }
  // The array holds one element more than the count, the zero that LoadBitmapItems takes as its
  // end mark.
  EXPECT_EQ(kDocumentTypePictures[kDocumentTypeCount], 0u);
  EXPECT_EQ(std::wstring(kDocumentTypeNames[3]), L"Email");
  // An unknown picture gives 7, which is no type itself: asked back, 7 gives picture 0.
  for (uint32_t outside : {0u, 281u, 339u}) EXPECT_EQ(DocumentTypeOfPicture(outside), 7u) << outside;
  for (uint32_t outside : {6u, 7u, 0xFFFFFFFFu}) EXPECT_EQ(PictureOfDocumentType(outside), 0u) << outside;
}

TEST(LinkedFilesTest, BitmapItemsLoadUpToTheEndMarkAndAreFoundByResource) {
  BitmapItemTable empty;
  EXPECT_EQ(empty.ImageIndexOf(282), -1);

  yarnlog::RegisterProgramPictures();
  BitmapItemTable table;
  LoadBitmapItems(table, kDocumentTypePictures, kDocumentTypeNames);
  ASSERT_EQ(table.m_nCount, kDocumentTypeCount);
  for (int i = 0; i < table.m_nCount; ++i) {
    BITMAP size{};
    ASSERT_NE(table.m_Items[i].m_Bitmap.GetSafeHandle(), nullptr) << i;
    table.m_Items[i].m_Bitmap.GetBitmap(&size);
    EXPECT_EQ(size.bmWidth, 16);
    EXPECT_EQ(size.bmHeight, 16);
    EXPECT_EQ(table.m_Items[i].m_strName, CString(kDocumentTypeNames[i]));
    // Image indexes start at 10 so that they differ from positions: picture 350, at position 3,
    // must answer 13.
    table.m_Items[i].m_nImageIndex = 10 + i;
  }
  EXPECT_EQ(table.ImageIndexOf(350), 13);
  EXPECT_EQ(table.ImageIndexOf(999), -1);

  // A list without its end mark stops at fifty items.
  uint32_t many[60];
  const wchar_t* names[60];
  for (int i = 0; i < 60; ++i) {
    many[i] = 282;
    names[i] = L"Document";
  }
  BitmapItemTable full;
  LoadBitmapItems(full, many, names);
  // All 60 entries are the same valid picture, so only the table's limit can end the loading.
  EXPECT_EQ(full.m_nCount, BitmapItemTable::kMaxItems);
}

}  // namespace
