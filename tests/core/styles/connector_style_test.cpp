// The connector style: its kind, completeness, fills, stored record and undo record.
#include "core/styles/connector_style.h"

#include <gtest/gtest.h>

#include "tests/core/foundations/journal_walker.h"
#include "tests/support/record_checks.h"
#include "tests/support/started_library.h"
#include "tests/support/style_checks.h"

namespace {

using testing_support::ExpectCutShortFails;
using testing_support::MemoryStream;
using testing_support::RecordOf;

// Properties a connector style may leave out, as bits.
enum : unsigned { kOuterPen = 1, kInnerPen = 2, kOuterColor = 4, kInnerColor = 8, kShape = 16 };

// Each bit in omitted leaves one property unset. Connector(kShape, 0x0000FF), for example, has
// both pens, both colours and no arrowhead, with an outer colour that differs from the default.
CConnectorPropertySet Connector(unsigned omitted = 0, COLORREF outerColor = 0x111111) {
  const CPenStyle outer(0, 2.0 / 72), inner(2, 1.0 / 72);
  const COLORREF innerColor = 0x222222;
  CConnectorPropertySet set;
  CConnectorProperties& c = set.m_Connector;
  if (!(omitted & kOuterPen)) c.SetOuterPenStyle(&outer);
  if (!(omitted & kInnerPen)) c.SetInnerPenStyle(&inner);
  if (!(omitted & kOuterColor)) c.SetOuterPenColor(&outerColor);
  if (!(omitted & kInnerColor)) c.SetInnerPenColor(&innerColor);
  if (!(omitted & kShape)) c.SetShape(CConnectorShape::FromSTD_SHAPE(CConnectorShape::STD_SHAPE_OPEN));
  return set;
}

using ConnectorStyleTest = testing_support::StartedLibrary;

TEST_F(ConnectorStyleTest, IsAKindOfItsOwn) {
  const CConnectorStyle style(Connector());
  EXPECT_EQ(style.Type(), 9u);
  EXPECT_EQ(CConnectorStyle::FromStyle(static_cast<const CGBaseObjectStyle*>(&style)), &style);
  // The cast gives the null pointer a type, which overload resolution needs; null comes back as
  // null.
  EXPECT_EQ(CConnectorStyle::FromStyle(static_cast<CGBaseObjectStyle*>(nullptr)), nullptr);
  for (const auto& other : testing_support::EveryStyleKind()) {
    if (other->Type() == 9) continue;
    SCOPED_TRACE(other->Type());
    // Between different kinds both directions give 1, so the result says only that they differ and
    // cannot be used for sorting. Within the kind, the sign does turn round when the operands are
    // swapped.
    EXPECT_EQ(style.Compare(*other), 1);
    EXPECT_EQ(other->Compare(style), 1);
    EXPECT_EQ(CConnectorStyle::FromStyle(other.get()), nullptr);
  }

  CConnectorStyle same(Connector());
  same.SetLock(true);
  EXPECT_EQ(style.Compare(same), 0);
  EXPECT_FALSE(style == same);  // the flags still count for equality
  const CConnectorStyle other(Connector(0, 0x333333));
  EXPECT_NE(style.Compare(other), 0);
  EXPECT_EQ(style.Compare(other), -other.Compare(style));
}

TEST_F(ConnectorStyleTest, CopiesTakeOnlyConnectorPayloads) {
  CConnectorStyle style(Connector());
  style.SetDefault(true);
  // The copy comes back as a base pointer that the caller must delete. Equality counts the flags,
  // so the check below also shows that the default flag was copied.
  CGBaseObjectStyle* copy = style.Copy();
  ASSERT_NE(CConnectorStyle::FromStyle(copy), nullptr);
  EXPECT_TRUE(*CConnectorStyle::FromStyle(copy) == style);
  delete copy;

  // A style of another kind is ignored and the payload stays.
  style.CopyData(CDeviceAxisStyle());
  EXPECT_TRUE(style.Get() == Connector());
  // An empty connector style is still of the right kind, so its empty payload replaces the full
  // one. CopyData moves the payload alone: the default flag set at the start survives.
  style.CopyData(CConnectorStyle());
  EXPECT_TRUE(style.Get() == CConnectorPropertySet());
  EXPECT_TRUE(style.IsDefault());
}

TEST_F(ConnectorStyleTest, CompleteOnlyWithAllFiveProperties) {
  struct Case {
    const char* name;
    unsigned omitted;
    bool complete;
  };
  const Case cases[] = {
      {"all five", 0, true},
      {"no outer pen", kOuterPen, false},
      {"no inner pen", kInnerPen, false},
      {"no outer colour", kOuterColor, false},
      {"no inner colour", kInnerColor, false},
      {"no arrowhead", kShape, false},
      {"nothing", kOuterPen | kInnerPen | kOuterColor | kInnerColor | kShape, false},
  };
  // Each of the five middle rows drops a single property, so a completeness check that forgot one
  // of them would fail on the row named after it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CConnectorStyle(Connector(c.omitted)).IsComplete(), c.complete);
  }
}

