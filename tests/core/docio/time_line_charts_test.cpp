// A document's time-line charts: every setting of a chart record field by field, the options queued on
// reading, the parts that come with a chart, and the records of old files.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "core/devices/convert_pix.h"
#include "core/engine/time_line_chart.h"
#include "core/schema/date_field.h"
#include "core/schema/date_time_field.h"
#include "core/schema/memo_field.h"
#include "tests/core/axis/axis_samples.h"
#include "tests/core/docio/chart_document_fixture.h"

namespace {

using docio_test::ExpectField;
using docio_test::ExpectNumber;
using docio_test::Placement;
using docio_test::Set;
using docio_test::StoredChain;
using docio_test::StoredRect;
using testing_support::Fill;
using Rect = CTRect<double>;
using axis_samples::At;

// Writes time-line charts to a document, checks the chart record's fields and compares the charts
// read back, then does the same from the reading side with records of older versions. The first
// test sets a chart up, stores it and follows it through both. WriteOldChart makes a file of a
// given version with one record that holds the fields a test sets, and ReadCharts reads whatever
// the document holds into charts the test owns. Options come back queued, so ApplyOptions has to
// run before GetOptions shows them.
constexpr int kTimeLineChartTemplate = 13;

class TimeLineChartsTest : public docio_test::ChartDocumentTest {
 protected:
  // Checks the result with EXPECT because ASSERT cannot be used in a function that returns a
  // value. Callers assert the number of charts before they index the vector.
  std::vector<std::unique_ptr<CGVuvaZova>> ReadCharts() {
    std::vector<std::unique_ptr<CGVuvaZova>> charts;
    EXPECT_EQ(ReadBack([&](CKCXDataFile& file) { return file.ReadVuvaZovaCharts(charts); }), 0);
    return charts;
  }
  // An old file holding one chart record whose fields fill sets.
  void WriteOldChart(uint32_t version, const std::function<void(CDataRecord&)>& fill) {
    // The record is filled before chain.Write() stores it, and header field 113 is set last, from
    // the chain's head, since that field is how the reader finds the charts.
    WriteOldFile(version, [&](CKCXDataFile& file) {
      StoredChain chain(file, kTimeLineChartTemplate);
      fill(chain.Record());
      chain.Write();
      SetHeader(file, 113, chain.Head());
    });
  }
};

TEST_F(TimeLineChartsTest, EverySettingRoundTripsFieldByFieldAndTheOptionsComeQueued) {
  CGVuvaZova chart(nullptr, nullptr);
  CGVuvaZovaOptions options;
  options.SetPageSize(8.5, 11, true);
  options.SetPositioning(POSITION_COMPACT, true);
  options.SetInterspersed(false, true);
  options.SetNumPagesWide(3, true);
  options.SetStringTimeFormat(L"HH:mm", true);
  // Queueing alone changes nothing in force; ApplyOptions makes these the chart's options before
  // it is written.
  chart.QueueOptions(options);
  chart.ApplyOptions();
  chart.SetChartRect(Rect(1, 2, 25.5, 13));
  chart.SetOuterMargin(Rect(0.25, 0.5, 0.75, 1));
  // The start is a bare date and the end carries 13:30:00, so losing the time of day would show.
  const tagBIGDATETIME start = At(1850, 3, 1), end = At(1900, 2, 2, 13, 30, 0);
  chart.SetReqStartDate(start);
  chart.SetReqEndDate(end);
  // The two user-date flags are set opposite ways, so that exchanging fields 174 and 175 would
  // fail.
  chart.SetUserStartDate(true);
  chart.SetUserEndDate(false);
  chart.SetManualTimeIncrement(true);
  chart.SetReqMaxPrecision(DTU_HOUR);
  chart.SetReqMinPrecision(DTU_MONTH);
  // The border setting is passed and returned by pointer, with null as a possible answer, so the
  // read side checks for null before it looks at the value.
  const bool border = true;
  chart.ShowBorder(&border);
  const CFillStyle red = Fill(CFillStyle::FILL_SOLID, 0x0000FF);
  chart.GetBackground().SetFill(&red);
  chart.SetGridLinesVisible(false);
  chart.SetCustomLayout(true);
  // The parts, each telling itself from the others.
  chart.GetTitle().GetText().SetText(L"The case");
  chart.GetLegend().Show(false);
  chart.GetAxis().SetVisibleZones(CDeviceAxis::ZONE_MAIN);
  chart.GetSecondAxis().SetVisibleZones(CDeviceAxis::ZONE_TICS_BELOW);
  chart.GetTheme().ThemeColors()[0] = 0x123456;
  CGImage picture;
  // Assigns just the rectangle part of the image; the comparison after reading casts to Rect for
  // the same reason.
  picture = Rect(2, 3, 4, 5);
  picture.GetNode().SetFill(&red, false);
  chart.GetImages().Insert(picture);

  WritePart([&](CKCXDataFile& file) { return file.WriteVuvaZovaCharts({&chart}); });

  // The record names the fill by its pool position. The position must not be negative, because -1
  // is also what a record holds when it names nothing, as field 173 does below.
  const int32_t redAt = record_chain::GetIndex(GetPools()->m_Fills.Find(red));
  ASSERT_GE(redAt, 0);
  EXPECT_EQ(ForEachStored(113, kTimeLineChartTemplate, [&](CDataRecord& r, size_t) {
              EXPECT_EQ(StoredRect(r, 101), Rect(1, 2, 25.5, 13));
              EXPECT_EQ(StoredRect(r, 102), Rect(0.25, 0.5, 0.75, 1));
              EXPECT_EQ(StoredRect(r, 103), chart.GetInnerMargin());
              EXPECT_EQ(StoredRect(r, 104), Rect(0, 0, 0, 0));
              ExpectField<CDateTimeField>(r, 599, start);
              ExpectField<CDateTimeField>(r, 600, end);
              ExpectNumber<bool>(r, 109, false);
              ExpectNumber<int>(r, 110, POSITION_COMPACT);
              ExpectNumber<bool>(r, 111, false);
              // The number of pages is set as the integer 3 but stored as a double.
              ExpectNumber<double>(r, 127, 3);
              ExpectField<CMemoField>(r, 128, CString(L"HH:mm"));
              ExpectNumber<double>(r, 139, 8.5);
              ExpectNumber<double>(r, 140, 11);
              ExpectNumber<bool>(r, 137, true);
              ExpectNumber<bool>(r, 138, true);
              ExpectNumber<LONG>(r, 172, redAt);
              ExpectNumber<LONG>(r, 173, -1);
              ExpectNumber<bool>(r, 174, true);
              ExpectNumber<bool>(r, 175, false);
              ExpectNumber<bool>(r, 611, true);
              ExpectNumber<ULONG>(r, 612, DTU_HOUR);
              ExpectNumber<ULONG>(r, 613, DTU_MONTH);
              ExpectNumber<ULONG>(r, 342, 0);
              // Here the heads need only be there; what the parts contain is checked on the chart
              // that is read back.
              for (uint32_t head : {114u, 122u, 124u, 125u, 236u, 331u, 344u}) {
                EXPECT_NE(record_chain::ChainHead(r, head), 0u) << head;
              }
            }),
            1u);

  std::vector<std::unique_ptr<CGVuvaZova>> charts = ReadCharts();
  ASSERT_EQ(charts.size(), 1u);
  CGVuvaZova& read = *charts[0];
  EXPECT_FALSE(read.IsJournalingSuppressed());
  EXPECT_EQ(read.GetChartRect(), Rect(1, 2, 25.5, 13));
  EXPECT_EQ(read.GetOuterMargin(), Rect(0.25, 0.5, 0.75, 1));
  // The inner margin was not set by this test, so this is the chart's own value, 1/24 on each
  // side, which the record check compared with GetInnerMargin().
  EXPECT_EQ(read.GetInnerMargin(), Rect(1.0 / 24, 1.0 / 24, 1.0 / 24, 1.0 / 24));
  EXPECT_EQ(read.GetReqStartDate(), start);
  EXPECT_EQ(read.GetReqEndDate(), end);
  EXPECT_TRUE(read.IsUserStartDate());
  EXPECT_FALSE(read.IsUserEndDate());
  EXPECT_TRUE(read.IsManualTimeIncrements());
  EXPECT_EQ(read.GetReqMaxPrecision(), static_cast<unsigned long>(DTU_HOUR));
  EXPECT_EQ(read.GetReqMinPrecision(), static_cast<unsigned long>(DTU_MONTH));
  ASSERT_NE(read.GetBorder(), nullptr);
  EXPECT_TRUE(*read.GetBorder());
  ASSERT_NE(read.GetBackground().GetFill(), nullptr);
  EXPECT_EQ(*read.GetBackground().GetFill(), red);
  EXPECT_FALSE(read.IsGridLinesVisible());
  EXPECT_TRUE(read.IsCustomLayout());
  EXPECT_EQ(read.GetTitle().GetText().GetText(), CString(L"The case"));
  EXPECT_FALSE(read.GetLegend().IsVisible());
  EXPECT_EQ(read.GetAxis().GetVisibleZones(), uint32_t{CDeviceAxis::ZONE_MAIN});
  EXPECT_EQ(read.GetSecondAxis().GetVisibleZones(), uint32_t{CDeviceAxis::ZONE_TICS_BELOW});
  EXPECT_EQ(read.GetTheme().ThemeColors()[0], 0x123456u);
  ASSERT_EQ(read.GetImages().Length(), 1);
  EXPECT_EQ(static_cast<const Rect&>(read.GetImages()[0]), Rect(2, 3, 4, 5));

  // Queued, not applied: the options in force are still the defaults until the next layout applies them.
  const CGVuvaZovaOptions defaults;
  // Three pages wide was stored, so a match with the defaults here shows the stored options are
  // not yet in force.
  EXPECT_EQ(read.GetOptions().GetNumPagesWide(), defaults.GetNumPagesWide());
  read.ApplyOptions();
  const CGVuvaZovaOptions& applied = read.GetOptions();
  EXPECT_EQ(applied.GetPositioning(), POSITION_COMPACT);
  EXPECT_FALSE(applied.GetInterspersed());
  EXPECT_EQ(applied.GetNumPagesWide(), 3);
  EXPECT_EQ(applied.GetPageSize().cx, 8.5);
  EXPECT_EQ(applied.GetPageSize().cy, 11);
  // The time format is written, not read back: the chart puts its own default back.
  CGVuvaZova fresh(nullptr, nullptr);
  fresh.ApplyOptions();
  EXPECT_STREQ(applied.GetStringTimeFormat(), fresh.GetOptions().GetStringTimeFormat());
  EXPECT_STRNE(applied.GetStringTimeFormat(), L"HH:mm");
}

TEST_F(TimeLineChartsTest, NoChartsStoreAZeroHead) {
  WritePart([&](CKCXDataFile& file) { return file.WriteVuvaZovaCharts({}); });
  // An empty list leaves the head at 0, and reading that gives no charts and no error.
  EXPECT_EQ(StoredHead(113), 0u);
  EXPECT_TRUE(ReadCharts().empty());
}

TEST_F(TimeLineChartsTest, AVersion357ChartKeepsItsMarginsUnlessAllAreZero) {
  const struct {
    // At 357 a single side that is not zero keeps the whole stored margin, zeros included; four
    // zeros give 0.125 on each side. At 356 the stored margin is passed over even though none of
    // its sides is zero.
    uint32_t version;
    Rect stored, read;
  } cases[] = {
      {357, Rect(0, 0, 0, 0), Rect(0.125, 0.125, 0.125, 0.125)},
      {357, Rect(0.25, 0, 0, 0), Rect(0.25, 0, 0, 0)},
      {356, Rect(0.25, 0.5, 0.5, 0.5), Rect(0.125, 0.125, 0.125, 0.125)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    WriteOldChart(c.version, [&](CDataRecord& r) {
      // The chart rectangle is stored too, to show that replacing the margin leaves it alone.
      Set(r, 101, Placement(Rect(0, 0, 10, 8)));
      Set(r, 102, Placement(c.stored));
    });
    std::vector<std::unique_ptr<CGVuvaZova>> charts = ReadCharts();
    ASSERT_EQ(charts.size(), 1u);
    EXPECT_EQ(charts[0]->GetOuterMargin(), c.read);
    EXPECT_EQ(charts[0]->GetChartRect(), Rect(0, 0, 10, 8));
  }
}

TEST_F(TimeLineChartsTest, AVersion290ChartGetsTheLooksOfItsTime) {
  WriteOldChart(290, [](CDataRecord& r) {
    // The stored colour is magenta, yet the background must read as solid white, so this field
    // does not decide the fill.
    Set(r, 129, CNumberField<ULONG>(0xFF00FF));
    // The old record has its start date in field 106, as the number 18500301 for 1 March 1850, and
    // not in the date-time field 599 that the current writer uses.
    Set(r, 106, CDateField(CFuzzyDate(18500301, 0), 0));
  });
  std::vector<std::unique_ptr<CGVuvaZova>> charts = ReadCharts();
  ASSERT_EQ(charts.size(), 1u);
  CGVuvaZova& chart = *charts[0];
  ASSERT_NE(chart.GetBackground().GetFill(), nullptr);
  EXPECT_EQ(*chart.GetBackground().GetFill(), Fill(CFillStyle::FILL_SOLID, 0xFFFFFF));
  EXPECT_EQ(chart.GetReqStartDate(), tagBIGDATETIME(BIGDATE(1850, 3, 1)));
  // Before the flags were stored: a custom layout, a border, no user dates; and no legend yet.
  EXPECT_TRUE(chart.IsCustomLayout());
  ASSERT_NE(chart.GetBorder(), nullptr);
  EXPECT_TRUE(*chart.GetBorder());
  EXPECT_FALSE(chart.IsUserStartDate());
  EXPECT_FALSE(chart.GetLegend().IsVisible());
  // Both axes must get the same text looks: Arial, height 10, weight 400 and black.
  for (const CDeviceAxis* axis : {&chart.GetAxis(), &chart.GetSecondAxis()}) {
    ASSERT_NE(axis->GetGreaterFont(), nullptr);
    EXPECT_EQ(GetFaceName(*axis->GetGreaterFont()), L"Arial");
    EXPECT_EQ(axis->GetLesserFont()->lfHeight, 10);
    EXPECT_EQ(axis->GetLesserFont()->lfWeight, 400);
    ASSERT_NE(axis->GetGreaterFontColor(), nullptr);
    EXPECT_EQ(*axis->GetGreaterFontColor(), 0u);
  }
}

TEST_F(TimeLineChartsTest, AVersion300ChartsAxisOutlineIsItsStoredPixelsAndAHalfAtLeastOne) {
  const struct {
    // The expected width is the stored one plus a half, but not below 1: 0.2 gives 0.7 and so
    // becomes 1.0, while 2.0 gives 2.5.
    double stored, pixels;
  } cases[] = {{0.2, 1.0}, {2.0, 2.5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    WriteOldChart(300, [&](CDataRecord& r) { Set(r, 112, CNumberField<double>(c.stored)); });
    std::vector<std::unique_ptr<CGVuvaZova>> charts = ReadCharts();
    ASSERT_EQ(charts.size(), 1u);
    for (const CDeviceAxis* axis : {&charts[0]->GetAxis(), &charts[0]->GetSecondAxis()}) {
      const CDeviceNode& node = axis->GetLabelNode();
      ASSERT_NE(node.GetFgStyle(), nullptr);
      // The pen's width is in inches, so the expected pixels go through PixToInch before they are
      // compared.
      EXPECT_DOUBLE_EQ(node.GetFgStyle()->m_dWidth, ConvertPix::PixToInch(c.pixels, nullptr, ConvertPix::AXIS_X));
      EXPECT_EQ(node.GetFgStyle()->m_nStyle, 0u);
      ASSERT_NE(node.GetFgColor(), nullptr);
      EXPECT_EQ(*node.GetFgColor(), 0u);
      ASSERT_NE(node.GetNodeType(), nullptr);
      EXPECT_EQ(*node.GetNodeType(), static_cast<NODE_TYPE>(3));
    }
  }
}

TEST_F(TimeLineChartsTest, AChartRecordTheDiskRefusesFailsTheWriteAndTheSave) {
  CGVuvaZova chart(nullptr, nullptr), other(nullptr, nullptr);
  CGVuvaZovaOptions options;
  // 5 << 20 is 5,242,880 characters, which makes the first chart's record very large. The
  // temporary string lives until the end of this statement, so its pointer is good for this call
  // and no longer.
  options.SetStringTimeFormat(std::wstring(5 << 20, L't').c_str(), true);
  chart.QueueOptions(options);
  chart.ApplyOptions();
  // The second chart is an ordinary one after the large one, so the failure of the first record
  // has to be reported even though another chart follows it.
  ExpectRefusedWriteKeepsTheOldFile([&](CKCXDataFile& file) { return file.WriteVuvaZovaCharts({&chart, &other}); });
}

}  // namespace
