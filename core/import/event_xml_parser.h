// EventXmlParser: the small tag format events, charts, linked files and link lists travel in as text.
#pragma once

#include <string>
#include <vector>

#include "core/engine/chart_property_names.h"
#include "core/events/event_property_names.h"
#include "core/foundations/array.h"

class CAttachment;
class cEVENT;

// Not a general XML reader: elements are found by their literal tags, without attributes or namespaces.
// Values are written escaped ("&", "<", ">") and read unescaped, so any text survives the round trip.
class EventXmlParser {
 public:
  using EVENT_PROPERTY = KcxTypes::EVENT_PROPERTY;
  using CHART_PROPERTY = KcxChartTypes::CHART_PROPERTY;

  virtual ~EventXmlParser() = default;

  // The name between the first "<" and the next ">"; false, and the name untouched, when there is none.
  static bool getNextFieldName(const std::wstring& text, std::wstring& name);
  // The text after the first element of that name (tags found without regard to case), its inner text
  // in `inner`. An unclosed opening tag gives the text after it and leaves `inner` alone, so callers can
  // step over closing tags and tags with attributes; "<name/>" counts as an empty element. Without the
  // element: empty, `inner` alone.
  static std::wstring getXmlChunk(const std::wstring& text, const std::wstring& element, std::wstring& inner);

  // The children of the text's first element; false when no child was visited. Names that are no
  // property are passed over; a StartDate or EndDate of eight or more digits written together gains
  // hyphens after the year and the month.
  static bool fromXML(const std::wstring& text, ARRAY<EVENT_PROPERTY>& properties, ARRAY<std::wstring>& values);
  // Every "<EVENT>" element of the text, one pair of parallel lists per element that has children.
  static bool fromXML(const std::wstring& text, ARRAY<ARRAY<EVENT_PROPERTY>>& properties,
                      ARRAY<ARRAY<std::wstring>>& values);
  static bool chartFromXML(const std::wstring& text, ARRAY<CHART_PROPERTY>& properties, ARRAY<std::wstring>& values);
  // Every "<CHART>" element of the text.
  static bool chartFromXML(const std::wstring& text, ARRAY<ARRAY<CHART_PROPERTY>>& properties,
                           ARRAY<ARRAY<std::wstring>>& values);

  // "<EVENT>", one element per column up to the shorter list, "</EVENT>". Always true.
  static bool toXML(const ARRAY<EVENT_PROPERTY>& columns, const ARRAY<std::wstring>& values, std::wstring& text);
  // Sets the values of the text's first element on the event; false for a null event or no child.
  static bool toEvent(const std::wstring& text, cEVENT* event);
  // Fills the linked file from the elements "Type", "Nickname" and "Path" (the last of each counts); an
  // empty nickname takes the path. False for a null attachment or a text without elements.
  static bool toAttachment(const std::wstring& text, CAttachment* attachment);
  // Appends the values of the elements "Name", "Path" and "QLYLink" in their order; false when the text
  // has no element.
  static bool toLinkList(const std::wstring& text, std::vector<std::wstring>& links);

  // The clean-up an imported file gets, in this order: comments "<!--...-->" go (one directly after a
  // removed one stays); tag texts become upper case; whitespace at both ends and between ">" and "<" goes.
  static void stripComments(std::wstring& text);
  static void uppercaseEntities(std::wstring& text);
  static void stripWhitespace(std::wstring& text);

  // "&", "<" and ">" as "&amp;", "&lt;" and "&gt;", and back; an unknown "&" sequence stays as it is.
  static std::wstring Escape(const std::wstring& text);
  static std::wstring Unescape(const std::wstring& text);

 private:
  EventXmlParser() = default;
};
