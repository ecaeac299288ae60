// A fixture for the chart-part families: a document holding the process-wide pools and one part,
// read again after a fresh start with the pools read first, as the read driver does; and old files
// synthesized record by record at their versions.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "core/styles/pools.h"
#include "tests/core/docio/pool_family_fixture.h"

namespace docio_test {

// Writes one chain of records of a template straight through the record engine.
class StoredChain {
 public:
  StoredChain(CKCXDataFile& file, int templateId) : m_File(file), m_Record(*file.GetRecord(templateId)) {
    m_Record.ResetLinks();
  }
  CDataRecord& Record() { return m_Record; }
  // Writes the record as the chain's next one.
  void Write() {
    if (m_nHead == 0) ASSERT_EQ(m_File.GetPool()->WriteFirstRecord(m_Record, &m_nHead), 0);
    else ASSERT_EQ(m_File.GetPool()->WriteNextRecord(m_Record), 0);
  }
  uint32_t Head() const { return m_nHead; }

 private:
  CKCXDataFile& m_File;
  CDataRecord& m_Record;
  uint32_t m_nHead = 0;
};

class ChartPartTest : public PoolFamilyTest {
 protected:
  // The document with every pool the parts name, then the part's writer (which must give 0).
  void WritePart(const std::function<int(CKCXDataFile&)>& write) {
    WriteDocument([&](CKCXDataFile& file) {
      CPools& pools = *GetPools();
      int result = file.WriteColourPool(pools.m_Colors);
      if (result == 0) result = file.WritePenPool(pools.m_Pens);
      if (result == 0) result = file.WriteNodeTypePool(pools.m_NodeTypes);
      if (result == 0) result = file.WriteLongPool(pools.m_Longs);
      if (result == 0) result = file.WriteFontPool(pools.m_Fonts);
      if (result == 0) result = file.WriteFillPool(pools.m_Fills);
      if (result == 0) result = file.WriteShadowPool(pools.m_Shadows);
      return result != 0 ? result : write(file);
    });
  }
  // After a fresh start: the document opened and its pools read in the read driver's order.
  void OpenWithPools(CKCXDataFile& file) {
    Restart();
    Open(file);
    CPools& pools = *GetPools();
    ASSERT_EQ(file.ReadColourPool(pools.m_Colors), 0);
    ASSERT_EQ(file.ReadPenPool(pools.m_Pens), 0);
    ASSERT_EQ(file.ReadNodeTypePool(pools.m_NodeTypes), 0);
    ASSERT_EQ(file.ReadLongPool(pools.m_Longs), 0);
    ASSERT_EQ(file.ReadFontPool(pools.m_Fonts), 0);
    ASSERT_EQ(file.ReadFillPool(pools.m_Fills), 0);
    ASSERT_EQ(file.ReadShadowPool(pools.m_Shadows), 0);
  }
  // An old document of the version, its records written by write.
  void WriteOldFile(uint32_t version, const std::function<void(CKCXDataFile&)>& write) {
    CKCXDataFile file(2);
    StartWriting(file, folder_, "doc", kTypeIdA, version);
    write(file);
    ASSERT_EQ(file.GetPool()->Close(), 0);
  }
};

}  // namespace docio_test
