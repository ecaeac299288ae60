// EventXmlParser: the small element reader behind an event's link text, and the escaping of its texts.
#pragma once

#include <string>

class CAttachment;

class EventXmlParser {
 public:
  // The name between the first "<" and the next ">"; false when there is none.
  static bool getNextFieldName(const std::wstring& text, std::wstring& name);
  // The inner text of the first element of that name (compared without regard to case; "<name/>"
  // counts as empty) and the text after its closing tag; without the element, both empty.
  static std::wstring getXmlChunk(const std::wstring& text, const std::wstring& element, std::wstring& inner);
  // Fills the linked file from the children "Type", "Nickname" and "Path", unescaped; an empty
  // nickname takes the path. False only for a null attachment.
  static bool toAttachment(const std::wstring& text, CAttachment* attachment);

  // "&", "<" and ">" as "&amp;", "&lt;" and "&gt;", and back; an unknown "&" sequence stays as it is.
  static std::wstring Escape(const std::wstring& text);
  static std::wstring Unescape(const std::wstring& text);
};
