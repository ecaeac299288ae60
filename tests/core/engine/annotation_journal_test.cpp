// The undo record of annotations, titles and footers: read back whole and written again byte for byte,
// and refused when its node or text record is damaged or missing.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "core/engine/annotation.h"
#include "core/engine/chart_title.h"
#include "core/engine/footer.h"
#include "core/styles/pen_style.h"
#include "tests/support/log_font.h"
#include "tests/support/started_journal.h"
#include "tests/support/started_library.h"

namespace {

using testing_support::Fill;

// Every part of the record holds something of its own: rectangle and flags, shadow, node with a
// foreground picture file, text with its font.
void Dress(CGAnnotation& annotation) {
  annotation.GetNode().SetNodeType(NODE_ROUNDED_RECTANGLE);
  const CFillStyle fill = Fill(CFillStyle::FILL_GRADIENT, RGB(200, 220, 255), RGB(20, 40, 90));
  annotation.SetFill(&fill);
  const CPenStyle pen(PS_DOT);
  annotation.GetNode().SetFgStyle(&pen);
  // The damage test searches the journal for this name and for the text "Court ruling", so a
  // change here must be made there too.
  annotation.GetNode().SetForegroundImageFileName(tagImagePath(L"seal.png", 0, 0, 0, 0));
  const CShadow shadow = CShadow::GetStandardShadow(DIR_BOTTOM_LEFT);
  annotation.SetShadow(&shadow);
  const LOGFONTW font = testing_support::LogFont({.face = L"Arial", .height = 11, .weight = 700});
  annotation.GetText().SetFont(&font);
  annotation.GetText().SetText(L"Court ruling");
  annotation.EnableLock(3);
  // Comes after the font and text are set, because a new rectangle also re-lays the text of a free
  // annotation.
  annotation = CTRect<double>(0.5, 0.75, 2.5, 1.5);
}

// Pairs a factory with the journal type its objects must write. The factory returns the base
// pointer, so one loop can handle all three classes.
struct Kind {
  const char* name;
  uint16_t type;
  std::function<std::unique_ptr<CGAnnotation>()> make;
};

const Kind kKinds[] = {
    {"annotation", KcxTypes::KCX_CGAnnotation,
     [] { return std::make_unique<CGAnnotation>(true, KcxTypes::KCX_CGAnnotation); }},
    {"title", KcxTypes::KCX_CGTitle, [] { return std::make_unique<CGTitle>(); }},
    {"footer", KcxTypes::KCX_CGFooter, [] { return std::make_unique<CGFooter>(); }},
};

class AnnotationJournal : public testing_support::StartedJournalTest {
 protected:
  // Reads the two type bytes at offset 12, so the record must have at least 14 bytes. They are
  // copied out with memcpy because a string's data need not be aligned for a uint16_t.
  static uint16_t TypeOf(const std::string& record) {
    uint16_t type = 0;
    memcpy(&type, record.data() + 12, 2);
    return type;
  }
};

TEST_F(AnnotationJournal, ARecordReadBackGivesEveryPartAndTheSameBytes) {
  for (const Kind& kind : kKinds) {
    std::unique_ptr<CGAnnotation> annotation = kind.make();
    Dress(*annotation);
    const std::string record = Written(*annotation);
    EXPECT_EQ(TypeOf(record), kind.type) << kind.name;

    std::unique_ptr<CGAnnotation> back = kind.make();
    // The cast limits the assignment to the cKCXobject part. The rectangle, look and text are not
    // copied, so whatever matches below must have come from the journal.
    static_cast<cKCXobject&>(*back) = *annotation;  // the same journaled object
    ASSERT_TRUE(ReadLast(*back)) << kind.name;
    EXPECT_EQ(CTRect<double>(*back), CTRect<double>(0.5, 0.75, 2.5, 1.5)) << kind.name;
    EXPECT_EQ(back->GetLockingFlag(), 3) << kind.name;
    // An assertion, since the next line dereferences the pointer.
    ASSERT_NE(back->GetShadow(), nullptr) << kind.name;
    EXPECT_EQ(*back->GetShadow(), *annotation->GetShadow()) << kind.name;
    EXPECT_EQ(*back->GetFill(), *annotation->GetFill()) << kind.name;
    EXPECT_EQ(back->GetNode().GetForegroundImageFileName().m_Path, L"seal.png") << kind.name;
    EXPECT_EQ(back->GetText().GetText(), CString(L"Court ruling")) << kind.name;
    EXPECT_EQ(back->GetText().GetFont()->lfWeight, 700) << kind.name;
    // Writing the object again catches any field the checks above do not name: a value lost in
    // reading would change the bytes.
    EXPECT_EQ(Written(*back), record) << kind.name;
  }
}

TEST_F(AnnotationJournal, ADamagedNodeOrTextRecordIsReported) {
  // The node's record holds the foreground file's name, the text's the text.
  for (const char* damaged : {"seal.png", "Court ruling"}) {
    CGAnnotation annotation(true, KcxTypes::KCX_CGAnnotation);
    Dress(annotation);
    // Only the journal entry matters here, so the returned bytes are dropped. The record must be
    // written before its string can be damaged, and damaged before it is read.
    Written(annotation);
    DamageFirstString(damaged);
    // A fresh target is read for each damaged string, and the failure of an inner record must
    // reach the result of the annotation's own read.
    CGAnnotation target(true, KcxTypes::KCX_CGAnnotation);
    EXPECT_FALSE(ReadLast(target)) << damaged;
  }
}

TEST_F(AnnotationJournal, ARecordWithoutItsNodeAndTextRecordsIsReported) {
  const CGAnnotation source(true, KcxTypes::KCX_CGAnnotation);
  journal_test::Probe cut(KcxTypes::KCX_CGAnnotation, 9, 1);
  cut.writeBody = [&] {
    // The qualified calls write just these two parts. The record has the annotation's type and is
    // complete as the journal sees it, but it ends where the node's record should begin.
    source.BINDING_OBJ::jwrite(cut, JOURNAL_BEFORE);
    source.CGAnnotationProperties::jwrite(cut, JOURNAL_BEFORE);
  };
  ASSERT_TRUE(cut.jwrite(JOURNAL_BEFORE));
  CGAnnotation target(true, KcxTypes::KCX_CGAnnotation);
  EXPECT_FALSE(ReadLast(target));

  // Must come last: once the journal is closed nothing more can be written, which is what the
  // final check expects.
  cKCXobject::jclose();
  EXPECT_FALSE(target.jwrite(JOURNAL_BEFORE)) << "no journal, no record";
}

}  // namespace
