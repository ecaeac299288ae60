// The chart's theme kept in step with its objects: refresh, purge, merge, apply, write, default styles
// for new events, and the style changes of a merge with a default theme.
#include <cstdint>
#include <algorithm>
#include <vector>

#include "core/engine/report_engine.h"
#include "core/engine/event_style_tally.h"
#include "core/styles/color_entry.h"
#include "core/styles/object_style.h"
#include "core/styles/style_pool.h"

namespace {

// One pooled style and how many of the chart's objects look like it.
struct StyleUsage {
  CGBaseObjectStyle* style;  // pooled, not owned
  uint32_t count;
  uint32_t position;  // in its pool
};

// The distinct styles of the pool (by content, the first of equal ones) with the number of objects that
// look like each, most used first and equal counts in pool order.
std::vector<StyleUsage> CountStyleUsage(const ARRAY<CChartObject*>& objects, const CStylePool& pool) {
  // Entry i of usage belongs to entry i of looks, which is what lets the index from MatchingLook
  // address the counter. Sorting breaks that pairing, so it has to wait until the counting is
  // done.
  const std::vector<PooledLook> looks = DistinctStyles(pool);
  std::vector<StyleUsage> usage;
  usage.reserve(looks.size());
  for (const PooledLook& look : looks) usage.push_back({look.style, 0, look.position});
  for (int32_t i = 0; i < objects.Length(); ++i) {
    // An object that matches no pooled style adds to no count.
    if (const int32_t look = MatchingLook(looks, *objects[i]); look >= 0) ++usage[static_cast<size_t>(look)].count;
  }
  // Counts of 0, 3 and 3 at pool positions 0, 1 and 2 come out in the order 1, 2, 0.
  std::stable_sort(usage.begin(), usage.end(), [](const StyleUsage& a, const StyleUsage& b) {
    return a.count != b.count ? a.count > b.count : a.position < b.position;
  });
  return usage;
}

// Compares content, not pointers. The usage list holds just the first of several equal styles, so
// the later duplicates of a kept style count as matches too.
bool MatchesAny(const CGBaseObjectStyle& style, const std::vector<StyleUsage>& usage) {
  for (const StyleUsage& entry : usage) {
    if (entry.style->Compare(style) == 0) return true;
  }
  return false;
}

}  // namespace

// Flag and bar styles both yield the chart's events, whichever of the two the report draws. An
// unknown type adds nothing to the list.
void CReportEngine::GetObjectsOfStyleType(int type, ARRAY<CChartObject*>& objects) {
  switch (type) {
    case CTheme::kFlagEventStyles:
    case CTheme::kBarEventStyles: GetEvents(objects); break;
    case CTheme::kAnnotationStyles: GetAnnotations(objects); break;
    case CTheme::kImageStyles: GetImages(objects); break;
    case CTheme::kAxisStyles: GetAxis(objects); break;
    case CTheme::kLegendStyles: GetLegend(objects); break;
    case CTheme::kTitleStyles: GetTitle(objects); break;
    case CTheme::kFooterStyles: GetFooter(objects); break;
    case CTheme::kBackgroundStyles: GetBackground(objects); break;
    case CTheme::kConnectorStyles: GetConnectors(objects); break;
    default: break;
  }
}

// The pool that the events of this report type take their styles from. Other report types have
// none and give -1, which a caller must test before using the result as a pool index.
int CReportEngine::EventStylePool() const {
  if (m_nReportType == KcxTypes::KCX_TIMELINE) return CTheme::kBarEventStyles;
  if (m_nReportType == KcxTypes::KCX_FLAGCHART) return CTheme::kFlagEventStyles;
  return -1;
}

// The pool that the report type draws from is the source and the other one is rebuilt from it. For
// other report types both stay untouched.
void CReportEngine::DeriveOtherEventStyles(CTheme& theme) const {
  if (m_nReportType == KcxTypes::KCX_TIMELINE) theme.BuildFlagStylesFromBarStyles();
  if (m_nReportType == KcxTypes::KCX_FLAGCHART) theme.BuildBarStylesFromFlagStyles();
}

// The derivation comes last because its source is the pool that has just been refreshed from the
// objects.
void CReportEngine::RefreshTheme() {
  ARRAY<CChartObject*> objects;
  GetChartObjects(objects);
  m_Theme.FreshenFromChartObjects(objects);
  DeriveOtherEventStyles(m_Theme);
}

void CReportEngine::FixThemeDefaults() {
  for (int type = 0; type < CTheme::kPoolCount; ++type) {
    if (CGBaseObjectStyle* style = m_Theme.Pool(type).GetDefaultStyle(nullptr)) {
      style->SetDefault(true);
      style->SetLock(true);
    }
  }
}

