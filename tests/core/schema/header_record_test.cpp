// The header record: the bytes of a document's empty header, the application name and blocks cut to
// their limits, the directory's preset marks, and headers written, read and written again at the
// current and at older versions.
#include <array>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/schema/blob_field.h"
#include "core/schema/document_schema.h"
#include "core/schema/header_record.h"
#include "core/schema/kcx_data_file.h"
#include "core/schema/memo_field.h"
#include "core/schema/number_field.h"
#include "platform/win/types.h"
#include "tests/core/schema/record_file_fixture.h"
#include "tests/support/scratch_folder.h"

using record_test::Hex;
using testing_support::ScratchFolder;
using Ulong = CNumberField<ULONG>;

namespace {

// A version-768 file of kind 2 holding its header block alone, every header field at its null value.
// Written down from the header record's fields, not by the engine.
std::string EmptyHeader() {
  const std::string blockHead594 = Hex("2A020000 56030000 52020000 00000000 00010000");
  const std::string blockHead603 = Hex("86030000 32040000 5B020000 00000000 80000000");
  const std::string blockHead604 = Hex("9E030000 C6040000 5C020000 00000000 80000000");
  return std::string("B7D0BD924A584248A775ACA712FC4084") +
         Hex("00030000"
             /* 0x24 record: links, reserved, size 0x4D2, template 2 */ "00000000 00000000 00000000 D2040000 0200"
             /* 0x36 field 7, an empty text */ "00000000 4A000000 07000000 00000000 00000000"
             /* 0x4A field 21 */ "36000000 62000000 15000000 00000000 04000000 FFFFFFFF"
             /* 0x62 field 22 */ "4A000000 7A000000 16000000 00000000 04000000 FFFFFFFF"
             /* 0x7A field 24 */ "62000000 92000000 18000000 00000000 04000000 FFFFFFFF"
             /* 0x92 field 25 */ "7A000000 AA000000 19000000 00000000 04000000 FFFFFFFF"
             /* 0xAA field 26 */ "92000000 C2000000 1A000000 00000000 04000000 FFFFFFFF"
             /* 0xC2 field 27 */ "AA000000 DA000000 1B000000 00000000 04000000 FFFFFFFF"
             /* 0xDA field 71 */ "C2000000 F2000000 47000000 00000000 04000000 FFFFFFFF"
             /* 0xF2 field 72 */ "DA000000 0A010000 48000000 00000000 04000000 FFFFFFFF"
             /* 0x10A field 113 */ "F2000000 22010000 71000000 00000000 04000000 FFFFFFFF"
             /* 0x122 field 135 */ "0A010000 3A010000 87000000 00000000 04000000 FFFFFFFF"
             /* 0x13A field 169 */ "22010000 52010000 A9000000 00000000 04000000 FFFFFFFF"
             /* 0x152 field 187 */ "3A010000 6A010000 BB000000 00000000 04000000 FFFFFFFF"
             /* 0x16A field 201 */ "52010000 82010000 C9000000 00000000 04000000 FFFFFFFF"
             /* 0x182 field 211 */ "6A010000 9A010000 D3000000 00000000 04000000 FFFFFFFF"
             /* 0x19A field 218 */ "82010000 B2010000 DA000000 00000000 04000000 FFFFFFFF"
             /* 0x1B2 field 241 */ "9A010000 CA010000 F1000000 00000000 04000000 FFFFFFFF"
             /* 0x1CA field 248 */ "B2010000 E2010000 F8000000 00000000 04000000 FFFFFFFF"
             /* 0x1E2 field 278 */ "CA010000 FA010000 16010000 00000000 04000000 FFFFFFFF"
             /* 0x1FA field 279 */ "E2010000 12020000 17010000 00000000 04000000 FFFFFFFF"
             /* 0x212 field 294 */ "FA010000 2A020000 26010000 00000000 04000000 FFFFFFFF"
             /* 0x22A field 307 */ "12020000 42020000 33010000 00000000 04000000 FFFFFFFF") +
         /* 0x242 field 594, the name */ blockHead594 + std::string(256, '\0') +
         Hex(/* 0x356 field 595 */ "42020000 6E030000 53020000 00000000 04000000 FFFFFFFF"
             /* 0x36E field 596 */ "56030000 86030000 54020000 00000000 04000000 FFFFFFFF"
             /* 0x386 field 597 */ "6E030000 9E030000 55020000 00000000 04000000 FFFFFFFF") +
         /* 0x39E field 603 */ blockHead603 + std::string(128, '\0') +
         /* 0x432 field 604 */ blockHead604 + std::string(128, '\0') +
         Hex(/* 0x4C6 field 692 */ "32040000 DE040000 B4020000 00000000 04000000 FFFFFFFF"
             /* 0x4DE field 698 */ "C6040000 00000000 BA020000 00000000 04000000 FFFFFFFF"
             /* 0x4F6 header size, reserved */ "FE040000 00000000");
}

class HeaderRecordTest : public ::testing::Test {
 protected:
  // Writes the header of the file's pool alone at the version into "out".
  void Write(CKCXDataFile& file, uint32_t version) {
    CDataPool& pool = *file.GetPool();
    ASSERT_EQ(pool.Open(folder_.Wide("out").c_str(), CKCXDataFile::TypeIdOf(file.GetKind()), version, CDataPool::kModeWrite), 0);
    ASSERT_EQ(pool.Close(), 0);
  }
  // Opens "out" for reading in the reader's pool; its header record then holds what the file carries.
  void Read(CKCXDataFile& reader) {
    ASSERT_EQ(reader.GetPool()->Open(folder_.Wide("out").c_str(), L"", CKCXDataFile::kCurrentVersion, CDataPool::kModeRead), 0);
  }
  std::string Written() const { return folder_.Get("out"); }

