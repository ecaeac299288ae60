// ImportColumnRecord inside archive bodies, in the form of the import's mapped field.
#include "core/docio/import_column_record_archive.h"

#include <cereal/archives/binary.hpp>
#include <cstdint>
#include <string>
#include <utility>

#include "core/events/archive_text.h"

namespace {

// The two record classes of the form; each has its own class version in an archive.
struct SourceField {
  std::int32_t number = 0;
  std::int32_t type = 0;
  std::wstring name;
  std::wstring typeName;

  template <class Archive>
  void save(Archive& archive, std::uint32_t) const {
    archive(number, type);
    SaveArchiveText(archive, name);
    SaveArchiveText(archive, typeName);
  }
  template <class Archive>
  void load(Archive& archive, std::uint32_t) {
    archive(number, type);
    name = LoadArchiveText(archive);
    typeName = LoadArchiveText(archive);
  }
};

struct MappedField {
  std::int32_t target = 0;
  std::int32_t targetType = 0;
  SourceField source;

  static MappedField From(const ImportColumnRecord& r) {
    return {r.m_nPropertyId, r.m_nColumnType, {r.m_nFieldNumber, r.m_nFieldType, r.m_szFieldName, r.m_szTypeName}};
  }
  ImportColumnRecord Record() const {
    ImportColumnRecord r;
    r.m_nPropertyId = static_cast<KcxTypes::EVENT_PROPERTY>(target);
    r.m_nColumnType = static_cast<VKEP_EventProperty::SUBTYPE>(targetType);
    r.m_nFieldNumber = source.number;
    r.m_nFieldType = static_cast<VKEP_EventProperty::SUBTYPE>(source.type);
    r.m_szFieldName = source.name;
    r.m_szTypeName = source.typeName;
    return r;
  }

  template <class Archive>
  void save(Archive& archive, std::uint32_t) const {
    archive(target, targetType, source);
  }
  template <class Archive>
  void load(Archive& archive, std::uint32_t) {
    archive(target, targetType, source);
  }
};

}  // namespace

void SaveMappedField(cereal::BinaryOutputArchive& archive, const ImportColumnRecord& record) {
  archive(MappedField::From(record));
}

void LoadMappedField(cereal::BinaryInputArchive& archive, ImportColumnRecord& record) {
  MappedField field;
  archive(field);
  record = field.Record();
}

void SaveMappedFields(cereal::BinaryOutputArchive& archive, const std::vector<ImportColumnRecord>& records) {
  archive(static_cast<std::uint64_t>(records.size()));
  for (const ImportColumnRecord& record : records) SaveMappedField(archive, record);
}

void LoadMappedFields(cereal::BinaryInputArchive& archive, std::vector<ImportColumnRecord>& records) {
  std::uint64_t count = 0;
  archive(count);
  std::vector<ImportColumnRecord> read;
  // No reserve: every field takes at least its 32 bytes of numbers and counts, so a body that runs out ends the loop.
  for (std::uint64_t i = 0; i < count; ++i) {
    ImportColumnRecord record;
    LoadMappedField(archive, record);
    read.push_back(std::move(record));
  }
  records.swap(read);
}
