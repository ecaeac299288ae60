// The graphic-set records of an event, and the drivers that store the chart objects of every event's
// sets as three chains per event and hand them back to the sets they belong to.
#include <algorithm>
#include <span>
#include <vector>

#include "core/docio/record_chain.h"
#include "core/engine/graphic_evs.h"
#include "core/events/event_array.h"

namespace {

constexpr int kSetTemplate = 42;
constexpr uint32_t kOldUseable = 308, kReportType = 576, kUseable = 598;
// The versions that brought the set records, their report types and their useable words; the flag,
// bar and chronology chains; and the two versions whose chronology objects are left as allocated.
constexpr uint32_t kSetsVersion = 339, kTypeVersion = 348, kUseableVersion = 360, kFirstObjectsVersion = 285,
                   kFlagsVersion = 329, kChainsVersion = 337;

bool KeepsChronologyObjects(uint32_t version) { return version == 348 || version == 349; }

ULONG HeadAt(const ARRAY<ULONG>& heads, int32_t i) { return i < heads.Length() ? heads[i] : 0; }

// Each event's objects of one kind from set 1 on, in set order, written as one chain per event; the
// heads appended in event order (0 for an event without such objects). The objects are written where
// their sets hold them.
template <class Object, class Pick, class Write>
int WriteObjectChains(const EVENT_ARRAY& events, ARRAY<ULONG>& heads, Pick&& pick, Write&& write) {
  std::vector<const Object*> objects;  // one list for every event
  for (int32_t i = 0; i < events.Length(); ++i) {
    const cEVENT& event = events[i];
    objects.clear();
    for (int k = 1; k < event.GetGraphicEventSetCount(); ++k) {
      if (const Object* object = pick(*event.GetGraphicEventSet(k))) objects.push_back(object);
    }
    ULONG head = 0;
    if (!objects.empty()) {
      if (const int result = write(objects, head); result != 0) return result;
    }
    if (heads.Insert(head) < 0) return -1;
  }
  return 0;
}

// Reads each event's chain of one kind and, when asked, hands its objects in order to the event's sets
// from set 1 on that own an object of the kind; a set owns a bar or a flag, never both, so each kind
// finds its sets alone. Each kind's chains lie together in the file in event order: reading one kind
// for every event before the next reads the file forwards.
template <class Object, class Pick, class Read>
int HandOver(const EVENT_ARRAY& events, int32_t count, const ARRAY<ULONG>& heads, bool hand, Pick&& pick, Read&& read) {
  ARRAY<Object> stored;  // one list for every event: its objects are reused, not made again
  for (int32_t i = 0; i < count; ++i) {
    stored.Clear();
    if (const int result = read(stored, HeadAt(heads, i)); result != 0) return result;
    if (!hand) continue;
    const cEVENT& event = events[i];
    int32_t position = 0;
    for (int k = 1; k < event.GetGraphicEventSetCount() && position < stored.Length(); ++k) {
      if (Object* owned = pick(*event.GetGraphicEventSet(k))) *owned = stored[position++];
    }
  }
  return 0;
}

}  // namespace

int CKCXDataFile::WriteGraphicSets(const cEVENT& event, ULONG& head) {
  head = 0;
  record_chain::ChainWriter chain(*this, kSetTemplate);
  for (int k = 1; k < event.GetGraphicEventSetCount(); ++k) {
    const CGraphicEvs& set = *event.GetGraphicEventSet(k);
    chain.Set(kUseable, CNumberField<EV_USEABLE>(set.GetUseable()));
    chain.Set(kReportType, CNumberField<KcxTypes::KCX_REPORT_TYPES>(set.GetReportType()));
    if (const int result = chain.Write(); result != 0) return result;
  }
  head = chain.Head();
  return 0;
}

