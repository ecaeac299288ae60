// The publish job: the program opens the sample case (or imports the sample events into a new document),
// lays its chart out and writes it in the format the extension names, without a display and without a
// window; a refused extension, a missing, foreign or truncated document and a missing import file each
// log their message, write nothing and end the run non-zero.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "core/devices/free_image.h"
#include "platform/gdi/image_target.h"
#include "tests/support/reference.h"
#include "tests/support/user_folders.h"

// After GoogleTest: the X headers define words such as None and Bool as macros.
#include <X11/Xlib.h>

namespace {

namespace fs = std::filesystem;

const std::string kSample = std::string(VZ_SAMPLES_DIR) + "/Dorrin Vale Employment History Sample.kcxp";
const std::string kSampleEvents = std::string(VZ_SAMPLES_DIR) + "/events.csv";
constexpr int kPublished = 0, kNotOpened = 3, kNotPublished = 4;

struct Outcome {
  int code = -1;
  std::string log;  // standard error: the boxes the job answered
};

std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Whether a top-level window of the display bears the name.
bool HasWindowNamed(Display* display, const char* name) {
  Window root, parent, *children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return false;
  bool found = false;
  for (unsigned i = 0; i < count && !found; ++i) {
    char* title = nullptr;
    if (XFetchName(display, children[i], &title) && title) {
      found = std::strstr(title, name) != nullptr;
      XFree(title);
    }
  }
  if (children) XFree(children);
  return found;
}

class PublishJob : public testing::Test {
 protected:
  // The program with the words, in the scratch folder; with a display only when asked, watched for a
  // window while it runs.
  Outcome Start(const std::vector<std::string>& words, bool withDisplay = false) {
    const fs::path log = m_home.Scratch().Native("stderr.txt");
    const pid_t program = fork();
    if (program == 0) {
      if (!withDisplay) unsetenv("DISPLAY");
      // In the sanitized tree: the libraries carry alike copies of the platform code, as the suites do.
      setenv("ASAN_OPTIONS", "detect_odr_violation=1:detect_leaks=0", 1);
      if (chdir(Folder().c_str()) != 0 || !freopen(log.c_str(), "w", stderr)) _exit(126);
      std::vector<char*> argv{const_cast<char*>(VURUZUDO_PROGRAM)};
      for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
      argv.push_back(nullptr);
      execv(VURUZUDO_PROGRAM, argv.data());
      _exit(127);
    }
    Display* display = withDisplay ? XOpenDisplay(nullptr) : nullptr;
    Outcome run;
    int status = 0;
    for (;;) {
      if (display) m_bWindowSeen = m_bWindowSeen || HasWindowNamed(display, "Kestrane");
      if (waitpid(program, &status, WNOHANG) == program) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (display) XCloseDisplay(display);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.log = Bytes(log);
    return run;
  }
  fs::path Folder() const { return m_home.Scratch().Native("job"); }
  fs::path Output(const std::string& name) const { return Folder() / name; }
  // The files the runs wrote, besides what every start makes.
  std::vector<std::string> Written() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Folder())) {
      const std::string name = entry.path().filename().string();
      if (name != "My Vuvazovas") names.push_back(name);
    }
    return names;
  }
  // The temporary folder the runs take; the work folder, with the import logs, lies inside it.
  fs::path Temporary() const { return m_home.Scratch().Native("tmp"); }
  fs::path WorkFolder() const { return Temporary() / "Brackwell" / "Vuruzudo"; }
  void SetUp() override {
    fs::create_directories(Folder());
    fs::create_directories(Temporary());
    m_home.Environment().Set("TEMP", Temporary().string());
  }

  testing_support::UserFolders m_home;
  bool m_bWindowSeen = false;
};

struct Picture {
  FREE_IMAGE_FORMAT format = FIF_UNKNOWN;
  unsigned bits = 0, width = 0, height = 0;
};

Picture Read(const fs::path& path) {
  Picture seen;
  seen.format = FreeImage_GetFileType(path.c_str(), 0);
  if (FIBITMAP* picture = FreeImage_Load(seen.format, path.c_str(), 0)) {
    seen.bits = FreeImage_GetBPP(picture);
    seen.width = FreeImage_GetWidth(picture);
    seen.height = FreeImage_GetHeight(picture);
    FreeImage_Unload(picture);
  }
  return seen;
}

