// A chart's free pictures in a document, and the picture records of old files.
#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "core/engine/placed_image.h"
#include "core/schema/binding_obj_field.h"
#include "core/schema/image_field.h"
#include "tests/core/docio/chart_part_fixture.h"
#include "tests/support/started_library.h"

namespace {

using docio_test::ExpectNumber;
using docio_test::Set;
using docio_test::StoredChain;
using testing_support::Fill;

// The same template serves old and current files: the version 320 record names its image by path
// in field 115, while later ones name a fill by pool position in field 240.
constexpr int kPictureTemplate = 14;

// The image rectangle starts 0.1 right of and below the picture's own, so {2, 3, 4, 5} goes with
// {2.1, 3.1, 4, 5} and a mix-up of fields 116 and 117 would show. A null fill makes a picture that
// the writer leaves out.
CGImage Picture(const CTRect<double>& rect, const CFillStyle* fill) {
  CGImage picture;
  picture = rect;
  picture.GetNode().SetFill(fill, false);
  picture.GetNode().GetBgImage() = CTRect<double>(rect.left + 0.1, rect.top + 0.1, rect.right, rect.bottom);
  return picture;
}

class PicturesTest : public docio_test::ChartPartTest {
 protected:
  // A result of 0 means that no chain was written, so callers can tell an empty outcome from a
  // stored one.
  uint32_t WritePictures(const ARRAY<CGImage>& pictures) {
    uint32_t head = 0;
    WritePart([&](CKCXDataFile& file) { return file.WritePictures(pictures, head); });
    return head;
  }
  // The caller supplies the list, so a test can put entries in it first and see whether the read
  // removes them.
  void ReadPictures(ARRAY<CGImage>& pictures, uint32_t head) {
    CKCXDataFile file(2);
    OpenWithPools(file);
    ASSERT_EQ(file.ReadPictures(pictures, head), 0);
  }
  // An old file of the version with one picture record, filled by fill.
  uint32_t WriteOldPicture(uint32_t version, const std::function<void(CDataRecord&)>& fill) {
    uint32_t head = 0;
    WriteOldFile(version, [&](CKCXDataFile& file) {
      StoredChain chain(file, kPictureTemplate);
      Set(chain.Record(), 116, CBindingObjField(BINDING_OBJ(CTRect<double>{1, 2, 3, 4})));
      Set(chain.Record(), 117, CBindingObjField(BINDING_OBJ(CTRect<double>{1.5, 2.5, 3, 4})));
      // Runs after the two rectangles are set and before the record is written, so each test adds
      // just the image or fill field that its version uses.
      fill(chain.Record());
      chain.Write();
      head = chain.Head();
    });
    return head;
  }
};

TEST_F(PicturesTest, APictureWithoutAFillIsNotWrittenAndTheOthersReadBack) {
  // TILE_CENTER differs from the TILE_KEEP_ASPECT that pictures of old files receive, so a tile
  // mode lost on the way would be noticed.
  const CFillStyle photo = [] {
    CFillStyle fill = Fill(CFillStyle::FILL_PICTURE, CFillStyle::kNoColor);
    fill.m_TileMode = TILE_CENTER;
    return fill;
  }();
  ARRAY<CGImage> pictures;
  // The picture without a fill comes first, so the framed one must move up: it is the only record
  // of the chain and index 0 when read back.
  pictures.Insert(Picture({0, 0, 1, 1}, nullptr));
  CGImage framed = Picture({2, 3, 4, 5}, &photo);
  const CPenStyle pen(1, 0.02);
  const COLORREF colour = 0x123456;
  CShadow shadow;
  framed.GetNode().SetNodeType(static_cast<NODE_TYPE>(6));
  framed.GetNode().SetFgStyle(&pen);
  framed.GetNode().SetFgColor(&colour);
  framed.GetNode().SetShadow(&shadow);
  pictures.Insert(framed);
  const uint32_t head = WritePictures(pictures);
  ASSERT_NE(head, 0u);
  CPools& pools = *GetPools();
  const auto position = [](auto& pool, const auto& value) { return record_chain::GetIndex(pool.Find(value)); };
  EXPECT_EQ(ForEachInChain(head, kPictureTemplate,
                           [&](CDataRecord& r, size_t) {
                             const CBindingObjField* binding = r.GetFieldData<CBindingObjField>(116);
                             const CBindingObjField* rect = r.GetFieldData<CBindingObjField>(117);
                             ASSERT_NE(binding, nullptr);
                             ASSERT_NE(rect, nullptr);
                             EXPECT_EQ(static_cast<const CTRect<double>&>(binding->GetValue()), (CTRect<double>{2, 3, 4, 5}));
                             EXPECT_EQ(static_cast<const CTRect<double>&>(rect->GetValue()), (CTRect<double>{2.1, 3.1, 4, 5}));
                             ExpectNumber<LONG>(r, 240, position(pools.m_Fills, photo));
                             ExpectNumber<LONG>(r, 578, position(pools.m_NodeTypes, static_cast<NODE_TYPE>(6)));
                             ExpectNumber<LONG>(r, 579, position(pools.m_Pens, pen));
                             ExpectNumber<LONG>(r, 580, position(pools.m_Colors, colour));
                             ExpectNumber<LONG>(r, 581, position(pools.m_Shadows, shadow));
                           }),
            1u);
  // The comparison with field 240 would also hold if both sides were -1, so this makes sure that
  // the fill really is in the pool.
  EXPECT_GE(position(pools.m_Fills, photo), 0);

  ARRAY<CGImage> read;
  // The length of 1 after the read shows that this entry was replaced and not kept beside the
  // stored picture.
  read.Insert(CGImage());
  ReadPictures(read, head);
  ASSERT_EQ(read.Length(), 1);
  const CDeviceNode& node = read[0].GetNode();
  EXPECT_EQ(static_cast<const CTRect<double>&>(read[0]), (CTRect<double>{2, 3, 4, 5}));
  EXPECT_EQ(static_cast<const CTRect<double>&>(node.GetBgImage()), (CTRect<double>{2.1, 3.1, 4, 5}));
  ASSERT_NE(node.GetFill(), nullptr);
  EXPECT_TRUE(*node.GetFill() == photo);
  EXPECT_EQ(*node.GetNodeType(), static_cast<NODE_TYPE>(6));
  EXPECT_TRUE(*node.GetFgStyle() == pen);
  EXPECT_EQ(*node.GetFgColor(), colour);
  EXPECT_TRUE(*node.GetShadow() == shadow);
  EXPECT_FALSE(read[0].CanRelativelyPos());
}

// The list is not empty, but nothing in it can be stored, so the head stays 0, just as for a chart
// without pictures.
TEST_F(PicturesTest, NoPictureWithAFillWritesNoChain) {
  ARRAY<CGImage> pictures;
  pictures.Insert(Picture({0, 0, 1, 1}, nullptr));
  EXPECT_EQ(WritePictures(pictures), 0u);
}

TEST_F(PicturesTest, AnOldPicturePathIsFoundAsStoredOrElseBesideTheDocument) {
  // One file lies in a subfolder and one directly beside the document. The first case finds its
  // file by the relative path despite the backslashes and the different case. The other two name
  // folders that do not lead to a file, so only the file name is kept and looked up in the
  // document's folder.
  std::filesystem::create_directories(folder_.Native("pics"));
  folder_.Put("pics/inside.png", "inside");
  folder_.Put("beside.png", "beside");
  const struct {
    const wchar_t* stored;
    std::wstring found;
  } cases[] = {
      {L".\\pics\\INSIDE.png", folder_.Wide("pics/inside.png")},
      {L".\\gone\\beside.png", folder_.Wide("beside.png")},
      {L"C:\\Users\\someone\\Pictures\\beside.png", folder_.Wide("beside.png")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(c.stored)));
    // The record holds a path, an offset (12) and a length (34) instead of a fill position, and
    // the reader must build a picture fill from them.
    const uint32_t head = WriteOldPicture(320, [&](CDataRecord& r) { Set(r, 115, CImageField(c.stored, 12, 34)); });
    ARRAY<CGImage> read;
    ReadPictures(read, head);
    ASSERT_EQ(read.Length(), 1);
    const CFillStyle* fill = read[0].GetNode().GetFill();
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->m_nKind, CFillStyle::FILL_PICTURE);
    EXPECT_EQ(fill->m_TileMode, TILE_KEEP_ASPECT);
    EXPECT_EQ(std::filesystem::path(fill->m_Picture.m_Path.GetString()), std::filesystem::path(c.found));
    EXPECT_EQ(fill->m_Picture.m_nOffset, 12u);
    EXPECT_EQ(fill->m_Picture.m_nLength, 34u);
    EXPECT_EQ(static_cast<const CTRect<double>&>(read[0].GetNode().GetBgImage()), (CTRect<double>{1.5, 2.5, 3, 4}));
  }
}

