// A chart background whose picture is one of the program's temporary files, as a browsed fill picture
// is: the saved document keeps the picture in its own store when the temporary files are gone.
#include <filesystem>

#include <gtest/gtest.h>

#include "app/shell/temp_files.h"
#include "core/engine/report_engine.h"
#include "platform/text/encoding.h"
#include "tests/app/shell/documents/file_road_fixture.h"

namespace doc_test {
namespace {

namespace fs = std::filesystem;

class BackgroundPictureSave : public FileRoadTest {};

TEST_F(BackgroundPictureSave, ATemporaryBackgroundPictureIsKeptByTheSavedDocument) {
  const fs::path original = fs::path(VZ_FIXTURES_DIR) / "format/Tiles/b blue.png";
  const CString copy = GetUniqueTempFileName(L".png", true);
  ASSERT_FALSE(copy.IsEmpty());
  const fs::path copied(text::ToUtf8(copy.str()));
  fs::copy_file(original, copied);
  CReportEngine* chart = m_doc->GetActiveChart();
  ASSERT_NE(chart, nullptr);
  CFillStyle fill;
  fill.m_nKind = CFillStyle::FILL_PICTURE;
  fill.m_Picture.m_Path = copy;
  chart->GetBackground().SetFill(&fill);
  m_doc->StoreWorkingChart();
  const std::wstring path = m_files.Wide("background.kcxp");
  ASSERT_TRUE(m_doc->OnSaveDocument(path.c_str())) << text::ToUtf8(Boxes());
  DeleteRegisteredTempFiles();
  ASSERT_FALSE(fs::exists(copied)) << "the temporary copy went at exit";

  ASSERT_TRUE(m_doc->OnOpenDocument(path.c_str())) << text::ToUtf8(Boxes());
  chart = m_doc->GetActiveChart();
  ASSERT_NE(chart, nullptr);
  const CFillStyle* read = chart->GetBackground().GetFill();
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->m_nKind, CFillStyle::FILL_PICTURE);
  const fs::path kept(text::ToUtf8(read->m_Picture.m_Path.str()));
  EXPECT_NE(kept, copied);
  EXPECT_EQ(FileBytes(kept), FileBytes(original)) << "the document's own copy of the picture";
}

}  // namespace
}  // namespace doc_test
