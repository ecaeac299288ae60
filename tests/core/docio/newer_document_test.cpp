// A document of a newer version than the library reads: a document of its kind by its header, which
// tells who wrote it, and refused before anything of it is read.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/docio/document_io.h"
#include "core/docio/file_kind_entry.h"
#include "core/events/column_type_conformance.h"
#include "platform/ui/message_box.h"
#include "tests/core/docio/host_document_fixture.h"
#include "tests/core/docio/newer_document_fixture.h"
#include "tests/core/docio/pool_family_fixture.h"

namespace {

using docio_test::HostDocument;
using docio_test::kNewerVersion;

std::vector<float> g_steps;
void Record(float fraction, int64_t) { g_steps.push_back(fraction); }

// The newer document with another type id in its first 32 bytes.
std::string WithTypeId(const char* typeId) {
  std::string bytes = docio_test::NewerDocumentBytes();
  bytes.replace(0, 32, typeId, 32);
  return bytes;
}

class NewerDocumentTest : public docio_test::PoolFamilyTest {
 protected:
  void SetUp() override {
    PoolFamilyTest::SetUp();
    RequestConformance()->Clear();
    g_steps.clear();
  }
  void TearDown() override {
    RequestConformance()->Clear();
    PoolFamilyTest::TearDown();
  }
  std::wstring At(const std::string& name) const { return folder_.Wide(name); }
  // A destination filled with a pattern, which shows whether a query wrote to it.
  static DocumentFileInfo Untouched() {
    DocumentFileInfo info;
    std::memset(&info, 0x55, sizeof info);
    return info;
  }
  static bool IsUntouched(const DocumentFileInfo& info) {
    const DocumentFileInfo untouched = Untouched();
    return std::memcmp(&info, &untouched, sizeof info) == 0;
  }
};

TEST_F(NewerDocumentTest, ItsHeaderNamesItsCreatorAndItsKindIsKnown) {
  const struct {
    const char* name;
    const char* typeId;
    int b;
    int p;
  } cases[] = {
      {"full", docio_test::kTypeIdB, 0, 1},
      {"reduced", docio_test::kTypeIdA, 1, 1},
      {"neither", docio_test::kNeither, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    folder_.Put(c.name, WithTypeId(c.typeId));
    EXPECT_EQ(IsValidKCXBFile(At(c.name).c_str()), c.b);
    EXPECT_EQ(IsValidKCXPFile(At(c.name).c_str()), c.p);
    DocumentFileInfo info = Untouched();
    ASSERT_EQ(GetKcxFileVersion(At(c.name).c_str(), 2, &info), c.p);
    if (!c.p) {
      EXPECT_TRUE(IsUntouched(info));
      continue;
    }
    EXPECT_EQ(std::string(info.m_szTypeId), std::string(c.typeId, 32));
    EXPECT_STREQ(info.m_szCreatorName, docio_test::kNewerCreator);
    EXPECT_EQ(info.m_nCreatorMajor, docio_test::kNewerMajor);
    EXPECT_EQ(info.m_nCreatorMinor, docio_test::kNewerMinor);
    EXPECT_EQ(info.m_nCreatorBuild, docio_test::kNewerBuild);
    EXPECT_EQ(info.m_nFileVersion, kNewerVersion);
  }
  // The reduced kind's own query knows it too.
  DocumentFileInfo info = Untouched();
  ASSERT_EQ(GetKcxFileVersion(At("reduced").c_str(), 1, &info), 1);
  EXPECT_EQ(info.m_nFileVersion, kNewerVersion);
}

TEST_F(NewerDocumentTest, ACutHeaderIsNoDocumentWhileWhatLiesBehindItIsNeverRead) {
  const std::string whole = docio_test::NewerDocumentBytes();
  // In the header record's head, in its first field's head, in the creator's name, in the last field
  // and in the header size behind the record.
  for (size_t length : {size_t{0x2A}, docio_test::kNewerFieldsStart + 10, size_t{0x100}, size_t{0x1C0},
                        docio_test::kNewerHeaderEnd - 4}) {
    SCOPED_TRACE(length);
    folder_.Put("cut", whole.substr(0, length));
    EXPECT_EQ(IsValidKCXPFile(At("cut").c_str()), 0);
    EXPECT_EQ(IsValidKCXBFile(At("cut").c_str()), 0);
    DocumentFileInfo info = Untouched();
    EXPECT_EQ(GetKcxFileVersion(At("cut").c_str(), 2, &info), 0);
    EXPECT_TRUE(IsUntouched(info));
  }
  // The records of a newer file are none of this library's business, even when cut.
  folder_.Put("cut", whole.substr(0, docio_test::kNewerHeaderEnd + 5));
  EXPECT_EQ(IsValidKCXPFile(At("cut").c_str()), 1);
  DocumentFileInfo info = Untouched();
  ASSERT_EQ(GetKcxFileVersion(At("cut").c_str(), 2, &info), 1);
  EXPECT_EQ(info.m_nFileVersion, kNewerVersion);
}

TEST_F(NewerDocumentTest, ReadingItTouchesNoObjectAndShowsNothing) {
  folder_.Put("hand made", docio_test::NewerDocumentBytes());
  {
    // One of this library's own documents, full of events and charts, marked as a later version's.
    HostDocument d;
    docio_test::FillDocument(d);
    DocumentIoBlock block = d.Block();
    std::strcpy(block.m_Info.m_szCreatorName, "Kestrane");
    ASSERT_EQ(WriteKCXFile(At("written").c_str(), 2, &block, nullptr, 0), 0);
    std::string bytes = folder_.Get("written");
    docio_test::PutU32(bytes, docio_test::kVersionOffset, 769);
    folder_.Put("written", bytes);
  }
  Restart();
  RequestConformance()->Clear();
  const struct {
    const char* name;
    uint32_t version;
    const char* creator;
  } cases[] = {{"hand made", kNewerVersion, docio_test::kNewerCreator}, {"written", 769, "Kestrane"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    g_steps.clear();
    ui::ScriptedMessageBoxes boxes;
    HostDocument read;
    const HostDocument fresh;
    const int32_t colours = GetPools()->m_Colors.Length(), fonts = GetPools()->m_Fonts.Length();
    DocumentIoBlock block = read.Block();
    EXPECT_NE(ReadKCXFile(At(c.name).c_str(), 2, &block, Record, 0), 0);
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_EQ(g_steps, (std::vector<float>{0.0f, 0.01f, 0.02f, 1.0f}));
    EXPECT_EQ(block.m_Info.m_nFileVersion, c.version);
    EXPECT_STREQ(block.m_Info.m_szCreatorName, c.creator);
    EXPECT_EQ(read.events.Length(), 0);
    EXPECT_EQ(read.events.m_Categories.Length(), fresh.events.m_Categories.Length());
    EXPECT_EQ(read.events.m_ChartStack->Length(), fresh.events.m_ChartStack->Length());
    EXPECT_EQ(read.columns.Length(), 0);
    EXPECT_EQ(std::memcmp(&read.devMode, &fresh.devMode, sizeof read.devMode), 0);
    EXPECT_EQ(GetPools()->m_Colors.Length(), colours);
    EXPECT_EQ(GetPools()->m_Fonts.Length(), fonts);
  }
}

}  // namespace