  ScratchFolder folder_;
};

std::string StoredName(CDataRecord& header) {
  return std::string(header.GetFieldData<CBlobField<char, 256>>(header_record::kApplicationName)->GetValue(), 256);
}

TEST_F(HeaderRecordTest, AnEmptyDocumentHeaderHasTheNullValueOfEveryField) {
  CKCXDataFile file(2);
  Write(file, 768);
  const std::string bytes = Written();
  EXPECT_EQ(bytes.size(), 0x4FEu);
  EXPECT_EQ(bytes, EmptyHeader());
}

TEST(HeaderRecord, TheApplicationNameIsCutToItsLimitInWindows1252) {
  // é and € are in the code page, 中 is not.
  const std::wstring name300 = L"Caf\u00E9 \u20AC \u4E2D" + std::wstring(292, L'x');
  ASSERT_EQ(name300.size(), 300u);
  const struct {
    const char* what;
    std::wstring name;
    std::string stored;  // the kept bytes; zeros fill the rest of the 256
    bool cut;
    bool replaced;
  } cases[] = {
      {"a short name", L"Vuruzudo", "Vuruzudo", false, false},
      {"255 characters", std::wstring(255, L'a'), std::string(255, 'a'), false, false},
      {"256 characters", std::wstring(256, L'a'), std::string(255, 'a'), true, false},
      {"300 characters with one outside the code page",
       name300, std::string("Caf\xE9 \x80 ?") + std::string(247, 'x'), true, true},
      {"a character outside the code page past the limit",
       std::wstring(280, L'x') + L"\u4E2D" + std::wstring(19, L'x'), std::string(255, 'x'), true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CKCXDataFile file(2);
    CDataRecord& header = *file.GetPool()->GetHeaderRecord();
    const header_record::NameLoss loss = header_record::SetDocumentInfo(header, c.name, {1, 2, 3});
    EXPECT_EQ(loss.m_bCut, c.cut);
    EXPECT_EQ(loss.m_bReplaced, c.replaced);
    std::string expected = c.stored;
    expected.resize(256, '\0');
    EXPECT_EQ(StoredName(header), expected);
    std::wstring name = L"unchanged";
    header_record::VersionNumbers numbers{};
    header_record::GetDocumentInfo(header, 768, name, numbers);
    EXPECT_EQ(name.size(), c.stored.size());
    EXPECT_EQ(numbers, (header_record::VersionNumbers{1, 2, 3}));
  }
}

TEST(HeaderRecord, ANameReadFromAFileStopsAtItsFirstZeroAndAtItsLimit) {
  CKCXDataFile file(2);
  CDataRecord& header = *file.GetPool()->GetHeaderRecord();
  std::wstring name;
  header_record::VersionNumbers numbers{};
  char full[256];
  std::fill(std::begin(full), std::end(full), 'n');  // no terminator at all
  header.GetField(header_record::kApplicationName)->SetValue(*std::make_unique<CBlobField<char, 256>>(full));
  header_record::GetDocumentInfo(header, 768, name, numbers);
  EXPECT_EQ(name, std::wstring(255, L'n'));
  full[3] = '\0';
  header.GetField(header_record::kApplicationName)->SetValue(*std::make_unique<CBlobField<char, 256>>(full));
  header_record::GetDocumentInfo(header, 768, name, numbers);
  EXPECT_EQ(name, L"nnn");
}

TEST(HeaderRecord, BlocksArePaddedOrCutAndHandedOutToWhatFits) {
  CKCXDataFile file(2);
  CDataRecord& header = *file.GetPool()->GetHeaderRecord();
  const std::vector<uint8_t> shortBlock = {1, 2, 3};
  const std::vector<uint8_t> longBlock(200, 0xAB);
  header_record::SetBlocks(header, shortBlock, longBlock);
  std::vector<uint8_t> small(10, 0x55), large(200, 0x55);
  header_record::GetBlocks(header, 768, small, large);
  EXPECT_EQ(small, (std::vector<uint8_t>{1, 2, 3, 0, 0, 0, 0, 0, 0, 0}));
  std::vector<uint8_t> expected(128, 0xAB);
  expected.resize(200, 0);
  EXPECT_EQ(large, expected);
}

TEST(HeaderRecord, PresettingMarksEachEmptyChainAsItsReaderExpects) {
  CKCXDataFile file(2);
  CDataRecord& header = *file.GetPool()->GetHeaderRecord();
  for (__CField& slot : header.m_WorkingSet.m_Fields) {
    if (dynamic_cast<Ulong*>(slot.GetValue())) slot.SetValue(*std::make_unique<Ulong>(7));
  }
  header_record::PresetDirectory(header);
  const std::set<uint32_t> zeroMarked = {113, 135, 201, 211, 218, 241, 248, 278, 279, 294, 307};
  const std::set<uint32_t> nullMarked = {21, 22, 24, 25, 26, 27, 71, 72, 169, 187, 692, 698};
  for (__CField& slot : header.m_WorkingSet.m_Fields) {
    const auto* number = dynamic_cast<const Ulong*>(slot.GetValue());
    if (!number) continue;
    const uint32_t id = slot.GetId();
    const uint32_t expected = zeroMarked.count(id) ? 0 : nullMarked.count(id) ? 0xFFFFFFFF : 7;
    EXPECT_EQ(number->GetValue(), expected) << "field " << id;
  }
}

// Every header field given a value of its own: the numbers their id times 3, the texts and blocks.
void FillHeader(CDataRecord& header) {
  for (__CField& slot : header.m_WorkingSet.m_Fields) {
    if (dynamic_cast<Ulong*>(slot.GetValue())) slot.SetValue(*std::make_unique<Ulong>(slot.GetId() * 3));
  }
  header.GetField(7)->SetValue(*std::make_unique<CMemoField>(L"description"));
  header_record::SetDocumentInfo(header, L"Vuruzudo", {5, 1, 2});
  const std::vector<uint8_t> first(128, 0x11), second(40, 0x22);
  header_record::SetBlocks(header, first, second);
}

TEST_F(HeaderRecordTest, AHeaderWrittenReadAndWrittenAgainKeepsItsBytes) {
  CKCXDataFile writer(2);
  FillHeader(*writer.GetPool()->GetHeaderRecord());
  Write(writer, 768);
  const std::string first = Written();
  CKCXDataFile reader(2);
  Read(reader);
  CKCXDataFile again(2);
  for (const __CField& slot : reader.GetPool()->GetHeaderRecord()->m_WorkingSet.m_Fields) {
    again.GetPool()->GetHeaderRecord()->GetField(slot.GetId())->SetValue(*slot.GetValue());
  }
  reader.GetPool()->Close();
  Write(again, 768);
  EXPECT_EQ(Written(), first);
  EXPECT_EQ(first.size(), 0x4FEu + 11);  // the description's bytes
}

TEST_F(HeaderRecordTest, AnOlderHeaderReadsBackTheFieldsItsVersionCarries) {
  std::vector<SchemaSlot> numbers;
  for (const SchemaSlot& slot : DocumentSchemaSlots()) {
    // The directory; the three version numbers come back through the document information.
    const bool versionNumber = slot.m_nFieldId > header_record::kApplicationName && slot.m_nFieldId < header_record::kFirstBlock;
    if (slot.m_nTemplateId == CKCXDataFile::kHeaderTemplateId && slot.m_ValueClass == "CNumberField<unsigned long>" &&
        !versionNumber) {
      numbers.push_back(slot);
    }
  }
  ASSERT_EQ(numbers.size(), 23u);
  for (uint32_t version : {258u, 261u, 297u, 338u, 358u, 359u, 361u, 362u, 767u}) {
    SCOPED_TRACE("version " + std::to_string(version));
    CKCXDataFile writer(2);
    FillHeader(*writer.GetPool()->GetHeaderRecord());
    Write(writer, version);
    CKCXDataFile reader(2);
    Read(reader);
    EXPECT_EQ(reader.GetPool()->GetHeader().m_nVersion, version);
    CDataRecord& header = *reader.GetPool()->GetHeaderRecord();
    for (const SchemaSlot& slot : numbers) {
      const uint32_t expected = slot.m_nFirstVersion <= version ? slot.m_nFieldId * 3 : 0xFFFFFFFF;
      EXPECT_EQ(header.GetFieldData<Ulong>(slot.m_nFieldId)->GetValue(), expected) << "field " << slot.m_nFieldId;
    }
    EXPECT_EQ(header.GetFieldData<CMemoField>(7)->GetValue(), L"description");
    std::wstring name = L"host's";
    header_record::VersionNumbers host{9, 9, 9};
    header_record::GetDocumentInfo(header, version, name, host);
    const bool hasInfo = version >= 359;
    EXPECT_EQ(name, hasInfo ? L"Vuruzudo" : L"host's");
    const header_record::VersionNumbers written{5, 1, 2}, untouched{9, 9, 9};
    EXPECT_EQ(host, hasInfo ? written : untouched);
    std::vector<uint8_t> first(128, 0x55), second(128, 0x55);
    header_record::GetBlocks(header, version, first, second);
    const bool hasBlocks = version >= 362;
    EXPECT_EQ(first, std::vector<uint8_t>(128, hasBlocks ? 0x11 : 0));
    std::vector<uint8_t> expected(40, hasBlocks ? 0x22 : 0);
    expected.resize(128, 0);
    EXPECT_EQ(second, expected);
    reader.GetPool()->Close();
  }
}

}  // namespace
