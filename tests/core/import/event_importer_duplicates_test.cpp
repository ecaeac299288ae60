// The duplicate filter after an import and the look-up of the sister product's events by their keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/events/event_array.h"
#include "core/import/delimited_text_importer.h"
#include "tests/core/import/import_test_files.h"

namespace {

using namespace KcxTypes;
using import_test::Wide;
using import_test::WriteBytes;

// Fields of a .txt line in tab order. The literal 9 passed with this array in Import and Document
// must follow its length.
constexpr EVENT_PROPERTY kDuplicateTextColumns[] = {EP_NAME,     EP_START_DATE, EP_START_TIME, EP_END_DATE, EP_END_TIME,
                                           EP_CATEGORY, EP_PLACE,      EP_NOTES,      EP_SOURCES};
// Columns of a .zrw line: two key fields come before the nine text columns, so callers pass 11.
// The look-up tests match on these two leading fields.
constexpr EVENT_PROPERTY kZrwColumns[] = {EP_SPARE_TEXT_17, EP_SPARE_TEXT_18, EP_NAME,     EP_START_DATE,
                                          EP_START_TIME,    EP_END_DATE,      EP_END_TIME, EP_CATEGORY,
                                          EP_PLACE,         EP_NOTES,         EP_SOURCES};
// The properties that decide whether two events are equal, most significant first. Start date
// comes before name, so "B 2001" sorts ahead of "A 2002". The model passes the length as a literal
// 13.
constexpr EVENT_PROPERTY kCompared[] = {EP_START_DATE, EP_START_TIME, EP_END_DATE, EP_END_TIME, EP_NAME,
                                        EP_PLACE,      EP_NOTES,      EP_SOURCES,  EP_CATEGORY, EP_USER1,
                                        EP_USER2,      EP_USER3,      EP_ATTACHMENT};

// Keeps the importer beside the events it produced, because the filter and the accepted and
// updated counts are asked of that same importer after the import.
struct Imported {
  std::unique_ptr<import::DelimitedTextImporter> importer;
  EVENT_ARRAY events;
};

// The file extension chooses the column list, so a test picks the .zrw form just by naming its
// file. ASSERT_TRUE needs a void function and leaves this function alone: after a failed import
// the calling test still runs on.
void Import(Imported& out, const std::filesystem::path& path, const std::string& bytes) {
  WriteBytes(path, bytes);
  out.importer = std::make_unique<import::DelimitedTextImporter>(Wide(path), L"");
  const bool zrw = path.extension() == ".zrw";
  ASSERT_TRUE(out.importer->import(zrw ? kZrwColumns : kDuplicateTextColumns, zrw ? 11 : 9, &out.events));
}

// Appends to whatever the document already holds, which lets a test add events later. A line may
// stop early: "A\t2002" fills the name and the start date, and no text is given for the other
// columns.
void Document(EVENT_ARRAY& document, const std::vector<std::wstring>& lines, bool zrw = false) {
  for (const std::wstring& line : lines) {
    cEVENT event;
    event.SetDelStr(zrw ? kZrwColumns : kDuplicateTextColumns, zrw ? 11 : 9, line);
    document.Insert(event);
  }
}

std::vector<std::wstring> NamesOf(const EVENT_ARRAY& events) {
  std::vector<std::wstring> names;
  for (int32_t i = 0; i < events.Length(); ++i) names.push_back(events[i].Extractor(EP_NAME));
  return names;
}

TEST(FilterDuplicates, RepeatsAndKnownEvents) {
  const auto folder = import_test::TestFolder();
  const struct {
    const char* label;
    std::string file;
    std::vector<std::wstring> document;
    std::vector<std::wstring> kept;  // in the order of the comparison
    // Together these account for each line of the file: three lines with one repeat give 2 and 1.
    // A dropped event counts as updated whether it repeats another line or matches the document.
    int64_t accepted, updated;
  } cases[] = {
      {"repeat in the file", "B\t2001\nA\t2002\nb\t2001\n", {}, {L"B", L"A"}, 2, 1},
      {"known to the document", "A\t2002\nC\t2003\n", {L"a\t2002", L"X\t2002"}, {L"C"}, 1, 1},
      {"differs in one property", "A\t2002\t\t\t\tcat\n", {L"A\t2002"}, {L"A"}, 1, 0},
      {"repeat and known", "A\t2002\nA\t2002\nA\t2002\n", {L"A\t2002"}, {}, 0, 3},
  };
  for (const auto& c : cases) {
    Imported imported;
    Import(imported, folder / "in.txt", c.file);
    EVENT_ARRAY document;
    Document(document, c.document);
    // First case traced: the comparison order is B 2001, b 2001, A 2002. The second is dropped
    // because names match regardless of case, which leaves B, A. In the last case two of the three
    // lines are repeats and the remaining one is known, so nothing is kept and updated is 3.
    imported.importer->filterDuplicates(document, imported.events);
    EXPECT_EQ(NamesOf(imported.events), c.kept) << c.label;
    EXPECT_EQ(imported.importer->getAccepted(), c.accepted) << c.label;
    EXPECT_EQ(imported.importer->getUpdated(), c.updated) << c.label;
    EXPECT_EQ(document.Length(), static_cast<int32_t>(c.document.size()));
  }
}

// With a .zrw import, events known by their keys are counted as updated but stay in the list,
// unlike the text import above. The document's names differ from the imported ones, so the match
// rests on the two key fields, compared without regard to case.
TEST(FilterDuplicates, SisterProductMatchesStay) {
  const auto folder = import_test::TestFolder();
  Imported imported;
  Import(imported, folder / "in.zrw", "k1\tf1\tOne\t2001\nk2\tf2\tTwo\t2002\nk3\tf3\tThree\t2003\n");
  EVENT_ARRAY document;
  Document(document, {L"K1\tF1\tOld one", L"k3\tf3\tOld three"}, true);
  imported.importer->filterDuplicates(document, imported.events);
  EXPECT_EQ(NamesOf(imported.events), (std::vector<std::wstring>{L"One", L"Two", L"Three"}));
  EXPECT_EQ(imported.importer->getAccepted(), 1);
  EXPECT_EQ(imported.importer->getUpdated(), 2);
  // The result is an index into the document, not into the imported events: the third import, k3,
  // is found at document position 1. No match gives -1.
  EXPECT_EQ(imported.importer->isExistingQLYEvent(document, imported.events[0]), 0);
  EXPECT_EQ(imported.importer->isExistingQLYEvent(document, imported.events[1]), -1);
  EXPECT_EQ(imported.importer->isExistingQLYEvent(document, imported.events[2]), 1);
}

// Takes pointers to event pointers, the form SetCompareFunction expects, and returns a negative,
// zero or positive order by name.
int ByEventName(const cEVENT* const* a, const cEVENT* const* b) { return CompareEventsBy(*a, *b, EP_NAME); }

// Against the filter done the plain way: sort copies by the comparison, drop each event equal to the one
// before it, then each one an event of the document equals.
TEST(FilterDuplicates, AgreesWithThePlainFilter) {
  const auto folder = import_test::TestFolder();
  // A fixed seed gives the same sequence of numbers in each run, so a failing round can be
  // repeated.
  std::mt19937 random(11);
  const wchar_t* names[] = {L"a", L"B", L"b", L"c"};
  // The pool is kept small so that repeats and known events turn up often: three names once case
  // is ignored, three years, two categories and three notes make 54 distinct events for 30 lines.
  // The four tabs after the year skip to the category, the next two to the notes.
  auto line = [&] {
    return std::wstring(names[random() % 4]) + L"\t" + std::to_wstring(2000 + random() % 3) + L"\t\t\t\t" +
           (random() % 2 ? L"x" : L"") + L"\t\t" + std::wstring(random() % 3, L'n');
  };
  for (int round = 0; round < 20; ++round) {
    std::wstring file;
    for (int i = 0; i < 30; ++i) file += line() + L"\n";
    std::vector<std::wstring> known;
    for (int i = 0; i < 10; ++i) known.push_back(line());
    Imported imported;
    Import(imported, folder / "in.txt", text::ToUtf8(file));
    // Odd rounds give the array its own order, which the filtered result must then follow in place
    // of the comparison order.
    if (round % 2) imported.events.SetCompareFunction(ByEventName);
    EVENT_ARRAY document;
    Document(document, known);

    auto equal = [](const cEVENT* a, const cEVENT* b) { return a->Compare(*b, kCompared, 13) == 0; };
    auto less = [](const cEVENT* a, const cEVENT* b) { return a->Compare(*b, kCompared, 13) < 0; };
    // Points into the imported array, so all work on the model has to be finished before the
    // filter changes that array.
    std::vector<const cEVENT*> model;
    for (int32_t i = 0; i < imported.events.Length(); ++i) model.push_back(&imported.events[i]);
    // Stability keeps equal events in file order, so of "B" and "b" the spelling that came first
    // in the file is the one kept.
    std::stable_sort(model.begin(), model.end(), less);
    std::vector<const cEVENT*> kept;
    for (size_t i = 0; i < model.size(); ++i) {
      // Compares with the previous event of the sorted list, not the last one kept. A run of three
      // equal events thus loses its second and third even when the first was dropped as known.
      if (i > 0 && equal(model[i], model[i - 1])) continue;
      bool inDocument = false;
      for (int32_t d = 0; d < document.Length(); ++d) inDocument = inDocument || equal(model[i], &document[d]);
      if (!inDocument) kept.push_back(model[i]);
    }
    // Events of the same name stay in comparison order, by start date first. The addresses are
    // taken because ByEventName wants pointers to pointers.
    if (round % 2) std::stable_sort(kept.begin(), kept.end(), [](auto a, auto b) { return ByEventName(&a, &b) < 0; });
    // Texts are copied out here, before the filter runs, since the kept pointers refer to events
    // it may move or remove.
    std::vector<std::wstring> expected;
    for (const cEVENT* e : kept) expected.push_back(e->Extractor(EP_NAME) + L"|" + e->Extractor(EP_START_DATE));

    imported.importer->filterDuplicates(document, imported.events);
    std::vector<std::wstring> got;
    for (int32_t i = 0; i < imported.events.Length(); ++i)
      got.push_back(imported.events[i].Extractor(EP_NAME) + L"|" + imported.events[i].Extractor(EP_START_DATE));
    EXPECT_EQ(got, expected) << round;
    EXPECT_EQ(imported.importer->getAccepted(), static_cast<int64_t>(kept.size()));
    EXPECT_EQ(imported.importer->getUpdated(), 30 - static_cast<int64_t>(kept.size()));
  }
}

// The look-up leaves the document's order alone and follows it as events are added and moved.
TEST(IsExistingQLYEvent, KeepsTheDocumentOrder) {
  const auto folder = import_test::TestFolder();
  Imported imported;
  // An empty file still imports successfully. It serves to set up an importer for the .zrw form.
  Import(imported, folder / "in.zrw", "");
  EVENT_ARRAY document;
  Document(document, {L"z\t1\tZ", L"a\t1\tA", L"m\t1\tM", L"a\t1\tA again"}, true);
  // Probes carry just the two keys; the name and the rest are left out and do not hinder a match.
  auto probe = [&](const std::wstring& line) {
    cEVENT event;
    event.SetDelStr(kZrwColumns, 11, line);
    return imported.importer->isExistingQLYEvent(document, event);
  };
  EXPECT_EQ(probe(L"A\t1"), 1);  // the first of two equal events
  EXPECT_EQ(probe(L"z\t1"), 0);
  // One equal key is not enough: z with 2 finds nothing although z with 1 is in the document.
  EXPECT_EQ(probe(L"z\t2"), -1);
  EXPECT_EQ(NamesOf(document), (std::vector<std::wstring>{L"Z", L"A", L"M", L"A again"}));
  Document(document, {L"q\t9\tQ"}, true);
  EXPECT_EQ(probe(L"q\t9"), 4);
  document.Swap(0, 2);
  // The swap put Z at position 2 and M at 0, so an index remembered from the earlier probes would
  // now be wrong.
  EXPECT_EQ(probe(L"z\t1"), 2);
  EXPECT_EQ(probe(L"m\t1"), 0);
}

}  // namespace
