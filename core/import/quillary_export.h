// The sister product's export file: the repository, session and case it names and the keyfacts it
// sends, read whole before the data store is asked anything.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace import::qly {

struct ExportSource {
  std::wstring m_contentType;  // a decimal number as written
  std::wstring m_contentId;
  std::wstring m_annotationId;  // may be empty
  std::wstring m_filePath;
};

struct ExportKeyfact {
  std::wstring m_id;
  std::vector<ExportSource> m_sources;  // read only when the export sends sources
};

struct Export {
  std::wstring m_repository;
  std::wstring m_sessionId;
  std::wstring m_case;
  bool m_sendingSources = false;  // "SendingSources" is exactly "true"
  std::vector<ExportKeyfact> m_keyfacts;
};

enum class ExportRead { kRead, kNotLoaded, kIncomplete };

// kNotLoaded for bytes that are no XML document (or that declare a document type, which the export's
// reader refuses); kIncomplete when an element or attribute the export must have is missing, with
// `missing` naming it.
ExportRead ReadExport(std::string_view bytes, Export& out, std::wstring& missing);

}  // namespace import::qly