// Fills gaps and overrides nothing: a pool is taken over when the chart's own is empty, a colour
// when its entry is kNoColorEntry. The refresh afterwards brings the filled theme back in step
// with the chart's objects.
void CReportEngine::MergeDefaultTheme(CTheme* defaults) {
  if (!defaults) return;
  for (int type = 0; type < CTheme::kPoolCount; ++type) {
    if (m_Theme.Pool(type).Length() == 0) m_Theme.Pool(type) = defaults->Pool(type);
  }
  COLORREF* colors = m_Theme.ThemeColors();
  const COLORREF* others = defaults->ThemeColors();
  for (int i = 0; i < CTheme::kColorCount; ++i) {
    if (colors[i] == kNoColorEntry) colors[i] = others[i];
  }
  RefreshTheme();
}

// Purges the theme passed in, which may be a copy, but measures use by this chart's objects. The
// derived event pool is emptied without counting, since the last step rebuilds it from the purged
// source pool.
void CReportEngine::PurgeTheme(CTheme& theme) {
  const int derived = m_nReportType == KcxTypes::KCX_TIMELINE    ? CTheme::kFlagEventStyles
                      : m_nReportType == KcxTypes::KCX_FLAGCHART ? CTheme::kBarEventStyles
                                                                 : -1;
  for (int type = 0; type < CTheme::kPoolCount; ++type) {
    CStylePool& pool = theme.Pool(type);
    if (type == derived) {
      pool.Clear();
      continue;
    }
    ARRAY<CChartObject*> objects;
    GetObjectsOfStyleType(type, objects);
    std::vector<StyleUsage> kept = CountStyleUsage(objects, pool);
    // A pool that had styles keeps one: the most used, or the first when none is used.
    while (kept.size() > 1 && kept.back().count == 0) kept.pop_back();
    // The ids are collected before anything is removed, so the walk by index does not run over a
    // pool that is shrinking under it.
    std::vector<CStylePool::ID> unused;
    for (int32_t i = 0; i < pool.Length(); ++i) {
      if (!MatchesAny(*pool.StyleAt(i), kept)) unused.push_back(pool[i]);
    }
    for (CStylePool::ID& id : unused) {
      CGBaseObjectStyle* style = pool[id];
      style->SetDefault(false);
      style->SetLock(false);
      pool.Remove(id);
    }
  }
  DeriveOtherEventStyles(theme);
}

// Journals in two stages: first the chart objects before and after restyling, then the theme
// before and after its replacement. Each "before" record has to be written ahead of the change it
// covers.
void CReportEngine::ApplyTheme(CTheme* theme) {
  if (!theme) return;
  ARRAY<CChartObject*> objects;
  GetChartObjects(objects);
  jstartTransaction();
  DirtyAllChartObjects(true);
  jwrite(JOURNAL_BEFORE);

  // Works on copies, so the caller's theme is not altered and m_Theme still has its old content
  // when its "before" record is written. The purge counts how the objects look now and must
  // therefore run before ApplyStyleSet restyles them.
  CTheme purged(m_Theme);
  CTheme applied(*theme);
  PurgeTheme(purged);
  for (CTheme* copy : {&purged, &applied}) {
    copy->MoveDefaultsToLastSlot();
    copy->TurnOffNonApplicableDefaults();
  }
  CTheme::ApplyStyleSet(static_cast<KcxTypes::KCX_REPORT_TYPES>(m_nReportType), objects, purged, applied);
  jwrite(JOURNAL_AFTER);
  DirtyAllChartObjects(false);

  m_Theme.setJournal(getJournal());
  m_Theme.apply_jwrite(JOURNAL_BEFORE);
  applied.LockAllStyles(true);
  // The chart's theme stays the journaled object it was, so its before and after records name it.
  cKCXobject identity;
  // Saves the theme's cKCXobject part alone; assigning the applied theme would overwrite it, and
  // it is put back right after.
  identity = m_Theme;
  m_Theme = applied;
  static_cast<cKCXobject&>(m_Theme) = identity;
  m_Theme.setJournal(getJournal());
  m_Theme.apply_jwrite(JOURNAL_AFTER);
  RefreshTheme();
}

// Purging and unlocking happen on a copy, so writing the file leaves the chart's live theme as it
// is. The result is whatever the copy's Write returns.
int CReportEngine::WriteTheme(const wchar_t* path, wchar_t* errorText, int errorTextSize) {
  CTheme copy(m_Theme);
  PurgeTheme(copy);
  copy.LockAllStyles(false);
  copy.MoveDefaultsToLastSlot();
  copy.TurnOffNonApplicableDefaults();
  return copy.Write(path, errorText, errorTextSize);
}

