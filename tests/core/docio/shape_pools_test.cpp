// The connector-shape and flag-shape pools in a document.
#include <vector>

#include <gtest/gtest.h>

#include "core/styles/pools.h"
#include "tests/core/docio/pool_family_fixture.h"

namespace {

using docio_test::ExpectNumber;
using docio_test::Set;

// Writes connector and flag shapes into a document, then checks both the stored records and what
// reading brings back. WriteShapes fills two pools of its own and stores them; Read opens the
// document and puts the shapes into the pools of GetPools(), leaving in the file object an id
// table that leads from stored position to pool id. The tests reach the records through the two
// header fields below. A test has to write before it reads, since both work on the one document.
constexpr uint32_t kConnectorHead = 278, kFlagHead = 279;

const CFlagEventShape kTab(FLAG_SHAPE_TAB), kRounded(FLAG_SHAPE_ROUNDED_BODY_IN_HEAD);
// The two flags are opposite within a shape and between the shapes, so a swap of the two fields
// would fail the comparison.
const CConnectorShape kOpen(CTSize<double>(0.1, 0.2), 0.03, false, true), kFilled(CTSize<double>(0.4, 0.5), 0, true, false);

class ShapePoolsTest : public docio_test::PoolFamilyTest {
 protected:
  void WriteShapes(const std::vector<CConnectorShape>& connectors, const std::vector<CFlagEventShape>& flags) {
    // Local pools, so the document gets just the listed shapes, in list order, whatever GetPools()
    // holds at the time.
    CAttributePool<CConnectorShape> connectorPool(false, CmpConnectorShape);
    CAttributePool<CFlagEventShape> flagPool(false, CmpFlagEventShape);
    for (const CConnectorShape& shape : connectors) connectorPool.Add(shape);
    for (const CFlagEventShape& shape : flags) flagPool.Add(shape);
    WriteDocument([&](CKCXDataFile& file) {
      // A plain | calls both writers even when one fails, and the result is 0 only if both return
      // 0. The language does not fix which of them runs first.
      return file.WriteConnectorShapePool(connectorPool) | file.WriteFlagShapePool(flagPool);
    });
  }
  int Read(CKCXDataFile& file) {
    Open(file);
    return file.ReadFlagShapePool(GetPools()->m_FlagShapes) | file.ReadConnectorShapePool(GetPools()->m_ConnectorShapes);
  }
};

TEST_F(ShapePoolsTest, ShapesReadBackWithEntryKTheKthShapeWritten) {
  WriteShapes({kOpen, kFilled}, {kTab, kRounded});
  EXPECT_EQ(ForEachStored(kConnectorHead, 35, [](CDataRecord& r, size_t k) {
              const CConnectorShape& shape = k == 0 ? kOpen : kFilled;
              ExpectNumber<double>(r, 249, shape.m_HeadSize.cx);
              ExpectNumber<double>(r, 250, shape.m_HeadSize.cy);
              ExpectNumber<double>(r, 251, shape.m_dNotch);
              ExpectNumber<bool>(r, 252, shape.m_bFilled);
              ExpectNumber<bool>(r, 253, shape.m_bSquareCorners);
            }),
            2u);
  EXPECT_EQ(ForEachStored(kFlagHead, 36, [](CDataRecord& r, size_t k) {
              const CFlagEventShape& shape = k == 0 ? kTab : kRounded;
              ExpectNumber<NODE_TYPE>(r, 259, shape.m_HeadType);
              ExpectNumber<NODE_TYPE>(r, 260, shape.m_BodyType);
              ExpectNumber<bool>(r, 261, shape.m_bFitHeadToText);
              ExpectNumber<bool>(r, 262, shape.m_bBodyInHead);
            }),
            2u);
  Restart();
  CKCXDataFile file(2);
  ASSERT_EQ(Read(file), 0);
  // The pool is reached through the table because a shape's place in the pool need not be its
  // place in the file: entry k is the id given to stored shape k.
  const ARRAY<CConnectorShapeID>& connectors = file.IdTable<CConnectorShapeID>();
  const ARRAY<CFlagShapeID>& flags = file.IdTable<CFlagShapeID>();
  ASSERT_EQ(connectors.Length(), 2);
  ASSERT_EQ(flags.Length(), 2);
  EXPECT_TRUE(GetPools()->m_ConnectorShapes[connectors[0]] == kOpen);
  EXPECT_TRUE(GetPools()->m_ConnectorShapes[connectors[1]] == kFilled);
  EXPECT_TRUE(GetPools()->m_FlagShapes[flags[0]] == kTab);
  EXPECT_TRUE(GetPools()->m_FlagShapes[flags[1]] == kRounded);
}

TEST_F(ShapePoolsTest, AnEmptyPoolWritesNoRecordAndReadsNothing) {
  WriteShapes({}, {});
  EXPECT_EQ(StoredHead(kConnectorHead), 0u);
  EXPECT_EQ(StoredHead(kFlagHead), 0u);
  const int32_t before = GetPools()->m_ConnectorShapes.Length();
  CKCXDataFile file(2);
  ASSERT_EQ(Read(file), 0);
  EXPECT_EQ(file.IdTable<CConnectorShapeID>().Length(), 0);
  EXPECT_EQ(GetPools()->m_ConnectorShapes.Length(), before);
}

TEST_F(ShapePoolsTest, AStoredShapeEqualToAPooledOneSharesIt) {
  WriteShapes({kOpen}, {kTab, kRounded});
  Restart();
  // Pooled before the read, with one reference. The file holds the tab as entry 0 and the rounded
  // shape as entry 1, so the read adds one shape, entry 1 gets this id, and its count goes from 1
  // to 2.
  const CFlagShapeID pooled = GetPools()->m_FlagShapes.Add(kRounded);
  const int32_t before = GetPools()->m_FlagShapes.Length();
  ASSERT_EQ(GetPools()->m_FlagShapes.GetReferenceCount(pooled), 1);
  CKCXDataFile file(2);
  ASSERT_EQ(Read(file), 0);
  EXPECT_EQ(GetPools()->m_FlagShapes.Length(), before + 1);  // the tab alone is new
  EXPECT_EQ(file.IdTable<CFlagShapeID>()[1], pooled);
  EXPECT_EQ(GetPools()->m_FlagShapes.GetReferenceCount(pooled), 2);
}

TEST_F(ShapePoolsTest, AVersion328FileLeavesPoolsAndTablesAlone) {
  // Version 328 has no shape fields: the shapes written at 329 are read as a 328 file.
  WriteShapes({kOpen}, {kTab});
  std::string bytes = folder_.Get("doc");
  // Just the version number changes; the heads and shape records stay in the file, so it is the
  // version alone that keeps the reader from them.
  docio_test::PutU32(bytes, docio_test::kVersionOffset, 328);
  folder_.Put("doc", bytes);
  const int32_t connectors = GetPools()->m_ConnectorShapes.Length(), flags = GetPools()->m_FlagShapes.Length();
  CKCXDataFile file(2);
  ASSERT_EQ(Read(file), 0);
  EXPECT_EQ(GetPools()->m_ConnectorShapes.Length(), connectors);
  EXPECT_EQ(GetPools()->m_FlagShapes.Length(), flags);
  EXPECT_EQ(file.IdTable<CConnectorShapeID>().Length(), 0);
  EXPECT_EQ(file.IdTable<CFlagShapeID>().Length(), 0);
}

}  // namespace
