// Every value class through the engine: a record holding one of each is written and read back at the
// versions where layouts change, with embedded files extracted through the field's own window.
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "core/foundations/bound_object.h"
#include "core/schema/binding_obj_field.h"
#include "core/schema/blob_field.h"
#include "core/schema/data_pool.h"
#include "core/schema/date_field.h"
#include "core/schema/date_time_field.h"
#include "core/styles/embed_file_field.h"
#include "core/schema/image_field.h"
#include "core/schema/memo_field.h"
#include "core/schema/number_field.h"
#include "tests/core/schema/record_file_fixture.h"
#include "tests/support/scratch_folder.h"

using record_test::Set;
using record_test::Slot;
using testing_support::ScratchFolder;

namespace {

// Round-trips field values through pairs of CDataPool objects, one writing a file and a second one
// reading the same path. A CDataRecord is filled through Set and handed to WriteFirstRecord, which
// gives back the offset that ReadRecordAt later starts from; WriteNextRecord and ReadNextRecord
// carry a chain on from there. The writer has to be closed before the reader opens the path. The
// fixture holds the templates, which the pools take by address, and points CEmbedFileField's
// static temp folder at a scratch folder for the length of each test.
class DataPoolValuesTest : public ::testing::Test {
 protected:
  // Each slot takes a first version, a last version and a field id. With 258 to 768 everywhere, no
  // field drops out at a version tested here, so a difference between passes comes from how a
  // value is laid out and not from which fields are present.
  DataPoolValuesTest() {
    header_.AddField(Slot<CMemoField>(258, 768, 7));
    all_.AddField(Slot<CNumberField<double>>(258, 768, 1));
    all_.AddField(Slot<CBlobField<char, 32>>(258, 768, 2));
    all_.AddField(Slot<CMemoField>(258, 768, 3));
    all_.AddField(Slot<CDateField>(258, 768, 4));
    all_.AddField(Slot<CDateTimeField>(258, 768, 5));
    all_.AddField(Slot<CImageField>(258, 768, 6));
    all_.AddField(Slot<CEmbedFileField>(258, 768, 7));
    all_.AddField(Slot<CBindingObjField>(258, 768, 8));
    all_.AddField(Slot<CNumberField<int64_t>>(258, 768, 9));
  }
  void SetUp() override { CEmbedFileField::SetTempFolder(extracted_.Wide("").c_str()); }
  void TearDown() override {
    // Extracted files are deleted while the temp folder is still set; only then is the static
    // setting cleared, so that it does not outlast the scratch folder it names.
    EXPECT_TRUE(CEmbedFileField::DeleteEmbeddedTempFiles());
    CEmbedFileField::SetTempFolder(nullptr);
  }
  CDataRecordTemplate header_{2}, all_{11};
  // Two folders, because the embedded source and its extracted copy are both called picture.png
  // and would collide in one.
  ScratchFolder folder_, extracted_;
};

TEST_F(DataPoolValuesTest, ARecordOfEveryValueClassReadsBackAtEveryLayout) {
  folder_.Put("picture.png", "PNGDATA");
  const std::wstring path = folder_.Wide("doc");
  BINDING_OBJ placed(CTRect<double>(1, 2, 3, 4));
  placed.EnableLock(12);
  // 267 and 268 lie on either side of the change in the date layout checked below. Each pass
  // writes to the same path, replacing the file of the pass before.
  for (uint32_t version : {259u, 267u, 268u, 285u, 286u, 768u}) {
    const std::vector<const CDataRecordTemplate*> list = {&all_};
    CDataPool writer(&header_, list);
    ASSERT_EQ(writer.Open(path.c_str(), L"ALL", version, CDataPool::kModeWrite), 0);
    CDataRecord record(all_);
    Set(record, 1, CNumberField<double>(0.25));
    // The initializer fills the other 28 bytes with zeros, so building a std::string from the
    // value read back stops after "blob".
    const char blob[32] = "blob";
    Set(record, 2, CBlobField<char, 32>(blob));
    Set(record, 3, CMemoField(L"memo text"));
    Set(record, 4, CDateField(CFuzzyDate(BIGDATE(2000, 1, 2), BIGDATE(2000, 2, 3)), 9));
    Set(record, 5, CDateTimeField(tagBIGDATETIME(BIGDATE(1999, 12, 31), BIGTIME(23, 59, 58))));
    Set(record, 6, CImageField(L"pics.dat", 10, 20));
    Set(record, 7, CEmbedFileField(folder_.Wide("picture.png").c_str()));
    Set(record, 8, CBindingObjField(placed));
    Set(record, 9, CNumberField<int64_t>(-5));
    uint32_t at = 0;
    ASSERT_EQ(writer.WriteFirstRecord(record, &at), 0) << version;
    ASSERT_EQ(writer.Close(), 0) << version;

    CDataPool reader(&header_, list);
    // The reader is always opened with 768, whatever version wrote the file. The checks can
    // therefore hold for the older files only if the layout is taken from the file itself.
    ASSERT_EQ(reader.Open(path.c_str(), L"ALL", 768, CDataPool::kModeRead), 0) << version;
    CDataRecord* back = reader.ReadRecordAt(at);
    ASSERT_NE(back, nullptr) << version;
    EXPECT_EQ(back->GetFieldData<CNumberField<double>>(1)->GetValue(), 0.25) << version;
    EXPECT_EQ(std::string(back->GetFieldData<CBlobField<char, 32>>(2)->GetValue()), "blob") << version;
    EXPECT_EQ(back->GetFieldData<CMemoField>(3)->GetValue(), L"memo text") << version;
    const CDateField* date = back->GetFieldData<CDateField>(4);
    EXPECT_EQ(date->GetExtra(), 9) << version;
    // The latest date survives only from 268 on: the file of 267 gives back a default BIGDATE,
    // that of 268 gives 2000-02-03. The extra value 9 is expected at both.
    EXPECT_EQ(date->GetValue().latest, version >= 268 ? BIGDATE(2000, 2, 3) : BIGDATE()) << version;
    EXPECT_EQ(back->GetFieldData<CDateTimeField>(5)->GetValue().date, BIGDATE(1999, 12, 31)) << version;
    EXPECT_EQ(back->GetFieldData<CImageField>(6)->GetLength(), 20) << version;
    const CEmbedFileField* embedded = back->GetFieldData<CEmbedFileField>(7);
    EXPECT_EQ(embedded->GetName(), L"picture.png") << version;
    std::ifstream copy(text::ToUtf8(embedded->GetPath()), std::ios::binary);
    // Reads the extracted copy byte for byte. If the file could not be opened the string is empty,
    // and the comparison fails.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copy), {}), "PNGDATA") << version;
    EXPECT_EQ(back->GetFieldData<CBindingObjField>(8)->GetValue().GetLockingFlag(), 12) << version;
    EXPECT_EQ(back->GetFieldData<CNumberField<int64_t>>(9)->GetValue(), -5) << version;
  }
}

// Numbers of every class side by side, in stretches of one class and single ones, along a chain: each
// reads at its own width, also after a slot was given another number class between two reads.
TEST_F(DataPoolValuesTest, NumbersOfEveryClassSideBySideReadBackAlongAChain) {
  CDataRecordTemplate numbers(12);
  numbers.AddField(Slot<CNumberField<LONG>>(258, 768, 1));
  numbers.AddField(Slot<CNumberField<LONG>>(258, 768, 2));
  numbers.AddField(Slot<CNumberField<bool>>(258, 768, 3));
  numbers.AddField(Slot<CNumberField<double>>(258, 768, 4));
  numbers.AddField(Slot<CNumberField<short>>(258, 768, 5));
  numbers.AddField(Slot<CNumberField<ULONG>>(258, 768, 6));
  numbers.AddField(Slot<CNumberField<uint16_t>>(258, 768, 7));
  numbers.AddField(Slot<CNumberField<uint8_t>>(258, 768, 8));
  numbers.AddField(Slot<CNumberField<int64_t>>(258, 768, 9));
  numbers.AddField(Slot<CNumberField<float>>(258, 768, 10));
  numbers.AddField(Slot<CNumberField<float>>(258, 768, 11));
  // Record n's values, distinct in every byte that a wrong width or class would take.
  const auto fill = [](CDataRecord& record, int n) {
    Set(record, 1, CNumberField<LONG>(-1000 * n));
    // For n = 3 this is 0x0306090C: four different bytes, so a shifted or shortened read shows.
    Set(record, 2, CNumberField<LONG>(0x01020304 * n));
    Set(record, 3, CNumberField<bool>(n % 2 == 0));
    Set(record, 4, CNumberField<double>(0.25 + n));
    Set(record, 5, CNumberField<short>(static_cast<short>(-300 - n)));
    // Above the largest signed 32-bit value, as 60001 in field 7 is above the largest short and
    // 201 in field 8 above the largest signed byte; a read with the wrong sign would come out
    // negative.
    Set(record, 6, CNumberField<ULONG>(0xF0000000u + static_cast<ULONG>(n)));
    Set(record, 7, CNumberField<uint16_t>(static_cast<uint16_t>(60000 + n)));
    Set(record, 8, CNumberField<uint8_t>(static_cast<uint8_t>(200 + n)));
    // Needs more than 32 bits: for n = 1 it is -1099511627777.
    Set(record, 9, CNumberField<int64_t>(-(int64_t{1} << 40) - n));
    Set(record, 10, CNumberField<float>(0.5f + static_cast<float>(n)));
    Set(record, 11, CNumberField<float>(-2.0f * static_cast<float>(n)));
  };
  // Leaves out field 8, whose class is changed before the third read; the test checks it
  // separately for records 1 and 3. The floating-point values are exact in binary, so plain
  // equality is enough.
  const auto expectRecord = [](CDataRecord* record, int n) {
    ASSERT_NE(record, nullptr) << n;
    EXPECT_EQ(record->GetFieldData<CNumberField<LONG>>(1)->GetValue(), -1000 * n) << n;
    EXPECT_EQ(record->GetFieldData<CNumberField<LONG>>(2)->GetValue(), 0x01020304 * n) << n;
    EXPECT_EQ(record->GetFieldData<CNumberField<bool>>(3)->GetValue(), n % 2 == 0) << n;
    EXPECT_EQ(record->GetFieldData<CNumberField<double>>(4)->GetValue(), 0.25 + n) << n;
    EXPECT_EQ(record->GetFieldData<CNumberField<short>>(5)->GetValue(), -300 - n) << n;
    EXPECT_EQ(record->GetFieldData<CNumberField<ULONG>>(6)->GetValue(), 0xF0000000u + static_cast<ULONG>(n)) << n;
    EXPECT_EQ(record->GetFieldData<CNumberField<uint16_t>>(7)->GetValue(), 60000 + n) << n;
    EXPECT_EQ(record->GetFieldData<CNumberField<int64_t>>(9)->GetValue(), -(int64_t{1} << 40) - n) << n;
    EXPECT_EQ(record->GetFieldData<CNumberField<float>>(10)->GetValue(), 0.5f + static_cast<float>(n)) << n;
    EXPECT_EQ(record->GetFieldData<CNumberField<float>>(11)->GetValue(), -2.0f * static_cast<float>(n)) << n;
  };
  const std::wstring path = folder_.Wide("numbers");
  const std::vector<const CDataRecordTemplate*> list = {&numbers};
  CDataPool writer(&header_, list);
  ASSERT_EQ(writer.Open(path.c_str(), L"NUM", 768, CDataPool::kModeWrite), 0);
  CDataRecord record(numbers);
  uint32_t at = 0;
  for (int n = 1; n <= 3; ++n) {
    fill(record, n);
    // Only the first write starts a chain and stores its offset in at. The later records are
    // reached through the links, so the reader needs no other offset.
    ASSERT_EQ(n == 1 ? writer.WriteFirstRecord(record, &at) : writer.WriteNextRecord(record), 0) << n;
  }
  ASSERT_EQ(writer.Close(), 0);

  CDataPool reader(&header_, list);
  ASSERT_EQ(reader.Open(path.c_str(), L"NUM", 768, CDataPool::kModeRead), 0);
  CDataRecord* first = reader.ReadRecordAt(at);
  expectRecord(first, 1);
  // 200 + 1, checked before the next read, because the test relies on the reader using the same
  // record again.
  EXPECT_EQ(first->GetFieldData<CNumberField<uint8_t>>(8)->GetValue(), 201);
  expectRecord(reader.ReadNextRecord(), 2);
  // Field 8's byte and the head of field 9 after it, read as a 32-bit number.
  CNumberField<LONG> wider;
  // Gives the slot a LONG in place of its uint8_t. The change is made through first but looked for
  // in third, which works only if both reads fill the same slots.
  first->GetField(8)->SetValue(wider);
  CDataRecord* third = reader.ReadNextRecord();
  expectRecord(third, 3);
  ASSERT_NE(third->GetFieldData<CNumberField<LONG>>(8), nullptr);
  // Only the low byte belongs to field 8: 200 + 3 = 203. The mask drops the three bytes above it,
  // which come from whatever follows in the file.
  EXPECT_EQ(third->GetFieldData<CNumberField<LONG>>(8)->GetValue() & 0xFF, 203);
}

}  // namespace
