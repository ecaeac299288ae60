// The linked-file census: which texts name linked documents, how extensions are counted, and the
// census of a whole document.
#include <string>

#include <gtest/gtest.h>

#include "core/docio/linked_files.h"
#include "core/events/column_type_conformance.h"
#include "core/schema/kcx_data_file.h"
#include "tests/core/docio/document_file_fixture.h"
#include "tests/core/docio/host_document_fixture.h"
#include "tests/support/started_library.h"

namespace {

// The extension may stand anywhere in the text, as brief.pdf.bak shows. Case is compared with the
// listed spellings, so .XLS is found while .Xls and .PDF are not.
TEST(LinkedFilesTest, ATextNamesALinkedDocumentByAListedExtensionWithCaseCounting) {
  const struct {
    const wchar_t* text;
    int linked;
  } cases[] = {
      {L"Brief.PDF", 0},       {L"brief.pdf", 1},   {L"brief.pdf.bak", 1}, {L"ledger.XLS", 1},
      {L"ledger.xlsx", 1},     {L"ledger.Xls", 0},  {L"bundle.7z", 0},     {L"bundle.zip", 1},
      {L"photo.jpeg", 1},      {L"page.html", 1},   {L"Exhibit 4", 0},     {L"", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(CKCXDataFile::IsLinkedDocument(c.text), c.linked) << c.text;
}

// Counts are kept as decimal texts. The two lower-case pdf paths give "2", PDF gets an entry of
// its own, and the README path, having no dot, is its own key and reaches "2" on its second call.
TEST(LinkedFilesTest, ExtensionsAreCountedAsTheyAreAndAPathWithoutADotUnderItself) {
  LinkedFileCounts counts;
  for (const wchar_t* path : {L"/case/a.pdf", L"/case/b.pdf", L"/case/C.PDF", L"/case/README", L"/case/README"})
    CountLinkedFileExtension(path, counts);
  counts[L"doc"] = L"";  // an empty value counts as none
  CountLinkedFileExtension(L"x.doc", counts);
  EXPECT_EQ(counts, (LinkedFileCounts{{L"pdf", L"2"}, {L"PDF", L"1"}, {L"/case/README", L"2"}, {L"doc", L"1"}}));
}

class LinkedFileCensusTest : public testing_support::StartedLibrary {
 protected:
  // The conformance state is reached through a global function and not held by the fixture, so it
  // is cleared here, before the base class tears down, to keep it from the next test.
  void TearDown() override {
    RequestConformance()->Clear();
    StartedLibrary::TearDown();
  }
  testing_support::ScratchFolder folder_;
};

TEST_F(LinkedFileCensusTest, ADocumentsAttachmentsAndLinkedSourcesAreCountedByExtension) {
  {
    // The host document ends with this block, so the counts below can come only from the file.
    docio_test::HostDocument host;
    docio_test::FillDocument(host);
    DocumentIoBlock block = host.Block();
    ASSERT_EQ(WriteKCXFile(folder_.Wide("doc").c_str(), 2, &block, nullptr, 0), 0);
  }
  LinkedFileCounts counts;
  ASSERT_EQ(ReadSourcesAndLinkedFiles(folder_.Wide("doc").c_str(), 2, &counts), 0);
  // Each event's source links a pdf, beside a display text that names none; every second event has a
  // letter attached.
  EXPECT_EQ(counts, (LinkedFileCounts{{L"pdf", L"6"}, {L"docx", L"3"}}));
}

TEST_F(LinkedFileCensusTest, AFileOfAnotherKindGivesTheOpenResultAndAnOldFileCountsNothing) {
  docio_test::WriteHeaderFile(folder_, "full", docio_test::kTypeIdB, 768);
  // An entry set beforehand shows whether a call clears or replaces the counts.
  LinkedFileCounts counts = {{L"kept", L"1"}};
  EXPECT_EQ(ReadSourcesAndLinkedFiles(folder_.Wide("full").c_str(), 1, &counts), -1);
  EXPECT_EQ(counts, (LinkedFileCounts{{L"kept", L"1"}}));
  docio_test::WriteHeaderFile(folder_, "old", docio_test::kTypeIdB, 300);
  // A version 300 file opens under kind 2, so the result is 0 although nothing was counted;
  // success alone does not mean the counts were filled.
  EXPECT_EQ(ReadSourcesAndLinkedFiles(folder_.Wide("old").c_str(), 2, &counts), 0);
  EXPECT_EQ(counts, (LinkedFileCounts{{L"kept", L"1"}}));
}

}  // namespace
