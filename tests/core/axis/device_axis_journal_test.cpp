// The axis's undo record: its unit part byte for byte, a full round trip, and damaged records.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/axis/device_axis.h"
#include "tests/core/axis/axis_samples.h"
#include "tests/support/started_journal.h"

namespace {

using axis_samples::At;

template <class T>
std::string Bytes(const T& value) {
  return std::string(reinterpret_cast<const char*>(&value), sizeof value);
}

class AxisJournal : public testing_support::StartedJournalTest {
 protected:
  // The record's last bytes before its trailing length.
  static std::string Tail(const std::string& record, size_t n) { return record.substr(record.size() - 4 - n, n); }
};

TEST_F(AxisJournal, AnAxisWithoutUnitsWritesOneZeroByteForThem) {
  CDeviceAxis axis;
  axis_samples::Dress(axis);
  const std::string record = Written(axis);
  // has-unit 0, then a break count of 0
  EXPECT_EQ(Tail(record, 5), std::string("\0\0\0\0\0", 5));
}

TEST_F(AxisJournal, TheUnitPartHoldsTheUnitsStartAndRestoresTheScaleExactly) {
  CDeviceAxis axis;
  axis_samples::Dress(axis);
  axis = CTRect<double>(0.5, 1, 8.5, 1.75);
  axis.SetOrientation(1);
  axis.SetVisibleZones(28);
  axis.SetLeftCap(CAP_TYPE{7}, CAP_STYLE{8});
  axis.SetMaxUnitResolution(DTU_HOUR);
  const tagBIGDATETIME start = At(-44, 3, 15, 9, 20), end = At(-43, 1, 2);
  axis.SetUnits(DTU_MONTH, DTU_YEAR, &start, &end, 3, 5);
  axis.SetNumTics(3.25);
  const std::string record = Written(axis);

  // The month unit's start, the first of the true start's month, goes in the place of the true start.
  const tagBIGDATETIME unitStart = At(-44, 3, 1, 0, 0, 0, 0);
  const std::string unitPart = std::string("\x01") + Bytes(uint32_t{DTU_MONTH}) + Bytes(uint32_t{DTU_YEAR}) +
                               Bytes(unitStart) + "\x01" + Bytes(end) + Bytes(int64_t{3}) + Bytes(uint32_t{5}) +
                               Bytes(3.25) + Bytes(uint32_t{0});
  EXPECT_EQ(Tail(record, unitPart.size()), unitPart);

  CDeviceAxis read;
  ASSERT_TRUE(ReadLast(read));
  EXPECT_EQ(Written(read), record);
  EXPECT_EQ(CTRect<double>(read), CTRect<double>(axis));
  EXPECT_EQ(read.GetOrientation(), 1);
  EXPECT_EQ(read.GetLockingFlag(), 12);
  EXPECT_EQ(read.GetVisibleZones(), 28u);
  EXPECT_EQ(read.GetLeftCap().type, 7);
  EXPECT_EQ(read.GetLeftCap().style, 8);
  EXPECT_EQ(read.GetRightCap().style, 1);
  EXPECT_EQ(read.GetMaxUnitResolution(), DTU_HOUR);
  EXPECT_EQ(*static_cast<const tagBIGDATETIME*>(read.GetTrueStartUnit()), unitStart);
  EXPECT_EQ(*read.GetTrueEndUnit(), end);
  EXPECT_EQ(read.GetUnits()->GetUnitsPerTicSpan(), 3);
  EXPECT_EQ(read.GetMinorTicCount(), 5);
  EXPECT_EQ(read.GetNumTics(), 3.25);
  EXPECT_EQ(CAxisPropertySet(read), CAxisPropertySet(axis));
  EXPECT_TRUE(read.IsTicTypeDirty() && read.IsLabelDirty() && read.IsBreakCacheDirty());
  // Tics count from the unit's start, so the scale is the same.
  for (const tagBIGDATETIME& date : {start, end}) EXPECT_EQ(read.GetYPosFromUnit(&date), axis.GetYPosFromUnit(&date));

  // Reading back a record of the axis without units takes the unit away again.
  CDeviceAxis bare;
  Written(bare);
  ASSERT_TRUE(ReadLast(read));
  EXPECT_EQ(read.GetUnitType(), CDeviceAxis::kNoUnit);
}

TEST_F(AxisJournal, ThreeBreaksComeBackInTheirOrderWithTheVisibleTics) {
  CDeviceAxis axis;
  axis = CTRect<double>(1, 0, 11, 1);
  const tagBIGDATETIME start = At(-1, 12, 20, 6, 30, 0, 0);
  axis.SetUnits(DTU_HOUR, DTU_DAY, &start, nullptr, 6, 5);
  axis.SetNumTics(20);
  // Raw tics (2.2, 4.8), (7.1, 9.9) and (12, 15): whole ranges of 2 tics each, added out of order.
  tagBIGDATETIME dates[6];
  const double tics[6] = {12, 15, 2.2, 4.8, 7.1, 9.9};
  for (int i = 0; i < 6; ++i) ASSERT_TRUE(axis.GetUnits()->TicToUnit(tics[i], &dates[i]));
  for (int i = 0; i < 6; i += 2) axis.AddBreak(&dates[i], &dates[i + 1]);
  ASSERT_EQ(axis.GetBreaks().Length(), 3);
  EXPECT_NEAR(axis.GetNumVisibleTics(), 14, 1e-9);
  const std::string record = Written(axis);

  CDeviceAxis read;
  ASSERT_TRUE(ReadLast(read));
  EXPECT_EQ(Written(read), record);
  ASSERT_EQ(read.GetBreaks().Length(), 3);
  const int order[3] = {2, 4, 0};  // earliest first
  for (int i = 0; i < 3; ++i) {
    tagBIGDATETIME from, to;
    read.GetBreaks()[i].GetRange(&from, &to);
    EXPECT_EQ(from, dates[order[i]]) << i;
    EXPECT_EQ(to, dates[order[i] + 1]) << i;
    EXPECT_EQ(read.GetBreaks()[i].GetUnit(), read.GetUnits()) << i;
  }
  EXPECT_EQ(read.GetNumVisibleTics(), axis.GetNumVisibleTics());
  EXPECT_EQ(read.GetNumTics(), 20);
  EXPECT_EQ(read.GetUnitType(), static_cast<uint32_t>(DTU_HOUR));
  EXPECT_EQ(read.GetSecondaryUnit(), DTU_DAY);
  EXPECT_EQ(read.GetUnits()->GetUnitsPerTicSpan(), 6);
  EXPECT_EQ(read.GetMinorTicCount(), 5);
  EXPECT_EQ(*static_cast<const tagBIGDATETIME*>(read.GetTrueStartUnit()), At(-1, 12, 20, 6, 0, 0, 0));  // the whole hour
  EXPECT_NEAR(read.GetXPosFromTic(13), axis.GetXPosFromTic(13), 1e-12);

  // A copy's breaks count on the copy's own unit.
  const CDeviceAxis copy(read);
  ASSERT_EQ(copy.GetBreaks().Length(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(copy.GetBreaks()[i].GetUnit(), copy.GetUnits()) << i;
  EXPECT_EQ(copy.GetNumVisibleTics(), read.GetNumVisibleTics());
}

TEST_F(AxisJournal, ADamagedRecordIsRefusedAndWithoutAJournalNothingIsWritten) {
  CDeviceAxis axis;
  const tagBIGDATETIME start = At(2001, 1, 1);
  axis.SetUnits(DTU_DAY, DTU_NONE, &start, nullptr, 1, 0);
  axis.SetNumTics(4);
  std::string record = Written(axis);
  // A break count far beyond what the record holds.
  const size_t count = record.size() - 8;
  Journaling::Journal& journal = *cKCXobject::journal();
  const int64_t end = journal.rawTell();
  const uint32_t huge = 0x7FFFFFFF;
  ASSERT_EQ(journal.rawSeek(end - static_cast<int64_t>(record.size() - count), SEEK_SET), 0);
  ASSERT_EQ(journal.rawWrite(&huge, 4, 1), 1u);
  ASSERT_EQ(journal.rawSeek(end, SEEK_SET), 0);
  CDeviceAxis target;
  EXPECT_FALSE(ReadLast(target));
  EXPECT_EQ(target.GetBreaks().Length(), 0);

  cKCXobject::jclose();
  EXPECT_FALSE(axis.jwrite(JOURNAL_BEFORE));
}

}  // namespace
