// The move of send-folder linked files into the folder beside the document: which links qualify, one
// move per file, the numbered name of a file already there, and the never-saved document.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/shell/send_folder_paths.h"
#include "core/events/event.h"
#include "core/events/link_work_assistant.h"
#include "platform/text/encoding.h"
#include "tests/app/shell/document_fixture.h"

namespace {

namespace fs = std::filesystem;
using doc_test::DocumentTest;

// A link qualifies when one of its folders, itself inside another folder, has a name that begins
// with Q2KSend in exactly that case, and a clean relative path follows.
// C:\Temp\Q2KSend12\docs\a.pdf gives docs/a.pdf, with its backslashes turned into slashes. A part
// that is exactly ".." or is empty refuses the link wherever it stands in the rest, while a file
// name that merely starts with two dots, such as ..a.pdf, is accepted.
TEST(SendFolderRest, OnlyAPathInsideAWholeSendFolderNameQualifies) {
  const struct {
    const wchar_t* link;
    bool qualifies;
    const wchar_t* rest;
  } cases[] = {
      {L"C:\\Temp\\Q2KSend12\\docs\\a.pdf", true, L"docs/a.pdf"},
      {L"/tmp/Q2KSend/a.pdf", true, L"a.pdf"},
      {L"/tmp/Q2KSend1/..a.pdf", true, L"..a.pdf"},
      {L"/tmp/Q2KSend1/../etc/passwd", false, L""},
      {L"/tmp/Q2KSend1/a/../../b.pdf", false, L""},
      {L"/tmp/Q2KSend1/a/..", false, L""},
      {L"/tmp/Q2KSend1//a.pdf", false, L""},
      {L"/tmp/Q2KSend1/", false, L""},
      {L"/tmp/Q2KSend1", false, L""},
      {L"/Q2KSend1/a.pdf", false, L""},
      {L"Q2KSend1/a.pdf", false, L""},
      {L"/tmp/MyQ2KSend/a.pdf", false, L""},
      {L"/tmp/q2ksend/a.pdf", false, L""},
      {L"/tmp/docs/a.pdf", false, L""},
  };
  for (const auto& c : cases) {
    std::wstring rest;
    EXPECT_EQ(SendFolderRest(c.link, rest), c.qualifies) << text::ToUtf8(c.link);
    // The rest is compared only for links that qualify, so what a refused link leaves in it is not
    // fixed here.
    if (c.qualifies) EXPECT_EQ(rest, c.rest) << text::ToUtf8(c.link);
  }
}

TEST(CreateFolderPath, MakesEveryFolderOfThePathsFolderPart) {
  testing_support::ScratchFolder scratch;
  EXPECT_FALSE(CreateFolderPath(L""));
  // The part after the last separator counts as a file name: a, b and c are made, file.txt is not.
  EXPECT_TRUE(CreateFolderPath(scratch.Wide("a/b/c/file.txt").c_str()));
  EXPECT_TRUE(fs::is_directory(scratch.Native("a/b/c")));
  EXPECT_FALSE(fs::exists(scratch.Native("a/b/c/file.txt")));
  // A folder that exists already is a success, but a plain file of that name is a failure, and it
  // also stops any path that would lead through it.
  EXPECT_TRUE(EnsureFolder(scratch.Wide("a").c_str()));
  scratch.Put("plain", "x");
  EXPECT_FALSE(EnsureFolder(scratch.Wide("plain").c_str()));
  EXPECT_FALSE(CreateFolderPath(scratch.Wide("plain/sub/file.txt").c_str()));
}

// Each test starts with a document saved as cases/case.kcxp and a send folder send/Q2KSend7/docs
// beside it in the same scratch folder. Tests of the never-saved case set m_bUntitled back to true
// themselves.
class SendFolderLinks : public DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    fs::create_directories(Root() / "send/Q2KSend7/docs");
    fs::create_directories(Root() / "cases");
    m_doc->m_bUntitled = false;
    m_doc->m_strDocumentPath = Wide(Root() / "cases/case.kcxp");
  }
  fs::path Root() const { return m_folder.path(); }
  static std::wstring Wide(const fs::path& path) { return text::FromUtf8(path.string()); }
  // A file that cannot be opened reads as an empty string, so comparing with known text also
  // proves that the file exists.
  static std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The stream is a temporary that closes at the end of the statement, so the bytes are on disk
  // before a move begins. It makes no folders: the parent must exist already.
  void PutFile(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
  // An event with Sources links, each (display, path, sister-product link).
  static cEVENT Linking(const std::vector<std::vector<std::wstring>>& links) {
    std::vector<std::wstring> values;
    // The links are laid end to end in one flat list, three strings each, so two links give six
    // values. A link with fewer strings would shift every one after it.
    for (const auto& link : links) values.insert(values.end(), link.begin(), link.end());
    cEVENT event;
    event.AddOrSetLinkList(KcxTypes::EP_SOURCES, values);
    return event;
  }
  // Gives an empty string when there is no link at the index, which differs from each path the
  // tests expect.
  static std::wstring LinkPath(const cEVENT& event, size_t index) {
    std::shared_ptr<VKEP_EventProperty> sources;
    event.Properties().FindProperty(KcxTypes::EP_SOURCES, sources);
    const auto link = LinkWorkAssistant(sources)[index];
    return link ? link->TextLink() : L"";
  }

  testing_support::ScratchFolder m_folder;
};

