// The appearance values carried inside their owner's undo record.
#include <gtest/gtest.h>

#include "core/styles/connector_shape.h"
#include "core/styles/fill_style.h"
#include "core/styles/flag_event_shape.h"
#include "core/styles/pen_style.h"
#include "core/styles/shadow.h"
#include "tests/core/foundations/journal_test_objects.h"
#include "tests/core/foundations/journal_walker.h"

namespace {

// An owner whose record holds one of each value.
class Swatch : public cKCXobject {
 public:
  Swatch() : cKCXobject(KcxTypes::KCX_CGAnnotation, true) {}

  // The values write into the record their owner has open, so startWrite comes before them and
  // endWrite after. The chain stops at the first value that fails, and the record is then aborted,
  // not closed half filled.
  bool jwrite(JOURNAL_OPERATIONS op) override {
    if (!startWrite(op, 0xFFFF)) return false;
    if (!fill.jwrite(*this, op) || !pen.jwrite(*this, op) || !shadow.jwrite(*this, op) || !flag.jwrite(*this, op) ||
        !arrow.jwrite(*this, op)) {
      abortRecord();
      return false;
    }
    return endWrite();
  }
  // Takes the values in the order jwrite puts them; the two lists must change together. It opens
  // nothing itself: the record is already open when this is called, and it only ends or aborts it.
  bool jread(JOURNAL_OPERATIONS& op) override {
    if (!fill.jread(*this, op) || !pen.jread(*this, op) || !shadow.jread(*this, op) || !flag.jread(*this, op) ||
        !arrow.jread(*this, op)) {
      abortRecord();
      return false;
    }
    return endRead();
  }

  CFillStyle fill;
  CPenStyle pen;
  CShadow shadow;
  CFlagEventShape flag;
  CConnectorShape arrow;
};

CFillStyle Gradient() {
  CFillStyle fill;
  fill.m_nKind = CFillStyle::FILL_GRADIENT;
  fill.m_Color1 = 0x0000FF;
  fill.m_Color2 = 0xFF0000;
  fill.m_Direction = DIR_BOTTOM;
  return fill;
}

class ValueJournalTest : public journal_test::JournalTest {};

TEST_F(ValueJournalTest, UndoAndRedoRestoreEveryValue) {
  Swatch swatch;
  swatch.jstartTransaction();
  // The first record has to be written before any member changes and the second after the last
  // change, since undo restores from the one and redo from the other.
  ASSERT_TRUE(swatch.jwrite(JOURNAL_BEFORE));
  swatch.fill = Gradient();
  swatch.pen = CPenStyle(2, 0.7 / 72);  // below one point: reads back as one point
  swatch.shadow = CShadow::GetStandardShadow(DIR_TOP_RIGHT);
  swatch.flag = CFlagEventShape::FromShape(FLAG_SHAPE_TAB_FIT);
  swatch.arrow = CConnectorShape::m_StdShapes[4];
  ASSERT_TRUE(swatch.jwrite(JOURNAL_AFTER));

  journal_test::JournalWalker walker;
  // Hands the walker the live object for a record of this type, so what it reads lands in the
  // swatch checked below.
  walker.On(KcxTypes::KCX_CGAnnotation, [&](const cKCXobject&) { return &swatch; });
  ASSERT_TRUE(walker.Undo());
  // The swatch was untouched when the first record was written, so undo must bring back
  // default-constructed values throughout.
  EXPECT_EQ(swatch.fill, CFillStyle());
  EXPECT_EQ(swatch.pen, CPenStyle());
  EXPECT_EQ(swatch.shadow, CShadow());
  EXPECT_EQ(swatch.flag, CFlagEventShape());
  EXPECT_EQ(swatch.arrow, CConnectorShape());

  ASSERT_TRUE(walker.Redo());
  EXPECT_EQ(swatch.fill, Gradient());
  EXPECT_EQ(swatch.pen, CPenStyle(2, 1.0 / 72));
  EXPECT_EQ(swatch.shadow, CShadow::GetStandardShadow(DIR_TOP_RIGHT));
  EXPECT_EQ(swatch.flag.AsShape(), FLAG_SHAPE_TAB_FIT);
  // The table entry 4 assigned above must still be recognised by its name after the round trip.
  EXPECT_EQ(swatch.arrow.AsSTD_SHAPE(), CConnectorShape::STD_SHAPE_OPEN_ROUND);
}

TEST_F(ValueJournalTest, OutsideAnOpenRecordTheTransferFailsCleanly) {
  Swatch owner;
  CFillStyle fill = Gradient();
  CShadow shadow;
  JOURNAL_OPERATIONS op = JOURNAL_BEFORE;
  // No startWrite has run on this owner, so the values have no record to go into and must report
  // that by returning false.
  EXPECT_FALSE(fill.jwrite(owner, op));
  EXPECT_FALSE(shadow.jread(owner, op));
  // A refused transfer leaves the value as it was.
  EXPECT_EQ(fill, Gradient());

  cKCXobject::jclose();  // no journal at all
  // The journal is closed through a static call, for the whole class and not for one owner; the
  // transfers must still answer false.
  EXPECT_FALSE(CPenStyle().jwrite(owner, op));
  CFlagEventShape flag;
  EXPECT_FALSE(flag.jread(owner, op));
  EXPECT_FALSE(CConnectorShape().jwrite(owner, op));
}

}  // namespace
