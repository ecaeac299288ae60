// CAttachment: identity, copies, finding a moved file and its undo records.
#include "core/events/attachment.h"

#include <gtest/gtest.h>

#include "tests/core/foundations/journal_test_objects.h"
#include "tests/core/foundations/journal_walker.h"
#include "tests/support/scratch_folder.h"

namespace {

using journal_test::JournalTest;
using journal_test::JournalWalker;

TEST(Attachment, IdentityCopiesAndAddresses) {
  CAttachment first, second;
  // Ids are handed out one after the other, so nothing else that takes an id may be created
  // between the two attachments.
  EXPECT_EQ(second.getId(), first.getId() + 1);
  EXPECT_EQ(first.getType(), KcxTypes::KCX_CAttachment);
  EXPECT_EQ(first.whoAmI(), L"CAttachment");
  EXPECT_EQ(first.m_DocType, CAttachment::kDocument);
  first.m_szPath = L"HTTPS://example.org/brief";
  first.m_szNickname = L"Brief";
  first.m_DocType = CAttachment::kUrl;
  CAttachment copy(first);
  // A copied attachment keeps its source's id, whereas a copy of the timeline options gets a new
  // one.
  EXPECT_EQ(copy.getId(), first.getId());
  EXPECT_EQ(copy.m_szNickname, L"Brief");
  // The scheme is recognised in capitals too, and a web address comes back unchanged whatever
  // document path is given.
  EXPECT_TRUE(copy.isWebUrl());
  EXPECT_EQ(copy.GetPath(L"/somewhere/case.kcxp"), L"HTTPS://example.org/brief");
  second = first;
  EXPECT_EQ(second.m_DocType, CAttachment::kUrl);
}

TEST(Attachment, AMovedFileIsFoundBesideTheDocument) {
  testing_support::ScratchFolder folder;
  folder.Put("exhibit.pdf", "pdf");
  CAttachment attachment;
  attachment.m_szPath = L"C:\\Old\\Case\\Exhibit.PDF";
  EXPECT_FALSE(attachment.isWebUrl());
  // Only the last part of the stored Windows path is looked for, in the document's folder and
  // regardless of case; the answer carries the name as it stands on disk. Without a document path
  // there is no folder to search, and the stored path is returned.
  EXPECT_EQ(attachment.GetPath(folder.Wide("case.kcxp").c_str()), folder.Wide("exhibit.pdf"));
  EXPECT_EQ(attachment.GetPath(nullptr), L"C:\\Old\\Case\\Exhibit.PDF");
}

using AttachmentJournal = JournalTest;

TEST_F(AttachmentJournal, ChangesUndoAndRedo) {
  CAttachment attachment;
  attachment.m_szPath = L"C:\\Cases\\caf\u00e9.doc";
  attachment.m_szNickname = L"Notes \u20ac";
  JournalWalker walker;
  // Tells the walker which live object a record belongs to, by id; for an unknown id it answers
  // null.
  walker.On(KcxTypes::KCX_CAttachment, [&](const cKCXobject& reader) -> cKCXobject* {
    return reader.getId() == attachment.getId() ? &attachment : nullptr;
  });
  attachment.jstartTransaction();
  // The order matters: the old state is recorded before the fields change and the new state after,
  // since undo restores the first record and redo the second.
  ASSERT_TRUE(attachment.jwrite(JOURNAL_BEFORE));
  attachment.m_szPath = L"https://example.org";
  attachment.m_szNickname = L"Site";
  attachment.m_DocType = CAttachment::kUrl;
  ASSERT_TRUE(attachment.jwrite(JOURNAL_AFTER));

  ASSERT_TRUE(walker.Undo());
  EXPECT_EQ(attachment.m_szPath, L"C:\\Cases\\caf\u00e9.doc");
  EXPECT_EQ(attachment.m_szNickname, L"Notes \u20ac");
  EXPECT_EQ(attachment.m_DocType, CAttachment::kDocument);
  ASSERT_TRUE(walker.Redo());
  EXPECT_EQ(attachment.m_szPath, L"https://example.org");
  EXPECT_EQ(attachment.m_DocType, CAttachment::kUrl);
}

TEST(AttachmentWithoutJournal, WritesNothing) { EXPECT_FALSE(CAttachment().jwrite(JOURNAL_AFTER)); }

}  // namespace