// Opens one transaction for all pools together. KCXBChangeStyle writes records but starts no
// transaction itself, so anyone calling it directly with journal set has to start one first. A
// pool where either theme lacks a default style is skipped.
void CReportEngine::KCXBMergeDefaultTheme(CTheme* defaults, bool journal) {
  if (!defaults) return;
  if (journal) m_Theme.jstartTransaction();
  for (int type = 0; type < CTheme::kPoolCount; ++type) {
    CGBaseObjectStyle* current = m_Theme.Pool(type).GetDefaultStyle(nullptr);
    CGBaseObjectStyle* replacement = defaults->Pool(type).GetDefaultStyle(nullptr);
    if (current && replacement) KCXBChangeStyle(static_cast<unsigned long>(type), current, replacement, journal);
  }
}

// Takes one of two ways. When no object uses the current style, it is overwritten in place. When
// some do, the replacement joins the pool as the new default, and the current style stays for its
// objects but loses its default and lock flags.
void CReportEngine::KCXBChangeStyle(unsigned long type, CGBaseObjectStyle* current,
                                    CGBaseObjectStyle* replacement, bool journal) {
  // The type is unsigned, so a negative number cast to it becomes huge and is rejected by the same
  // upper bound.
  if (!current || !replacement || type >= CTheme::kPoolCount) return;
  ARRAY<long> matching;
  current->GetChartObjects(this, matching);
  if (matching.Length() == 0) {
    if (journal) {
      current->SetDirty(true);
      m_Theme.jwrite(JOURNAL_BEFORE, matching);
    }
    current->CopyData(*replacement);
    // Set after the copy, so the style ends up default and locked whatever flags the copied data
    // brought along.
    current->SetDefault(true);
    current->SetLock(true);
    if (journal) {
      m_Theme.jwrite(JOURNAL_AFTER, matching);
      current->SetDirty(false);
    }
    return;
  }
  CStylePool& pool = m_Theme.Pool(static_cast<int>(type));
  const CStylePool::ID id = pool.Add(*replacement);
  if (!id.IsValid()) return;
  CGBaseObjectStyle* pooled = pool[id];
  if (journal) pooled->SetDirty(true);
  // Both flags are set before the insert record is written, so the record describes the new style
  // in its final state.
  pooled->SetDefault(true);
  pooled->SetLock(true);
  if (journal) {
    m_Theme.jwrite(JOURNAL_INSERT, matching);
    pooled->SetDirty(false);
    current->SetDirty(true);
    m_Theme.jwrite(JOURNAL_BEFORE, matching);
  }
  // Add may hand back the current style itself; clearing its flags then would undo the default
  // that was just set.
  if (pooled != current) {
    current->SetDefault(false);
    current->SetLock(false);
  }
  if (journal) {
    m_Theme.jwrite(JOURNAL_AFTER, matching);
    current->SetDirty(false);
  }
}

COLORREF* CReportEngine::GetThemeColors() { return m_Theme.ThemeColors(); }

const COLORREF* CReportEngine::GetDefaultThemeColors() const { return m_Theme.SavedColors(); }

const CGBaseObjectStyle* CReportEngine::GetDefaultStyle(const CCategory* category) {
  return TallyEventStyles().DefaultFor(category);
}

// Without an event pool the tally gets a null pool and an empty event list. Otherwise it covers
// the events in Bros, leaving out null entries.
CEventStyleTally CReportEngine::TallyEventStyles() {
  const int type = EventStylePool();
  std::vector<CGBaseEvent*> events;
  if (type < 0) return CEventStyleTally(nullptr, events);
  events.reserve(static_cast<size_t>(BrosLength()));
  for (long i = 0; i < BrosLength(); ++i) {
    if (CGBaseEvent* event = GetBros(i)) events.push_back(event);
  }
  return CEventStyleTally(&m_Theme.Pool(type), events);
}

// Unused styles keep their pool order behind the used ones, so the first with a count of 0 is the
// earliest in the pool. The style to avoid is ruled out by content as well as by pointer, so an
// equal twin is not offered either. Null means that there is no event pool or no style left; the
// result belongs to the pool.
CGBaseObjectStyle* CReportEngine::GetFirstUnusedEventStyle(const CGBaseObjectStyle* avoid) {
  const int type = EventStylePool();
  if (type < 0) return nullptr;
  ARRAY<CChartObject*> events;
  GetEvents(events);
  for (const StyleUsage& entry : CountStyleUsage(events, m_Theme.Pool(type))) {
    if (entry.count > 0) continue;
    if (avoid && (entry.style == avoid || *entry.style == *avoid)) continue;
    return entry.style;
  }
  return nullptr;
}
