// The printer-settings record: the members of the document's device mode, its two names in
// Windows-1252.
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "core/docio/record_chain.h"
#include "core/schema/blob_field.h"
#include "platform/text/encoding.h"
#include "platform/win/devmode.h"

namespace {

// Copies a device mode to and from a single record. The numbers go through one shared list of
// field and member pairs, so reading and writing cannot drift apart, while the two names are
// converted between UTF-16 and fixed blocks of 32 bytes. One pair of methods works on a record at
// a given offset, and the other pair wraps it for the record whose offset the file header holds
// under field 169.
constexpr int kTemplate = 18;
constexpr uint32_t kHead = 169, kDeviceName = 165, kFormName = 154;
constexpr uint32_t kFirstVersion = 290;
constexpr size_t kNameBytes = 32;
using NameField = CBlobField<char, kNameBytes>;

// visit(field, member) for every stored number member, the member's type being its field's class.
template <class Mode, class Visit>
void ForEachNumber(Mode& mode, Visit&& visit) {
  // The numbers are field IDs in stored files, so changing one would cut the member off from
  // existing data. The gap at 154 is the form name's field, and 165 is the device name's.
  visit(166, mode.dmSpecVersion);
  visit(167, mode.dmDriverVersion);
  visit(168, mode.dmFields);
  visit(141, mode.dmOrientation);
  visit(142, mode.dmPaperSize);
  visit(143, mode.dmPaperLength);
  visit(144, mode.dmPaperWidth);
  visit(145, mode.dmScale);
  visit(146, mode.dmCopies);
  visit(147, mode.dmDefaultSource);
  visit(148, mode.dmPrintQuality);
  visit(149, mode.dmColor);
  visit(150, mode.dmDuplex);
  visit(151, mode.dmYResolution);
  visit(152, mode.dmTTOption);
  visit(153, mode.dmCollate);
  visit(155, mode.dmLogPixels);
  visit(156, mode.dmBitsPerPel);
  visit(157, mode.dmPelsWidth);
  visit(158, mode.dmPelsHeight);
  visit(159, mode.dmDisplayFlags);
  visit(160, mode.dmDisplayFrequency);
  visit(161, mode.dmICMMethod);
  visit(162, mode.dmICMIntent);
  visit(163, mode.dmMediaType);
  visit(164, mode.dmDitherType);
}

// A name of all 32 units has no terminator.
NameField StoredName(const char16_t (&name)[kNameBytes]) {
  const size_t length = std::find(name, name + kNameBytes, u'\0') - name;
  const std::string ansi = text::ToAnsi(text::FromUtf16(std::u16string_view(name, length)));
  // Zeroed so that the unused tail is defined: a name of six characters gives six bytes followed
  // by 26 zeros.
  char bytes[kNameBytes] = {};
  // The limit of 32 bytes cuts a longer conversion, and a name that fills the block is stored
  // without a terminator.
  std::memcpy(bytes, ansi.data(), std::min(ansi.size(), kNameBytes));
  return NameField(bytes);
}

// A record without the field leaves the caller's name untouched.
void ReadName(CDataRecord& record, uint32_t field, char16_t (&name)[kNameBytes]) {
  const NameField* stored = record_chain::Field<NameField>(record, field);
  if (!stored) return;
  const char* bytes = stored->GetValue();
  // The search is bounded by the block, because a stored name of 32 bytes has no zero to stop at.
  const std::u16string units = text::ToUtf16(text::FromAnsi(std::string_view(bytes, std::find(bytes, bytes + kNameBytes, '\0'))));
  // Clearing first removes the tail of a longer name already in the mode, which would otherwise
  // follow the new one.
  std::fill(name, name + kNameBytes, u'\0');
  std::copy_n(units.begin(), std::min(units.size(), kNameBytes), name);
}

}  // namespace

int CKCXDataFile::ReadPrinterSettings(DEVMODEW& mode) {
  if (GetFileVersion() < kFirstVersion) return 0;
  return ReadPrinterSettingsRecord(mode, record_chain::HeaderHead(*this, kHead));
}

// Only the first record at the offset is used. If there is none, the chain's own result is
// returned and the mode stays unchanged.
int CKCXDataFile::ReadPrinterSettingsRecord(DEVMODEW& mode, uint32_t offset) {
  record_chain::ChainReader chain(*this, offset, kTemplate);
  CDataRecord* record = chain.Next();
  if (!record) return chain.Result();
  ReadName(*record, kDeviceName, mode.dmDeviceName);
  ReadName(*record, kFormName, mode.dmFormName);
  ForEachNumber(mode, [&](uint32_t field, auto& member) {
    // The field's number type is taken from the member with its reference stripped, so a member's
    // type decides how it is read, as it does when written.
    member = record_chain::Number<std::remove_reference_t<decltype(member)>>(*record, field);
  });
  return 0;
}

int CKCXDataFile::WritePrinterSettings(const DEVMODEW& mode) {
  uint32_t offset = 0;
  const int result = WritePrinterSettingsRecord(mode, offset);
  // The header is pointed at the new record only once it has been written, so a failed write
  // leaves the header's offset alone.
  if (result == 0) record_chain::SetHeaderHead(*this, kHead, offset);
  return result;
}

int CKCXDataFile::WritePrinterSettingsRecord(const DEVMODEW& mode, uint32_t& offset) {
  record_chain::ChainWriter record(*this, kTemplate);
  record.Set(kDeviceName, StoredName(mode.dmDeviceName));
  record.Set(kFormName, StoredName(mode.dmFormName));
  ForEachNumber(mode, [&](uint32_t field, const auto& member) {
    record.Set(field, CNumberField<std::remove_cvref_t<decltype(member)>>(member));
  });
  const int result = record.Write();
  // The offset is handed out even when the write fails, so callers must check the result before
  // using it.
  offset = record.Head();
  return result;
}
