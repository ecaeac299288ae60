// Recognising import files by extension and first bytes, and the importer factory over the kinds.
#include <gtest/gtest.h>

#include <memory>

#include "core/events/event_array.h"
#include "core/import/delimited_text_importer.h"
#include "core/import/event_importer_factory.h"
#include "core/import/hst_importer.h"
#include "core/import/quillary_importer.h"
#include "core/import/vuvazova_importer.h"
#include "tests/core/import/import_test_files.h"

namespace {

using namespace import;
using import_test::Wide;

// Checks how a path, and for some extensions the start of the file, leads to a file type, and how
// the factory turns that type into an importer. The first test needs names alone; the second
// writes small files, since .xml and .zrw are decided by content as well. The factory test creates
// importers by path and by type, then changes the registrations, so its steps depend on their
// order.
TEST(ImportFileType, ByExtension) {
  const struct {
    const wchar_t* path;
    ImportFileType type;
  } cases[] = {
      {L"/a/b.TXT", IFT_DELIMITED}, {L"b.cSv", IFT_DELIMITED},     {L"c.tab", IFT_DELIMITED},
      {L"C:\\x\\d.Asc", IFT_DELIMITED}, {L"e.hst", IFT_HISTORY},   {L"f.KXM", IFT_KINSWEEP},
      {L"noextension", IFT_UNKNOWN},  {L"g.doc", IFT_UNKNOWN},     {L"dir.txt/file", IFT_UNKNOWN},
      {L"h.txt.bak", IFT_UNKNOWN},    {L"/missing/i.zrw", IFT_ZRW}, {L"/missing/j.XML", IFT_EVENT_XML},
      {L"", IFT_UNKNOWN},
  };
  // Case does not matter and the last extension decides, so "h.txt.bak" is unknown; a dot in a
  // folder name does not count. A missing .zrw or .xml file gets the plain type of its extension.
  for (const auto& c : cases) EXPECT_EQ(ImportFileTypeRecognizer::recognizeFileType(c.path), c.type) << c.path;
  EXPECT_EQ(ImportFileTypeRecognizer::recognizeFileType(nullptr), IFT_UNKNOWN);
}

TEST(ImportFileType, SendFilesBySniffing) {
  const auto folder = import_test::TestFolder();
  const std::string declaration = "<?xml version=\"1.0\"?>";
  // The tag counts only in its exact case and near the start. Junk before the declaration does no
  // harm, but a declaration with an encoding makes the file plain event XML. In d.xml the
  // declaration takes 21 bytes and the blanks 50, so the tag starts at offset 71. For .txt the
  // content changes nothing.
  const struct {
    const char* name;
    std::string bytes;
    ImportFileType type;
  } cases[] = {
      {"a.xml", declaration + "\r\n<QLYSEND>", IFT_QUILLARY_SEND},
      {"b.zrw", "junk" + declaration + "<QLYSEND>", IFT_QUILLARY_SEND},
      {"c.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<QLYSEND>", IFT_EVENT_XML},
      {"d.xml", declaration + std::string(50, ' ') + "<QLYSEND>", IFT_EVENT_XML},  // tag past byte 64
      {"e.zrw", declaration + "<qlysend>", IFT_ZRW},
      {"f.zrw", "", IFT_ZRW},
      {"g.txt", declaration + "<QLYSEND>", IFT_DELIMITED},
  };
  for (const auto& c : cases) {
    // The bytes must be on disk before the recogniser runs, as it opens the file by its path.
    import_test::WriteBytes(folder / c.name, c.bytes);
    EXPECT_EQ(ImportFileTypeRecognizer::recognizeFileType(Wide(folder / c.name).c_str()), c.type) << c.name;
  }
}

// The using-declaration makes registerClass callable from the test, which needs it for the second
// registration of a kind.
class TestFactory : public EventImporterFactory {
 public:
  using EventImporterFactory::registerClass;
};

TEST(EventImporterFactory, CreatesTheImporterOfEachKind) {
  TestFactory factory;
  EXPECT_EQ(factory.size(), 7u);
  struct Case {
    const wchar_t* path;
    // Lambdas without captures convert to this plain function pointer, so each row can carry its
    // own type check.
    bool (*is)(EventImporter*);
  };
  // An unknown extension gets the delimited text importer. The .xml row also rules out
  // VuvazovaImporter, since a cast to XmlImporter alone would accept a class derived from it.
  const Case cases[] = {
      {L"a.txt", [](EventImporter* i) { return dynamic_cast<DelimitedTextImporter*>(i) != nullptr; }},
      {L"b.ZRW", [](EventImporter* i) { return dynamic_cast<DelimitedTextImporter*>(i) != nullptr; }},
      {L"c.unknown", [](EventImporter* i) { return dynamic_cast<DelimitedTextImporter*>(i) != nullptr; }},
      {L"d.hst", [](EventImporter* i) { return dynamic_cast<HstImporter*>(i) != nullptr; }},
      {L"e.xml",
       [](EventImporter* i) { return dynamic_cast<XmlImporter*>(i) && !dynamic_cast<VuvazovaImporter*>(i); }},
      {L"f.KXM", [](EventImporter* i) { return dynamic_cast<VuvazovaImporter*>(i) != nullptr; }},
  };
  for (const Case& c : cases) {
    // The factory returns a raw pointer that the caller has to delete, which the unique_ptr does.
    std::unique_ptr<EventImporter> importer(factory.create(c.path, L""));
    ASSERT_NE(importer, nullptr) << c.path;
    EXPECT_TRUE(c.is(importer.get())) << c.path;
    // The importer reports the recognised type, not the class that handles it: for "c.unknown" a
    // DelimitedTextImporter answers IFT_UNKNOWN.
    EXPECT_EQ(importer->getImportFileType(), ImportFileTypeRecognizer::recognizeFileType(c.path));
  }
  // The sister product's importer works through its preview alone: its import answers false.
  std::unique_ptr<EventImporter> quillary(factory.create(IFT_QUILLARY_SEND, L"g.xml", L""));
  ASSERT_NE(dynamic_cast<QuillaryImporter*>(quillary.get()), nullptr);
  KcxTypes::EVENT_PROPERTY columns[] = {KcxTypes::EP_NAME};
  EVENT_ARRAY events;
  EXPECT_FALSE(quillary->import(columns, 1, &events));
  // A second registration of a kind is dropped; the first stays.
  factory.registerClass(IFT_DELIMITED, new Creator<XmlImporter, EventImporter>());
  EXPECT_EQ(factory.size(), 7u);
  // The temporary unique_ptr lives to the end of the full expression, so the cast pointer is
  // compared before the importer is deleted.
  EXPECT_EQ(dynamic_cast<XmlImporter*>(std::unique_ptr<EventImporter>(factory.create(L"a.txt", L"")).get()), nullptr);
  factory.remove(IFT_DELIMITED);
  factory.remove(IFT_QUILLARY_SEND);
  EXPECT_FALSE(factory.isRegistered(IFT_DELIMITED));
  // A removed kind gives null; there is no fallback to another importer. Two removals bring the
  // size from 7 to 5.
  EXPECT_EQ(factory.create(L"a.txt", L""), nullptr);
  EXPECT_EQ(factory.size(), 5u);
}

}  // namespace