// Each run lays the sample out twice, so the runs are few: one per format.
TEST_F(PublishJob, TheChartIsWrittenInTheFormatAndDepthOfEachPictureExtensionWithoutADisplay) {
  const Outcome png = Start({kSample, "/chart", "1", "/publish", "out.png"});
  ASSERT_EQ(png.code, kPublished) << png.log;
  const Picture chart = Read(Output("out.png"));
  EXPECT_EQ(chart.format, FIF_PNG);
  EXPECT_EQ(chart.bits, 24u);
  // The chart is laid out for the page of a machine without a printer, 7.5 inches wide.
  EXPECT_GE(chart.width, 720u);
  EXPECT_GT(chart.height, 96u);
  fs::copy_file(Output("out.png"), fs::path(VZ_TEST_OUTPUT_DIR) / "vuruzudo_publish_job.png",
                fs::copy_options::overwrite_existing);
  struct Case {
    const char* name;
    FREE_IMAGE_FORMAT format;
    unsigned bits;
  } cases[] = {
      {"out.bmp", FIF_BMP, 32}, {"out.jpg", FIF_JPEG, 24}, {"out.gif", FIF_GIF, 8},
      {"out.tif", FIF_TIFF, 32}, {"case.PnG", FIF_PNG, 24},
  };
  for (const Case& c : cases) {
    const Outcome run = Start({kSample, "/chart", "1", "/publish", c.name});
    ASSERT_EQ(run.code, kPublished) << c.name << run.log;
    const Picture seen = Read(Output(c.name));
    EXPECT_EQ(seen.format, c.format) << c.name;
    EXPECT_EQ(seen.bits, c.bits) << c.name;
    EXPECT_EQ(seen.width, chart.width) << c.name;
    EXPECT_EQ(seen.height, chart.height) << c.name;
  }
}

TEST_F(PublishJob, MetafilesTheChartSwitchByNameAndARunOnADisplayThatOpensNoWindow) {
  const Outcome first = Start({kSample, "/chart", "1", "/publish", "out.png"});
  ASSERT_EQ(first.code, kPublished) << first.log;
  for (const char* name : {"out.emf", "out.wmf"}) {
    const Outcome run = Start({kSample, "/chart", "1", "/publish", name});
    ASSERT_EQ(run.code, kPublished) << name << run.log;
    const std::string bytes = Bytes(Output(name));
    ASSERT_GT(bytes.size(), 44u) << name;
    EXPECT_EQ(bytes.substr(40, 4), " EMF") << name;
  }

  // "u" and a name picks the chart of that name, as its number does.
  const Outcome named = Start({kSample, "/chart", "uKey events", "/publish", "named.png"});
  const Outcome second = Start({kSample, "/chart", "2", "/publish", "second.png"});
  ASSERT_EQ(named.code, kPublished) << named.log;
  ASSERT_EQ(second.code, kPublished) << second.log;
  EXPECT_EQ(Bytes(Output("named.png")), Bytes(Output("second.png")));
  EXPECT_NE(Bytes(Output("named.png")), Bytes(Output("out.png")));

  Display* display = XOpenDisplay(nullptr);
  if (!display) GTEST_SKIP() << "no display";
  XCloseDisplay(display);
  const Outcome shown = Start({kSample, "/chart", "1", "/publish", "shown.png"}, true);
  ASSERT_EQ(shown.code, kPublished) << shown.log;
  EXPECT_FALSE(m_bWindowSeen);
  EXPECT_EQ(Bytes(Output("shown.png")), Bytes(Output("out.png"))) << "the same file with or without a display";
}

TEST_F(PublishJob, AnHtmlPageIsWrittenWithItsJpegBesideIt) {
  const Outcome run = Start({kSample, "/chart", "1", "/publish", "report.htm"});
  ASSERT_EQ(run.code, kPublished) << run.log;
  EXPECT_EQ(Read(Output("report.JPG")).format, FIF_JPEG);
  EXPECT_NE(Bytes(Output("report.htm")).find("<IMG SRC=\".\\report.JPG\">"), std::string::npos);
}

TEST_F(PublishJob, RefusedExtensionsAndUnreadableDocumentsWriteNothingAndSaySo) {
  const std::string sample = Bytes(kSample);
  std::ofstream(Folder() / "notes.kcxp", std::ios::binary) << "These are notes, not a chronology.";
  std::ofstream(Folder() / "cut.kcxp", std::ios::binary) << sample.substr(0, sample.size() / 2);
  const std::vector<std::string> before = Written();
  struct Case {
    std::string document, output;
    int code;
    const char* said;
  } cases[] = {
      {kSample, "out.jpeg", kNotPublished, "An unkown error has occured."},
      {kSample, "out.pdf", kNotPublished, "An unkown error has occured."},
      {(Folder() / "missing.kcxp").string(), "out.png", kNotOpened, "answered 1: Failed to open document."},
      {(Folder() / "notes.kcxp").string(), "out.png", kNotOpened, "notes.kcxp: Not a valid Kestrane file."},
      {(Folder() / "cut.kcxp").string(), "out.png", kNotOpened, "cut.kcxp is corrupted!"},
  };
  for (const Case& c : cases) {
    const Outcome run = Start({c.document, "/publish", c.output});
    EXPECT_EQ(run.code, c.code) << c.document << " " << c.output << run.log;
    EXPECT_NE(run.log.find(c.said), std::string::npos) << c.document << " " << c.output << run.log;
    EXPECT_EQ(Written(), before) << c.document << " " << c.output;
  }
}

