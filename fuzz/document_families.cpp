// Feeds arbitrary bytes to the record families as a kind-2 document: once it opens, every family built
// so far reads it in the read driver's order, into pools as a fresh start makes them, each only after
// the one before succeeded. A family must end with a result or with the engine's read exception (which
// the read driver catches), and every ID-table entry must name a pooled item. The chart parts then read
// and the chains below an event read from chain heads taken from the input's last bytes, as a chart or
// an event record would hand them over; then the chart stack with every chart of its views and their
// parts, the import columns and the row heights (an import column of a type the column catalogue lacks
// throws std::out_of_range, which the read driver catches too); last the event chain, with its sets and
// chains, into a list whose views the stack read (a time-line view and a flag-chart view before it).
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/axis/device_axis.h"
#include "core/docio/import_column_record.h"
#include "core/docio/library_entry.h"
#include "core/engine/chart_stack.h"
#include "core/engine/graphic_event_flag.h"
#include "core/engine/report_engine.h"
#include "core/engine/time_line_event.h"
#include "core/events/attachment.h"
#include "core/events/event_array.h"
#include "core/events/event_properties_collection.h"
#include "core/schema/kcx_data_file.h"
#include "core/styles/embed_file_field.h"
#include "core/styles/category_list.h"
#include "core/styles/pools.h"
#include "core/styles/theme.h"
#include "platform/text/encoding.h"
#include "platform/win/read_write_exception.h"

