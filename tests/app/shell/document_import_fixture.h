// A new document whose temporary work folder, where the import logs go, lies in the test's home.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/shell/temp_files.h"
#include "platform/text/encoding.h"
#include "tests/app/shell/document_fixture.h"

namespace doc_test {

// Points TEMP at a folder in the test's home before the base fixture starts the library, so that a
// work folder chosen during start-up or later lies there too. The hints recorded so far are then
// cleared, so CountHints and Hinted tell of what came after set-up.
class DocumentImport : public DocumentTest {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(m_home.Scratch().Native("tmp"));
    m_home.Environment().Set("TEMP", m_home.Scratch().Native("tmp").string());
    DocumentTest::SetUp();
    m_view.m_hints.clear();
  }
  int CountHints(LPARAM hint) const {
    const auto& hints = m_view.m_hints;
    return static_cast<int>(std::count_if(hints.begin(), hints.end(), [&](const auto& seen) { return seen.hint == hint; }));
  }
  bool Hinted(LPARAM hint) const { return CountHints(hint) > 0; }
  std::wstring Text(int32_t index, KcxTypes::EVENT_PROPERTY property) const {
    std::wstring text;
    m_doc->m_events[index].Get(property, text);
    return text;
  }
  // Joins the name to the work folder without checking that the file exists, so a test can also
  // look for a missing log.
  std::filesystem::path WorkFile(const char* name) const {
    return std::filesystem::path(text::ToUtf8(GetTempWorkFolder().GetString())) / name;
  }
};

}  // namespace doc_test
