// Recognising import files by extension and first bytes, and the importer factory over the kinds.
#include <gtest/gtest.h>

#include <memory>

#include "core/import/delimited_text_importer.h"
#include "core/import/event_importer_factory.h"
#include "tests/core/import/import_test_files.h"

namespace {

using namespace import;
using import_test::Wide;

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
  for (const auto& c : cases) EXPECT_EQ(ImportFileTypeRecognizer::recognizeFileType(c.path), c.type) << c.path;
  EXPECT_EQ(ImportFileTypeRecognizer::recognizeFileType(nullptr), IFT_UNKNOWN);
}

TEST(ImportFileType, SendFilesBySniffing) {
  const auto folder = import_test::TestFolder();
  const std::string declaration = "<?xml version=\"1.0\"?>";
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
    import_test::WriteBytes(folder / c.name, c.bytes);
    EXPECT_EQ(ImportFileTypeRecognizer::recognizeFileType(Wide(folder / c.name).c_str()), c.type) << c.name;
  }
}

class TestFactory : public EventImporterFactory {
 public:
  using EventImporterFactory::registerClass;
};

TEST(EventImporterFactory, CreatesTheDelimitedImporterForItsKinds) {
  TestFactory factory;
  EXPECT_EQ(factory.size(), 3u);
  for (const wchar_t* path : {L"a.txt", L"b.ZRW", L"c.unknown"}) {
    std::unique_ptr<EventImporter> importer(factory.create(path, L""));
    ASSERT_NE(importer, nullptr) << path;
    EXPECT_NE(dynamic_cast<DelimitedTextImporter*>(importer.get()), nullptr);
    EXPECT_EQ(importer->getImportFileType(), ImportFileTypeRecognizer::recognizeFileType(path));
  }
  EXPECT_EQ(factory.create(L"d.hst", L""), nullptr);
  // A second registration of a kind is dropped; the first stays.
  factory.registerClass(IFT_DELIMITED, new Creator<DelimitedTextImporter, EventImporter>());
  EXPECT_EQ(factory.size(), 3u);
  factory.remove(IFT_DELIMITED);
  factory.remove(IFT_HISTORY);
  EXPECT_FALSE(factory.isRegistered(IFT_DELIMITED));
  EXPECT_EQ(factory.create(L"a.txt", L""), nullptr);
  EXPECT_EQ(factory.size(), 2u);
}

}  // namespace