int CKCXDataFile::ReadGraphicSets(cEVENT& event, ULONG head) {
  const uint32_t version = GetFileVersion();
  event.DropGraphicEventSets();
  event.SetUseable(event.AddGraphicEventSet(KcxTypes::KCX_TIMELINE, -1), 1);
  if (version < kSetsVersion || head == 0) return 0;
  const auto add = [&](KcxTypes::KCX_REPORT_TYPES type, uint32_t stored) {
    event.SetUseable(event.AddGraphicEventSet(type, -1), stored != 0 ? 1 : 0);
  };
  // A damaged chain fails the read; the sets read before the damage stay.
  return record_chain::ReadChain(*this, head, kSetTemplate, [&](CDataRecord& record) {
    if (version < kTypeVersion) {
      // Each record stood for a time line and a flag chart sharing one useable flag.
      const bool useable = record_chain::Number<bool>(record, kOldUseable);
      add(KcxTypes::KCX_TIMELINE, useable);
      add(KcxTypes::KCX_FLAGCHART, useable);
      return 0;
    }
    const auto type = record_chain::Number<KcxTypes::KCX_REPORT_TYPES>(record, kReportType);
    if (type == KcxTypes::KCX_CHRONOLOGY) return 0;
    add(type, version >= kUseableVersion ? record_chain::Number<EV_USEABLE>(record, kUseable)
                                         : static_cast<uint32_t>(record_chain::Number<bool>(record, kOldUseable)));
    return 0;
  });
}

int CKCXDataFile::WriteEventGraphics(const EVENT_ARRAY& events, ARRAY<ULONG>& chronologyHeads, ARRAY<ULONG>& barHeads,
                                     ARRAY<ULONG>& flagHeads) {
  // Every flag chain first, then every bar chain, then every chronology chain: chains of one template
  // are written one after the other.
  if (const int result = WriteObjectChains<CGFlagEvent>(
          events, flagHeads, [](const CGraphicEvs& set) { return set.FlagEv(); },
          [this](std::span<const CGFlagEvent* const> flags, ULONG& head) { return WriteFlagEvents(flags, head); });
      result != 0)
    return result;
  const auto writeBars = [this](std::span<const CGEVENT* const> bars, ULONG& head) {
    return WriteBarEvents(bars, head);
  };
  if (const int result = WriteObjectChains<CGEVENT>(
          events, barHeads, [](const CGraphicEvs& set) { return set.BarEv(); }, writeBars);
      result != 0)
    return result;
  return WriteObjectChains<CGEVENT>(
      events, chronologyHeads, [](const CGraphicEvs& set) { return set.ChronEv(); }, writeBars);
}

int CKCXDataFile::ReadEventGraphics(EVENT_ARRAY& events, const ARRAY<ULONG>& chronologyHeads,
                                    const ARRAY<ULONG>& barHeads, const ARRAY<ULONG>& flagHeads) {
  const uint32_t version = GetFileVersion();
  if (version < kFirstObjectsVersion) return 0;
  if (events.Length() == 0) return -1;
  if (version >= kFlagsVersion) {
    const int32_t count = std::min(flagHeads.Length(), events.Length());
    const auto readBars = [this](ARRAY<CGEVENT>& bars, ULONG head) { return ReadBarEvents(bars, head); };
    if (const int result = HandOver<CGFlagEvent>(
            events, count, flagHeads, true, [](CGraphicEvs& set) { return set.FlagEv(); },
            [this](ARRAY<CGFlagEvent>& flags, ULONG head) { return ReadFlagEvents(flags, head); });
        result != 0)
      return result;
    if (version >= kChainsVersion) {
      if (const int result = HandOver<CGEVENT>(
              events, count, barHeads, true, [](CGraphicEvs& set) { return set.BarEv(); }, readBars);
          result != 0)
        return result;
      return HandOver<CGEVENT>(
          events, count, chronologyHeads, !KeepsChronologyObjects(version),
          [](CGraphicEvs& set) { return set.ChronEv(); }, readBars);
    }
  }
  // Before chronology chains an event of two sets kept one bar, which every bar of the event shows.
  ARRAY<CGEVENT> bars;
  for (int32_t i = 0; i < barHeads.Length() && i < events.Length(); ++i) {
    bars.Clear();
    if (const int result = ReadBarEvents(bars, barHeads[i]); result != 0) return result;
    const cEVENT& event = events[i];
    if (event.GetGraphicEventSetCount() != 2) continue;
    const CGEVENT stored = bars.Length() > 0 ? bars[0] : CGEVENT();
    for (int k = 0; k < 2; ++k) {
      if (CGEVENT* owned = event.GetGraphicEventSet(k)->BarEv()) *owned = stored;
    }
  }
  return 0;
}
