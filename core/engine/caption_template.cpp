/*
 * Builds an event's caption in two steps: a template of placeholders suited to the values the
 * event has, then the finished text, with the date and time formats filled in by
 * CGBaseEvent::BuildCaption. While the engine has held events, finished captions are kept per
 * event and reused as long as the same parts are asked for. Otherwise each request builds the text
 * again.
 */
#include "core/engine/caption_template.h"

#include <string>

#include "core/engine/event_caption.h"
#include "core/engine/graphic_event.h"
#include "core/engine/report_engine.h"
#include "core/events/event.h"
#include "core/foundations/date_locale.h"
#include "core/foundations/date_settings.h"

using namespace KcxTypes;

namespace {

// Appends the placeholders of the present parts to one piece of the template, the separator between them.
void AppendParts(std::wstring& piece, std::initializer_list<CAPTION_PARTS> order, const cEVENT& event,
                 CAPTION_PARTS parts, const wchar_t* separator) {
  // The list, not the bit values, decides the order. An absent part brings no separator, so a
  // start time without a date stands alone.
  for (CAPTION_PARTS part : order) {
    if (!(parts & part) || CaptionPartText(event, part).empty()) continue;
    if (!piece.empty()) piece += separator;
    piece += CaptionPlaceholder(part);
  }
}

}  // namespace

CString CaptionTemplate(const cEVENT& event, CAPTION_PARTS parts) {
  std::wstring name, range, end, extra;
  AppendParts(name, {CP_NAME}, event, parts, L"\n");
  AppendParts(range, {CP_START_DATE, CP_START_TIME}, event, parts, L" ");
  AppendParts(end, {CP_END_DATE, CP_END_TIME}, event, parts, L" ");
  AppendParts(extra, {CP_CATEGORY, CP_PLACE, CP_SOURCES, CP_NOTES}, event, parts, L"\n");

  if (!range.empty() && !end.empty()) range += L" - ";
  range += end;
  if (!range.empty()) {
    // Brackets set the dates off only when other text is present: a name with both dates gives
    // "name (start - end)", the dates alone "start - end".
    if (!name.empty() || !extra.empty()) {
      if (!name.empty()) name += L' ';
      name += L'(';
      range += L')';
    }
    name += range;
  }
  if (!name.empty() && !extra.empty()) name += L'\n';
  name += extra;
  return CString(std::move(name));
}

void CReportEngine::GenerateCaption(const CGBaseEvent& event, CAPTION_PARTS parts, CString& caption) const {
  constexpr int kCaptionLength = 2048;
  caption.Empty();
  const cEVENT* record = event.GetEvent();
  if (!record) return;
  const CString& dateFormat = GetDLLDateFormat();
  const CString& timeFormat = GetLocaleTimeFormat();
  caption = CGBaseEvent::BuildCaption(record, CaptionTemplate(*record, parts).GetString(), dateFormat.GetString(),
                                      timeFormat.GetString(), kCaptionLength);
}

void CReportEngine::HeldCaption(const CGBaseEvent& event, CAPTION_PARTS parts, CString& caption) {
  if (!m_HeldEvents) {
    GenerateCaption(event, parts, caption);
    return;
  }
  const auto [held, made] = m_HeldEvents->captions.try_emplace(&event);
  // A new entry has no text yet, so it is filled even if its initial parts happen to match.
  // Entries are found by the event's address, and a later change to its record does not renew the
  // text.
  if (made || held->second.parts != parts) {
    GenerateCaption(event, parts, caption);
    held->second = {parts, caption};
    return;
  }
  caption = held->second.text;
}
