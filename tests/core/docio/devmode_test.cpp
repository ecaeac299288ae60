// The document's printer settings keep the device mode's Win32 layout, member by member.
#include <cstddef>

#include <gtest/gtest.h>

#include "platform/win/devmode.h"

namespace {

// Compares the offset the compiler gives each listed DEVMODEW member with a literal byte position,
// then checks the size of the two name arrays. A changed member type, order or packing moves the
// members after it, so the first mismatch in the table points to where the layout went wrong.
TEST(DevMode, EveryMemberLiesWhereTheWin32StructureHasIt) {
  // The positions can be followed by adding sizes: dmFormName starts at 102 and takes 64 bytes, so
  // dmLogPixels lies at 166; its two bytes lead to 168, where dmBitsPerPel is aligned to four.
  const struct {
    const char* name;
    size_t offset;
    size_t expected;
  } members[] = {
      {"dmDeviceName", offsetof(DEVMODEW, dmDeviceName), 0},     {"dmSpecVersion", offsetof(DEVMODEW, dmSpecVersion), 64},
      {"dmDriverVersion", offsetof(DEVMODEW, dmDriverVersion), 66}, {"dmSize", offsetof(DEVMODEW, dmSize), 68},
      {"dmDriverExtra", offsetof(DEVMODEW, dmDriverExtra), 70},  {"dmFields", offsetof(DEVMODEW, dmFields), 72},
      {"dmOrientation", offsetof(DEVMODEW, dmOrientation), 76},  {"dmPaperSize", offsetof(DEVMODEW, dmPaperSize), 78},
      {"dmPaperLength", offsetof(DEVMODEW, dmPaperLength), 80},  {"dmPaperWidth", offsetof(DEVMODEW, dmPaperWidth), 82},
      {"dmScale", offsetof(DEVMODEW, dmScale), 84},              {"dmCopies", offsetof(DEVMODEW, dmCopies), 86},
      {"dmDefaultSource", offsetof(DEVMODEW, dmDefaultSource), 88}, {"dmPrintQuality", offsetof(DEVMODEW, dmPrintQuality), 90},
      {"dmColor", offsetof(DEVMODEW, dmColor), 92},              {"dmDuplex", offsetof(DEVMODEW, dmDuplex), 94},
      {"dmYResolution", offsetof(DEVMODEW, dmYResolution), 96},  {"dmTTOption", offsetof(DEVMODEW, dmTTOption), 98},
      {"dmCollate", offsetof(DEVMODEW, dmCollate), 100},         {"dmFormName", offsetof(DEVMODEW, dmFormName), 102},
      {"dmLogPixels", offsetof(DEVMODEW, dmLogPixels), 166},     {"dmBitsPerPel", offsetof(DEVMODEW, dmBitsPerPel), 168},
      {"dmPelsWidth", offsetof(DEVMODEW, dmPelsWidth), 172},     {"dmPelsHeight", offsetof(DEVMODEW, dmPelsHeight), 176},
      {"dmDisplayFlags", offsetof(DEVMODEW, dmDisplayFlags), 180}, {"dmDisplayFrequency", offsetof(DEVMODEW, dmDisplayFrequency), 184},
      {"dmICMMethod", offsetof(DEVMODEW, dmICMMethod), 188},     {"dmICMIntent", offsetof(DEVMODEW, dmICMIntent), 192},
      {"dmMediaType", offsetof(DEVMODEW, dmMediaType), 196},     {"dmDitherType", offsetof(DEVMODEW, dmDitherType), 200},
      {"dmReserved1", offsetof(DEVMODEW, dmReserved1), 204},     {"dmReserved2", offsetof(DEVMODEW, dmReserved2), 208},
      {"dmPanningWidth", offsetof(DEVMODEW, dmPanningWidth), 212}, {"dmPanningHeight", offsetof(DEVMODEW, dmPanningHeight), 216},
  };
  // EXPECT_EQ lets the loop go on after a mismatch, so one run names every member that moved.
  for (const auto& member : members) EXPECT_EQ(member.offset, member.expected) << member.name;
  // Each name is 32 characters of two bytes. With a four-byte wchar_t as the element type it would
  // take 128 bytes and push every later member out of place.
  EXPECT_EQ(sizeof(DEVMODEW::dmDeviceName), 64u);
  EXPECT_EQ(sizeof(DEVMODEW::dmFormName), 64u);
}

}  // namespace
