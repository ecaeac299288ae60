// Import column records as mapped fields in an archive body: exact bytes, round trips, damaged bodies.
#include "core/docio/import_column_record_archive.h"

#include <gtest/gtest.h>

#include <cereal/archives/binary.hpp>
#include <sstream>

#include "tests/core/schema/record_file_fixture.h"

namespace {

using record_test::Hex;

// Column type and field type are both 10 here, so this record alone would not show the two being
// swapped. The id 88 becomes the bytes 58000000, lowest byte first.
ImportColumnRecord Witness() {
  ImportColumnRecord r;
  r.m_nPropertyId = static_cast<KcxTypes::EVENT_PROPERTY>(88);
  r.m_nColumnType = VKEP_EventProperty::ST_SIMPLE_LIST;
  r.m_nFieldNumber = 3;
  r.m_szFieldName = L"Witness";
  r.m_szTypeName = L"List (Basic Text)";
  r.m_nFieldType = VKEP_EventProperty::ST_SIMPLE_LIST;
  return r;
}

// The column type (0) and field type (2) differ, so a mix-up of the two changes the bytes, and the
// field number -1 covers the negative case, stored as ffffffff.
ImportColumnRecord Venue() {
  ImportColumnRecord r;
  r.m_nPropertyId = KcxTypes::EP_PLACE;
  r.m_nColumnType = VKEP_EventProperty::ST_TEXT;
  r.m_nFieldNumber = -1;
  r.m_szFieldName = L"Venue";
  r.m_szTypeName = L"Text";
  r.m_nFieldType = VKEP_EventProperty::ST_DATE;
  return r;
}

// From the mapped field's and the source field's tables.
const char* const kWitnessFields =
    "58000000 0a000000"                      // target: custom column 88, a basic list
    "00000000"                               // the source field's class version
    "03000000 0a000000"                      // field number 3, field type basic list
    "0700000000000000 5700690074006e00650073007300"  // "Witness"
    "1100000000000000 4c006900730074002000280042006100730069006300200054006500780074002900";  // "List (Basic Text)"
// Holds only after another field in the same archive: cereal writes a type's class version once
// per archive, so none stands between target and field number. Name lengths count two-byte units
// without a terminator, 5 for ten bytes.
const char* const kVenueFields =
    "05000000 00000000"                      // target: Place, text
    "ffffffff 02000000"                      // field number -1, field type date
    "0500000000000000 560065006e00750065 00"  // "Venue"
    "0400000000000000 5400650078007400";      // "Text"

template <class Save>
std::string Saved(Save save) {
  std::ostringstream out;
  {
    // The inner scope destroys the archive before the stream is read, since cereal promises
    // complete output only then.
    cereal::BinaryOutputArchive archive(out);
    save(archive);
  }
  return out.str();
}

// Takes the list by value, so a caller can pass old content and see from the result whether
// loading replaced it.
std::vector<ImportColumnRecord> LoadList(const std::string& body, std::vector<ImportColumnRecord> records = {}) {
  std::istringstream in(body);
  cereal::BinaryInputArchive archive(in);
  LoadMappedFields(archive, records);
  return records;
}

TEST(MappedFieldArchive, OneFieldWithBothClassVersions) {
  const std::string expected = Hex("00000000") + Hex(kWitnessFields);
  EXPECT_EQ(Saved([](auto& archive) { SaveMappedField(archive, Witness()); }), expected);
  std::istringstream in(expected);
  cereal::BinaryInputArchive archive(in);
  ImportColumnRecord back;
  LoadMappedField(archive, back);
  EXPECT_EQ(back, Witness());
}

TEST(MappedFieldArchive, AListWritesTheClassVersionsBeforeItsFirstFieldOnly) {
  const std::string expected = Hex("0200000000000000 00000000") + Hex(kWitnessFields) +
                               Hex(kVenueFields);  // no class versions
  const std::vector<ImportColumnRecord> records{Witness(), Venue()};
  ASSERT_EQ(Saved([&](auto& archive) { SaveMappedFields(archive, records); }), expected);
  EXPECT_EQ(LoadList(expected), records);
  // An empty list is the count alone, with no class versions, and loading it clears the two
  // records passed in.
  EXPECT_EQ(LoadList(Hex("0000000000000000"), records), std::vector<ImportColumnRecord>{});
}

TEST(MappedFieldArchive, DamagedBodiesThrowAndLeaveTheListAlone) {
  const std::vector<ImportColumnRecord> kept{Venue()};
  const std::string body =
      Saved([](auto& archive) { SaveMappedFields(archive, std::vector<ImportColumnRecord>{Witness(), Venue()}); });
  std::vector<std::string> damaged;
  // Every proper prefix of the 146 bytes. The cut at 96 ends right after the first whole field, so
  // it shows that a field already read does not reach the caller's list.
  for (size_t cut = 0; cut < body.size(); ++cut) damaged.push_back(body.substr(0, cut));
  damaged.push_back(Hex("ffffffffffffff7f 00000000") + Hex(kWitnessFields));  // a count far beyond the body
  std::string hugeName = body;
  // The offset 32 skips the count, the mapped field's class version, the target, the source
  // field's class version, and its number and type, landing on the first name's length.
  hugeName.replace(8 + 4 + 8 + 4 + 8, 8, Hex("0000000001000000"));               // a name of 2^32 units
  damaged.push_back(hugeName);
  for (const std::string& bytes : damaged) {
    SCOPED_TRACE(bytes.size());
    std::istringstream in(bytes);
    cereal::BinaryInputArchive archive(in);
    std::vector<ImportColumnRecord> records = kept;
    EXPECT_THROW(LoadMappedFields(archive, records), cereal::Exception);
    EXPECT_EQ(records, kept);
  }
}

}  // namespace
