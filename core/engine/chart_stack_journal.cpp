// The chart stack's undo record: the views and slides that a change concerns, and their replay.
#include <cstdint>
#include <utility>
#include <vector>

#include "core/engine/chart_stack.h"
#include "core/engine/nested_record_private.h"
#include "core/engine/report_engine.h"
#include "core/foundations/journal_guard.h"

namespace {

// Writes the dirty views and slides as one undo record and replays it. jwrite gathers the entries
// by walking the slides, then puts the current slide, the count and the index pairs ahead of the
// nested records, the order in which jread takes them. ReadEntry acts by operation: an insert
// makes the view and the slide and reads into them, a before or after record reads into existing
// ones, and a delete reads first and then removes.
constexpr int32_t kSlideAlone = -1;

struct Entry {
  int32_t view;
  int32_t slide;
};

bool HasChartOfItsOwn(KcxTypes::KCX_REPORT_TYPES type) {
  return type == KcxTypes::KCX_TIMELINE || type == KcxTypes::KCX_FLAGCHART;
}

}  // namespace

bool CChartStack::jwrite(JOURNAL_OPERATIONS op) {
  if (!startWrite(op, 0xFFFF)) return false;
  const bool written = JournalGuarded(*this, [&] {
    std::vector<Entry> entries;
    for (int32_t i = 0; i < m_Slides.Length(); ++i) {
      const CChartView* view = m_Slides[i].GetChartView();
      const int32_t viewIndex = static_cast<int32_t>(IndexOf(view));
      // The index test comes first because it also covers a slide without a view: IndexOf gives -1
      // for null, and IsDirty is not called.
      if (viewIndex >= 0 && view->IsDirty()) {
        entries.push_back({viewIndex, i});
      } else if (m_Slides[i].IsDirty()) {
        entries.push_back({kSlideAlone, i});
      }
    }
    auto& out = journal()->getOutputArchive();
    out(m_nCurrentSlide, static_cast<int32_t>(entries.size()));
    for (const Entry& entry : entries) out(entry.view, entry.slide);
    for (const Entry& entry : entries) {
      CReportEngine* chart = nullptr;
      if (entry.view != kSlideAlone) {
        CChartView& view = m_Views[entry.view];
        // The type goes ahead of the view's record because an insert needs it to allocate the
        // charts that the record is read into.
        journal()->getOutputArchive()(static_cast<uint32_t>(view.GetActive()));
        // The whole active chart goes into the record, so that replaying it restores every part.
        if (HasChartOfItsOwn(view.GetActive())) chart = view.GetActiveChart();
        if (chart) chart->SetAllDirty();
        if (!nested_record::Write(*this, view, op)) return false;
      }
      if (!nested_record::Write(*this, m_Slides[entry.slide], op)) return false;
      // Takes back the marking made above once both records are written. The qualified name calls
      // the base class's ClearDirty even where the chart's class overrides it.
      if (chart) chart->CReportEngine::ClearDirty();
    }
    return true;
  });
  return written && endWrite();
}

bool CChartStack::ReadEntry(JOURNAL_OPERATIONS op, int32_t viewIndex, int32_t slideIndex, long& createdView) {
  const bool hasView = viewIndex != kSlideAlone;
  uint32_t type = KcxTypes::KCX_NO_REPORT;
  // Read for every operation, though only an insert uses it: left in the stream, it would be taken
  // for the start of the view's record.
  if (hasView) journal()->getInputArchive()(type);
  switch (op) {
    case JOURNAL_INSERT: {
      if (!hasView) return false;
      CChartView* view = Add(static_cast<KcxTypes::KCX_REPORT_TYPES>(type), viewIndex);
      if (!view) return false;
      ForgetId(view->GetUniqueId());  // the record brings the view's own id
      if (!nested_record::Read(*this, *view)) return false;
      CChartSlide* slide = InsertSlide(view, slideIndex);
      if (!slide || !nested_record::Read(*this, *slide)) return false;
      createdView = viewIndex;
      return true;
    }
    case JOURNAL_BEFORE:
    case JOURNAL_AFTER: {
      if (hasView && (viewIndex < 0 || viewIndex >= Length() || !nested_record::Read(*this, m_Views[viewIndex])))
        return false;
      CChartSlide* slide = GetSlide(slideIndex);
      return slide && nested_record::Read(*this, *slide);
    }
    case JOURNAL_DELETE: {
      if (!hasView || viewIndex < 0 || viewIndex >= Length()) return false;
      // A delete also has to read both records, so that the stream stands at the next entry
      // afterwards.
      if (!nested_record::Read(*this, m_Views[viewIndex])) return false;
      CChartSlide* slide = GetSlide(slideIndex);
      if (!slide || !nested_record::Read(*this, *slide)) return false;
      // Takes the view's slides along, so the slide needs no removal of its own.
      Remove(viewIndex);
      return true;
    }
    default:
      return false;
  }
}

bool CChartStack::jread(JOURNAL_OPERATIONS& op, long& viewIndex) {
  viewIndex = -1;
  const bool read = JournalGuarded(*this, [&] {
    int32_t current = 0;
    int32_t count = 0;
    journal()->getInputArchive()(current, count);
    // Eight bytes a pair: a count the record cannot hold is damage, found before anything is made.
    if (count < 0 || static_cast<int64_t>(count) * 8 > recordLength_) return false;
    // The check above keeps this allocation within what the record's length can account for.
    std::vector<Entry> entries(static_cast<size_t>(count));
    for (Entry& entry : entries) journal()->getInputArchive()(entry.view, entry.slide);
    m_nCurrentSlide = current;
    for (const Entry& entry : entries) {
      if (!ReadEntry(op, entry.view, entry.slide, viewIndex)) return false;
    }
    return true;
  });
  if (!read || !endRead()) return false;
  // Inserts dropped the ids that Add had reserved, so the ids in use are collected again from the
  // views.
  SetChartIds();
  return true;
}
