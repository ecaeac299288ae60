// The desktop's clipboard through wxWidgets. A DIB travels as the desktop's bitmap format and Unicode
// text as its text, so other programs can paste them; every other format as a custom format of its name.
#include "platform/wxui/clipboard.h"

#include <cstring>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/image.h>

#include "platform/gdi/bitmaps.h"
#include "platform/gdi/objects.h"
#include "platform/text/encoding.h"

namespace wxui {
namespace {

// Translates between the byte blocks of the clipboard service and the toolkit's data objects. The
// format name picks one of three routes: a DIB passes through a wxImage, text changes between
// UTF-16 bytes and the toolkit's string, and other formats pass as raw bytes. SetData and GetData
// take the same routes in opposite directions, and both need the clipboard to be open.
bool IsDib(const std::wstring& format) { return format == ui::kClipboardDib; }
bool IsText(const std::wstring& format) { return format == ui::kClipboardUnicodeText; }

wxDataFormat CustomFormat(const std::wstring& format) { return wxDataFormat(wxString::FromUTF8(text::ToUtf8(format))); }

// The packed DIB's colours as an image; an invalid image for a malformed block.
wxImage ImageOfDib(const std::vector<uint8_t>& block) {
  HBITMAP bitmap = gdi::UnpackDib(block.data(), block.size());
  BITMAP b{};
  if (!bitmap || !GetObjectW(bitmap, sizeof b, &b)) return wxImage();
  BITMAPINFO info{};
  // The negative height asks for rows from the top down, the order wxImage keeps, so the loop
  // below need not flip them.
  info.bmiHeader = {40, b.bmWidth, -b.bmHeight, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  // DIB rows are padded to 4 bytes: a width of 5 needs 15 bytes and takes 16, from (120 + 31) / 32
  // = 4 words.
  const size_t stride = ((static_cast<size_t>(b.bmWidth) * 24 + 31) / 32) * 4;
  std::vector<uint8_t> rows(stride * static_cast<size_t>(b.bmHeight));
  const bool read = GetDIBits(nullptr, bitmap, 0, static_cast<UINT>(b.bmHeight), rows.data(), &info, DIB_RGB_COLORS) == b.bmHeight;
  DeleteObject(bitmap);
  if (!read) return wxImage();
  // False skips clearing the pixels, as the loop below writes every one of them.
  wxImage image(b.bmWidth, b.bmHeight, false);
  unsigned char* rgb = image.GetData();
  for (int y = 0; y < b.bmHeight; ++y)
    for (int x = 0; x < b.bmWidth; ++x) {
      const uint8_t* p = rows.data() + static_cast<size_t>(y) * stride + static_cast<size_t>(x) * 3;
      unsigned char* q = rgb + (static_cast<size_t>(y) * b.bmWidth + x) * 3;
      // DIB pixels are stored blue, green, red; wxImage wants red first.
      q[0] = p[2], q[1] = p[1], q[2] = p[0];
    }
  return image;
}

// The image as a bottom-up 24-bit packed DIB at 96 dots per inch.
std::vector<uint8_t> DibOfImage(const wxImage& image) {
  const int w = image.GetWidth(), h = image.GetHeight();
  const size_t stride = ((static_cast<size_t>(w) * 24 + 31) / 32) * 4;
  const BITMAPINFOHEADER header{40, w, h, 1, 24, BI_RGB, static_cast<DWORD>(stride * h), 3780, 3780, 0, 0};
  // Filled with zeros, so the padding at the end of each row is defined.
  std::vector<uint8_t> block(sizeof header + stride * static_cast<size_t>(h), 0);
  std::memcpy(block.data(), &header, sizeof header);
  const unsigned char* rgb = image.GetData();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const unsigned char* p = rgb + (static_cast<size_t>(y) * w + x) * 3;
      // A positive height means the bottom row comes first: with h = 3, image row 0 goes to stored
      // row 2.
      uint8_t* q = block.data() + sizeof header + static_cast<size_t>(h - 1 - y) * stride + static_cast<size_t>(x) * 3;
      q[0] = p[2], q[1] = p[1], q[2] = p[0];
    }
  return block;
}

}  // namespace

bool WxClipboard::Open() { return wxTheClipboard->Open(); }

void WxClipboard::Close() { wxTheClipboard->Close(); }

bool WxClipboard::Empty() {
  // Clearing gives no result to pass on, so the answer is true in any case.
  wxTheClipboard->Clear();
  return true;
}

bool WxClipboard::SetData(const std::wstring& format, std::vector<uint8_t> bytes) {
  if (IsDib(format)) {
    const wxImage image = ImageOfDib(bytes);
    // A malformed block stops at IsOk, before any data object is created. Here and below, the
    // clipboard owns the object handed to AddData, so it is not deleted here.
    return image.IsOk() && wxTheClipboard->AddData(new wxBitmapDataObject(wxBitmap(image)));
  }
  if (IsText(format)) {
    std::wstring text = text::FromUtf16Le(bytes.data(), bytes.size());
    // The block carries a terminating zero, and may have bytes after it; the text ends at the
    // first one.
    if (const size_t end = text.find(L'\0'); end != std::wstring::npos) text.resize(end);
    return wxTheClipboard->AddData(new wxTextDataObject(wxString::FromUTF8(text::ToUtf8(text))));
  }
  auto* data = new wxCustomDataObject(CustomFormat(format));
  data->SetData(bytes.size(), bytes.data());
  return wxTheClipboard->AddData(data);
}

bool WxClipboard::IsFormatAvailable(const std::wstring& format) {
  if (IsText(format)) return wxTheClipboard->IsSupported(wxDataFormat(wxDF_UNICODETEXT));
  return wxTheClipboard->IsSupported(IsDib(format) ? wxDataFormat(wxDF_BITMAP) : CustomFormat(format));
}

std::optional<std::vector<uint8_t>> WxClipboard::GetData(const std::wstring& format) {
  if (IsDib(format)) {
    wxBitmapDataObject bitmap;
    // A bitmap can be offered and still not arrive in usable form, so both the transfer and the
    // bitmap are checked.
    if (!wxTheClipboard->GetData(bitmap) || !bitmap.GetBitmap().IsOk()) return std::nullopt;
    return DibOfImage(bitmap.GetBitmap().ConvertToImage());
  }
  if (IsText(format)) {
    wxTextDataObject text;
    if (!wxTheClipboard->GetData(text)) return std::nullopt;
    // Puts back the terminator that SetData cuts off, so "A" comes out as the four bytes 41 00 00
    // 00.
    const std::string bytes = text::ToUtf16Le(text::FromUtf8(text.GetText().utf8_string()) + L'\0');
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
  }
  // The object is built with the format's name because GetData fetches the format the object
  // declares.
  wxCustomDataObject data(CustomFormat(format));
  if (!wxTheClipboard->GetData(data)) return std::nullopt;
  const auto* bytes = static_cast<const uint8_t*>(data.GetData());
  // Copied out, since the data object frees its buffer on return.
  return std::vector<uint8_t>(bytes, bytes + data.GetSize());
}

}  // namespace wxui
