// A document's flag charts: every setting of a flag chart record field by field, its axis, and the
// records of old files.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "core/engine/flag_chart.h"
#include "core/schema/date_time_field.h"
#include "tests/core/axis/axis_samples.h"
#include "tests/core/docio/chart_document_fixture.h"

namespace {

using axis_samples::At;
using docio_test::ExpectField;
using docio_test::ExpectNumber;
using docio_test::Placement;
using docio_test::Set;
using docio_test::StoredChain;
using docio_test::StoredRect;
using testing_support::Fill;
using Rect = CTRect<double>;

// Writes flag charts into a document, checks the stored record by field number and then the charts
// read back from it. A chart's record holds its plain settings directly and refers to its parts by
// the heads of further chains, while its fill is a position in the fill pool. Old files are made
// from a single record at a chosen version, to pin down what reading substitutes for settings that
// version lacked or treated differently.
constexpr int kFlagChartTemplate = 40;

class FlagChartsTest : public docio_test::ChartDocumentTest {
 protected:
  // A failed read is reported but does not stop the caller, so tests assert the number of charts
  // before indexing into them.
  std::vector<std::unique_ptr<CGFlagChart>> ReadCharts() {
    std::vector<std::unique_ptr<CGFlagChart>> charts;
    EXPECT_EQ(ReadBack([&](CKCXDataFile& file) { return file.ReadFlagCharts(charts); }), 0);
    return charts;
  }
  // The callback fills the record before it is written, and field 294 of the header is set last,
  // from the head the finished chain gives. Fields the callback leaves alone are not set here.
  void WriteOldChart(uint32_t version, const std::function<void(CDataRecord&)>& fill) {
    WriteOldFile(version, [&](CKCXDataFile& file) {
      StoredChain chain(file, kFlagChartTemplate);
      fill(chain.Record());
      chain.Write();
      SetHeader(file, 294, chain.Head());
    });
  }
};

TEST_F(FlagChartsTest, EverySettingRoundTripsFieldByField) {
  CGFlagChart chart;
  CGVuvaZovaOptions options;
  options.SetPageSize(11, 8.5, true);
  // Options take effect in two steps, queued and then applied. The same split shows after reading,
  // where the page size is waiting in the queue.
  chart.QueueOptions(options);
  chart.ApplyOptions();
  // Applying a page size also sizes the chart, so the rectangle is set afterwards to keep the
  // test's own value. It is two pages of 11 wide and one page of 8.5 high.
  chart.SetChartRect(Rect(0, 0, 22, 8.5));
  chart.SetOuterMargin(Rect(0.25, 0, 0, 0));
  const tagBIGDATETIME start = At(2019, 6, 3), end = At(2021, 1, 15);
  chart.SetReqStartDate(start);
  chart.SetReqEndDate(end);
  chart.SetUserStartDate(true);
  chart.SetUserEndDate(true);
  const CFillStyle green = Fill(CFillStyle::FILL_SOLID, 0x00FF00);
  chart.GetBackground().SetFill(&green);
  chart.GetTitle().GetText().SetText(L"Flags");
  chart.GetAxis().SetVisibleZones(CDeviceAxis::ZONE_TICS_ABOVE);
  chart.GetAxis().SetOrientation(1);
  // Without manual increments the precisions are the ones the chart finds; the border is unset.
  ASSERT_FALSE(chart.IsManualTimeIncrements());
  ASSERT_EQ(chart.GetBorder(), nullptr);
  const unsigned long found = chart.GetMaxPrecision();
  // The two values must differ, or the check of field 615 could not tell a stored found precision
  // from a stored requested one.
  ASSERT_NE(found, chart.GetReqMaxPrecision());

  WritePart([&](CKCXDataFile& file) { return file.WriteFlagCharts({&chart}); });

  // The record holds the fill's position in the pool, so the expected number is looked up after
  // the write from the pool itself.
  const int32_t greenAt = record_chain::GetIndex(GetPools()->m_Fills.Find(green));
  EXPECT_EQ(ForEachStored(294, kFlagChartTemplate, [&](CDataRecord& r, size_t) {
              EXPECT_EQ(StoredRect(r, 280), Rect(0, 0, 22, 8.5));
              EXPECT_EQ(StoredRect(r, 281), Rect(0.25, 0, 0, 0));
              ExpectField<CDateTimeField>(r, 601, start);
              ExpectField<CDateTimeField>(r, 602, end);
              ExpectNumber<LONG>(r, 284, greenAt);
              ExpectNumber<double>(r, 285, 11);
              ExpectNumber<double>(r, 286, 8.5);
              ExpectNumber<bool>(r, 287, true);
              ExpectNumber<bool>(r, 288, true);
              // No pictures: a kind the chart has none of stores 0.
              ExpectNumber<ULONG>(r, 289, 0);
              for (uint32_t head : {290u, 291u, 292u, 293u, 330u, 345u}) EXPECT_NE(record_chain::ChainHead(r, head), 0u) << head;
              ExpectNumber<ULONG>(r, 343, 0);
              // An unset border is stored as false, because the field is a bool and has no third
              // state.
              ExpectNumber<bool>(r, 575, false);
              ExpectNumber<bool>(r, 614, false);
              ExpectNumber<ULONG>(r, 615, static_cast<ULONG>(found));
              ExpectNumber<ULONG>(r, 616, static_cast<ULONG>(chart.GetMinPrecision()));
            }),
            1u);

  std::vector<std::unique_ptr<CGFlagChart>> charts = ReadCharts();
  ASSERT_EQ(charts.size(), 1u);
  CGFlagChart& read = *charts[0];
  EXPECT_FALSE(read.IsJournalingSuppressed());
  EXPECT_EQ(read.GetChartRect(), Rect(0, 0, 22, 8.5));
  EXPECT_EQ(read.GetOuterMargin(), Rect(0.25, 0, 0, 0));
  EXPECT_EQ(read.GetReqStartDate(), start);
  EXPECT_EQ(read.GetReqEndDate(), end);
  EXPECT_TRUE(read.IsUserStartDate());
  EXPECT_TRUE(read.IsUserEndDate());
  ASSERT_NE(read.GetBackground().GetFill(), nullptr);
  EXPECT_EQ(*read.GetBackground().GetFill(), green);
  // The precision the chart had found when it was written comes back as its requested one.
  EXPECT_EQ(read.GetReqMaxPrecision(), found);
  EXPECT_EQ(read.GetReqMinPrecision(), chart.GetMinPrecision());
  // The unset border returns as a border set to false, so the null pointer asserted before the
  // write does not survive the round trip.
  ASSERT_NE(read.GetBorder(), nullptr);
  EXPECT_FALSE(*read.GetBorder());
  EXPECT_EQ(read.GetTitle().GetText().GetText(), CString(L"Flags"));
  EXPECT_EQ(read.GetAxis().GetVisibleZones(), uint32_t{CDeviceAxis::ZONE_TICS_ABOVE});
  EXPECT_EQ(read.GetAxisOrientation(), 1);
  // The page size comes queued and sizes the chart when applied.
  EXPECT_EQ(read.GetOptions().GetPageSize().cx, 0);
  read.ApplyOptions();
  EXPECT_EQ(read.GetOptions().GetPageSize().cx, 11);
  EXPECT_EQ(read.GetOptions().GetPageSize().cy, 8.5);
}

TEST_F(FlagChartsTest, ManualIncrementsAndASetBorderRoundTrip) {
  CGFlagChart chart;
  // With manual increments on, the precisions the chart reports are the ones requested, so the
  // getters below can be compared with DTU_MINUTE and DTU_YEAR.
  chart.SetManualTimeIncrement(true);
  chart.SetReqMaxPrecision(DTU_MINUTE);
  chart.SetReqMinPrecision(DTU_YEAR);
  const bool border = true;
  chart.ShowBorder(&border);
  WritePart([&](CKCXDataFile& file) { return file.WriteFlagCharts({&chart}); });
  std::vector<std::unique_ptr<CGFlagChart>> charts = ReadCharts();
  ASSERT_EQ(charts.size(), 1u);
  EXPECT_TRUE(charts[0]->IsManualTimeIncrements());
  EXPECT_EQ(charts[0]->GetMaxPrecision(), static_cast<unsigned long>(DTU_MINUTE));
  EXPECT_EQ(charts[0]->GetMinPrecision(), static_cast<unsigned long>(DTU_YEAR));
  ASSERT_NE(charts[0]->GetBorder(), nullptr);
  EXPECT_TRUE(*charts[0]->GetBorder());
}

TEST_F(FlagChartsTest, NoFlagChartsWriteNoneAndAHeadOfAllOnesReadsAsNone) {
  WritePart([&](CKCXDataFile& file) { return file.WriteFlagCharts({}); });
  EXPECT_EQ(StoredHead(294), 0u);
  EXPECT_TRUE(ReadCharts().empty());
  // This replaces the document with one whose head field is kNoRecord instead of 0; both must end
  // in an empty list.
  WriteOldFile(768, [&](CKCXDataFile& file) { SetHeader(file, 294, CDataPool::kNoRecord); });
  EXPECT_TRUE(ReadCharts().empty());
}

TEST_F(FlagChartsTest, OldFilesMarginsAndBorders) {
  // Margins are kept from version 357 on, and then only if some side is nonzero: 0.25, 0, 0, 0
  // stays as it is at 357, but four zeros become 0.125 a side. At 346 and 356 the stored margin
  // gives way to 0.125 whatever it holds.
  const struct {
    uint32_t version;
    Rect stored, read;
    bool border;
  } cases[] = {
      {356, Rect(0.25, 0.5, 1, 1), Rect(0.125, 0.125, 0.125, 0.125), true},
      {357, Rect(0.25, 0, 0, 0), Rect(0.25, 0, 0, 0), true},
      {357, Rect(0, 0, 0, 0), Rect(0.125, 0.125, 0.125, 0.125), false},
      {346, Rect(0.25, 0, 0, 0), Rect(0.125, 0.125, 0.125, 0.125), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    WriteOldChart(c.version, [&](CDataRecord& r) {
      Set(r, 281, Placement(c.stored));
      Set(r, 575, CNumberField<bool>(c.border));
    });
    std::vector<std::unique_ptr<CGFlagChart>> charts = ReadCharts();
    ASSERT_EQ(charts.size(), 1u);
    EXPECT_EQ(charts[0]->GetOuterMargin(), c.read);
    // Before the border was stored every chart reads with it set to false.
    ASSERT_NE(charts[0]->GetBorder(), nullptr);
    // The row for 346 asks for a border of true and still expects false, since the stored value
    // counts from 347 on.
    EXPECT_EQ(*charts[0]->GetBorder(), c.version >= 347 && c.border);
  }
}

TEST_F(FlagChartsTest, TheStoredAxisMovesToTheChartsRequiredStartFromVersion356) {
  CGFlagChart chart;
  const tagBIGDATETIME required = At(2020, 3, 1, 0, 0, 0, 0), stored = At(2020, 3, 10, 0, 0, 0, 0),
                       end = At(2020, 4, 10, 0, 0, 0, 0);
  chart.SetReqStartDate(required);
  // The axis is given a start of 10 March while the chart requires 1 March. After reading, the
  // axis starts on 1 March, and its count of 15.5 tics is unchanged by the move.
  chart.GetAxis().SetUnits(DTU_DAY, DTU_MONTH, &stored, &end, 2, 3);
  chart.GetAxis().SetNumTics(15.5);
  WritePart([&](CKCXDataFile& file) { return file.WriteFlagCharts({&chart}); });
  std::vector<std::unique_ptr<CGFlagChart>> charts = ReadCharts();
  ASSERT_EQ(charts.size(), 1u);
  const CDeviceAxis& axis = charts[0]->GetAxis();
  ASSERT_NE(axis.GetTrueStartUnit(), nullptr);
  EXPECT_EQ(*static_cast<const tagBIGDATETIME*>(axis.GetTrueStartUnit()), required);
  EXPECT_EQ(axis.GetNumTics(), 15.5);
}

TEST_F(FlagChartsTest, APartTheDiskRefusesFailsTheWriteAndTheSave) {
  CGFlagChart chart, other;
  // The title has 5 << 20, or 5,242,880, characters, and its chart comes second, so the failure
  // has to be reported after a first chart that has nothing unusual in it.
  chart.GetTitle().GetText().SetText(std::wstring(5 << 20, L'f').c_str());
  ExpectRefusedWriteKeepsTheOldFile([&](CKCXDataFile& file) { return file.WriteFlagCharts({&other, &chart}); });
}

}  // namespace
