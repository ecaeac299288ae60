// The fill pool with its embedded pictures, and the shadow pool, in a document.
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/schema/memo_field.h"
#include "core/styles/embed_file_field.h"
#include "core/styles/pools.h"
#include "tests/core/docio/pool_family_fixture.h"

namespace {

using docio_test::ExpectField;
using docio_test::ExpectNumber;
using docio_test::Set;
using testing_support::Fill;

// Writes fill and shadow pools into a document and checks them from two sides: the stored records
// field by field, and the pools read back after a restart. Records refer to one another by
// position, so a picture fill holds the position of a text record that embeds the picture, and the
// id table of the reading file turns position k into an id in the current pool. Tests for older
// versions write a single fill record by hand and read it with the same code.
constexpr uint32_t kFillHead = 201, kTextHead = 241, kShadowHead = 211;
// Template ids choose a record's layout; the heads above are fields of the header record that hold
// where a chain starts.
constexpr int kFillTemplate = 21, kTextTemplate = 33;

// The tile mode and fade level are set so that both can be followed through the file. The path
// need not exist, which one test uses to embed a missing picture.
CFillStyle PictureFill(const std::wstring& path) {
  CFillStyle fill = Fill(CFillStyle::FILL_PICTURE, CFillStyle::kNoColor);
  fill.m_Picture.m_Path = path;
  fill.m_TileMode = TILE_CENTER;
  fill.m_nFadeLevel = 128;
  return fill;
}

// The usual order is WriteFills, Restart, then ReadFills with a new file object. Skipping the
// restart would leave the pools of the writing side in place, and a fill found there would prove
// nothing about the file.
class FillPoolTest : public docio_test::PoolFamilyTest {
 protected:
  void WriteFills(const std::vector<CFillStyle>& fills) {
    CAttributePool<CFillStyle> pool(false, CmpFillStyle);
    for (const CFillStyle& fill : fills) pool.Add(fill);
    // If the pool merged two fills or dropped one, record k would no longer stand for fills[k],
    // and the tests comparing by position would mislead.
    ASSERT_EQ(pool.Length(), static_cast<int32_t>(fills.size()));
    WriteDocument([&](CKCXDataFile& file) { return file.WriteFillPool(pool); });
  }
  // The fills the document's chain gives after a fresh start, in table order.
  std::vector<CFillStyle> ReadFills(CKCXDataFile& file) {
    Open(file);
    EXPECT_EQ(file.ReadFillPool(GetPools()->m_Fills), 0);
    std::vector<CFillStyle> fills;
    // The fills are fetched through the id table because a fill's place in the pool need not be
    // its place in the file.
    const ARRAY<CFillStyleID>& table = file.IdTable<CFillStyleID>();
    for (int32_t k = 0; k < table.Length(); ++k) fills.push_back(GetPools()->m_Fills[table[k]]);
    return fills;
  }
  // The picture-path position each fill record stores.
  std::vector<LONG> StoredTexts() {
    std::vector<LONG> texts;
    // Field 243 counts from 0 along the text chain, so two fills with the same number share one
    // embedded picture.
    ForEachStored(kFillHead, kFillTemplate, [&](CDataRecord& r, size_t) { texts.push_back(record_chain::Number<LONG>(r, 243)); });
    return texts;
  }
  std::wstring Picture(const std::string& name, const std::string& bytes) {
    folder_.Put(name, bytes);
    return folder_.Wide(name);
  }
  // Binary mode keeps the bytes exact. A file that cannot be opened gives an empty string, so
  // callers compare with known content.
  static std::string Bytes(const std::wstring& path) {
    std::ifstream in(std::filesystem::path(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

TEST_F(FillPoolTest, FillsReadBackWithEntryKTheKthFillWritten) {
  CFillStyle gradient = Fill(CFillStyle::FILL_GRADIENT, 0x112233, 0x445566);
  gradient.m_Direction = static_cast<DIRECTION>(4);
  gradient.m_nBevel = 1;
  const std::vector<CFillStyle> fills = {Fill(CFillStyle::FILL_SOLID, 0x00FF00), gradient, Fill(CFillStyle::FILL_NONE, 0)};
  WriteFills(fills);
  Restart();
  CKCXDataFile file(2);
  const std::vector<CFillStyle> read = ReadFills(file);
  ASSERT_EQ(read.size(), fills.size());
  for (size_t k = 0; k < fills.size(); ++k) EXPECT_TRUE(read[k] == fills[k]) << k;
}

// The three fills need two text records. The gradient and the solid fill share the empty text at
// position 0 and the picture takes position 1, so field 243 reads 0, 1, 0.
TEST_F(FillPoolTest, TheRecordsHoldTheirFieldsAndEmbedEachPictureOnce) {
  const std::wstring a = Picture("a.png", "picture A");
  CFillStyle gradient = Fill(CFillStyle::FILL_GRADIENT, 0x112233, 0x445566);
  gradient.m_Direction = static_cast<DIRECTION>(4);
  gradient.m_nBevel = 1;
  WriteFills({gradient, PictureFill(a), Fill(CFillStyle::FILL_SOLID, 0x0000FF)});
  EXPECT_EQ(ForEachStored(kTextHead, kTextTemplate, [&](CDataRecord& r, size_t k) {
              const CEmbedFileField* picture = r.GetFieldData<CEmbedFileField>(242);
              ASSERT_NE(picture, nullptr);
              // Compares content rather than path, since the embedded picture is reached through a
              // path of the reading side.
              if (k == 1) EXPECT_EQ(Bytes(picture->GetPath()), "picture A");
              else EXPECT_EQ(picture->GetPath(), L"");
            }),
            2u);  // the empty text, then A's
  EXPECT_EQ(ForEachStored(kFillHead, kFillTemplate, [&](CDataRecord& r, size_t k) {
              const CFillStyle& fill = k == 0 ? gradient : k == 1 ? PictureFill(a) : Fill(CFillStyle::FILL_SOLID, 0x0000FF);
              CFillStyle written;
              written = fill;  // what the pool holds of it
              ExpectNumber<ULONG>(r, 193, written.m_Color1);
              ExpectNumber<ULONG>(r, 194, written.m_Color2);
              ExpectNumber<DIRECTION>(r, 195, written.m_Direction);
              ExpectNumber<TILE_MODES>(r, 196, written.m_TileMode);
              ExpectNumber<LONG>(r, 243, k == 1 ? 1 : 0);
              ExpectNumber<int32_t>(r, 217, written.m_nKind);
              ExpectNumber<uint8_t>(r, 237, written.m_nFadeLevel);
              // The bevel is a number in memory but a bool on disk, so the record keeps just
              // whether it was nonzero.
              ExpectNumber<bool>(r, 310, written.m_nBevel != 0);
            }),
            3u);
}

// The shared empty text is written for the sake of fills that refer to it; with no fills that
// chain stays empty too, and both heads are 0.
TEST_F(FillPoolTest, NoFillsWriteNoTextAndNoFillRecord) {
  WriteFills({});
  EXPECT_EQ(StoredHead(kFillHead), 0u);
  EXPECT_EQ(StoredHead(kTextHead), 0u);
}

// The position is stored even without a picture: three fills give one empty text record and the
// positions 0, 0, 0.
TEST_F(FillPoolTest, FillsWithoutPicturesShareOneEmptyText) {
  WriteFills({Fill(CFillStyle::FILL_SOLID, 1), Fill(CFillStyle::FILL_SOLID, 2), Fill(CFillStyle::FILL_NONE, 0)});
  EXPECT_EQ(ForEachStored(kTextHead, kTextTemplate, [](CDataRecord&, size_t) {}), 1u);
  EXPECT_EQ(StoredTexts(), (std::vector<LONG>{0, 0, 0}));
}

TEST_F(FillPoolTest, TwoFillsOfOnePictureShareItsTextRecord) {
  const std::wstring a = Picture("a.png", "picture A");
  CFillStyle faded = PictureFill(a);
  // The fade level is the one difference, and it keeps the two fills apart in the pool while their
  // path stays the same. Equal fills would not test the sharing of the text.
  faded.m_nFadeLevel = 10;
  WriteFills({PictureFill(a), faded});
  EXPECT_EQ(ForEachStored(kTextHead, kTextTemplate, [](CDataRecord&, size_t) {}), 1u);
  EXPECT_EQ(StoredTexts(), (std::vector<LONG>{0, 0}));
}

TEST_F(FillPoolTest, AMissingPictureReadsEmptyAndAPresentOneAsAnExtractedCopy) {
  const std::wstring b = Picture("b.png", "the bytes of picture B");
  WriteFills({Fill(CFillStyle::FILL_SOLID, 0x00FF00), PictureFill(folder_.Wide("missing.png")), PictureFill(b)});
  // With the source gone, the bytes compared below can come only from what the document embedded.
  std::filesystem::remove(folder_.Native("b.png"));  // only the document's copy is left
  Restart();
  CKCXDataFile file(2);
  const std::vector<CFillStyle> read = ReadFills(file);
  ASSERT_EQ(read.size(), 3u);
  EXPECT_EQ(read[0].m_nKind, CFillStyle::FILL_SOLID);
  // A picture that could not be embedded does not change the kind of its fill: it is still a
  // picture fill, with an empty path.
  EXPECT_EQ(read[1].m_nKind, CFillStyle::FILL_PICTURE);
  EXPECT_EQ(read[1].m_Picture.m_Path, L"");
  const std::wstring copy = read[2].m_Picture.m_Path.str();
  EXPECT_NE(copy, b);
  EXPECT_EQ(Bytes(copy), "the bytes of picture B");
  EXPECT_EQ(read[2].m_nFadeLevel, 128);
  EXPECT_EQ(read[2].m_TileMode, TILE_CENTER);
  // The list names the copies extracted while reading. The missing picture adds no entry, so its
  // length is 1 although two picture fills were read.
  ASSERT_EQ(file.PicturePaths().Length(), 1);
  EXPECT_EQ(file.PicturePaths()[0], copy);
}

// Fill records of older versions, written field by field with the engine.
class OlderFillsTest : public FillPoolTest {
 protected:
  // Sets the four fields these versions share and leaves the version's own fields to the callback,
  // so a test shows just what its version adds.
  void WriteFillRecord(uint32_t version, const std::function<void(CKCXDataFile&, CDataRecord&)>& fill) {
    CKCXDataFile file(2);
    docio_test::StartWriting(file, folder_, "doc", docio_test::kTypeIdB, version);
    CDataRecord& record = *file.GetRecord(kFillTemplate);
    Set(record, 193, CNumberField<ULONG>(0x0000FF));
    Set(record, 194, CNumberField<ULONG>(0x00FF00));
    Set(record, 195, CNumberField<DIRECTION>(static_cast<DIRECTION>(1)));
    Set(record, 196, CNumberField<TILE_MODES>(TILE_CENTER));
    fill(file, record);
    uint32_t head = 0;
    ASSERT_EQ(file.GetPool()->WriteFirstRecord(record, &head), 0);
    // The offset is known once the record is written, and the header has to receive it before
    // Close ends the writing.
    Set(*file.GetPool()->GetHeaderRecord(), kFillHead, CNumberField<ULONG>(head));
    ASSERT_EQ(file.GetPool()->Close(), 0);
  }
};

TEST_F(OlderFillsTest, AVersion319FileReadsEveryFillWithKindZero) {
  // The callback sets a path but no kind, and the fill reads back as FILL_NONE in spite of that
  // path.
  WriteFillRecord(319, [](CKCXDataFile&, CDataRecord& record) { Set(record, 198, CMemoField(L"old.bmp")); });
  CKCXDataFile file(2);
  const std::vector<CFillStyle> read = ReadFills(file);
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].m_nKind, CFillStyle::FILL_NONE);
  EXPECT_EQ(file.PicturePaths().Length(), 0);  // paths of such files are not local copies
}

TEST_F(OlderFillsTest, AVersion326FileTakesThePictureEmbeddedInTheFill) {
  const std::wstring a = Picture("a.png", "picture A");
  WriteFillRecord(326, [&](CKCXDataFile&, CDataRecord& record) {
    // At this version the picture sits in field 239 of the fill record itself, with no text chain
    // and no position in field 243. Reading still extracts it to a file and lists that copy.
    Set(record, 217, CNumberField<int32_t>(CFillStyle::FILL_PICTURE));
    Set(record, 237, CNumberField<uint8_t>(7));
    Set(record, 239, CEmbedFileField(a.c_str(), L"a.png"));
  });
  std::filesystem::remove(folder_.Native("a.png"));
  CKCXDataFile file(2);
  const std::vector<CFillStyle> read = ReadFills(file);
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].m_nKind, CFillStyle::FILL_PICTURE);
  EXPECT_EQ(read[0].m_nFadeLevel, 7);
  EXPECT_EQ(Bytes(read[0].m_Picture.m_Path.str()), "picture A");
  EXPECT_EQ(read[0].m_Picture.m_nOffset, 0u);
  EXPECT_EQ(file.PicturePaths().Length(), 1);
}

TEST_F(OlderFillsTest, AVersion305FileLeavesTheFillPoolAsItWas) {
  // Version 305 has no fill fields: the directory entry is patched in by hand at 306's place.
  WriteFillRecord(306, [](CKCXDataFile&, CDataRecord&) {});
  std::string bytes = folder_.Get("doc");
  docio_test::PutU32(bytes, docio_test::kVersionOffset, 305);
  folder_.Put("doc", bytes);
  // The pool may already hold fills, so the test compares with the length before reading rather
  // than with 0.
  const int32_t before = GetPools()->m_Fills.Length();
  CKCXDataFile file(2);
  Open(file);
  // Confirms that the patch reached the version number. Otherwise the file would still be read as
  // 306.
  ASSERT_EQ(file.GetFileVersion(), 305u);
  ASSERT_EQ(file.ReadFillPool(GetPools()->m_Fills), 0);
  EXPECT_EQ(GetPools()->m_Fills.Length(), before);
  EXPECT_EQ(file.IdTable<CFillStyleID>().Length(), 0);
}

using ShadowPoolTest = docio_test::PoolFamilyTest;

TEST_F(ShadowPoolTest, ShadowsReadBackInOrderWithoutTheirBackingColour) {
  CShadow standard = CShadow::GetStandardShadow(static_cast<DIRECTION>(5));
  CShadow solid;
  CShadow::BuildSolidShadow(&standard, solid);  // the same with a white backing
  // Besides checking a negative number, this keeps the shadows distinct. With the backing as the
  // one difference they would read back equal, because no record stores the backing.
  solid.m_nXOffset = -3;
  {
    CAttributePool<CShadow> pool(false, CmpShadow);
    pool.Add(standard);
    pool.Add(solid);
    WriteDocument([&](CKCXDataFile& file) { return file.WriteShadowPool(pool); });
  }
  // Fields 206 to 210 carry opacity, blur, colour and the two offsets. Nothing here holds the
  // backing colour, which is why the second shadow comes back without it.
  EXPECT_EQ(ForEachStored(kShadowHead, 22, [&](CDataRecord& r, size_t k) {
              const CShadow& shadow = k == 0 ? standard : solid;
              ExpectNumber<float>(r, 206, shadow.m_fOpacity);
              ExpectNumber<int32_t>(r, 207, shadow.m_nBlurSize);
              ExpectNumber<ULONG>(r, 208, shadow.m_Color);
              ExpectNumber<int32_t>(r, 209, shadow.m_nXOffset);
              ExpectNumber<int32_t>(r, 210, shadow.m_nYOffset);
            }),
            2u);
  Restart();
  CKCXDataFile file(2);
  Open(file);
  ASSERT_EQ(file.ReadShadowPool(GetPools()->m_Shadows), 0);
  const ARRAY<CShadowID>& table = file.IdTable<CShadowID>();
  ASSERT_EQ(table.Length(), 2);
  // Starts from the shadow that was written and clears the one member the file drops, so the other
  // members are still compared.
  CShadow expected = solid;
  expected.m_BackingColor = CShadow::kNoColor;
  EXPECT_TRUE(GetPools()->m_Shadows[table[0]] == standard);
  EXPECT_TRUE(GetPools()->m_Shadows[table[1]] == expected);
  EXPECT_EQ(GetPools()->m_Shadows[table[1]].m_BackingColor, CShadow::kNoColor);
}

TEST_F(ShadowPoolTest, NoShadowsLeaveTheirHeadAtZero) {
  const CAttributePool<CShadow> none(false, CmpShadow);
  WriteDocument([&](CKCXDataFile& file) { return file.WriteShadowPool(none); });
  EXPECT_EQ(StoredHead(kShadowHead), 0u);
}

}  // namespace
