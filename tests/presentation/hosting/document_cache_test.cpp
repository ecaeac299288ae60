// The control's documents: the cache of three as sequences of requests, and the shown document read
// afresh from disk at each opening.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/shell/yarnlog_doc.h"
#include "platform/mfc/frame_wnd.h"
#include "tests/presentation/hosting/hosting_fixture.h"

namespace hosting_test {
namespace {

TEST_F(HostingTest, TheCacheKeepsTheLastThreeDocumentsButNotTheShownFileOrOnesThatCannotBeRead) {
  struct Case {
    const char* name;
    std::string shown;  // opened in the frame first, when given
    std::vector<std::string> requests;
    std::vector<std::string> kept;
    std::vector<std::string> gone;
  };
  const Case cases[] = {
      {"a fourth path evicts the oldest", "", {"a", "b", "c", "d"}, {"b", "c", "d"}, {"a"}},
      {"an evicted path is read again, evicting the next", "", {"a", "b", "c", "d", "a"}, {"c", "d", "a"}, {"b"}},
      {"asking again keeps the order of loading", "", {"a", "b", "a", "c", "d"}, {"b", "c", "d"}, {"a"}},
      {"the shown file stays; the next oldest goes", "a", {"a", "b", "c", "d"}, {"a", "c", "d"}, {"b"}},
      {"a file that cannot be read takes no place", "", {"a", "missing", "b", "c"}, {"a", "b", "c"}, {"missing"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeldControl held = MakeControl();
    ASSERT_TRUE(held.control);
    std::map<std::string, std::wstring> paths;
    for (const char* name : {"a", "b", "c", "d"}) paths[name] = CopyOfSample(std::string(name) + ".kcxp");
    paths["missing"] = m_files.Wide("missing.kcxp");
    if (!c.shown.empty()) ASSERT_TRUE(held.control->OpenShownDocument(paths[c.shown].c_str()));
    std::map<std::string, CYarnlogDoc*> answered;
    for (const std::string& name : c.requests) {
      answered[name] = held.control->GetCachedDocument(paths[name].c_str());
      EXPECT_EQ(answered[name] == nullptr, name == "missing") << name;
    }
    // Without the files, only what the cache kept can still be answered, and it is the same document.
    for (const char* name : {"a", "b", "c", "d"}) std::filesystem::remove(m_files.Native(std::string(name) + ".kcxp"));
    for (const std::string& name : c.kept)
      EXPECT_EQ(held.control->GetCachedDocument(paths[name].c_str()), answered[name]) << name;
    for (const std::string& name : c.gone) EXPECT_EQ(held.control->GetCachedDocument(paths[name].c_str()), nullptr) << name;
  }
}

TEST_F(HostingTest, TheShownDocumentIsReadAfreshAtEachOpening) {
  HeldControl held = MakeControl();
  ASSERT_TRUE(held.control);
  HostSite site(HostWindow(), CRect(0, 0, 400, 300));
  held.control->SetClientSite(&site);
  ASSERT_EQ(held.control->InPlaceActivate(), S_OK);
  CFrameWnd* frame = held.control->GetFrame();
  ASSERT_TRUE(frame);

  // A path that names no file shows a new empty document.
  const std::wstring path = m_files.Wide("shown.kcxp");
  CYarnlogDoc* shown = held.control->OpenShownDocument(path.c_str());
  ASSERT_TRUE(shown);
  EXPECT_EQ(frame->GetActiveDocument(), shown);
  EXPECT_EQ(shown->m_events.Length(), 0);
  EXPECT_EQ(std::wstring(held.control->GetDocTemplate()->GetDocumentFile()), path);

  // The file appears, and a kept copy of it in the cache makes no difference: the frame reads the disk.
  CopyOfSample("shown.kcxp");
  ASSERT_TRUE(held.control->GetCachedDocument(path.c_str()));
  shown = held.control->OpenShownDocument(path.c_str());
  ASSERT_TRUE(shown);
  EXPECT_EQ(frame->GetActiveDocument(), shown);
  EXPECT_EQ(shown->m_events.Length(), 60);
  EXPECT_EQ(held.control->GetCurrentDocument(), shown);
  // The opening let go of the cached copy.
  std::filesystem::remove(m_files.Native("shown.kcxp"));
  EXPECT_EQ(held.control->GetCachedDocument(path.c_str()), nullptr);
  // A folder is no document either.
  std::filesystem::create_directories(m_files.Native("folder.kcxp"));
  shown = held.control->OpenShownDocument(m_files.Wide("folder.kcxp").c_str());
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->m_events.Length(), 0);
  held.control->Close();
}

}  // namespace
}  // namespace hosting_test
