// The texts of the picture engine's result codes.
#include "platform/win/image_error_text.h"

#include <cwchar>
#include <iterator>

namespace {

// Turns a numeric result code into a wide text through an exact match against a constant table.
// ImageErrorText scans the table from the top and returns the matching entry's literal, which
// stays valid for the whole run. A code without an entry is formatted into one static buffer
// instead, and the next such code overwrites it, so a caller that keeps a text should copy it.
struct ErrorText {
  // The listed codes are all negative; zero and positive codes get the numbered fallback text.
  int code;
  const wchar_t* text;
};

// Each code occurs once, so the order of entries does not affect the result. Texts do repeat (-1
// and -3 read the same), so a text cannot be mapped back to its code.
constexpr ErrorText kTexts[] = {
    {-1, L"Not enough memory available"},
    {-2, L"Invalid bitmap handle"},
    {-3, L"Not enough memory available"},
    {-4, L"Error seeking to position"},
    {-5, L"Error writing file"},
    {-6, L"Photo file not present - abort"},
    {-7, L"Error reading file"},
    {-8, L"Invalid photo filename specified"},
    {-9, L"Invalid photo file format"},
    {-10, L"Photo file not found"},
    {-11, L"Invalid width/height"},
    {-12, L"Image format recognized, but sub-type not supported"},
    {-13, L"Invalid parameter passed"},
    {-14, L"Not able to open photo file"},
    {-15, L"Unknown compression format"},
    {-21, L"Invalid QFactor specified"},
    {-23, L"Invalid compression format"},
    {-27, L"Invalid bits/pixel"},
    {-28, L"Invalid window size"},
    {-29, L"Escape key pressed"},
    {-30, L"Internal error - call Technical Support"},
    {-60, L"Internal error - call Technical Support"},
    {-77, L"Premature end-of-line code"},
    {-78, L"Bad version number"},
    {-92, L"Not enough images"},
    {-100, L"User has aborted operation"},
    {-140, L"Bad TIFF tag"},
    {-144, L"Image is empty"},
    {-145, L"The image hasn't changed"},
    {-149, L"An unspecified exception occured - could be memory access violations"},
    {-150, L"An error occured during creation of the common dialog"},
    {-295, L"Not enough disk space"},
    {-310, L"Page not found"},
    {-311, L"You cannot delete a page from a file containing only one page"},
    {-400, L"Vector capability is required to use this function"},
    {-401, L"Vector DXF capability is required to use this function"},
    {-402, L"Vector DWG capability is required to use this function"},
    {-403, L"Vector misc capability is required to use this function"},
    {-404, L"Tag not found"},
    {-500, L"Vector handle is locked"},
    {-501, L"Vector is empty"},
    {-502, L"Layer is not found"},
    {-503, L"Layer is locked"},
    {-504, L"Layer already exists"},
    {-505, L"Object is not found"},
    {-506, L"Invalid object type"},
    {-507, L"Pen is not found"},
    {-508, L"Brush is not found"},
    {-509, L"Font is not found"},
    {-510, L"Bitmap is not found"},
    {-511, L"Point is not found"},
    {-512, L"Vector engine not found"},
    {-513, L"Invalid vector engine"},
    {-514, L"Clipboard error"},
    {-515, L"Clipboard is empty"},
    {-516, L"Cannot add text"},
    {-517, L"Cannot read WMF"},
    {-600, L"Internal error (call Technical Support)"},
    {-601, L"Internal error (call Technical Support)"},
    {-602, L"Internal error (call Technical Support)"},
};

}  // namespace

const wchar_t* ImageErrorText(int code) {
  for (const ErrorText& e : kTexts)
    if (e.code == code) return e.text;
  // Static storage keeps the returned pointer valid after the function ends.
  static wchar_t fallback[200];
  // The size is counted in wide characters, not bytes. The fixed part takes 25 and an int at most
  // 11, so 200 is ample; code -16 gives "Image processing error: #-16".
  std::swprintf(fallback, std::size(fallback), L"Image processing error: #%d", code);
  return fallback;
}
