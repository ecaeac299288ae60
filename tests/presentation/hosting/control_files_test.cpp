// The control's answers about files it does not show: their document version and whether this
// program can show them, packages unpacked aside and cleared away; and its picture for the host.
#include <filesystem>

#include "core/docio/library_entry.h"
#include "libs/parcelor/package.h"
#include "platform/gdi/dc.h"
#include "platform/io/file_system.h"
#include "presentation/kcxview_presentation_ids.h"
#include "tests/core/docio/newer_document_fixture.h"
#include "tests/presentation/hosting/control_dispatch_fixture.h"

namespace hosting_test {
namespace {

// The hand-made newer document with its version field (bytes 32 to 35) set to the first version past
// this program's.
std::string DocumentOfVersion769() {
  std::string bytes = docio_test::NewerDocumentBytes();
  for (int i = 0; i < 4; ++i) bytes[32 + i] = static_cast<char>(769 >> (8 * i));
  return bytes;
}

int UnpackFolders() {
  int count = 0;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(text::ToUtf8(io::TempFolder()), error))
    if (entry.path().filename().string().starts_with("showdeck-")) ++count;
  return count;
}

constexpr wchar_t kTooNew[] = L"Cannot open file.  \"%s\" was created with Kestrane Chronology 9.1.4077.  You have ";

TEST_F(ControlDispatchTest, AFileNewerThanThisProgramIsNamedWithItsCreatorAndOthersPass) {
  // The sample case is written at version 768.
  CopyOfSample("v768.kcxp");
  m_files.Put("v769.kcxp", DocumentOfVersion769());
  m_files.Put("notes.kcxp", "These are plain notes, not a document.");
  {
    KCXPACK_Startup();
    CPackage packer(m_files.Wide("packing").c_str());
    std::filesystem::create_directories(m_files.Native("packing"));
    packer.SetMainFile(m_files.Wide("v769.kcxp").c_str());
    ASSERT_EQ(packer.Pack(m_files.Wide("v769.kcxz").c_str()), 0);
  }
  struct Case {
    std::string file;
    int32_t version;
    std::wstring message;  // the start of it; %s the file's name
  };
  const std::wstring notes = m_files.Wide("notes.kcxp") + L": Not a valid Kestrane file.";
  const Case cases[] = {
      {"v768.kcxp", 768, L""},
      {"v769.kcxp", 769, kTooNew},
      {"v769.kcxz", 769, kTooNew},
      {"notes.kcxp", 0, notes},
      {"missing.kcxp", 0, L""},
  };
  const int foldersBefore = UnpackFolders();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::wstring path = m_files.Wide(c.file);
    EXPECT_EQ(Call(L"GetKCXFileVersion", {Text(path)}).Long(), c.version);
    const std::wstring message = Call(L"ValidateKCXVersion", {Text(path)}).Text();
    std::wstring expected = c.message;
    if (const size_t at = expected.find(L"%s"); at != std::wstring::npos)
      expected.replace(at, 2, text::FromUtf8(c.file));
    if (expected.empty() || expected == notes) EXPECT_EQ(message, expected);
    else EXPECT_TRUE(message.starts_with(expected)) << text::ToUtf8(message);
    EXPECT_EQ(UnpackFolders(), foldersBefore);
  }
  EXPECT_EQ(Call(L"ValidateKCXVersion", {Text(L"")}).Text(), L"");
}

// A canvas for the control's picture, grey, so that white and black both show.
struct Canvas {
  static constexpr int kWidth = 480, kHeight = 360;
  static constexpr COLORREF kGrey = RGB(128, 128, 128);
  Canvas() {
    dc.CreateCompatibleDC(nullptr);
    picture.CreateCompatibleBitmap(&dc, kWidth, kHeight);
    old = dc.SelectObject(&picture);
    dc.FillSolidRect(0, 0, kWidth, kHeight, kGrey);
  }
  ~Canvas() { dc.SelectObject(old); }
  std::vector<COLORREF> Pixels() const {
    std::vector<COLORREF> pixels;
    for (int y = 0; y < kHeight; y += 3)
      for (int x = 0; x < kWidth; x += 3) pixels.push_back(dc.GetPixel(x, y));
    return pixels;
  }
  bool Untouched() const {
    const auto pixels = Pixels();
    return std::all_of(pixels.begin(), pixels.end(), [](COLORREF p) { return p == kGrey; });
  }
  CDC dc;
  CBitmap picture;
  CBitmap* old = nullptr;
};

TEST_F(ControlDispatchTest, TheBrokenPictureWinsAndTheChartShowsFromTheSecondDrawOn) {
  const CRect bounds(0, 0, Canvas::kWidth, Canvas::kHeight);
  // Without a file nothing is drawn, flags or not.
  {
    Call(L"SetBroken", {com::Variant::FromBool(true)});
    Canvas canvas;
    m_held.control->DrawContent(&canvas.dc, bounds);
    EXPECT_TRUE(canvas.Untouched());
  }
  const std::wstring sample = CopyOfSample("case.kcxp");
  Call(L"SetCurrentKCXFile", {Text(sample)});
  const auto picture = [&](bool broken, bool missing) {
    Call(L"SetBroken", {com::Variant::FromBool(broken)});
    Call(L"SetFileMissing", {com::Variant::FromBool(missing)});
    Canvas canvas;
    m_held.control->DrawContent(&canvas.dc, bounds);
    // The frame is black on the bounds, the picture's own white in the middle.
    EXPECT_EQ(canvas.dc.GetPixel(1, 1), RGB(0, 0, 0));
    EXPECT_EQ(canvas.dc.GetPixel(Canvas::kWidth / 2, Canvas::kHeight / 2 + 100), RGB(255, 255, 255));
    // Outside the centred picture the canvas stays.
    EXPECT_EQ(canvas.dc.GetPixel(20, 20), Canvas::kGrey);
    return canvas.Pixels();
  };
  const auto broken = picture(true, false), missing = picture(false, true), both = picture(true, true);
  EXPECT_EQ(both, broken);
  EXPECT_NE(broken, missing);

  Call(L"SetBroken", {com::Variant::FromBool(false)});
  Call(L"SetFileMissing", {com::Variant::FromBool(false)});
  ASSERT_TRUE(Call(L"TestKCXFile", {Text(sample)}).Bool());
  Call(L"SetCurrentChartId", {Long(Call(L"GetChartID", {Long(0)}).Long())});
  HeldControl fresh = MakeControl();
  ASSERT_TRUE(fresh.control);
  fresh.control->SetCurrentKCXFile(sample.c_str());
  fresh.control->SetCurrentChartId(m_held.control->GetChartID(0));
  Canvas first, second;
  fresh.control->DrawContent(&first.dc, bounds);
  EXPECT_TRUE(first.Untouched());
  fresh.control->DrawContent(&second.dc, bounds);
  EXPECT_FALSE(second.Untouched());
  EXPECT_EQ(second.dc.GetPixel(1, 1), RGB(0, 0, 0));
  // Drawing switched off shows nothing again.
  fresh.control->DrawStaticImage(0);
  Canvas off;
  fresh.control->DrawContent(&off.dc, bounds);
  EXPECT_TRUE(off.Untouched());
}

}  // namespace
}  // namespace hosting_test
