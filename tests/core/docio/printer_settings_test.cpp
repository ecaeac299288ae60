// The printer-settings record of a document: its fields, the two names' 32 bytes, and older files.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "core/schema/blob_field.h"
#include "platform/win/devmode.h"
#include "tests/core/docio/pool_family_fixture.h"

namespace {

using docio_test::ExpectNumber;

// Stores a device mode as a single record of a document, reads it back into another device mode
// and compares the two byte by byte. StoredMode supplies the values, Reread does the write and the
// read, and ForEachStored looks at the record in the document that Reread or WriteDocument left
// behind. The two names are held as 16-bit characters in memory but as 32 single bytes of
// Windows-1252 in the file. A file older than version 290 must leave the caller's device mode as
// it was.
constexpr int kPrinterSettingsTemplate = 18;
constexpr uint32_t kPrinterSettingsHead = 169;
using NameField = CBlobField<char, 32>;

// Clears all 32 characters first, so that whole arrays can be compared as bytes: "A4" is followed
// by 30 zeros. Longer text is cut at 32, and a text of exactly 32 fills the array and leaves no
// terminator.
void SetName(char16_t (&name)[32], const std::u16string& text) {
  std::memset(name, 0, sizeof name);
  std::memcpy(name, text.data(), std::min<size_t>(text.size(), 32) * sizeof(char16_t));
}

// A device mode whose every stored member holds its own value.
DEVMODEW StoredMode() {
  DEVMODEW mode{};
  SetName(mode.dmDeviceName, u"Office Laser");
  SetName(mode.dmFormName, u"A4");
  mode.dmSpecVersion = 0x0401, mode.dmDriverVersion = 0x0602, mode.dmFields = 0x00012345;
  // The order follows the field numbers from 141 on, which the test relies on: dmCopies at index 5
  // gets 106 and is expected in field 146.
  SHORT* shorts[] = {&mode.dmOrientation, &mode.dmPaperSize,   &mode.dmPaperLength,    &mode.dmPaperWidth,
                     &mode.dmScale,       &mode.dmCopies,      &mode.dmDefaultSource,  &mode.dmPrintQuality,
                     &mode.dmColor,       &mode.dmDuplex,      &mode.dmYResolution,    &mode.dmTTOption,
                     &mode.dmCollate};
  for (int i = 0; i < 13; ++i) *shorts[i] = static_cast<SHORT>(101 + i);
  mode.dmLogPixels = 96;
  // These run in the order of the fields from 156 on, so dmDitherType at index 8 gets 1008 and is
  // expected in field 164.
  DWORD* words[] = {&mode.dmBitsPerPel,  &mode.dmPelsWidth,  &mode.dmPelsHeight, &mode.dmDisplayFlags, &mode.dmDisplayFrequency,
                    &mode.dmICMMethod,   &mode.dmICMIntent,  &mode.dmMediaType,  &mode.dmDitherType};
  for (int i = 0; i < 9; ++i) *words[i] = 1000 + i;
  return mode;
}

class PrinterSettingsTest : public docio_test::PoolFamilyTest {
 protected:
  // The target is passed by value and returned, so members the reader does not set come back with
  // the caller's values. The read is checked with EXPECT because ASSERT cannot be used in a
  // function that returns a value.
  DEVMODEW Reread(const DEVMODEW& written, DEVMODEW into) {
    WriteDocument([&](CKCXDataFile& file) { return file.WritePrinterSettings(written); });
    CKCXDataFile file(2);
    Open(file);
    EXPECT_EQ(file.ReadPrinterSettings(into), 0);
    return into;
  }
};

TEST_F(PrinterSettingsTest, EveryStoredMemberHasItsFieldAndTheOthersKeepTheirValues) {
  const DEVMODEW written = StoredMode();
  WriteDocument([&](CKCXDataFile& file) { return file.WritePrinterSettings(written); });
  EXPECT_EQ(ForEachStored(kPrinterSettingsHead, kPrinterSettingsTemplate, [](CDataRecord& r, size_t) {
              ExpectNumber<WORD>(r, 166, 0x0401);
              ExpectNumber<WORD>(r, 167, 0x0602);
              ExpectNumber<ULONG>(r, 168, 0x00012345);
              for (uint32_t i = 0; i < 13; ++i) ExpectNumber<SHORT>(r, 141 + i, static_cast<SHORT>(101 + i));
              ExpectNumber<WORD>(r, 155, 96);
              for (uint32_t i = 0; i < 9; ++i) ExpectNumber<ULONG>(r, 156 + i, 1000 + i);
            }),
            1u);
  DEVMODEW into{};
  // These five members have no field in the record. They get values that differ from the zeros in
  // the written mode, so a reader that overwrote them would be noticed.
  into.dmSize = 220, into.dmDriverExtra = 12, into.dmReserved1 = 5, into.dmPanningWidth = 6, into.dmPanningHeight = 7;
  DEVMODEW expected = written;
  expected.dmSize = 220, expected.dmDriverExtra = 12, expected.dmReserved1 = 5, expected.dmPanningWidth = 6;
  expected.dmPanningHeight = 7;
  const DEVMODEW read = Reread(written, into);
  // Comparing the whole structure also catches a change to a member that no line above names.
  EXPECT_EQ(std::memcmp(&read, &expected, sizeof read), 0);
}

TEST_F(PrinterSettingsTest, NamesAreStoredAsTheir32BytesAndReadBackAsTheSameCharacters) {
  const struct {
    const char* name;
    std::u16string device;
    std::string stored;  // the 32 bytes of field 165
  } cases[] = {
      {"10 characters and 22 zero bytes", u"HP LJ 4050", std::string("HP LJ 4050") + std::string(22, '\0')},
      {"32 characters and no terminator", u"ABCDEFGHIJKLMNOPQRSTUVWXYZ012345", "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345"},
      {"Windows-1252 letters", u"Imprimante \u00e9t\u00e9", std::string("Imprimante \xe9t\xe9") + std::string(18, '\0')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DEVMODEW written = StoredMode();
    SetName(written.dmDeviceName, c.device);
    // The target starts as all zeros, so the name found in it can only have come from the file.
    const DEVMODEW read = Reread(written, DEVMODEW{});
    ForEachStored(kPrinterSettingsHead, kPrinterSettingsTemplate, [&](CDataRecord& r, size_t) {
      const NameField* stored = r.GetFieldData<NameField>(165);
      ASSERT_NE(stored, nullptr);
      // The length is given explicitly because the field may hold 32 characters with no
      // terminator, and because the zero bytes after a shorter name are part of the check.
      EXPECT_EQ(std::string(stored->GetValue(), 32), c.stored);
    });
    EXPECT_EQ(std::memcmp(read.dmDeviceName, written.dmDeviceName, sizeof read.dmDeviceName), 0);
  }
}

TEST_F(PrinterSettingsTest, ACharacterWindows1252LacksIsStoredAsAQuestionMark) {
  DEVMODEW written = StoredMode();
  // The one character outside Windows-1252 becomes one question mark, so the characters after it
  // keep their places.
  SetName(written.dmFormName, u"\u4e2d A4");
  const DEVMODEW read = Reread(written, DEVMODEW{});
  EXPECT_EQ(std::u16string(read.dmFormName), u"? A4");
}

TEST_F(PrinterSettingsTest, AVersion289FileLeavesTheDeviceModeUnchanged) {
  // Version 289 has no printer record: one written at 290 is read as a 289 file.
  WriteRecordAt(290, kPrinterSettingsTemplate, kPrinterSettingsHead, [](CDataRecord& r) { docio_test::Set(r, 141, CNumberField<SHORT>(2)); });
  std::string bytes = folder_.Get("doc");
  // Only the version number changes. The record and its head in field 169 are still in the file,
  // so the version alone must keep the reader from using them; otherwise dmOrientation would turn
  // from 101 into 2.
  docio_test::PutU32(bytes, docio_test::kVersionOffset, 289);
  folder_.Put("doc", bytes);
  DEVMODEW mode = StoredMode();
  const DEVMODEW before = mode;
  CKCXDataFile file(2);
  Open(file);
  EXPECT_EQ(file.ReadPrinterSettings(mode), 0);
  EXPECT_EQ(std::memcmp(&mode, &before, sizeof mode), 0);
}

}  // namespace
