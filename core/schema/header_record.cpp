// Setting and getting the document information and the directory of the header record.
#include "core/schema/header_record.h"

#include <algorithm>

#include "core/schema/blob_field.h"
#include "core/schema/data_pool.h"
#include "core/schema/number_field.h"
#include "platform/text/encoding.h"
#include "platform/win/types.h"

namespace header_record {

namespace {

using Name = CBlobField<char, kNameBytes + 1>;
using Block = CBlobField<unsigned char, kBlockBytes>;
using Number = CNumberField<ULONG>;

// The numbers occupy consecutive field ids right after the name, so numbers[i] belongs to
// kFirstNumber + i when setting and when getting.
constexpr uint32_t kFirstNumber = kApplicationName + 1;

struct DirectoryField {
  uint32_t id;
  uint32_t empty;  // how the field marks a chain without records
};

// Two markers are in use, kNoRecord and 0, and which one applies depends on the field: 22 is empty
// as kNoRecord, 113 as 0. A new entry therefore needs its own marker rather than a common default.
constexpr DirectoryField kDirectory[] = {
    {21, CDataPool::kNoRecord},  {22, CDataPool::kNoRecord},  {24, CDataPool::kNoRecord},
    {25, CDataPool::kNoRecord},  {26, CDataPool::kNoRecord},  {27, CDataPool::kNoRecord},
    {71, CDataPool::kNoRecord},  {72, CDataPool::kNoRecord},  {113, 0},
    {135, 0},                    {169, CDataPool::kNoRecord}, {187, CDataPool::kNoRecord},
    {201, 0},                    {211, 0},                    {218, 0},
    {241, 0},                    {248, 0},                    {278, 0},
    {279, 0},                    {294, 0},                    {307, 0},
    {692, CDataPool::kNoRecord}, {698, CDataPool::kNoRecord},
};

// The header must have a field with this id, as the result of GetField is used directly. The value
// should be of the class Carried later asks for, since its cast matches on the class.
template <typename V>
void PutHeaderValue(CDataRecord& header, uint32_t id, V value) {
  header.GetField(id)->SetValue(value);
}

// The value of the field when a file of the version carries it, else null.
template <typename V>
const V* Carried(CDataRecord& header, uint32_t id, uint32_t version) {
  const __CField* slot = header.GetField(id);
  // Null also results when the slot holds a value of another class than V, so callers treat a
  // mismatch like a field the version lacks.
  return slot->Carries(version) ? dynamic_cast<const V*>(slot->GetValue()) : nullptr;
}

// Always yields a full block: shorter input is followed by zeros, and input beyond kBlockBytes is
// dropped without notice to the caller.
Block BlockOf(std::span<const uint8_t> bytes) {
  unsigned char padded[kBlockBytes] = {};
  std::copy_n(bytes.begin(), std::min(bytes.size(), kBlockBytes), padded);
  return Block(padded);
}

void TakeBlock(const Block* block, std::span<uint8_t> destination) {
  // Clearing comes first, so a missing block gives all zeros and a destination longer than
  // kBlockBytes ends in zeros instead of old contents.
  std::fill(destination.begin(), destination.end(), 0);
  if (block) std::copy_n(block->GetValue(), std::min(destination.size(), kBlockBytes), destination.begin());
}

}  // namespace

NameLoss SetDocumentInfo(CDataRecord& header, std::wstring_view name, const VersionNumbers& numbers) {
  // Windows-1252 spends one byte on every character, so the byte limit is a character limit.
  NameLoss loss;
  // Measured on the whole name, before substr shortens it. A name of exactly kNameBytes characters
  // is not cut; one more character sets the flag.
  loss.m_bCut = name.size() > kNameBytes;
  const std::string ansi = text::ToAnsi(name.substr(0, kNameBytes), &loss.m_bReplaced);
  // One byte longer than the longest name and zeroed, so the text stays terminated and no bytes of
  // an earlier name reach the file.
  char stored[kNameBytes + 1] = {};
  std::copy(ansi.begin(), ansi.end(), stored);
  PutHeaderValue(header, kApplicationName, Name(stored));
  for (size_t i = 0; i < numbers.size(); ++i) PutHeaderValue(header, kFirstNumber + static_cast<uint32_t>(i), Number(numbers[i]));
  return loss;
}

// Fields the version does not carry leave name and numbers as the caller passed them, so defaults
// can be set beforehand. GetBlocks differs here: it zeroes its destinations.
void GetDocumentInfo(CDataRecord& header, uint32_t version, std::wstring& name, VersionNumbers& numbers) {
  if (const Name* stored = Carried<Name>(header, kApplicationName, version)) {
    const char* bytes = stored->GetValue();
    // The search stops at kNameBytes, so a stored name without a zero byte is taken at full length
    // and the read stays inside the field. A zero in the first byte gives an empty name.
    name = text::FromAnsi(std::string_view(bytes, std::find(bytes, bytes + kNameBytes, '\0') - bytes));
  }
  for (size_t i = 0; i < numbers.size(); ++i) {
    if (const Number* number = Carried<Number>(header, kFirstNumber + static_cast<uint32_t>(i), version)) {
      numbers[i] = number->GetValue();
    }
  }
}

// Replaces both blocks whole; an empty span stores a block of zeros rather than keeping the
// earlier one.
void SetBlocks(CDataRecord& header, std::span<const uint8_t> first, std::span<const uint8_t> second) {
  PutHeaderValue(header, kFirstBlock, BlockOf(first));
  PutHeaderValue(header, kSecondBlock, BlockOf(second));
}

void GetBlocks(CDataRecord& header, uint32_t version, std::span<uint8_t> first, std::span<uint8_t> second) {
  TakeBlock(Carried<Block>(header, kFirstBlock, version), first);
  TakeBlock(Carried<Block>(header, kSecondBlock, version), second);
}

// Marks every chain in kDirectory as having no records, overwriting any positions the header held
// there. The name, the numbers and the blocks are not in that list and keep their values.
void PresetDirectory(CDataRecord& header) {
  for (const DirectoryField& field : kDirectory) PutHeaderValue(header, field.id, Number(field.empty));
}

}  // namespace header_record