namespace {

struct Target {
  std::string path =
      (std::filesystem::temp_directory_path() / ("vz-fuzz-families-" + std::to_string(getpid()))).string();
  ~Target() { std::remove(path.c_str()); }
};

int ReadFamilies(CKCXDataFile& file, CPools& pools, CCategoryList& categories) {
  int (*const steps[])(CKCXDataFile&, CPools&, CCategoryList&) = {
      [](CKCXDataFile& f, CPools& p, CCategoryList&) { return f.ReadColourPool(p.m_Colors); },
      [](CKCXDataFile& f, CPools& p, CCategoryList&) { return f.ReadPenPool(p.m_Pens); },
      [](CKCXDataFile& f, CPools& p, CCategoryList&) { return f.ReadNodeTypePool(p.m_NodeTypes); },
      [](CKCXDataFile& f, CPools& p, CCategoryList&) { return f.ReadLongPool(p.m_Longs); },
      [](CKCXDataFile& f, CPools& p, CCategoryList&) { return f.ReadFontPool(p.m_Fonts); },
      [](CKCXDataFile& f, CPools& p, CCategoryList&) { return f.ReadFlagShapePool(p.m_FlagShapes); },
      [](CKCXDataFile& f, CPools& p, CCategoryList&) { return f.ReadConnectorShapePool(p.m_ConnectorShapes); },
      [](CKCXDataFile& f, CPools& p, CCategoryList&) { return f.ReadFillPool(p.m_Fills); },
      [](CKCXDataFile& f, CPools& p, CCategoryList&) { return f.ReadShadowPool(p.m_Shadows); },
      [](CKCXDataFile& f, CPools&, CCategoryList& c) { return f.ReadCategories(c); },
  };
  for (const auto& step : steps) {
    if (const int result = step(file, pools, categories); result != 0) return result;
  }
  return 0;
}

// The k-th 32-bit value counted back from the end of the input, 0 where the input is too short.
uint32_t HeadFromEnd(const uint8_t* data, size_t size, size_t k) {
  if (size < 4 * (k + 1)) return 0;
  const uint8_t* at = data + size - 4 * (k + 1);
  return static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 | static_cast<uint32_t>(at[2]) << 16 |
         static_cast<uint32_t>(at[3]) << 24;
}

void ReadChartParts(CKCXDataFile& file, const uint8_t* data, size_t size) {
  CReportEngine chart(KcxTypes::KCX_CGVuvaZova, nullptr, KcxTypes::KCX_TIMELINE);
  file.ReadChartAnnotations(chart, HeadFromEnd(data, size, 0), HeadFromEnd(data, size, 1), HeadFromEnd(data, size, 2));
  ARRAY<CGImage> pictures;
  file.ReadPictures(pictures, HeadFromEnd(data, size, 3));
  CGLegend legend;
  file.ReadLegend(legend, HeadFromEnd(data, size, 4));
}

void ReadAxisChains(CKCXDataFile& file, const uint8_t* data, size_t size) {
  ARRAY<CDeviceAxis> axes;
  file.ReadAxes(axes, HeadFromEnd(data, size, 9));
}

void ReadThemeChains(CKCXDataFile& file, const uint8_t* data, size_t size) {
  CTheme theme;
  file.ReadTheme(theme, HeadFromEnd(data, size, 10));
}

void ReadEventChains(CKCXDataFile& file, const uint8_t* data, size_t size) {
  ARRAY<CAttachment> attachments;
  file.ReadAttachments(attachments, HeadFromEnd(data, size, 5));
  EventPropertiesCollection properties;
  file.ReadPropertyValues(properties, {}, HeadFromEnd(data, size, 6));
  ARRAY<CGEVENT> bars;
  file.ReadBarEvents(bars, HeadFromEnd(data, size, 7));
  ARRAY<CGFlagEvent> flags;
  file.ReadFlagEvents(flags, HeadFromEnd(data, size, 8));
  cEVENT event;
  file.ReadGraphicSets(event, HeadFromEnd(data, size, 11));
}

// The stack replaces its views with the stored ones; each stored slide shows one of them.
void ReadDocumentLists(CKCXDataFile& file, CChartStack& stack) {
  file.ReadChartStack(stack);
  if (stack.Length() < 1) std::abort();
  for (int i = 0; i < stack.GetSlideCount(false); ++i) {
    if (stack.IndexOf(stack.GetSlide(i)->GetChartView()) < 0) std::abort();
  }
  std::vector<ImportColumnRecord> columns;
  file.ReadImportColumns(columns);
  std::map<int32_t, int32_t> heights;
  file.ReadRowHeights(heights);
}

template <class... T>
void CheckTables(CKCXDataFile& file, PooledKindList<T...>*) {
  const auto check = [](const auto& table) {
    for (int32_t k = 0; k < table.Length(); ++k) {
      if (!table[k].IsValid()) std::abort();
    }
  };
  (check(file.IdTable<typename CAttributePool<T>::CAttributeID>()), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Target target;
  FILE* out = std::fopen(target.path.c_str(), "wb");
  if (!out) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, out) != size) std::abort();
  std::fclose(out);
  // Started once: a start and a stop for every input would cost more than reading it. The pools are
  // the input's own, new as the first start makes them, and its extracted pictures go with it.
  static const int started = StartUp(nullptr);
  if (started != 1) std::abort();
  {
    CPools pools;
    CKCXDataFile file(2);
    CString text;
    if (file.Open(text::FromUtf8(target.path).c_str(), text) == 0) {
      EVENT_ARRAY events;
      events.m_ChartStack->Add(KcxTypes::KCX_TIMELINE, -1);
      events.m_ChartStack->Add(KcxTypes::KCX_FLAGCHART, -1);
      CCategoryList& categories = events.m_Categories;
      categories.Init();
      try {
        if (ReadFamilies(file, pools, categories) == 0) {
          ReadChartParts(file, data, size);
          ReadEventChains(file, data, size);
          ReadAxisChains(file, data, size);
          ReadThemeChains(file, data, size);
          ReadDocumentLists(file, *events.m_ChartStack);
          file.ReadEvents(events, nullptr);
        }
        CheckTables(file, static_cast<DocumentPooledKinds*>(nullptr));
      } catch (CReadWriteException* e) {
        e->Delete();
      } catch (const std::out_of_range&) {
      }
      file.Close();
    }
  }
  CEmbedFileField::DeleteEmbeddedTempFiles();
  return 0;
}
