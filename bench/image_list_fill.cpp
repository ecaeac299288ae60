// The picture list filled from a folder of 2,000 small PNG files and its first screen of tiles painted,
// against listing the same folder with std::filesystem and decoding the same visible pictures with the
// image layer directly, measured in the same run; the "ratio" counter is the list's time over the
// plain one (the aim is at most 1.5).
#include <benchmark/benchmark.h>

#include <cairo.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/controls/image_list_ctrl.h"
#include "bench/document_bench.h"
#include "bench/toolkit_started.h"
#include "core/devices/convert_pix.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_object.h"
#include "platform/mfc/frame_wnd.h"
#include "platform/mfc/win_app.h"
#include "platform/text/encoding.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kPictures = 2000;
constexpr int kListWidth = 600, kListHeight = 400;
constexpr double kTileInches = 0.75;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// 2,000 PNG files of 32 x 24 pixels, each of its own colour, removed with the object.
struct PictureFolder {
  PictureFolder() {
    path = fs::temp_directory_path() / ("vz-bench-pictures-" + std::to_string(getpid()));
    fs::create_directories(path);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 32, 24);
    for (int i = 0; i < kPictures; ++i) {
      cairo_t* cr = cairo_create(surface);
      cairo_set_source_rgb(cr, (i % 17) / 16.0, (i % 13) / 12.0, (i % 7) / 6.0);
      cairo_paint(cr);
      cairo_destroy(cr);
      cairo_surface_write_to_png(surface, (path / ("picture" + std::to_string(10000 + i) + ".png")).c_str());
    }
    cairo_surface_destroy(surface);
  }
  ~PictureFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
  fs::path path;
};

// The list in a frame of its own, and a picture to paint its tiles on.
struct ListScene {
  ListScene() {
    ConvertPix::InitDC();
    frame = new CFrameWnd;
    frame->Create(nullptr, L"bench", WS_OVERLAPPEDWINDOW, CRect(0, 0, kListWidth + 40, kListHeight + 80), nullptr, 0);
    list.Create(WS_CHILD | WS_VISIBLE | LVS_ICON | LVS_SINGLESEL, CRect(0, 0, kListWidth, kListHeight), frame, 100);
    frame->ShowWindow(SW_SHOW);
    dc.CreateCompatibleDC(nullptr);
    picture.CreateCompatibleBitmap(&dc, kListWidth, kListHeight);
    dc.SelectObject(&picture);
  }
  ~ListScene() {
    list.DestroyWindow();
    frame->DestroyWindow();
  }
  // Fills the list afresh and paints every tile the client area shows; answers how many it painted.
  int FillAndPaint(const fs::path& folder) {
    list.Clear();
    list.SetForceGrid(true);
    list.SetTileSizeAndGrid(kTileInches, kTileInches);
    list.FillFromFolder(text::FromUtf8(folder.string()).c_str(), false);
    CRect client;
    list.GetClientRect(&client);
    int painted = 0;
    for (int i = 0; i < list.GetItemCount(); ++i) {
      CRect shown;
      const CRect tile = list.GetItemTileRect(i);
      if (!shown.IntersectRect(&tile, &client)) continue;
      list.PaintItem(dc.m_hDC, i);
      ++painted;
    }
    return painted;
  }

  CFrameWnd* frame;
  CImageListCtrl list;
  CDC dc;
  CBitmap picture;
};

// What the list does at the least: the folder's PNG names, then the first count pictures read and decoded.
void ListAndDecodePlainly(const fs::path& folder, int count) {
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == ".png") files.push_back(entry.path());
  for (int i = 0; i < count && i < static_cast<int>(files.size()); ++i) {
    std::ifstream in(files[i], std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    _BITMAPHANDLE bitmap{};
    L_LoadMemory(bytes.data(), &bitmap, kBitmapHandleStamp, 0, 1, 0, nullptr, nullptr, bytes.size());
    L_FreeBitmap(&bitmap);
  }
}

void FillFromFolderAndPaint(benchmark::State& state) {
  if (!bench_support::ToolkitStarted()) return state.SkipWithError("no display");
  CWinApp app(L"Picture list bench");
  PictureFolder folder;
  ListScene scene;
  double listSeconds = 0, plainSeconds = 0;
  int painted = 0;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    painted = scene.FillAndPaint(folder.path);
    const Clock::time_point filled = Clock::now();
    ListAndDecodePlainly(folder.path, painted);
    listSeconds += Seconds(filled - start);
    plainSeconds += Seconds(Clock::now() - filled);
  }
  if (scene.list.GetItemCount() != kPictures) state.SkipWithError("the list did not hold every picture");
  state.counters["painted"] = painted;
  state.counters["plain_ms"] = plainSeconds * 1000 / static_cast<double>(state.iterations());
  state.counters["ratio"] = plainSeconds > 0 ? listSeconds / plainSeconds : 0;
}

void Register(bool) {
  benchmark::RegisterBenchmark("FillFromFolderAndPaint", FillFromFolderAndPaint)->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) { return bench_support::RunDocumentBench(argc, argv, Register); }
