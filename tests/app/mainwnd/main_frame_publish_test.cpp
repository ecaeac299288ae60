// The main window's publishing and mail commands on the sample case: each picture command writes its
// format on the chart pages and nothing elsewhere, HTML writes the chart's page and its picture, the
// publishing folder gets its separator, Cancel writes nothing; Mail Recipient hands one temporary JPEG
// to the desktop's mail composer (a stub the test puts on the search path), says so when that fails, and
// is greyed without it and on the event entry page; on the chronology page both take the report.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/resources/resource_ids.h"
#include "app/shell/data_files.h"
#include "app/shell/temp_files.h"
#include "core/devices/image_layer.h"
#include "platform/io/private_profile.h"
#include "platform/text/encoding.h"
#include "platform/ui/file_dialog.h"
#include "tests/app/mainwnd/main_frame_fixture.h"
#include "tests/platform/mfc/toolkit.h"

namespace frametest {
namespace {

namespace fs = std::filesystem;

// A file that is missing or cannot be opened gives an empty string, not an error, so a comparison
// with expected bytes fails as an ordinary test failure.
std::string FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The handle starts zeroed because it is freed even when the decoding failed. The result is stored
// first, since the picture is released before returning.
bool DecodesAsPicture(const std::string& bytes) {
  _BITMAPHANDLE picture{};
  const bool decoded =
      L_LoadMemory(bytes.data(), &picture, sizeof picture, 0, 1, 0, nullptr, nullptr, bytes.size()) == kImageSuccess;
  L_FreeBitmap(&picture);
  return decoded;
}

// The sockets this process holds.
int SocketCount() {
  int sockets = 0;
  for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
    // The error code form is used because a descriptor can be gone by the time its link is read;
    // such an entry counts as no socket instead of throwing.
    std::error_code error;
    const fs::path target = fs::read_symlink(entry.path(), error);
    sockets += !error && target.string().starts_with("socket:");
  }
  return sockets;
}

// Receives the answer of the frame's update handling. It starts out false, so a command on which
// Enable is never called reads as greyed.
struct CommandState : CCmdUI {
  void Enable(BOOL on) override { enabled = on != FALSE; }
  bool enabled = false;
};

class MainFramePublish : public MainFrameTest {
 protected:
  void StartOnSample() {
    Start({SamplePath()});
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_NE(Doc(), nullptr);
  }
  // SendMessage returns after the command has been handled, so a test must script the file
  // dialog's answer before calling this.
  void Command(UINT id) {
    Frame().SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
    mfctest::Pump(20);
  }
  bool Enabled(UINT id) {
    CommandState state;
    state.m_nID = id;
    state.DoUpdate(&Frame(), TRUE);
    return state.enabled;
  }
  fs::path Out(const std::string& name) { return m_home.Scratch().Native(name); }
  // Counts the direct entries, subfolders included, without descending. The folder must exist, or
  // the iterator throws.
  size_t FilesIn(const fs::path& folder) { return std::distance(fs::directory_iterator(folder), {}); }
  // A mail composer first on the search path that writes its arguments, one a line, to a log and exits
  // with the status.
  fs::path PutMailStub(int status) {
    const fs::path bin = Out("bin");
    fs::create_directories(bin);
    const fs::path stub = bin / "xdg-email";
    // The temporary stream closes at the end of this statement, so the script is complete before
    // it is made executable. The shell's > empties the log on each run, so it holds the last call
    // alone. A second PutMailStub replaces the script, which is how a test changes the exit
    // status.
    std::ofstream(stub) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << Out("mail.log").string() << "'\nexit " << status << "\n";
    fs::permissions(stub, fs::perms::owner_all);
    // The stub's folder comes first, so it is found ahead of a composer installed on the machine.
    m_home.Environment().Set("PATH", bin.string() + ":/usr/bin:/bin");
    return stub;
  }
  // What the stub composer was last given, one argument an item.
  std::vector<std::string> MailArguments() {
    // Without a log the list is empty. An argument containing a line break would come back as two
    // items.
    std::istringstream log(FileBytes(Out("mail.log")));
    std::vector<std::string> arguments;
    for (std::string line; std::getline(log, line);) arguments.push_back(line);
    return arguments;
  }

