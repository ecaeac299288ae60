// The sample case document: the committed file is what its writer makes of its events, a reread of it
// writes the same bytes, and its two charts draw from the reread document.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/docio/document_io.h"
#include "core/docio/document_objects.h"
#include "core/docio/library_entry.h"
#include "core/engine/chart_stack.h"
#include "core/engine/chart_view.h"
#include "core/engine/kcx_options.h"
#include "core/engine/report_engine.h"
#include "core/events/column_map.h"
#include "core/events/column_type_conformance.h"
#include "core/events/event_array.h"
#include "core/events/event_search.h"
#include "core/foundations/local_clock.h"
#include "core/styles/pools.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/image_target.h"
#include "platform/text/encoding.h"
#include "platform/win/devmode.h"
#include "samples/sample_case.h"
#include "tests/support/scratch_folder.h"

namespace {

const std::string kSamples = VZ_SAMPLES_DIR;
const std::string kDocument = kSamples + "/Dorrin Vale Employment History Sample.kcxp";

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

using Host = DocumentObjects;

TEST(SampleCaseTest, TheCommittedFileIsWhatItsWriterMakesOfItsEvents) {
  testing_support::ScratchFolder folder;
  ASSERT_EQ(WriteSampleCase(text::FromUtf8(kSamples + "/dorrin-vale-events.txt"), folder.Wide("sample.kcxp")), 0);
  EXPECT_TRUE(folder.Get("sample.kcxp") == Bytes(kDocument)) << "run scripts/make-sample";
}

TEST(SampleCaseTest, AReadOfTheSampleWritesTheSameBytesAndDrawsBothCharts) {
  testing_support::ScratchFolder folder;
  // The sample's writer saves at this moment; the first view, which no document stores, takes its id
  // from the clock.
  const ScopedLocalClock clock({.year = 2024, .month = 1, .day = 15, .hour = 9});
  ASSERT_EQ(StartUp(nullptr), 1);
  {
    Host host;
    DocumentIoBlock block = host.Block();
    ASSERT_EQ(ReadKCXFile(text::FromUtf8(kDocument).c_str(), 2, &block, nullptr, 0), 0);
    EXPECT_EQ(std::string(block.m_Info.m_szCreatorName), "Kestrane");
    EXPECT_EQ(host.events.Length(), 60);
    EXPECT_EQ(host.events.m_Categories.Length(), 4);  // the empty one and three
    CChartStack& stack = *host.events.m_ChartStack;
    ASSERT_EQ(stack.Length(), 3);
    EXPECT_EQ(std::wstring(stack[1].GetName()), L"Employment history");
    EXPECT_EQ(std::wstring(stack[2].GetName()), L"Key events");
    EXPECT_EQ(stack.GetSlideCount(false), 2);
    // The block keeps the creator read from the file.
    ASSERT_EQ(WriteKCXFile(folder.Wide("again.kcxp").c_str(), 2, &block, nullptr, 0), 0);
    EXPECT_TRUE(folder.Get("again.kcxp") == Bytes(kDocument));
    // Both charts drawn on a letter page in landscape, kept for a look in the test output.
    const std::filesystem::path output = std::filesystem::path(VZ_TEST_OUTPUT_DIR) / "samples";
    std::filesystem::create_directories(output);
    for (int v = 1; v <= 2; ++v) {
      gdi::ImageTarget picture(1056, 816);
      {
        CDC dc;
        dc.CreateOnTarget(std::shared_ptr<gdi::Target>(&picture, [](gdi::Target*) {}));
        CReportEngine* chart = stack[v].GetActiveChart();
        ASSERT_NE(chart, nullptr);
        chart->Create(&dc);
        CRect area(0, 0, 1056, 816);
        chart->DrawAll(&dc, &area, &area);
      }
      EXPECT_TRUE(picture.WritePng((output / ("dorrin-vale-view-" + std::to_string(v) + ".png")).string()));
    }
  }
  RequestConformance()->Clear();
  ShutDown();
}

}  // namespace
