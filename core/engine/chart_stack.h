// CChartStack: the document's chart views and presentation slides, in order, and the current slide; the
// event list owns it, and every event holds one graphic set per view, at the view's index.
#pragma once

#include <cstdint>

#include "core/engine/chart_slide.h"
#include "core/engine/chart_view.h"
#include "core/events/event_property_names.h"
#include "core/foundations/array.h"
#include "core/foundations/kcx_object.h"

class EVENT_ARRAY;

// View 0 is the working chart; views 1 and up are the saved charts, which the slides show. A slide's view
// is always one of the stack's views. Unique ids are unique among views 1 and up.
//
// Undo record (type 43): i32 current slide; i32 entry count n; n pairs of i32 view index (-1: the slide
// alone) and i32 slide index; then per entry, when it has a view, the u32 active type of that view and
// the view's record, and always the slide's record. A slide gives an entry when its view is dirty (with
// the view) or else when it is dirty itself (alone), in slide order.
class CChartStack : public cKCXobject {
 public:
  explicit CChartStack(EVENT_ARRAY* events);
  CChartStack(const CChartStack&) = delete;
  CChartStack& operator=(const CChartStack&) = delete;
  ~CChartStack() override;

  // ---- Views ----
  // A new view with fresh charts of the type (0 or 2) and a new unique id, inserted at index (-1 or out
  // of range: at the end), every event given a shown graphic set for it. Null, and nothing changed,
  // without an event array, without an id to give, or for another type.
  CChartView* Add(KcxTypes::KCX_REPORT_TYPES type, long index);
  // The view, its slides, its id and every event's set for it; an index out of range is ignored.
  void Remove(int index);
  // The first view from index 1 on of that name, ignoring case: the working chart is never removed so.
  void Remove(const wchar_t* name);
  // Every view, the working chart too; the current slide back to 0.
  void Clear();
  int Length() const { return m_Views.Length(); }
  // Callers keep the index in range.
  CChartView& operator[](int index) { return m_Views[index]; }
  const CChartView& operator[](int index) const { return m_Views[index]; }
  CChartView* Find(long id);
  // The first view from index 0 of that name, ignoring case.
  CChartView* Find(const wchar_t* name);
  long IndexOf(const CChartView* view) const;
  long IndexOf(const wchar_t* name);

  // ---- Slides ----
  // A slide in the presentation for the view at index (-1 or out of range: at the end); null for a null
  // view. The slide starts from the defaults whatever slide stood in its place before.
  CChartSlide* InsertSlide(const CChartView* view, int index);
  CChartSlide* InsertSlide(const wchar_t* name, int index);
  bool RemoveSlide(int index);
  // Every slide that shows the view; how many.
  int RemoveSlide(const CChartView* view);
  // The slide at from goes to position to of the list without it (out of range: the end).
  bool MoveSlide(int from, int to);
  CChartSlide* GetSlide(int index);
  int GetSlideCount(bool inPresentationOnly) const;
  int GetSlideIndex(const CChartSlide* slide) const;
  // The first slide that shows the view; -1 when none.
  int GetSlideIndex(const CChartView* view) const;
  // Gives every saved chart (not a chronology) a slide, and every slide that shares its view with an
  // earlier slide a copy of that view of its own.
  void FixSlides();

  // ---- Navigation ----
  // The stepping forms move the current index and return the slide there, null past either end. With
  // visibleOnly, slides out of the presentation are skipped; slides of chronology views always are.
  void SetCurrentSlide(int index);  // accepted from -1 to the slide count
  CChartSlide* GetCurrSlide() { return GetSlide(m_nCurrentSlide); }
  CChartSlide* GetFirstSlide(bool visibleOnly);
  CChartSlide* GetNextSlide(bool visibleOnly);
  CChartSlide* GetPrevSlide(bool visibleOnly);
  CChartSlide* GetLastSlide(bool visibleOnly);
  // Whether no visible slide lies before (after) the current one; the current index stays.
  bool AtFirstSlide();
  bool AtLastSlide();

  // ---- Ids, columns, copies, dirty state ----
  // Collects the ids of views 1 and up again and gives a new one to each of them that has none.
  void SetChartIds();
  void ColumnAdded(KcxTypes::EVENT_PROPERTY property);
  void ColumnRemoved(KcxTypes::EVENT_PROPERTY property);
  // Rebuilds this stack as a copy of the other over this stack's own events: new ids, slide i - 1 for view
  // i with the settings of the other's slide i - 1.
  void copy(const CChartStack& other);
  void setAllChartsDirty(bool dirty);

  // ---- Undo record ----
  bool jwrite(JOURNAL_OPERATIONS op) override;
  using cKCXobject::jread;
  // viewIndex: the view that a creating record (operation 0) made, else -1.
  virtual bool jread(JOURNAL_OPERATIONS& op, long& viewIndex);
  CString whoAmI() const override { return L"CChartStack"; }

 private:
  // -1 when every value is taken.
  long MakeUniqueId();
  bool IsUsedId(long id) const;
  void ForgetId(long id);
  bool SlideSkipped(int index, bool visibleOnly);
  bool ReadEntry(JOURNAL_OPERATIONS op, int32_t viewIndex, int32_t slideIndex, long& createdView);

  ARRAY<CChartView> m_Views;
  ARRAY<CChartSlide> m_Slides;
  int32_t m_nCurrentSlide = 0;
  EVENT_ARRAY* m_pEventArray = nullptr;  // the owning document's events, not owned
  ARRAY<long> m_UsedIds;                 // always holds -1, so -1 is never given out
};
