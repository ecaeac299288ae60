// The connector's undo record: its body byte for byte, a stable round trip that finds the arrows again,
// and damaged records refused with the connector left as it was.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/devices/connector.h"
#include "tests/core/devices/connector_samples.h"
#include "tests/support/started_journal.h"

namespace {

using connector_samples::Dress;
using connector_samples::SamePoint;

template <class T>
std::string Bytes(const T& value) {
  return std::string(reinterpret_cast<const char*>(&value), sizeof value);
}

class ConnectorJournal : public testing_support::StartedJournalTest {
 protected:
  // Overwrites the four bytes at `at` of the newest record.
  static void Patch(const std::string& record, size_t at, uint32_t value) {
    Journaling::Journal& journal = *cKCXobject::journal();
    const int64_t end = journal.rawTell();
    ASSERT_EQ(journal.rawSeek(end - static_cast<int64_t>(record.size() - at), SEEK_SET), 0);
    ASSERT_EQ(journal.rawWrite(&value, 4, 1), 1u);
    ASSERT_EQ(journal.rawSeek(end, SEEK_SET), 0);
  }
};

TEST_F(ConnectorJournal, TheBodyHoldsFlagsPolylinesAndProperties) {
  CConnector connector;
  Dress(connector);
  connector.SetAbove(true);
  connector.Build({1, 0.5}, {1, 3}, {1, 3}, 0, 10, 0.5, false);  // stem and drop only
  const std::string record = Written(connector);

  std::string polylines = Bytes(uint32_t{3});
  for (int32_t i = 0; i < 3; ++i) {
    polylines += Bytes(uint32_t{2});
    for (int32_t j = 0; j < 2; ++j)
      polylines += Bytes(connector.GetSegments()[i][j].x) + Bytes(connector.GetSegments()[i][j].y);
  }
  const std::string head = std::string("\x01\x00\x00", 3) + polylines;
  EXPECT_NE(record.find(head), std::string::npos);
  // The properties follow: all five present, 63 bytes, with the filled arrowhead's record last.
  const size_t properties = record.find(head) + head.size();
  EXPECT_EQ(record.substr(properties, 1), "\x01");
  EXPECT_EQ(record.substr(properties + 1, 4), Bytes(uint32_t{0}));
  EXPECT_EQ(record.substr(properties + 1 + 4, 8), Bytes(1.0 / 72));
  EXPECT_EQ(record.substr(properties + 63 - 26, 26),
            Bytes(0.1) + Bytes(0.09) + Bytes(0.0) + std::string("\x01\x01", 2));
}

// Written, read into another connector and written again, the record is the same; the reader has the
// rectangle and the arrows of the build.
TEST_F(ConnectorJournal, ARoundTripRestoresTheBuildAndItsArrows) {
  using Builder = void (*)(CConnector&);
  const Builder builds[] = {connector_samples::BuildWide, connector_samples::BuildNarrow,
                            connector_samples::BuildClippedNarrow};
  for (const Builder build : builds) {
    CConnector connector;
    Dress(connector, CConnectorShape::STD_SHAPE_FILLED_NOTCHED_ROUND);
    build(connector);
    const std::string record = Written(connector);
    CConnector read;
    ASSERT_TRUE(ReadLast(read));
    EXPECT_EQ(Written(read), record);
    EXPECT_EQ(read.AsRect(), connector.AsRect());
    EXPECT_EQ(read.IsAbove(), connector.IsAbove());
    EXPECT_EQ(read.IsClippedHigh(), connector.IsClippedHigh());
    EXPECT_TRUE(SamePoint(read.GetEndArrow(), connector.GetEndArrow()));
    EXPECT_TRUE(SamePoint(read.GetStartArrow(), connector.GetStartArrow()));
    EXPECT_TRUE(SamePoint(read.GetBracketCentre(), connector.GetBracketCentre()));
  }
}

// An undo brings back the wide bracket over a later narrow build: its two arrows come back with it.
TEST_F(ConnectorJournal, AnUndoReadGivesTheArrowsOfTheRestoredLine) {
  CConnector connector;
  Dress(connector);
  connector_samples::BuildWide(connector);
  ASSERT_TRUE(connector.jwrite(JOURNAL_BEFORE));
  connector_samples::BuildNarrow(connector);
  ASSERT_FALSE(connector.GetStartArrow());

  ASSERT_TRUE(ReadLast(connector));
  EXPECT_EQ(connector.GetSegments().Length(), 6);
  EXPECT_TRUE(SamePoint(connector.GetEndArrow(), CTPoint<double>(3, 3)));
  EXPECT_TRUE(SamePoint(connector.GetStartArrow(), CTPoint<double>(1, 3)));
  EXPECT_TRUE(SamePoint(connector.GetBracketCentre(), connector.GetSegments()[2][0]));
}

// A polyline count the record cannot hold is refused; a point count that runs the body short makes the
// archive throw its own exception, which the record's edge catches. Either way the connector is as it
// was.
TEST_F(ConnectorJournal, ADamagedRecordIsRefusedAndLeavesTheConnectorAsItWas) {
  CConnector source;
  Dress(source);
  source.SetAbove(true);
  source.Build({1, 0.5}, {1, 3}, {1, 3}, 0, 10, 0.5, false);
  const std::string body = std::string("\x01\x00\x00", 3) + Bytes(uint32_t{3}) + Bytes(uint32_t{2});
  const uint32_t damages[][2] = {
      {3, 0x7FFFFFFF},  // the polyline count
      {7, 12},          // the first polyline's point count: the doubles run past the body
      {0, 7},           // the above flag
  };
  for (const auto& damage : damages) {
    SCOPED_TRACE(damage[1]);
    const std::string record = Written(source);
    const size_t at = record.find(body);
    ASSERT_NE(at, std::string::npos);
    Patch(record, at + damage[0], damage[1]);

    CConnector target;
    Dress(target, CConnectorShape::STD_SHAPE_OPEN);
    connector_samples::BuildWide(target);
    CConnector before(target);
    bool read = true;
    EXPECT_NO_THROW(read = ReadLast(target));
    EXPECT_FALSE(read);
    EXPECT_EQ(target.GetSegments().Length(), before.GetSegments().Length());
    EXPECT_EQ(target.AsRect(), before.AsRect());
    EXPECT_TRUE(SamePoint(target.GetStartArrow(), before.GetStartArrow()));
    EXPECT_TRUE(static_cast<const CConnectorProperties&>(target) == before);
  }
}

TEST_F(ConnectorJournal, WithoutAJournalNothingIsWritten) {
  CConnector connector;
  Dress(connector);
  cKCXobject::jclose();
  EXPECT_FALSE(connector.jwrite(JOURNAL_BEFORE));
}

}  // namespace
