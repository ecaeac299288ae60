// DocTypeNames: the document types of linked files and their names, which an event's attachments carry
// and the chart's document-type icons (CGDocList) show.
#pragma once

#include <cstdint>
#include <string>

struct DocTypeNames {
  enum DOC_TYPE : uint32_t { DOCUMENT = 0, MAIL = 1, MOVIE = 2, PICTURE = 3, SOUND = 4, URL = 5, NO_TYPE = 7 };

  // "Document", "Mail", "Movie", "Picture", "Sound", "URL"; an empty text for a type past URL, so that a
  // type read from an unknown name is written back as no name and reads back as the same type.
  static std::wstring DocTypeToString(DOC_TYPE type);
  static std::wstring DocTypeToString(uint32_t type) { return DocTypeToString(static_cast<DOC_TYPE>(type)); }
  // Without regard to case; 7 (no type) for a name that is none of the six.
  static DOC_TYPE StringToDocType(const std::wstring& name);
};
