// The read and write drivers: a whole document round trip, the block's checks, the families each
// version and each set of pointers reads, progress, the file information query and failing saves.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/docio/document_io.h"
#include "core/engine/report_engine.h"
#include "core/events/column_type_conformance.h"
#include "platform/ui/message_box.h"
#include "tests/core/docio/host_document_fixture.h"
#include "tests/core/docio/pool_family_fixture.h"

namespace {

using docio_test::FillDocument;
using docio_test::HostDocument;
using Steps = std::vector<float>;

// The progress points reported, in order.
Steps g_steps;
// Both drivers get this callback together with the value 42, which must come back unchanged on
// every report. The fractions pile up in g_steps across calls, so a test that saves and then reads
// has to clear the list in between.
void Record(float fraction, int64_t value) {
  EXPECT_EQ(value, 42);
  g_steps.push_back(fraction);
}

// Every event's texts over the standard properties and the custom column.
std::vector<std::wstring> EventTexts(const EVENT_ARRAY& events) {
  // The result is one flat list of eleven texts an event, in event order: the six events of a
  // filled document give 66 texts, and an event missing from one side shows up as a difference in
  // length.
  std::vector<std::wstring> texts;
  for (long i = 0; i < events.Length(); ++i) {
    for (int p : {0, 1, 2, 3, 4, 5, 6, 7, 9, 13, 88}) texts.push_back(events[i].Extractor(static_cast<KcxTypes::EVENT_PROPERTY>(p)));
  }
  return texts;
}

class DocumentIoTest : public docio_test::PoolFamilyTest {
 protected:
  void SetUp() override {
    PoolFamilyTest::SetUp();
    // The conformance requests live outside the fixture, so they are cleared before and after each
    // test to keep one test's requests from reaching the next.
    RequestConformance()->Clear();
    g_steps.clear();
  }
  void TearDown() override {
    RequestConformance()->Clear();
    PoolFamilyTest::TearDown();
  }
  std::wstring At(const std::string& name) const { return folder_.Wide(name); }
  // The block is built anew from the document on every call and dropped afterwards. A test that
  // sets fields of the block itself, such as the creator's name, has to call WriteKCXFile
  // directly.
  int Write(HostDocument& d, const std::string& name, uint32_t kind = 2) {
    DocumentIoBlock block = d.Block();
    return WriteKCXFile(At(name).c_str(), kind, &block, Record, 42);
  }
  // The block is the caller's own, so what the driver puts into m_Info can be checked after the
  // call.
  int Read(DocumentIoBlock& block, const std::string& name, uint32_t kind = 2) {
    return ReadKCXFile(At(name).c_str(), kind, &block, Record, 42);
  }
  // A full document written at the name, the process then started afresh.
  void WriteFull(const std::string& name) {
    {
      // The inner scope destroys the document before Restart, so no object built on the old state
      // lives on into the new one.
      HostDocument d;
      FillDocument(d);
      // A fatal assertion in a helper leaves the helper alone: if this save fails, Restart is
      // skipped but the calling test goes on.
      ASSERT_EQ(Write(d, name), 0);
    }
    Restart();
    RequestConformance()->Clear();
  }
};

TEST_F(DocumentIoTest, AFullDocumentReadAfterAFreshStartWritesTheSameBytesAndTheSameObjects) {
  WriteFull("first");
  {
    HostDocument read;
    DocumentIoBlock block = read.Block();
    ASSERT_EQ(Read(block, "first"), 0);
    EXPECT_EQ(block.m_Info.m_nFileVersion, 768u);
    EXPECT_EQ(std::string(block.m_Info.m_szTypeId), "B7D0BD924A584248A775ACA712FC4084");
    // The second file is saved before the expected document is filled, so nothing that filling
    // adds to the shared pools can get into it.
    ASSERT_EQ(Write(read, "second"), 0);
    HostDocument expected;
    FillDocument(expected);
    EXPECT_EQ(EventTexts(read.events), EventTexts(expected.events));
    ASSERT_EQ(read.columns.Length(), expected.columns.Length());
    for (int32_t i = 0; i < read.columns.Length(); ++i) {
      EXPECT_EQ(read.columns[i].GetColumnID(), expected.columns[i].GetColumnID());
      EXPECT_EQ(read.columns[i].GetColumnType(), expected.columns[i].GetColumnType());
      EXPECT_EQ(read.columns[i].GetTitle(), expected.columns[i].GetTitle());
      EXPECT_EQ(read.columns[i].GetColNum(), expected.columns[i].GetColNum());
    }
    EXPECT_EQ(read.criterion.m_szAnyText, expected.criterion.m_szAnyText);
    EXPECT_EQ(read.criterion.Extractor(KcxTypes::EP_NAME), L"Review");
    EXPECT_EQ(std::memcmp(&read.devMode, &expected.devMode, sizeof read.devMode), 0);
    EXPECT_EQ(read.options.m_HeaderText, expected.options.m_HeaderText);
    EXPECT_EQ(read.options.m_HeaderFont, expected.options.m_HeaderFont);  // the same pooled font
    EXPECT_EQ(read.importColumns, expected.importColumns);
    EXPECT_EQ(read.rowHeights, expected.rowHeights);
    const CChartStack& stack = *read.events.m_ChartStack;
    ASSERT_EQ(stack.Length(), 3);
    EXPECT_EQ(std::wstring(stack[1].GetName()), L"Time line");
    EXPECT_EQ(std::wstring(stack[2].GetName()), L"Flags");
    EXPECT_EQ(stack.GetSlideCount(false), 2);
    // The charts hold the address of the options object the block named, not a copy, so the
    // pointers themselves are compared.
    for (int i = 0; i < stack.Length(); ++i) EXPECT_EQ(stack[i].GetActiveChart()->GetOptions(), &read.options);
    EXPECT_EQ(read.events.m_Categories.Length(), expected.events.m_Categories.Length());
  }
  const std::string first = folder_.Get("first"), second = folder_.Get("second");
  ASSERT_EQ(first.size(), second.size());
  // With three iterators std::mismatch takes the second range to be as long as the first, which is
  // why the sizes are asserted beforehand. Equal files give an offset equal to the size; otherwise
  // the failure prints where they part.
  EXPECT_EQ(std::mismatch(first.begin(), first.end(), second.begin()).first - first.begin(),
            static_cast<std::ptrdiff_t>(first.size()))
      << "the first difference";
}

TEST_F(DocumentIoTest, AFullReadAndWriteReportEveryStepInOrder) {
  HostDocument d;
  FillDocument(d);
  ASSERT_EQ(Write(d, "doc"), 0);
  // Vector equality has no tolerance, so the drivers must report exactly these float values. A
  // save gives 19 steps and a full read 23.
  EXPECT_EQ(g_steps, (Steps{0.01f, 0.05f, 0.10f, 0.15f, 0.20f, 0.25f, 0.30f, 0.35f, 0.40f, 0.45f, 0.50f, 0.55f, 0.75f,
                            0.85f, 0.90f, 0.95f, 0.97f, 0.98f, 1.0f}));
  g_steps.clear();
  HostDocument read;
  DocumentIoBlock block = read.Block();
  ASSERT_EQ(Read(block, "doc"), 0);
  EXPECT_EQ(g_steps, (Steps{0.0f, 0.01f, 0.02f, 0.05f, 0.10f, 0.15f, 0.20f, 0.25f, 0.30f, 0.35f, 0.40f, 0.45f, 0.50f,
                            0.55f, 0.60f, 0.65f, 0.70f, 0.80f, 0.90f, 0.95f, 0.97f, 0.98f, 1.0f}));
}

TEST_F(DocumentIoTest, ABlockWhoseSizeIsOneLessIsRefusedByBothDriversWithNothingTouched) {
  HostDocument d;
  FillDocument(d);
  ASSERT_EQ(Write(d, "doc"), 0);
  const std::string bytes = folder_.Get("doc");
  g_steps.clear();
  DocumentIoBlock block = d.Block();
  block.m_nSize = sizeof block - 1;
  // A copy of the whole block lets the memcmp below show that the refused calls changed no member,
  // the file information included.
  const DocumentIoBlock before = block;
  // One name already has a file and the other has none: a refused save must neither alter the
  // first nor create the second.
  EXPECT_EQ(WriteKCXFile(At("doc").c_str(), 2, &block, Record, 42), -1);
  EXPECT_EQ(WriteKCXFile(At("other").c_str(), 2, &block, Record, 42), -1);
  EXPECT_EQ(ReadKCXFile(At("doc").c_str(), 2, &block, Record, 42), -1);
  EXPECT_EQ(ReadKCXFile(At("doc").c_str(), 2, nullptr, Record, 42), -1);
  EXPECT_TRUE(g_steps.empty());
  EXPECT_EQ(std::memcmp(&block, &before, sizeof block), 0);
  EXPECT_EQ(d.events.Length(), 6);
  EXPECT_EQ(folder_.Get("doc"), bytes);
  EXPECT_FALSE(std::filesystem::exists(folder_.Native("other")));
  // A write needs every object.
  block = d.Block();
  // The block is rebuilt with its right size first, so the null pointer is the sole reason for
  // this refusal. A read accepts the same null and skips the family.
  block.m_pRowHeights = nullptr;
  EXPECT_EQ(WriteKCXFile(At("other").c_str(), 2, &block, Record, 42), -1);
  EXPECT_FALSE(std::filesystem::exists(folder_.Native("other")));
}

TEST_F(DocumentIoTest, NullPointersLeaveTheirFamiliesUnread) {
  WriteFull("doc");
  const struct {
    const char* name;
    bool presentation;  // the presentation control's four pointers, else the events alone
    Steps steps;
  } cases[] = {
      {"printer settings, pools, chart options and events", true,
       {0.0f, 0.01f, 0.02f, 0.05f, 0.15f, 0.20f, 0.25f, 0.30f, 0.35f, 0.40f, 0.45f, 0.50f, 0.55f, 0.60f, 0.65f, 0.70f,
        0.80f, 0.90f, 1.0f}},
      {"the events alone", false, {0.0f, 0.01f, 0.02f, 0.05f, 0.65f, 0.70f, 0.80f, 1.0f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    g_steps.clear();
    HostDocument read;
    DocumentIoBlock block = read.Block();
    // Both cases drop these four pointers, and with them the steps 0.10, 0.95, 0.97 and 0.98 of a
    // full read: 23 steps become 19. Dropping the other three as well removes 0.15 to 0.60 and
    // 0.90, which leaves 8.
    block.m_pColumnMaps = nullptr, block.m_pCriterion = nullptr, block.m_pImportColumns = nullptr;
    block.m_pRowHeights = nullptr;
    if (!c.presentation) block.m_pDevMode = nullptr, block.m_pPools = nullptr, block.m_pChartOptions = nullptr;
    ASSERT_EQ(Read(block, "doc"), 0);
    EXPECT_EQ(g_steps, c.steps);
    EXPECT_EQ(read.events.Length(), 6);
    EXPECT_EQ(read.events.m_Categories.Length(), 4);
    const CChartStack& stack = *read.events.m_ChartStack;
    ASSERT_EQ(stack.Length(), 3);
    for (int i = 0; i < stack.Length(); ++i)
      EXPECT_EQ(stack[i].GetActiveChart()->GetOptions(), c.presentation ? &read.options : nullptr);
    EXPECT_EQ(read.columns.Length(), 0);
    EXPECT_TRUE(read.criterion.m_szAnyText.empty());
    // A fresh document has orientation 0 and the stored one has 2, so this value tells whether the
    // printer settings were read.
    EXPECT_EQ(read.devMode.dmOrientation, c.presentation ? 2 : 0);
  }
}

TEST_F(DocumentIoTest, EachVersionReadsTheFamiliesOfItsGates) {
  const struct {
    uint32_t version;
    Steps steps;
  } cases[] = {
      // The fill and shadow pools, the column maps and the two newest families are skipped.
      {300, {0.0f, 0.01f, 0.02f, 0.05f, 0.15f, 0.20f, 0.25f, 0.30f, 0.35f, 0.40f, 0.45f, 0.60f, 0.65f, 0.70f, 0.80f, 0.90f,
             0.95f, 1.0f}},
      // No pools, options or chart stack; the categories keep their own first version.
      {271, {0.0f, 0.01f, 0.02f, 0.05f, 0.65f, 0.80f, 1.0f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    docio_test::WriteHeaderFile(folder_, "doc", docio_test::kTypeIdB, c.version);
    g_steps.clear();
    HostDocument read;
    // Every pointer of the block is set here, so the version alone decides which steps are left
    // out. Version 300 gives 18 of the 23 steps and version 271 gives 7.
    DocumentIoBlock block = read.Block();
    ASSERT_EQ(Read(block, "doc"), 0);
    EXPECT_EQ(g_steps, c.steps);
    EXPECT_EQ(block.m_Info.m_nFileVersion, c.version);
  }
}

TEST_F(DocumentIoTest, AReadWhoseEventsFailReportsTheStepsBeforeThemThenEndsDamaged) {
  WriteFull("doc");
  g_steps.clear();
  // Header field 21 names a record past the end of the file.
  {
    CKCXDataFile file(2);
    CString text;
    ASSERT_EQ(file.Open(At("doc").c_str(), text), 0);
    // The offset of the first event record is looked up through the engine, and the file is closed
    // again before its bytes are changed.
    const uint32_t head = record_chain::HeaderHead(file, 21);
    file.Close();
    std::string bytes = folder_.Get("doc");
    // The four bytes are compared in the machine's own byte order. The patch relies on their first
    // occurrence in the file being the header field.
    const size_t at = bytes.find(std::string(reinterpret_cast<const char*>(&head), 4));
    ASSERT_NE(at, std::string::npos);
    // The value is overwritten in place, so all other offsets stay valid, and an offset 100 bytes
    // beyond the size cannot name a record.
    docio_test::PutU32(bytes, at, static_cast<uint32_t>(bytes.size()) + 100);
    folder_.Put("doc", bytes);
  }
  // The scripted boxes have to exist before the read, which reports the damage in a message box;
  // the text and icon are checked from their record below.
  ui::ScriptedMessageBoxes boxes;
  HostDocument read;
  DocumentIoBlock block = read.Block();
  EXPECT_NE(Read(block, "doc"), 0);
  // The reports stop after 0.70, so 0.80 and the later families are missing, and the failing read
  // then ends with 1.0 twice.
  EXPECT_EQ(g_steps, (Steps{0.0f, 0.01f, 0.02f, 0.05f, 0.10f, 0.15f, 0.20f, 0.25f, 0.30f, 0.35f, 0.40f, 0.45f, 0.50f,
                            0.55f, 0.60f, 0.65f, 0.70f, 1.0f, 1.0f}));
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, L"File: " + At("doc") + L" is corrupted! \n Load failed. ");
  // The mask 0xF0 keeps the icon bits of the box type, so the choice of buttons does not matter.
  EXPECT_EQ(boxes.Shown()[0].type & 0xF0, MB_ICONERROR);
}

// A damaged set chain keeps the sets read before the damage, but no event is left without the working
// chart's set, which every chart of the program reads.
TEST_F(DocumentIoTest, EveryEventOfADamagedReadHasTheWorkingChartsGraphicSet) {
  WriteFull("doc");
  const std::string bytes = folder_.Get("doc");
  int failedWithEvents = 0;
  // The damage moves through the file in about 97 even steps. A file of 9700 bytes is hit at 0,
  // 100, 200 and so on up to 9600, and the bound keeps all eight bytes inside the file.
  for (size_t at = 0; at + 8 <= bytes.size(); at += bytes.size() / 97) {
    SCOPED_TRACE(at);
    std::string damaged = bytes;
    damaged.replace(at, 8, 8, '\xFF');
    folder_.Put("damaged", damaged);
    ui::ScriptedMessageBoxes boxes;
    HostDocument read;
    DocumentIoBlock block = read.Block();
    // The result is recorded, not asserted, because the check on the events holds whether or not
    // the read notices the damage.
    const bool failed = Read(block, "damaged") != 0;
    // A read that fails with events already in the list counts as one. Without at least one such
    // read the loop would prove nothing about partly read events.
    failedWithEvents += failed && read.events.Length() > 0;
    for (int32_t i = 0; i < read.events.Length(); ++i) EXPECT_GE(read.events[i].GetGraphicEventSetCount(), 1) << i;
  }
  EXPECT_GT(failedWithEvents, 0);  // some damage ends the read inside the events
}

TEST_F(DocumentIoTest, TheFileInformationOfEitherKindAndOfNeither) {
  HostDocument d;
  FillDocument(d);
  DocumentIoBlock block = d.Block();
  std::strcpy(block.m_Info.m_szCreatorName, "Kestrane");
  block.m_Info.m_nCreatorMajor = 7, block.m_Info.m_nCreatorMinor = 2, block.m_Info.m_nCreatorBuild = 311;
  // The driver is called directly to keep the creator fields set in this block. The null callback
  // also shows that a save works without progress reports.
  ASSERT_EQ(WriteKCXFile(At("full").c_str(), 2, &block, nullptr, 0), 0);
  ASSERT_EQ(WriteKCXFile(At("reduced").c_str(), 1, &block, nullptr, 0), 0);
  for (const char* name : {"full", "reduced"}) {
    SCOPED_TRACE(name);
    DocumentFileInfo info;
    // The fill pattern makes a member the query leaves unset differ from the expected values,
    // where zeroed memory might hide it.
    std::memset(&info, 0x55, sizeof info);
    // Kind 2 is passed for both files, though the reduced one was saved as kind 1: the query
    // answers 1 for either and tells them apart by the type id.
    ASSERT_EQ(GetKcxFileVersion(At(name).c_str(), 2, &info), 1);
    EXPECT_STREQ(info.m_szCreatorName, "Kestrane");
    EXPECT_EQ(info.m_nCreatorMajor, 7u);
    EXPECT_EQ(info.m_nCreatorMinor, 2u);
    EXPECT_EQ(info.m_nCreatorBuild, 311u);
    EXPECT_EQ(info.m_nFileVersion, 768u);
    EXPECT_EQ(std::string(info.m_szTypeId), std::string(name) == "full" ? docio_test::kTypeIdB : docio_test::kTypeIdA);
  }
  docio_test::WriteHeaderFile(folder_, "neither", docio_test::kNeither, 300);
  DocumentFileInfo info;
  std::memset(&info, 0x55, sizeof info);
  const DocumentFileInfo before = info;
  // A file of neither type gives 0 and leaves the caller's structure as it was, down to the last
  // byte.
  EXPECT_EQ(GetKcxFileVersion(At("neither").c_str(), 2, &info), 0);
  EXPECT_EQ(std::memcmp(&info, &before, sizeof info), 0);
}

TEST_F(DocumentIoTest, AFailingSaveReturnsNonZeroAndKeepsTheOldFileWithNoTemporaryBeside) {
  HostDocument d;
  FillDocument(d, 400);
  ASSERT_EQ(Write(d, "sized"), 0);
  const size_t size = folder_.Get("sized").size();
  ASSERT_GT(size, CDataPool::kBufferBytes);
  // The measured file is removed because the directory must hold nothing but the document when its
  // names are listed below.
  std::filesystem::remove(folder_.Native("sized"));
  // The engine writes its buffer when it is full: a limit below the buffer's size fails while the
  // records are written, one past it at the final flush.
  for (size_t limit : {size_t{0}, size_t{512}, size_t{CDataPool::kBufferBytes / 2}, size - 1}) {
    SCOPED_TRACE(limit);
    folder_.Put("doc", "the old document");
    int result = 0;
    {
      // The limit covers the save alone. The old document is put in place before it, and it is
      // lifted before the folder is examined.
      testing_support::ScopedFileSizeLimit full(limit);
      result = Write(d, "doc");
    }
    EXPECT_NE(result, 0);
    EXPECT_EQ(folder_.Get("doc"), "the old document");
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) names.push_back(entry.path().filename());
    // Comparing the complete list of names catches a leftover temporary file whatever it is
    // called.
    EXPECT_EQ(names, std::vector<std::string>{"doc"});
  }
}

}  // namespace