TEST_F(ConnectorStyleTest, TakesPartInNoFills) {
  CConnectorStyle style(Connector());
  ARRAY<CFillStyle> fills;
  // The list starts with one fill, so a getter that cleared it would be noticed as well as one
  // that added to it.
  fills.Insert(testing_support::Fill(CFillStyle::FILL_SOLID, 0x10));
  style.GetFills(fills);
  style.GetMapFills(fills);
  EXPECT_EQ(fills.Length(), 1);
  style.SetFills(fills);
  // The returned value is the index from which the next style would go on. Taking no fills means
  // handing it back unchanged, even 3, which lies beyond the single fill in the list.
  EXPECT_EQ(style.SetMapFills(fills, 0), 0);
  EXPECT_EQ(style.SetMapFills(fills, 3), 3);
  EXPECT_TRUE(style.Get() == Connector());
}

TEST_F(ConnectorStyleTest, StoredAsHeadThenThePropertiesRecord) {
  CConnectorStyle style(Connector());
  style.SetLock(true);
  const std::string record = RecordOf(style.Get().m_Connector);
  // The open arrowhead takes as many bytes as any other, so a full set of properties is again 63
  // bytes.
  EXPECT_EQ(record.size(), 63u);
  testing_support::ExpectStoredAsHeadThen(style, record);
}

using ConnectorStyleJournalTest = testing_support::StartedJournalTest;

TEST_F(ConnectorStyleJournalTest, UndoAndRedoRestoreThePayload) {
  // The style has no journal record of its own; it is written and read as part of its owner's
  // record, so the walker below must be given the owner.
  testing_support::StyleOwner<CConnectorStyle> owner;
  owner.style.Set(Connector());
  owner.jstartTransaction();
  ASSERT_TRUE(owner.jwrite(JOURNAL_BEFORE));
  // Drops the arrowhead and changes a colour, so undo has to bring back a missing property and
  // redo has to remove it again.
  owner.style.Set(Connector(kShape, 0x0000FF));
  ASSERT_TRUE(owner.jwrite(JOURNAL_AFTER));

  journal_test::JournalWalker walker;
  walker.On(KcxTypes::KCX_CGAnnotation, [&](const cKCXobject&) { return &owner; });
  ASSERT_TRUE(walker.Undo());
  EXPECT_TRUE(owner.style.Get() == Connector());
  ASSERT_TRUE(walker.Redo());
  EXPECT_TRUE(owner.style.Get() == Connector(kShape, 0x0000FF));

  // Outside an open record both directions fail and the payload stays.
  JOURNAL_OPERATIONS op = JOURNAL_BEFORE;
  // Calls the style directly, without the owner opening a record around it as in the steps above.
  EXPECT_FALSE(owner.style.jwrite(owner, op));
  EXPECT_FALSE(owner.style.jread(owner, op));
  EXPECT_TRUE(owner.style.Get() == Connector(kShape, 0x0000FF));
}

}  // namespace
