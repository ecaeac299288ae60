// A pool, category or chart-part writer whose record cannot be written fails, and the save keeps the old file.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "core/engine/report_engine.h"
#include "core/styles/category_list.h"
#include "core/styles/pools.h"
#include "tests/core/docio/pool_family_fixture.h"

namespace {

using testing_support::Fill;

// More than the record engine's stream buffers, so that the record reaches the disk while it is written.
constexpr size_t kLargeBytes = 5 << 20;

using PoolWriteFailureTest = docio_test::PoolFamilyTest;

TEST_F(PoolWriteFailureTest, ARecordTheDiskRefusesFailsItsFamilyAndTheSave) {
  folder_.Put("picture.png", std::string(kLargeBytes, 'p'));
  CAttributePool<CFillStyle> fills(false, CmpFillStyle);
  CFillStyle picture = Fill(CFillStyle::FILL_PICTURE, CFillStyle::kNoColor);
  picture.m_Picture.m_Path = folder_.Wide("picture.png");
  fills.Add(Fill(CFillStyle::FILL_SOLID, 0x0000FF));
  fills.Add(picture);
  CCategoryList categories;
  categories.Init();
  categories.Add(CCategory(std::wstring(kLargeBytes, L'c'))).Release(false);
  CReportEngine chart(KcxTypes::KCX_CGVuvaZova, nullptr, KcxTypes::KCX_TIMELINE);
  CGAnnotation annotation;
  annotation.GetText().SetText(std::wstring(kLargeBytes, L'a').c_str());
  chart.AddAnnotation(annotation);
  uint32_t chain = 0, titles = 0, footers = 0;
  const struct {
    const char* name;
    std::function<int(CKCXDataFile&)> write;
  } cases[] = {
      {"fills: the embedded picture", [&](CKCXDataFile& file) { return file.WriteFillPool(fills); }},
      {"categories: a long description", [&](CKCXDataFile& file) { return file.WriteCategories(categories); }},
      {"annotations: a long text",
       [&](CKCXDataFile& file) { return file.WriteChartAnnotations(chart, chain, titles, footers); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectRefusedWriteKeepsTheOldFile(c.write);
  }
}

}  // namespace
