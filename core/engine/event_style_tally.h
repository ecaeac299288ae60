// CEventStyleTally: how many of a chart's ordered events look like each pooled event style, per category,
// kept up to date while a layout gives its events their styles one at a time.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

class CCategory;
class CChartObject;
class CGBaseEvent;
class CGBaseObjectStyle;
class CStylePool;

// One of the distinct styles of a pool: by content, the first of equal ones.
struct PooledLook {
  CGBaseObjectStyle* style;  // pooled, not owned
  uint32_t position;         // in its pool
};

// The pool's distinct styles in pool order.
std::vector<PooledLook> DistinctStyles(const CStylePool& pool);
// The index of the first look equal to the object's style; -1 when none is, or the object has no style.
int32_t MatchingLook(const std::vector<PooledLook>& looks, const CChartObject& object);

class CEventStyleTally {
 public:
  // Counts events against pool; a null pool (a chart without event styles) answers null to everything.
  // The pool and the events outlive the tally.
  CEventStyleTally(const CStylePool* pool, const std::vector<CGBaseEvent*>& events);

  // The style a new event of the category gets: the one its counted events use most (equal counts in
  // pool order), else the first style no counted event uses, else the pool's default.
  const CGBaseObjectStyle* DefaultFor(const CCategory* category) const;
  // Counts the event's present look instead of the one it had; an event the tally does not count is
  // passed over.
  void Restyled(const CGBaseEvent& event);

 private:
  struct Counted {
    const CCategory* category;
    int32_t look;  // -1: like no pooled style
  };
  void Tally(const Counted& counted, int32_t step);

  const CStylePool* m_pPool;
  std::vector<PooledLook> m_Looks;
  std::vector<uint32_t> m_Total;  // per look, over every counted event
  std::unordered_map<const CCategory*, std::vector<uint32_t>> m_ByCategory;
  std::unordered_map<const CGBaseEvent*, Counted> m_Events;
};
