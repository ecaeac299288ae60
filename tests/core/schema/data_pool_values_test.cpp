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

class DataPoolValuesTest : public ::testing::Test {
 protected:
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
    EXPECT_TRUE(CEmbedFileField::DeleteEmbeddedTempFiles());
    CEmbedFileField::SetTempFolder(nullptr);
  }
  CDataRecordTemplate header_{2}, all_{11};
  ScratchFolder folder_, extracted_;
};

TEST_F(DataPoolValuesTest, ARecordOfEveryValueClassReadsBackAtEveryLayout) {
  folder_.Put("picture.png", "PNGDATA");
  const std::wstring path = folder_.Wide("doc");
  BINDING_OBJ placed(CTRect<double>(1, 2, 3, 4));
  placed.EnableLock(12);
  for (uint32_t version : {259u, 267u, 268u, 285u, 286u, 768u}) {
    const std::vector<const CDataRecordTemplate*> list = {&all_};
    CDataPool writer(&header_, list);
    ASSERT_EQ(writer.Open(path.c_str(), L"ALL", version, CDataPool::kModeWrite), 0);
    CDataRecord record(all_);
    Set(record, 1, CNumberField<double>(0.25));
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
    ASSERT_EQ(reader.Open(path.c_str(), L"ALL", 768, CDataPool::kModeRead), 0) << version;
    CDataRecord* back = reader.ReadRecordAt(at);
    ASSERT_NE(back, nullptr) << version;
    EXPECT_EQ(back->GetFieldData<CNumberField<double>>(1)->GetValue(), 0.25) << version;
    EXPECT_EQ(std::string(back->GetFieldData<CBlobField<char, 32>>(2)->GetValue()), "blob") << version;
    EXPECT_EQ(back->GetFieldData<CMemoField>(3)->GetValue(), L"memo text") << version;
    const CDateField* date = back->GetFieldData<CDateField>(4);
    EXPECT_EQ(date->GetExtra(), 9) << version;
    EXPECT_EQ(date->GetValue().latest, version >= 268 ? BIGDATE(2000, 2, 3) : BIGDATE()) << version;
    EXPECT_EQ(back->GetFieldData<CDateTimeField>(5)->GetValue().date, BIGDATE(1999, 12, 31)) << version;
    EXPECT_EQ(back->GetFieldData<CImageField>(6)->GetLength(), 20) << version;
    const CEmbedFileField* embedded = back->GetFieldData<CEmbedFileField>(7);
    EXPECT_EQ(embedded->GetName(), L"picture.png") << version;
    std::ifstream copy(text::ToUtf8(embedded->GetPath()), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copy), {}), "PNGDATA") << version;
    EXPECT_EQ(back->GetFieldData<CBindingObjField>(8)->GetValue().GetLockingFlag(), 12) << version;
    EXPECT_EQ(back->GetFieldData<CNumberField<int64_t>>(9)->GetValue(), -5) << version;
  }
}

}  // namespace