// A package of the sample opens through the ZIP engine placed beside the program, its main entry under
// the comment's name or in another case, and publishes the sample's chart.
TEST_F(PublishJob, APackageOfTheSampleIsUnpackedOpenedAndPublished) {
  const Outcome plain = Start({kSample, "/chart", "1", "/publish", "plain.png"});
  ASSERT_EQ(plain.code, kPublished) << plain.log;
  for (const char* name : {"document", "document_other_case"}) {
    const fs::path package = m_home.Scratch().Native(std::string(name) + ".kcxz");
    const std::string command = "python3 '" + std::string(VZ_FIXTURES_DIR) + "/parcelor/packages.py' make " + name +
                                " '" + package.string() + "' '" + kSample + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const std::string output = std::string(name) + ".png";
    const Outcome run = Start({package.string(), "/chart", "1", "/publish", output});
    ASSERT_EQ(run.code, kPublished) << name << run.log;
    EXPECT_EQ(Bytes(Output(output)), Bytes(Output("plain.png"))) << name;
  }
}

// "/publish" alone publishes the file the start opens: the last used one, when the options ask for it.
TEST_F(PublishJob, PublishAlonePublishesTheLastUsedFile) {
  const Outcome opened = Start({kSample, "/chart", "1", "/publish", "opened.png"});
  ASSERT_EQ(opened.code, kPublished) << opened.log;
  fs::path ini;
  for (const auto& entry : fs::recursive_directory_iterator(m_home.Scratch().path()))
    if (entry.path().filename() == "Vuruzudo.INI") ini = entry.path();
  ASSERT_FALSE(ini.empty());
  std::ofstream(ini, std::ios::binary) << "[APP]\r\nOPEN_LAST_USED_FILE=1\r\nLAST_USED_FILE=" << kSample << "\r\n";
  const Outcome run = Start({"/publish", "last.png"});
  ASSERT_EQ(run.code, kPublished) << run.log;
  EXPECT_EQ(Bytes(Output("last.png")), Bytes(Output("opened.png")));
}

// The second road: the sample events imported into a new document, its first chart published. The
// program starts no viewer for the import log: nobody is there to look at it.
TEST_F(PublishJob, ImportedEventsArePublishedAndAnImportFileThatCannotBeReadEndsTheRunWithCode3) {
  const Outcome run = Start({"/import", kSampleEvents, "/chart", "1", "/publish", "out.png"});
  ASSERT_EQ(run.code, kPublished) << run.log;
  EXPECT_EQ(Read(Output("out.png")).format, FIF_PNG);
  cairo_surface_t* written = cairo_image_surface_create_from_png(Output("out.png").c_str());
  ASSERT_EQ(cairo_surface_status(written), CAIRO_STATUS_SUCCESS);
  gdi::ImageTarget chart(cairo_image_surface_get_width(written), cairo_image_surface_get_height(written));
  cairo_set_source_surface(chart.Context(), written, 0, 0);
  cairo_paint(chart.Context());
  cairo_surface_destroy(written);
  EXPECT_LT(testing_support::DifferenceFromReference(chart, "import_job_chart.png", "shell"), 0.01);
  const std::string log = Bytes(WorkFolder() / "import_log.txt");
  EXPECT_NE(log.find("20"), std::string::npos) << log;

  const std::vector<std::string> before = Written();
  const Outcome missing = Start({"/import", (Folder() / "missing.csv").string(), "/publish", "none.png"});
  EXPECT_EQ(missing.code, kNotOpened) << missing.log;
  EXPECT_EQ(Written(), before);

  Display* display = XOpenDisplay(nullptr);
  if (!display) GTEST_SKIP() << "no display";
  XCloseDisplay(display);
  const Outcome shown = Start({"/import", kSampleEvents, "/chart", "1", "/publish", "shown.png"}, true);
  ASSERT_EQ(shown.code, kPublished) << shown.log;
  EXPECT_FALSE(m_bWindowSeen);
  EXPECT_EQ(Bytes(Output("shown.png")), Bytes(Output("out.png")));
}

}  // namespace
