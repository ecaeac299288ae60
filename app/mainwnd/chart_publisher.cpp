// ChartPublisher: the extension table, the picture and the HTML page around it.
#include "app/mainwnd/chart_publisher.h"

#include <algorithm>
#include <iterator>

#include "app/mainwnd/owned_picture.h"
#include "core/devices/bmp_painter.h"
#include "core/devices/image_layer.h"
#include "core/engine/html_out.h"
#include "core/foundations/path_helpers.h"
#include "platform/gdi/dc.h"
#include "platform/text/case_fold.h"

namespace {

// Publishes one chart by the extension of the target path. A picture extension selects a row of
// the format table, and SavePicture draws the chart into memory and saves it with that row's
// settings. An HTML extension goes to PublishPage, which saves a JPEG through the same SavePicture
// and then writes a page that refers to it. Results pass up unchanged, so the caller can tell a
// failed drawing from a failed save.
constexpr int kImageTiff = 86;
// The screen's own depth, whatever it is.
constexpr int kScreenDepth = 0;

struct PictureFormat {
  const wchar_t* extension;
  int format;
  int bitsPerPixel;  // kScreenDepth for the screen's
  int maxBitsPerPixel;
  int quality;
};

// Compared without regard to case, and only these spellings are known: .JPEG or .TIFF gives
// kUnknownExtension.
constexpr PictureFormat kFormats[] = {
    {L".BMP", kImageBmp, kScreenDepth, 32, 0},  {L".PNG", kImagePng, kScreenDepth, 24, 0},
    {L".JPG", kImageJpeg, 24, 24, 8},           {L".GIF", kImageGif, 8, 8, 0},
    {L".TIF", kImageTiff, kScreenDepth, 32, 0}, {L".WMF", kImageEmf, kScreenDepth, 32, 0},
    {L".EMF", kImageEmfToo, kScreenDepth, 32, 0},
};
constexpr PictureFormat kPagePicture = {L".JPG", kImageJpeg, 24, 24, 8};

int ScreenBitsPerPixel() {
  CDC screen;
  screen.CreateCompatibleDC(nullptr);
  return screen.GetDeviceCaps(BITSPIXEL);
}

// On a 32-bit screen PNG is cut to 24 bits and BMP keeps 32; on a 16-bit screen both get 16. GIF
// takes 8 on either.
int BitsFor(const PictureFormat& format) {
  const int bits = format.bitsPerPixel == kScreenDepth ? ScreenBitsPerPixel() : format.bitsPerPixel;
  return std::min(bits, format.maxBitsPerPixel);
}

// The file name part of a path, its folder left off.
std::wstring FileNameOf(const std::wstring& path) {
  // Searching backwards finds the last separator, and base() points just past it. With no
  // separator it points to the start, so the whole path is the name.
  const auto separator = std::find_if(path.rbegin(), path.rend(), IsPathSeparator);
  return std::wstring(separator.base(), path.end());
}

}  // namespace

std::wstring ChartPublisher::ExtensionOf(const std::wstring& path) {
  // The dot is sought in the file name alone, so a folder such as "v1.2" does not pass for an
  // extension.
  const std::wstring name = FileNameOf(path);
  const size_t dot = name.rfind(L'.');
  return dot == std::wstring::npos ? std::wstring() : name.substr(dot);
}

int ChartPublisher::Publish(const wchar_t* path) {
  const std::wstring target = path ? path : L"";
  const std::wstring extension = ExtensionOf(target);
  if (text::EqualsNoCase(extension, L".HTM") || text::EqualsNoCase(extension, L".HTML")) return PublishPage(target);
  const auto format = std::find_if(std::begin(kFormats), std::end(kFormats),
                                   [&](const PictureFormat& f) { return text::EqualsNoCase(extension, f.extension); });
  if (format == std::end(kFormats)) return kUnknownExtension;
  return SavePicture(target.c_str(), format->format, BitsFor(*format), format->quality);
}

int ChartPublisher::SavePicture(const wchar_t* path, int format, int bitsPerPixel, int quality) {
  OwnedPicture picture;
  BmpPainter painter(m_pChart);
  // Drawing comes first, so a failed drawing returns before the target file is touched.
  const int drawn = painter.draw(&picture, CTRect<double>(0, 0, 0, 0), m_pWatermark);
  if (drawn != BmpPainter::kDrawn) return drawn;
  return L_SaveFile(path, &picture, format, bitsPerPixel, quality);
}

int ChartPublisher::PublishPage(const std::wstring& path) {
  const std::wstring extension = ExtensionOf(path);
  // "plan.html" gives "plan.JPG" in the same folder; the page names it by a relative path, so the
  // two must stay together.
  const std::wstring picturePath = path.substr(0, path.size() - extension.size()) + kPagePicture.extension;
  const int saved = SavePicture(picturePath.c_str(), kPagePicture.format, BitsFor(kPagePicture), kPagePicture.quality);
  if (saved != kPublished) return saved;
  KcxHtmlOut::HTMLOut page;
  // The first step that fails skips the rest of the chain, but EndReport below still runs.
  const bool written = page.StartReport(path.c_str(), nullptr) && page.OutputString(L"<IMG SRC=\".\\") &&
                       page.OutputString(FileNameOf(picturePath).c_str()) && page.OutputString(L"\">\n");
  // The page is closed either way; a page that could not be written is no success.
  const bool closed = page.EndReport();
  return written && closed ? kPublished : kPageNotWritten;
}