// The record sets none of fields 578 to 581, so the node type falls back to 3 and the pen, colour
// and shadow stay null. The picture is still read although its fill is null, whereas the writer
// would have left it out.
TEST_F(PicturesTest, AVersion340PictureIsARectangleWithoutPenColourOrShadow) {
  const uint32_t head = WriteOldPicture(340, [](CDataRecord& r) { Set(r, 240, CNumberField<LONG>(-1)); });
  ARRAY<CGImage> read;
  ReadPictures(read, head);
  ASSERT_EQ(read.Length(), 1);
  const CDeviceNode& node = read[0].GetNode();
  EXPECT_EQ(*node.GetNodeType(), static_cast<NODE_TYPE>(3));
  EXPECT_EQ(node.GetFgStyle(), nullptr);
  EXPECT_EQ(node.GetFgColor(), nullptr);
  EXPECT_EQ(node.GetShadow(), nullptr);
  EXPECT_EQ(node.GetFill(), nullptr) << "a fill position the table cannot name";
  EXPECT_EQ(static_cast<const CTRect<double>&>(read[0]), (CTRect<double>{1, 2, 3, 4}));
}

TEST_F(PicturesTest, AFileBefore275OrNoChainEmptiesTheList) {
  for (const uint32_t version : {274u, 768u}) {
    SCOPED_TRACE(version);
    WriteOldFile(version, [](CKCXDataFile&) {});
    ARRAY<CGImage> read;
    read.Insert(CGImage());
    // Version 274 gets a nonzero head, so only its age can stop the read, and version 768 gets the
    // head 0 of no chain. Both empty the list, unlike ReadLegend, which leaves its target alone in
    // such cases.
    ReadPictures(read, version == 768 ? 0u : 40u);
    EXPECT_EQ(read.Length(), 0);
  }
}

}  // namespace
