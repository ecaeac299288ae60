// The criterion record of a document: its fields, a round trip, and what reading leaves alone.
#include <string>

#include <gtest/gtest.h>

#include "core/events/event_search.h"
#include "core/schema/date_time_field.h"
#include "core/schema/memo_field.h"
#include "tests/core/docio/pool_family_fixture.h"

namespace {

using docio_test::ExpectField;
using docio_test::ExpectNumber;
using docio_test::Set;
using KcxTypes::EVENT_PROPERTY;

// Stores one search criterion as a single record and reads it back into an object supplied by the
// caller. Because that object may already hold values, the tests separate three outcomes: texts
// the record replaces, even with empty ones, settings it does not carry and so leaves alone, and a
// flag that depends on the file's version. Raw fields are checked by number before the round trip,
// so a matching error in writer and reader would still show.
constexpr int kCriterionTemplate = 19;
constexpr uint32_t kCriterionHead = 187;

class CriterionTest : public docio_test::PoolFamilyTest {
 protected:
  void Write(const CCriterion& criterion) {
    WriteDocument([&](CKCXDataFile& file) { return file.WriteCriterion(criterion); });
  }
  // Takes the criterion by reference so that a test can fill it beforehand and see which members
  // survive the read.
  void Read(CCriterion& criterion) {
    CKCXDataFile file(2);
    Open(file);
    ASSERT_EQ(file.ReadCriterion(criterion), 0);
  }
};

TEST_F(CriterionTest, EveryTextDateAndSettingIsStoredInItsFieldAndReadsBack) {
  CCriterion written;
  const struct {
    EVENT_PROPERTY property;
    const wchar_t* text;
  } texts[] = {{KcxTypes::EP_NAME, L"Hearing"},       {KcxTypes::EP_PLACE, L"Harbourside"},
               {KcxTypes::EP_NOTES, L"adjourned"},    {KcxTypes::EP_USER1, L"first"},
               {KcxTypes::EP_USER2, L"second"},       {KcxTypes::EP_USER3, L"third"},
               {KcxTypes::EP_START_DATE, L"3/1/2022"}, {KcxTypes::EP_START_TIME, L"09:30"},
               {KcxTypes::EP_END_DATE, L"3/4/2022"}};
  // Set reports whether it accepted the text, which matters for the dates and times, as they have
  // to be parsed.
  for (const auto& t : texts) ASSERT_TRUE(written.Set(t.property, t.text));
  const std::wstring source = L"Transcript p. 4";
  // Sources go through their own setter, with a null link and index 0, and are read back through
  // the matching getter below.
  written.SetTextAndLinkFor(KcxTypes::EP_SOURCES, &source, nullptr, 0);
  written.m_szAnyText = L"dismissal";
  written.m_nScope = 2;
  written.m_nResultMode = 1;
  written.m_bFirstSearch = 0;
  Write(written);
  EXPECT_EQ(ForEachStored(kCriterionHead, kCriterionTemplate, [&](CDataRecord& r, size_t) {
              ExpectField<CMemoField>(r, 1, CString(L"Hearing"));
              ExpectField<CMemoField>(r, 2, CString(L"Harbourside"));
              ExpectField<CMemoField>(r, 3, CString(L"adjourned"));
              ExpectField<CMemoField>(r, 4, CString(L"Transcript p. 4"));
              ExpectNumber<LONG>(r, 74, -1);
              ExpectField<CMemoField>(r, 178, CString(L"first"));
              ExpectField<CMemoField>(r, 179, CString(L"second"));
              ExpectField<CMemoField>(r, 180, CString(L"third"));
              // Start date and start time share this one field: the text 3/1/2022 must arrive as
              // year 2022, month 3, day 1, and 09:30 must leave the time part filled.
              const CDateTimeField* start = r.GetFieldData<CDateTimeField>(181);
              ASSERT_NE(start, nullptr);
              EXPECT_EQ(start->GetValue().date, BIGDATE(2022, 3, 1));
              EXPECT_FALSE(start->GetValue().time.IsEmpty());
              ExpectNumber<LONG>(r, 183, -1);
              ExpectField<CMemoField>(r, 184, CString(L"dismissal"));
              ExpectNumber<LONG>(r, 185, 2);
              ExpectNumber<LONG>(r, 186, 1);
              ExpectNumber<LONG>(r, 188, 0);
            }),
            1u);
  CCriterion read;
  Read(read);
  // Compares what both objects extract instead of the literal texts, so the test does not depend
  // on how a date or time is formatted on the way out.
  for (const auto& t : texts) EXPECT_EQ(read.Extractor(t.property), written.Extractor(t.property)) << t.text;
  std::wstring display, link;
  ASSERT_TRUE(read.GetTextAndLinkFor(KcxTypes::EP_SOURCES, &display, &link, 0));
  EXPECT_EQ(display, source);
  EXPECT_EQ(read.m_szAnyText, L"dismissal");
  EXPECT_EQ(read.m_nScope, 2);
  EXPECT_EQ(read.m_nResultMode, 1);
  EXPECT_EQ(read.m_bFirstSearch, 0);
  // No category was set before writing, so none may appear after reading.
  EXPECT_FALSE(read.GetCategoryID().IsValid());
}

TEST_F(CriterionTest, AnAnyFieldTextAloneReadsBackWithEveryOtherTextEmpty) {
  CCriterion written;
  written.m_szAnyText = L"grievance";
  written.m_nScope = 1;
  written.m_nResultMode = 1;
  Write(written);
  // The object read into held texts of its own, and settings that the record does not keep.
  CCriterion read;
  // The start date needs a text that parses as a date; "old" serves for the plain text properties.
  for (EVENT_PROPERTY p : {KcxTypes::EP_NAME, KcxTypes::EP_PLACE, KcxTypes::EP_NOTES, KcxTypes::EP_USER1,
                           KcxTypes::EP_START_DATE})
    read.Set(p, p == KcxTypes::EP_START_DATE ? L"1/1/2020" : L"old");
  const std::wstring oldSource = L"old source";
  read.SetTextAndLinkFor(KcxTypes::EP_SOURCES, &oldSource, nullptr, 0);
  read.m_nDateMode = 2;
  read.m_szCategoryText = L"Complaints";
  Read(read);
  EXPECT_EQ(read.m_szAnyText, L"grievance");
  EXPECT_EQ(read.m_nScope, 1);
  EXPECT_EQ(read.m_nResultMode, 1);
  // Six of these nine were filled before the read and must be emptied by it. EP_USER2, EP_USER3
  // and EP_START_TIME were never filled and must stay empty.
  for (EVENT_PROPERTY p : {KcxTypes::EP_NAME, KcxTypes::EP_PLACE, KcxTypes::EP_NOTES, KcxTypes::EP_SOURCES,
                           KcxTypes::EP_USER1, KcxTypes::EP_USER2, KcxTypes::EP_USER3, KcxTypes::EP_START_DATE,
                           KcxTypes::EP_START_TIME})
    EXPECT_EQ(read.Extractor(p), L"") << p;
  EXPECT_EQ(read.m_nDateMode, 2);
  EXPECT_EQ(read.m_szCategoryText, L"Complaints");
}

TEST_F(CriterionTest, AVersion303FileKeepsTheReadersFirstSearchFlag) {
  // Only fields 184 to 186 are set. Field 188, which holds the first-search flag in the first
  // test, is left out.
  WriteRecordAt(303, kCriterionTemplate, kCriterionHead, [](CDataRecord& r) {
    Set(r, 184, CMemoField(L"tribunal"));
    Set(r, 185, CNumberField<LONG>(0));
    Set(r, 186, CNumberField<LONG>(0));
  });
  CCriterion read;
  // Seven is neither of the usual flag values 0 and 1, so finding it after the read shows that the
  // member was not written at all.
  read.m_bFirstSearch = 7;
  Read(read);
  EXPECT_EQ(read.m_szAnyText, L"tribunal");
  EXPECT_EQ(read.m_bFirstSearch, 7);
}

}  // namespace
