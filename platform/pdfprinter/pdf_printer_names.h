// The names under which the PDF printer stand-in is installed, and the option ids its printing reads.
#pragma once

namespace pdfprinter {

inline constexpr wchar_t kPrinterName[] = L"Brackwell Software Suite PDF Printer";
// The make and model, as the kit's driver names itself.
inline constexpr wchar_t kDriverName[] = L"novaPDF 8 Printer Driver";
inline constexpr wchar_t kPortName[] = L"novaPDF8:";

// Option ids of a profile that the printer itself acts on.
inline constexpr int kOptionProfileName = 22;  // text: the name the profile was added with
inline constexpr int kOptionOpenViewer = 41;   // 1: the finished PDF opens in the desktop's viewer
inline constexpr int kOptionSaveSilently = 101;  // 1: saved to the folder and file below without asking
inline constexpr int kOptionSaveFolder = 103;  // text
inline constexpr int kOptionSaveFile = 104;    // text

}  // namespace pdfprinter