  ui::ScriptedFileDialog m_files;
};

TEST_F(MainFramePublish, EachPictureCommandWritesItsFormatOnTheChartPagesOnly) {
  StartOnSample();
  struct Case {
    UINT command;
    const char* extension;
    // A std::string and not a plain pointer, because the TIFF mark contains a zero byte: "II*\0"
    // needs its length of 4 given, or it would end after three characters.
    std::string head;
  } cases[] = {
      {12919, "png", "\x89PNG"},
      {12918, "jpg", "\xFF\xD8\xFF"},
      {13193, "gif", "GIF8"},
      {12920, "bmp", "BM"},
      {13356, "tif", std::string("II*\0", 4)},
  };
  // Page 0 is the event entry page and must write nothing; 1 and 3 are chart pages. Page 2, the
  // chronology, has a test of its own.
  for (int page : {0, 1, 3}) {
    Frame().SwitchPage(page, false);
    ASSERT_EQ(Frame().GetCurrentPage(), page);
    for (const Case& c : cases) {
      const fs::path path = Out("page" + std::to_string(page) + "." + c.extension);
      m_files.Choose(text::FromUtf8(path.string()));
      Command(c.command);
      SCOPED_TRACE(path.string());
      if (page == 0) {
        EXPECT_FALSE(fs::exists(path));
        continue;
      }
      const std::string bytes = FileBytes(path);
      const std::string head = bytes.substr(0, c.head.size());
      // TIFF exists in two byte orders, so a file starting with MM is accepted as well as the II
      // listed in the table.
      EXPECT_TRUE(head == c.head || (c.head[0] == 'I' && head == std::string("MM\0*", 4)));
      EXPECT_TRUE(DecodesAsPicture(bytes));
      // A GIF holds at most 256 colours: its logical screen's colour resolution says 8 bits.
      if (c.head == "GIF8") EXPECT_EQ((static_cast<unsigned char>(bytes[10]) >> 4 & 7) + 1, 8);
    }
  }
  // Index 2 is the third request. The GIF is third in the table and every page runs the table in
  // the same order, so this is a GIF request whichever page asked first.
  const ui::OpenFileRequest& gif = m_files.Requests()[2];
  EXPECT_EQ(gif.title, L"Publish As");
  EXPECT_EQ(gif.filter, L"GIF (*.gif)|*.gif");
  EXPECT_EQ(gif.defaultExtension, L"gif");
}

TEST_F(MainFramePublish, HtmlWritesTheChartsPageWithItsPictureAndCancelWritesNothing) {
  StartOnSample();
  Frame().SwitchPage(1, false);
  // A folder of its own, so that the count at the end covers the published files and nothing else
  // from the scratch folder.
  const fs::path page = Out("web/chart.html");
  fs::create_directories(page.parent_path());
  m_files.Choose(text::FromUtf8(page.string()));
  Command(12917);
  // The picture takes the page's name with the extension JPG in capitals, and the page refers to
  // it relative to its own folder. The capitals matter where file names are case-sensitive.
  EXPECT_NE(FileBytes(page).find("<IMG SRC=\".\\chart.JPG\">"), std::string::npos);
  EXPECT_EQ(FileBytes(Out("web/chart.JPG")).substr(0, 3), "\xFF\xD8\xFF");
  EXPECT_EQ(m_files.Requests().back().filter, L"Web Page (*.html)|*.html");
  m_files.Cancel();
  Command(12917);
  m_files.Cancel();
  Command(12919);
  // The two are chart.html and chart.JPG from the first command; neither cancelled command added a
  // file.
  EXPECT_EQ(FilesIn(page.parent_path()), 2u);
  EXPECT_TRUE(Enabled(12917));
  Frame().SwitchPage(0, false);
  EXPECT_FALSE(Enabled(12917));
}

TEST(PublishStartFolder, TheFolderGetsOneSeparatorWhenItFitsAndNothingStaysNothing) {
  // The longest text the buffer can hold beside its terminator. With a buffer of N characters, a
  // folder of N - 2 plus the separator and the terminator fills it exactly; one of N - 1 leaves no
  // room for the separator and must come back unchanged.
  const std::wstring longest(CMainFrame::kPublishPathLength - 1, L'a');
  struct Case {
    std::wstring folder, start;
  } cases[] = {
      {L"/cases/published", L"/cases/published/"},
      {L"/cases/published/", L"/cases/published/"},
      {L"", L""},
      {longest.substr(1), longest.substr(1) + L"/"},
      {longest, longest},
  };
  for (const Case& c : cases) {
    // Left uninitialised on purpose of the check: even for an empty folder the function has to
    // write a terminator.
    wchar_t buffer[CMainFrame::kPublishPathLength];
    CMainFrame::PublishStartFolder(c.folder.c_str(), buffer);
    EXPECT_EQ(std::wstring(buffer), c.start) << c.folder.size();
  }
}

TEST_F(MainFramePublish, ThePromptStartsInThePublishingFolder) {
  StartOnSample();
  Frame().SwitchPage(1, false);
  const fs::path folder = Out("published");
  fs::create_directories(folder);
  // Written after the program has started, so the command must pick up a setting changed while it
  // runs.
  WritePrivateProfileStringW(L"APP", L"PUBLISH_PATH", text::FromUtf8(folder.string()).c_str(), GetAppIniFilePath());
  // Cancelling is enough here, because the request is recorded with its starting folder whatever
  // the answer.
  m_files.Cancel();
  Command(12919);
  ASSERT_EQ(m_files.Requests().size(), 1u);
  EXPECT_EQ(m_files.Requests()[0].folder, text::FromUtf8(folder.string()) + L"/");
  EXPECT_EQ(FilesIn(folder), 0u);
}

TEST_F(MainFramePublish, MailHandsOneTemporaryJpegToTheMailComposerAndNoSocketIsOpened) {
  StartOnSample();
  Frame().SwitchPage(1, false);
  m_home.Environment().Set("PATH", Out("nothing").string());
  EXPECT_FALSE(Enabled(13202)) << "no mail composer on the search path";
  PutMailStub(0);
  EXPECT_TRUE(Enabled(13202));
  // Compared with a count taken beforehand, not with zero, since the process may already hold
  // sockets for other purposes.
  const int sockets = SocketCount();
  Command(13202);
  EXPECT_EQ(SocketCount(), sockets);
  const std::vector<std::string> arguments = MailArguments();
  ASSERT_EQ(arguments.size(), 2u);
  EXPECT_EQ(arguments[0], "--attach");
  const fs::path attached = arguments[1];
  EXPECT_EQ(attached.parent_path().string(), text::ToUtf8(GetTempWorkFolder().str()));
  EXPECT_EQ(attached.extension(), ".jpg");
  EXPECT_EQ(FileBytes(attached).substr(0, 3), "\xFF\xD8\xFF");
  EXPECT_TRUE(m_boxes.Shown().empty());
  // The attachment was still readable after the command returned; it goes when the registered
  // temporary files are deleted, not when the composer exits.
  DeleteRegisteredTempFiles();
  EXPECT_FALSE(fs::exists(attached)) << "registered with the document's temporary files";

  // A composer that fails says so.
  PutMailStub(4);
  Command(13202);
  // No box had been shown up to the successful mailing, so this single one belongs to the
  // composer's exit status 4.
  ASSERT_EQ(m_boxes.Shown().size(), 1u);
  EXPECT_EQ(m_boxes.Shown()[0].text, L"The mail program could not send the message.");

  // On the event entry page the command is greyed and does nothing.
  fs::remove(Out("mail.log"));
  Frame().SwitchPage(0, false);
  EXPECT_FALSE(Enabled(13202));
  // Sent straight to the frame, past the greyed menu item. The stub writes its log before exiting
  // with 4, so a missing log shows that it was not started at all.
  Command(13202);
  EXPECT_FALSE(fs::exists(Out("mail.log")));
}

TEST_F(MainFramePublish, OnTheChronologyPageTheReportIsPublishedAndMailedAsAWebPage) {
  StartOnSample();
  Frame().SendMessage(WM_COMMAND, ID_VIEW_CHRONOLOGY);
  ASSERT_EQ(Frame().GetCurrentPage(), 2);
  mfctest::Pump(200);
  const std::string report = FileBytes(fs::path(text::ToUtf8(GetTempWorkFolder().str())) / "report.htm");
  // Guards the comparisons below: with an empty report, two missing files would count as equal.
  ASSERT_NE(report.find("<TABLE"), std::string::npos);

  EXPECT_TRUE(Enabled(12917));
  const fs::path page = Out("chronology.html");
  m_files.Choose(text::FromUtf8(page.string()));
  Command(12917);
  EXPECT_EQ(FileBytes(page), report);

  PutMailStub(0);
  EXPECT_TRUE(Enabled(13202));
  Command(13202);
  const std::vector<std::string> arguments = MailArguments();
  ASSERT_EQ(arguments.size(), 2u);
  const fs::path attached = arguments[1];
  // The report itself is report.htm, so the attachment is a file under another name, with the same
  // bytes.
  EXPECT_EQ(attached.extension(), ".html");
  EXPECT_EQ(FileBytes(attached), report);
  EXPECT_TRUE(m_boxes.Shown().empty());
}

}  // namespace
}  // namespace frametest
