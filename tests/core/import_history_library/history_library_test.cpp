// The history importer without its library beside the program, and the retry once the library is there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/events/event_array.h"
#include "core/import/hst_importer.h"
#include "core/import/yarnlog_binding.h"
#include "platform/text/encoding.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(HstImporterLibrary, MissingLibraryIsReportedAndALaterImportLoadsIt) {
  const fs::path folder = fs::path(VZ_TEST_OUTPUT_DIR) / "import" / "history_library";
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path source = folder / "empty.hst";
  // Magic of version 1, 15 zero bytes, an empty author, no events, the end tag.
  std::ofstream(source, std::ios::binary) << std::string("\x02\x00\x51\x00\x56\x00\x01\x00", 8)
                                          << std::string(15 + 3 + 2, '\0');
  const fs::path beside = import::yarnlog::LibraryBesideProgram();
  fs::remove(beside);
  const std::wstring errors = text::FromUtf8((folder / "errors.txt").string());

  EVENT_ARRAY events;
  import::HstImporter first(text::FromUtf8(source.string()), errors);
  EXPECT_FALSE(first.import(nullptr, 0, &events));
  EXPECT_FALSE(import::yarnlog::IsBound());
  EXPECT_EQ(ReadAll(folder / "errors.txt"), "Could not load yarnlog.dll");
  // A library of that name elsewhere on the search path is never taken.
  EXPECT_FALSE(import::yarnlog::Bind("libyarnlog.so"));

  fs::copy_file(VZ_YARNLOG_LIBRARY, beside, fs::copy_options::overwrite_existing);
  import::HstImporter second(text::FromUtf8(source.string()), errors);
  EXPECT_TRUE(second.import(nullptr, 0, &events));
  EXPECT_EQ(second.getRead(), 0);
  EXPECT_FALSE(fs::exists(folder / "errors.txt"));
  fs::remove(beside);
}

}  // namespace
