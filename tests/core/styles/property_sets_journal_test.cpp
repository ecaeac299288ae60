// Property sets carried inside their owner's undo record, member by member or as their whole record.
#include <gtest/gtest.h>

#include "core/docio/library_entry.h"
#include "core/styles/connector_properties.h"
#include "core/styles/property_sets.h"
#include "tests/core/foundations/journal_test_objects.h"
#include "tests/core/foundations/journal_walker.h"
#include "tests/support/style_checks.h"

namespace {

// The looks of an owner at one moment.
struct Snapshot {
  // The sets are held by value, so later changes to the owner do not reach a snapshot.
  CAnnotationPropertySet annotation;
  CAxisPropertySet axis;
  CFlagEventPropertySet flag;
  CGLegendItemProperties legend;
};

// An owner whose record holds one set of each journal kind and a bag.
class Look : public cKCXobject {
 public:
  Look() : cKCXobject(KcxTypes::KCX_CGAnnotation, true) {}

  bool jwrite(JOURNAL_OPERATIONS op) override {
    // A record opened here must be closed by endWrite or abandoned by abortRecord. The first
    // member that fails ends the chain of || below, and the members after it are not written.
    if (!startWrite(op, 0xFFFF)) return false;
    if (!annotation.jwrite(*this, op) || !axis.jwrite(*this, op) || !flag.jwrite(*this, op) ||
        !legend.jwrite(*this, op)) {
      abortRecord();
      return false;
    }
    return endWrite();
  }
  bool jread(JOURNAL_OPERATIONS& op) override {
    // The members are read in the order in which jwrite wrote them; a new member has to go at the
    // same place in both chains.
    if (!annotation.jread(*this, op) || !axis.jread(*this, op) || !flag.jread(*this, op) ||
        !legend.jread(*this, op)) {
      abortRecord();
      return false;
    }
    return endRead();
  }

  CAnnotationPropertySet annotation;
  CAxisPropertySet axis;
  CFlagEventPropertySet flag;
  CGLegendItemProperties legend;
};

using PropertySetsJournalTest = testing_support::StartedJournalTest;

TEST_F(PropertySetsJournalTest, UndoAndRedoRestoreEverySet) {
  const CShadow shadow = CShadow::GetStandardShadow(DIR_BOTTOM);
  const COLORREF color = 0x123456;
  const DIRECTION centre = DIR_CENTRE;
  CFillStyle fill;
  fill.m_nKind = CFillStyle::FILL_SOLID;
  fill.m_Color1 = 0xFF;

  Look look;
  // Reading can fill in a missing text alignment. Texts that are centred from the start keep such
  // a repair from making a restored set differ from before.
  look.annotation.m_Text.SetAlignment(&centre);
  look.flag.m_HeadText.SetAlignment(&centre);
  look.flag.m_BodyText.SetAlignment(&centre);
  const Snapshot before{look.annotation, look.axis, look.flag, look.legend};
  look.jstartTransaction();
  // The before image has to be written ahead of the first change and the after image behind the
  // last, or undo and redo would restore the wrong look.
  ASSERT_TRUE(look.jwrite(JOURNAL_BEFORE));
  look.annotation.m_Annotation.SetShadow(&shadow);
  look.annotation.m_Node.SetFill(&fill);
  look.axis.m_MajorTic.SetHeight(0.2);
  look.axis.m_Axis.SetGreaterFontColor(&color);
  look.flag.m_BodyNode.SetFgColor(&color);
  look.legend.AddSwatch(&fill);
  look.legend.SetVisibility(true);
  const Snapshot after{look.annotation, look.axis, look.flag, look.legend};
  ASSERT_TRUE(look.jwrite(JOURNAL_AFTER));

  journal_test::JournalWalker walker;
  // The walker is handed the live object for each annotation record, so undo and redo read
  // straight into look.
  walker.On(KcxTypes::KCX_CGAnnotation, [&](const cKCXobject&) { return &look; });
  ASSERT_TRUE(walker.Undo());
  EXPECT_EQ(look.annotation, before.annotation);
  EXPECT_EQ(look.axis, before.axis);
  EXPECT_EQ(look.flag, before.flag);
  EXPECT_EQ(look.legend, before.legend);
  ASSERT_TRUE(walker.Redo());
  EXPECT_EQ(look.annotation, after.annotation);
  EXPECT_EQ(look.axis, after.axis);
  EXPECT_EQ(look.flag, after.flag);
  EXPECT_EQ(look.legend, after.legend);
}

TEST_F(PropertySetsJournalTest, OutsideAnOpenRecordEveryTransferFailsAndChangesNothing) {
  Look owner;
  JOURNAL_OPERATIONS op = JOURNAL_BEFORE;
  const COLORREF color = 0x42;
  // A colour is set so that the comparison below would notice an axis that the failed read had
  // cleared.
  owner.axis.m_MinorTic.SetFGColor(&color);
  const CAxisPropertySet axis = owner.axis;
  // No record has been opened for owner, so neither direction may succeed.
  EXPECT_FALSE(owner.annotation.jwrite(owner, op));
  EXPECT_FALSE(owner.axis.jread(owner, op));
  EXPECT_EQ(owner.axis, axis);
  EXPECT_FALSE(owner.flag.jwrite(owner, op));
  EXPECT_FALSE(owner.flag.jread(owner, op));
  EXPECT_FALSE(CImagePropertySet().jwrite(owner, op));
  EXPECT_FALSE(CBackgroundPropertySet().jwrite(owner, op));
  CConnectorProperties connector;
  EXPECT_FALSE(connector.jread(owner, op));
}

}  // namespace
