// Reading the sister product's export: the declaration, the root, the export element and its keyfact
// list, walked by first children and next siblings as the sister product lays them out.
#include "core/import/quillary_export.h"

#include <pugixml.hpp>

#include "platform/text/encoding.h"

namespace import::qly {
namespace {

// Declarations, comments and processing instructions stay nodes, so that first children and next
// siblings are the ones the export's own reader sees; text of blanks alone is dropped.
constexpr unsigned kParseOptions =
    pugi::parse_default | pugi::parse_declaration | pugi::parse_comments | pugi::parse_pi | pugi::parse_doctype;

class Reader {
 public:
  explicit Reader(std::wstring& missing) : m_missing(missing) {}

  // False, and the name of what is missing kept, when the attribute is absent.
  bool Attribute(const pugi::xml_node& node, const char* name, const wchar_t* owner, std::wstring& value) {
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) {
      m_missing = L"attribute " + text::FromUtf8(name) + L" of " + owner;
      return false;
    }
    value = text::FromUtf8(attribute.value());
    return true;
  }
  bool Element(const pugi::xml_node& node, const wchar_t* what) {
    if (node.type() == pugi::node_element) return true;
    m_missing = what;
    return false;
  }

 private:
  std::wstring& m_missing;
};

// The Sources element is the keyfact's first child or else the element after the keyfact.
pugi::xml_node SourcesOf(const pugi::xml_node& keyfact) {
  pugi::xml_node sources = keyfact.first_child();
  if (std::string_view(sources.name()) != "Sources") sources = keyfact.next_sibling();
  return std::string_view(sources.name()) == "Sources" ? sources : pugi::xml_node();
}

bool ReadSources(Reader& reader, const pugi::xml_node& keyfact, std::vector<ExportSource>& sources) {
  for (const pugi::xml_node& child : SourcesOf(keyfact).children()) {
    if (child.type() != pugi::node_element) continue;
    ExportSource& source = sources.emplace_back();
    if (!reader.Attribute(child, "EQLYContentType", L"a source", source.m_contentType) ||
        !reader.Attribute(child, "ContentID", L"a source", source.m_contentId) ||
        !reader.Attribute(child, "AnnotationID", L"a source", source.m_annotationId) ||
        !reader.Attribute(child, "FilePath", L"a source", source.m_filePath))
      return false;
  }
  return true;
}

}  // namespace

ExportRead ReadExport(std::string_view bytes, Export& out, std::wstring& missing) {
  pugi::xml_document document;
  if (!document.load_buffer(bytes.data(), bytes.size(), kParseOptions)) return ExportRead::kNotLoaded;
  for (const pugi::xml_node& node : document.children()) {
    if (node.type() == pugi::node_doctype) return ExportRead::kNotLoaded;
  }

  Reader reader(missing);
  const pugi::xml_node exported = document.first_child().next_sibling().first_child();
  if (!reader.Element(exported, L"export element")) return ExportRead::kIncomplete;
  if (!reader.Attribute(exported, "Repository", L"the export element", out.m_repository) ||
      !reader.Attribute(exported, "SessionID", L"the export element", out.m_sessionId) ||
      !reader.Attribute(exported, "Case", L"the export element", out.m_case))
    return ExportRead::kIncomplete;
  out.m_sendingSources = std::string_view(exported.attribute("SendingSources").value()) == "true";

  const pugi::xml_node list = exported.first_child();
  if (!reader.Element(list, L"keyfact list element")) return ExportRead::kIncomplete;
  for (const pugi::xml_node& keyfact : list.children()) {
    if (keyfact.type() != pugi::node_element || std::string_view(keyfact.name()) != "Keyfact") continue;
    ExportKeyfact& entry = out.m_keyfacts.emplace_back();
    if (!reader.Attribute(keyfact, "id", L"a Keyfact element", entry.m_id)) return ExportRead::kIncomplete;
    if (out.m_sendingSources && !ReadSources(reader, keyfact, entry.m_sources)) return ExportRead::kIncomplete;
  }
  return ExportRead::kRead;
}

}  // namespace import::qly