TEST_F(SendFolderLinks, AFileTwoEventsLinkMovesOnceAndOtherLinksAreLeftAlone) {
  const fs::path sent = Root() / "send/Q2KSend7/docs/letter.pdf";
  const fs::path outside = Root() / "send/letter.pdf";
  // The path names the send folder but climbs out of it again to send/climb.pdf, so a test of the
  // folder name alone would wrongly move that file.
  const fs::path climbing = Root() / "send/Q2KSend7/../climb.pdf";
  PutFile(sent, "letter");
  PutFile(outside, "outside");
  PutFile(Root() / "send/climb.pdf", "climb");
  cEVENT first = Linking({{L"Letter", Wide(sent), L"qly:1"},
                          {L"No sister link", Wide(outside), L""},
                          {L"Outside", Wide(outside), L"qly:2"},
                          {L"Climbing", Wide(climbing), L"qly:3"}});
  cEVENT second = Linking({{L"Same letter", Wide(sent), L"qly:1"}});
  // Both calls share this map. By the second call the file has left the send folder, and the map
  // still holds one entry afterwards because both events link the same source.
  LinkRelocationMap moved;
  m_doc->RelocateSendFolderLinks(first, moved, nullptr);
  m_doc->RelocateSendFolderLinks(second, moved, nullptr);

  // The new link is relative to the document's folder: the document's file name with .dir added,
  // then the part of the old path below the send folder.
  EXPECT_EQ(LinkPath(first, 0), L"case.kcxp.dir/docs/letter.pdf");
  EXPECT_EQ(LinkPath(second, 0), L"case.kcxp.dir/docs/letter.pdf");
  EXPECT_EQ(Bytes(Root() / "cases/case.kcxp.dir/docs/letter.pdf"), "letter");
  EXPECT_FALSE(fs::exists(sent));
  EXPECT_EQ(moved.size(), 1u);
  EXPECT_EQ(LinkPath(first, 1), Wide(outside));
  EXPECT_EQ(LinkPath(first, 2), Wide(outside));
  EXPECT_EQ(LinkPath(first, 3), Wide(climbing));
  EXPECT_EQ(Bytes(outside), "outside");
  EXPECT_EQ(Bytes(Root() / "send/climb.pdf"), "climb");
}

TEST_F(SendFolderLinks, AFileAlreadyThereKeepsTheNextFreeNumberAndTheNewcomerTakesTheName) {
  const fs::path target = Root() / "cases/case.kcxp.dir/docs";
  fs::create_directories(target);
  PutFile(target / "letter.pdf", "older");
  // With number 1 taken, the older letter.pdf must become letter(2).pdf. The number goes before
  // the extension, and letter(1).pdf is neither renamed nor overwritten.
  PutFile(target / "letter(1).pdf", "oldest");
  const fs::path sent = Root() / "send/Q2KSend7/docs/letter.pdf";
  PutFile(sent, "newer");
  cEVENT event = Linking({{L"Letter", Wide(sent), L"qly:1"}});
  LinkRelocationMap moved;
  m_doc->RelocateSendFolderLinks(event, moved, nullptr);
  EXPECT_EQ(LinkPath(event, 0), L"case.kcxp.dir/docs/letter.pdf");
  EXPECT_EQ(Bytes(target / "letter.pdf"), "newer");
  EXPECT_EQ(Bytes(target / "letter(2).pdf"), "older");
  EXPECT_EQ(Bytes(target / "letter(1).pdf"), "oldest");
}

TEST_F(SendFolderLinks, ANeverSavedDocumentMovesNothingUnlessGivenATarget) {
  const fs::path sent = Root() / "send/Q2KSend7/docs/letter.pdf";
  PutFile(sent, "letter");
  // m_strDocumentPath still names cases/case.kcxp from SetUp, so it is this flag that stops the
  // move when no target is given.
  m_doc->m_bUntitled = true;
  cEVENT event = Linking({{L"Letter", Wide(sent), L"qly:1"}});
  LinkRelocationMap moved;
  m_doc->RelocateSendFolderLinks(event, moved, nullptr);
  EXPECT_EQ(LinkPath(event, 0), Wide(sent));
  EXPECT_TRUE(fs::exists(sent));

  // The document is still untitled, but a target path replaces its own: the folder is named after
  // new.kcxp. The same event and map are used again, so the call that moved nothing must not have
  // marked the link as done.
  m_doc->RelocateSendFolderLinks(event, moved, Wide(Root() / "cases/new.kcxp").c_str());
  EXPECT_EQ(LinkPath(event, 0), L"new.kcxp.dir/docs/letter.pdf");
  EXPECT_EQ(Bytes(Root() / "cases/new.kcxp.dir/docs/letter.pdf"), "letter");
}

TEST_F(SendFolderLinks, TheFirstSaveOfANewDocumentMovesItsEventsFilesOnce) {
  const fs::path sent = Root() / "send/Q2KSend7/docs/letter.pdf";
  PutFile(sent, "letter");
  m_doc->m_bUntitled = true;
  m_doc->InsertEvent(Linking({{L"Letter", Wide(sent), L"qly:1"}}), false);
  m_doc->InsertEvent(Linking({{L"Again", Wide(sent), L"qly:1"}}), false);
  // The folder takes its name from the path being saved to, not from the path the document held
  // before. Both events link one file, so the second must receive the new path although the file
  // has already gone.
  ASSERT_TRUE(m_doc->OnSaveDocument(Wide(Root() / "cases/saved.kcxp").c_str()));
  EXPECT_EQ(LinkPath(m_doc->m_events[0], 0), L"saved.kcxp.dir/docs/letter.pdf");
  EXPECT_EQ(LinkPath(m_doc->m_events[1], 0), L"saved.kcxp.dir/docs/letter.pdf");
  EXPECT_EQ(Bytes(Root() / "cases/saved.kcxp.dir/docs/letter.pdf"), "letter");
}

}  // namespace
