// The picture device painting a chart background: a 4000 x 3000 JPEG stretched over a 25-inch chart,
// and a 16 x 16 tile repeated over the same chart.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/scratch_files.h"
#include "core/devices/device_image.h"
#include "core/devices/free_image.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/image_target.h"
#include "platform/text/encoding.h"

namespace {

constexpr double kChartWidth = 25, kChartHeight = 18.75;  // inches

// A picture of the size with a colour gradient, written to the temporary folder in the format.
std::wstring PictureFile(int width, int height, FREE_IMAGE_FORMAT format, const char* name) {
  const std::string path = bench_support::ScratchFile(name).string();
  FIBITMAP* dib = FreeImage_Allocate(width, height, 24);
  for (int y = 0; y < height; ++y) {
    BYTE* row = FreeImage_GetScanLine(dib, y);
    for (int x = 0; x < width; ++x) {
      row[x * 3] = BYTE(x * 255 / width), row[x * 3 + 1] = BYTE(y * 255 / height), row[x * 3 + 2] = BYTE((x ^ y) & 0xFF);
    }
  }
  FreeImage_Save(format, dib, path.c_str(), 0);
  FreeImage_Unload(dib);
  return text::FromUtf8(path);
}

void PaintChart(benchmark::State& state, const std::wstring& path, uint32_t mode) {
  CDeviceImage image;
  image.LoadFile(path.c_str());
  image = CTRect<double>(0, 0, kChartWidth, kChartHeight);
  image.SetTileMode(mode);
  const CRect page(0, 0, int(kChartWidth * 96), int(kChartHeight * 96));
  CDC dc;
  dc.CreateOnTarget(std::make_shared<gdi::ImageTarget>(page.Width(), page.Height()));
  for (auto _ : state) image.Paint(&dc, page, nullptr, L"");
  std::filesystem::remove(text::ToUtf8(path));
}

void BM_JpegBackgroundOverAChart(benchmark::State& state) {
  PaintChart(state, PictureFile(4000, 3000, FIF_JPEG, "vz-bench-background.jpg"), TILE_NONE);
}
BENCHMARK(BM_JpegBackgroundOverAChart)->Unit(benchmark::kMillisecond);

void BM_SmallTileOverAChart(benchmark::State& state) {
  PaintChart(state, PictureFile(16, 16, FIF_PNG, "vz-bench-tile.png"), TILE_BOTH);
}
BENCHMARK(BM_SmallTileOverAChart)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
