// EventPropertiesCollection: setting, finding and copying values, and its stored record.
#include "core/events/event_properties_collection.h"

#include <gtest/gtest.h>

#include <cereal/archives/binary.hpp>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "core/events/column_type_conformance.h"
#include "core/foundations/date_settings.h"

namespace {

using namespace KcxTypes;
using V = VKEP_EventProperty;
using Texts = std::vector<std::wstring>;

// Number 91 gets a kind only when a test registers one with SetTypeForColumn. Tests that add a
// ready-made value under it need no registration, since the value brings its own kind.
const auto kCustomNumber = static_cast<EVENT_PROPERTY>(91);

// Kinds registered for columns live in one object that every test reaches through
// RequestConformance, so they would outlast the test that set them. Clearing before and after each
// test keeps a kind given to 91 or 92 in one test from deciding what Set creates in the next,
// whatever order the tests run in.
class CollectionTest : public testing::Test {
 protected:
  void SetUp() override { RequestConformance()->Clear(); }
  void TearDown() override { RequestConformance()->Clear(); }
};

// Returns the raw bytes of the stored record. Each call uses a new archive, so class names and
// object ids are numbered afresh and two saves of equal collections can be compared byte for byte.
std::string SaveCollection(const EventPropertiesCollection& collection) {
  std::ostringstream bytes;
  {
    // The inner scope ends the archive before the stream is read; cereal promises complete output
    // only once the archive is destroyed.
    cereal::BinaryOutputArchive archive(bytes);
    archive(collection);
  }
  return bytes.str();
}

// Reads into a new, empty collection. Errors in the body leave here as exceptions, which the
// damaged-body test relies on; loading over existing entries needs an archive of its own, as
// LoadingReplacesWhatWasThere shows.
EventPropertiesCollection LoadCollection(const std::string& body) {
  std::istringstream bytes(body);
  cereal::BinaryInputArchive archive(bytes);
  EventPropertiesCollection collection;
  archive(collection);
  return collection;
}

Texts ValuesOf(const V& value) {
  Texts texts;
  value.GetValues(texts);
  return texts;
}

// Walks both collections in step, which works because entries come in ascending key order. Class,
// kind, text and the list of values are compared separately, since two values can agree in text
// and still differ in class or kind.
void ExpectSameValues(const EventPropertiesCollection& a, const EventPropertiesCollection& b) {
  auto x = a.begin();
  auto y = b.begin();
  for (; x != a.end() && y != b.end(); ++x, ++y) {
    EXPECT_EQ(x->first, y->first);
    // Through a reference to a polymorphic object, typeid gives the class of the object itself,
    // not the declared base, so a value rebuilt as the wrong class is noticed.
    const auto &xv = *x->second, &yv = *y->second;
    EXPECT_EQ(typeid(xv), typeid(yv)) << x->first;
    EXPECT_EQ(x->second->Type(), y->second->Type()) << x->first;
    EXPECT_EQ(x->second->GetText(), y->second->GetText()) << x->first;
    EXPECT_EQ(ValuesOf(*x->second), ValuesOf(*y->second)) << x->first;
  }
  // The loop stops at the shorter collection, so without this check extra entries at the end of
  // the other would pass.
  EXPECT_TRUE(x == a.end() && y == b.end()) << "different entry counts";
}

// The search goes on one character after each hit, so overlapping matches count too: "aa" is found
// twice in "aaa".
size_t Occurrences(const std::string& haystack, const std::string& needle) {
  size_t count = 0;
  for (size_t at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, at + 1)) ++count;
  return count;
}

// With nothing held under the key, Set must choose the kind: the registered one for 91, text for
// 95, which has none, and the standard link list for EP_SOURCES. The result of Set tells only
// whether the text was accepted; the value exists afterwards either way, which is why FindProperty
// is asserted for the refused case as well.
TEST_F(CollectionTest, SetCreatesAValueOfTheColumnsKind) {
  RequestConformance()->SetTypeForColumn(V::ST_INTEGER, kCustomNumber);
  struct Case {
    EVENT_PROPERTY property;
    const wchar_t* text;
    bool accepted;
    V::SUBTYPE kind;
    const wchar_t* shown;
  } cases[] = {
      {EP_NAME, L"Hearing", true, V::ST_TEXT, L"Hearing"},
      {kCustomNumber, L"1234", true, V::ST_INTEGER, L"1,234"},
      {kCustomNumber, L"12 apples", false, V::ST_INTEGER, L""},  // refused, but an empty value stays
      {static_cast<EVENT_PROPERTY>(95), L"no kind recorded", true, V::ST_TEXT, L"no kind recorded"},
      {EP_SOURCES, L"Deposition", true, V::ST_LINK_LIST, L"Deposition"},
  };
  for (const Case& c : cases) {
    // A new collection for each case, because a value left by an earlier case would decide the
    // kind for the next one with the same key.
    EventPropertiesCollection collection;
    EXPECT_EQ(collection.Set(c.property, c.text), c.accepted) << c.property;
    std::shared_ptr<V> value;
    ASSERT_TRUE(collection.FindProperty(c.property, value)) << c.property;
    EXPECT_EQ(value->Type(), c.kind) << c.property;
    EXPECT_EQ(collection.Get(c.property), c.shown) << c.property;
  }
}

TEST_F(CollectionTest, SetOnAHeldValueUsesThatValue) {
  EventPropertiesCollection collection;
  collection.AddProperty(EP_PLACE, V::CreateEventProperty(V::ST_CURRENCY));
  EXPECT_TRUE(collection.Set(EP_PLACE, L"-5"));  // the held kind rules, not the standard one
  EXPECT_EQ(collection.Get(EP_PLACE), L"($5.00)");
  // A refusal on a held value leaves its former text, whereas a refusal on a missing one leaves a
  // new empty value.
  EXPECT_FALSE(collection.Set(EP_PLACE, L"five"));
  EXPECT_EQ(collection.Get(EP_PLACE), L"($5.00)");
}

TEST_F(CollectionTest, AddFindRemoveAndEmpty) {
  EventPropertiesCollection collection;
  EXPECT_TRUE(collection.Empty());
  std::shared_ptr<V> untouched = V::CreateEventProperty(V::ST_TEXT, L"untouched");
  // Starts out pointing at a known value, so that the failed search below can be seen to leave the
  // caller's pointer alone instead of resetting it.
  std::shared_ptr<V> found = untouched;
  EXPECT_FALSE(collection.FindProperty(EP_NOTES, found));
  EXPECT_EQ(found, untouched);
  EXPECT_EQ(collection.Get(EP_NOTES), L"");

  collection.AddProperty(EP_NOTES, V::CreateEventProperty(V::ST_TEXT));
  collection.AddProperty(EP_PLACE, V::CreateEventProperty(V::ST_SIMPLE_LIST));
  EXPECT_TRUE(collection.Empty());  // values without text
  std::shared_ptr<V> replacement = V::CreateEventProperty(V::ST_TEXT, L"later");
  // Adding under a key already held replaces the value; the old text value is not changed in
  // place.
  collection.AddProperty(EP_NOTES, replacement);
  ASSERT_TRUE(collection.FindProperty(EP_NOTES, found));
  EXPECT_EQ(found, replacement);  // stored as given, shared with the caller
  EXPECT_FALSE(collection.Empty());

  collection.RemoveProperty(EP_NOTES);
  // Removing a key that is no longer there is allowed and does nothing.
  collection.RemoveProperty(EP_NOTES);
  EXPECT_FALSE(collection.HaveProperty(EP_NOTES));
  EXPECT_TRUE(collection.HaveProperty(EP_PLACE));
  // Empty asks whether any value has text, not whether there are entries: the list under EP_PLACE
  // is still held here.
  EXPECT_TRUE(collection.Empty());
}

// Copy construction and assignment must clone each value. The loop changes both copies in two
// ways, by Set and through a handed-out pointer, and the source has to keep "Filing" and "1.5"
// through all of it.
TEST_F(CollectionTest, CopiesShareNoValue) {
  EventPropertiesCollection source;
  source.Set(EP_NAME, L"Filing");
  source.AddProperty(kCustomNumber, V::CreateEventProperty(V::ST_FLOATING, L"1.5"));

  EventPropertiesCollection copy(source);
  EventPropertiesCollection assigned;
  // An entry the source lacks; assignment has to drop it, not merge the two collections.
  assigned.Set(EP_PLACE, L"replaced by the assignment");
  assigned = source;
  for (EventPropertiesCollection* other : {&copy, &assigned}) {
    ExpectSameValues(source, *other);
    other->Set(EP_NAME, L"Changed");
    std::shared_ptr<V> number;
    ASSERT_TRUE(other->FindProperty(kCustomNumber, number));
    number->SetText(L"2");
  }
  EXPECT_EQ(source.Get(EP_NAME), L"Filing");
  EXPECT_EQ(source.Get(kCustomNumber), L"1.5");
  EXPECT_FALSE(assigned.HaveProperty(EP_PLACE));

  // Assigning through a reference makes this a self-assignment at run time, which must not clear
  // the values before they are copied.
  EventPropertiesCollection& self = source;
  source = self;
  EXPECT_EQ(source.Get(EP_NAME), L"Filing");

  EventPropertiesCollection moved(std::move(source));
  EXPECT_EQ(moved.Get(EP_NAME), L"Filing");
  EXPECT_TRUE(source.begin() == source.end());  // NOLINT: the moved-from collection is empty by contract
}

// Values set from texts alone and values handed out after every change must read, show and store
// alike, through replacements longer and shorter than before, refusals and removals.
TEST_F(CollectionTest, ValuesSetFromTextsBehaveAsHandedOutOnes) {
  RequestConformance()->SetTypeForColumn(V::ST_FLOATING, kCustomNumber);
  const auto kCustomList = static_cast<EVENT_PROPERTY>(92);
  RequestConformance()->SetTypeForColumn(V::ST_SIMPLE_LIST, kCustomList);
  struct Step {
    EVENT_PROPERTY property;
    const wchar_t* text;  // null removes the value
  } steps[] = {
      {EP_NAME, L"Hearing"},
      {EP_START_DATE, L"1/2/2020"},
      {EP_START_DATE, L"not a date"},  // refused: the date stays
      {kCustomNumber, L"0042.50"},
      {EP_SOURCES, L"Report\r\r\nExhibit\n\n"},
      {kCustomList, L"one\r\ntwo"},
      {EP_NAME, L"A much longer name than the first one"},
      {EP_PLACE, L"x"},
      {EP_NAME, L"N"},
      {EP_START_TIME, L"9:30 pm"},
      {EP_PLACE, L"A place named at length, longer than all before it"},
      {EP_NOTES, L""},
      {EP_START_TIME, L""},
      {kCustomNumber, nullptr},
      {EP_SOURCES, L"Only one"},
      {EP_NOTES, L"Costs in \u20AC, caf\u00E9"},
      {EP_PLACE, L"Beyond two bytes: \U0001F600"},
      {kCustomList, L"\U0001F600\nthree"},
      {EP_NAME, L"Between the wide texts"},
      {EP_PLACE, L"P"},
      {EP_NAME, L"Name again, longer than the place"},
  };
  // Holds each property the steps touch, so after every step the ones not yet set or already
  // removed are compared too, and a change to one text that disturbs a neighbour's shows at once.
  const EVENT_PROPERTY properties[] = {EP_NAME,  EP_PLACE,      EP_NOTES,      EP_START_DATE, EP_START_TIME,
                                       EP_SOURCES, kCustomNumber, kCustomList};
  // Both take the same steps, but FindProperty is called on handedOut after each one, while kept
  // is read only through calls that give out no value pointer until the final comparison.
  EventPropertiesCollection kept, handedOut;
  for (const Step& step : steps) {
    if (!step.text) {
      kept.RemoveProperty(step.property);
      handedOut.RemoveProperty(step.property);
    } else {
      EXPECT_EQ(kept.Set(step.property, step.text), handedOut.Set(step.property, step.text)) << step.property;
    }
    for (EVENT_PROPERTY property : properties) {
      std::shared_ptr<V> value;
      handedOut.FindProperty(property, value);
      // Each collection gets its own scratch string, since a returned view may point into it; with
      // one shared string the second call could overwrite the text the first view shows.
      std::wstring scratch, otherScratch;
      EXPECT_EQ(kept.HaveProperty(property), handedOut.HaveProperty(property)) << property;
      EXPECT_EQ(kept.Get(property), handedOut.Get(property)) << property;
      EXPECT_EQ(kept.TextView(property, scratch), handedOut.TextView(property, otherScratch)) << property;
      EXPECT_EQ(kept.DisplayTextView(property, scratch), handedOut.DisplayTextView(property, otherScratch)) << property;
    }
    EXPECT_EQ(kept.Empty(), handedOut.Empty());
    // Equal bytes mean that the stored record does not reveal which of the two ways a value was
    // held.
    EXPECT_EQ(SaveCollection(kept), SaveCollection(handedOut)) << "after setting " << step.property;
  }
  EXPECT_EQ(kept.Get(EP_START_DATE), L"1/2/2020");
  EXPECT_EQ(kept.Get(EP_PLACE), L"P");
  // The copy is taken and compared before kept itself is iterated, so it is made from a collection
  // whose values have not yet been handed out.
  EventPropertiesCollection copy(kept);
  ExpectSameValues(handedOut, copy);
  ExpectSameValues(handedOut, kept);
}

// A read of one event's kept text inside a read of another's of the same kind, as a comparison of two
// events does, sees each event's own text.
TEST_F(CollectionTest, ReadsOfKeptTextsNestWithoutSharingAValue) {
  EventPropertiesCollection first, second;
  first.Set(EP_NAME, L"Filing");
  second.Set(EP_NAME, L"Hearing");
  // The texts are copied out of the callbacks and checked afterwards. An ASSERT inside a lambda
  // leaves only that lambda, so a null value would also show as an empty string in the checks
  // below.
  std::wstring outer, inner, outerAfter;
  first.ReadValue(EP_NAME, [&](const V* a) {
    ASSERT_NE(a, nullptr);
    outer = a->GetDisplayText();
    second.ReadValue(EP_NAME, [&](const V* b) {
      ASSERT_NE(b, nullptr);
      inner = b->GetDisplayText();
    });
    // Read again after the inner call has ended: a value object reused for both events would by
    // now hold "Hearing".
    outerAfter = a->GetDisplayText();
  });
  EXPECT_EQ(outer, L"Filing");
  EXPECT_EQ(inner, L"Hearing");
  EXPECT_EQ(outerAfter, L"Filing") << "the inner read took the outer one's value";
}

// Once handed out, the value object is the value: changes through it show, and later texts reach it.
TEST_F(CollectionTest, AHandedOutValueIsTheValueFromThenOn) {
  EventPropertiesCollection collection;
  collection.Set(EP_NAME, L"Before");
  std::shared_ptr<V> value;
  ASSERT_TRUE(collection.FindProperty(EP_NAME, value));
  EXPECT_EQ(value->GetText(), L"Before");
  value->SetText(L"Changed through the value");
  std::wstring scratch;
  EXPECT_EQ(collection.TextView(EP_NAME, scratch), L"Changed through the value");
  // Set writes into the object already handed out and does not replace it, so the caller's pointer
  // sees the new text and a later search returns the same pointer.
  collection.Set(EP_NAME, L"Set again");
  EXPECT_EQ(value->GetText(), L"Set again");
  std::shared_ptr<V> again;
  ASSERT_TRUE(collection.FindProperty(EP_NAME, again));
  EXPECT_EQ(again, value);
}

// One value of every kind that has a class; a second value of one class shows that names and versions
// are written once per archive.
EventPropertiesCollection EveryKind() {
  EventPropertiesCollection collection;
  collection.AddProperty(EP_NAME, V::CreateEventProperty(V::ST_TEXT, L"Name with \u00E9, \U0001F600 and a\0zero"));
  // Symbols are held by the same class as plain text, so the nine entries here use only eight
  // class names.
  collection.AddProperty(EP_PLACE, V::CreateEventProperty(V::ST_SYMBOL, L"symbol text"));
  collection.AddProperty(EP_START_DATE, V::CreateEventProperty(V::ST_DATE, L"1/2/2020"));  // either date order
  collection.AddProperty(EP_START_TIME, V::CreateEventProperty(V::ST_TIME, L"9:30 pm"));
  collection.AddProperty(EP_NOTES, V::CreateEventProperty(V::ST_SIMPLE_LIST, L"one\ntwo\n"));
  auto links = V::CreateEventProperty(V::ST_LINK_LIST);
  links->SetValues({L"Report", L"C:\\cases\\r.doc", L"qly:1", L"", L"", L""});
  collection.AddProperty(EP_SOURCES, links);
  collection.AddProperty(static_cast<EVENT_PROPERTY>(88), V::CreateEventProperty(V::ST_INTEGER, L"-42"));
  collection.AddProperty(static_cast<EVENT_PROPERTY>(89), V::CreateEventProperty(V::ST_FLOATING, L"3.125"));
  collection.AddProperty(static_cast<EVENT_PROPERTY>(90), V::CreateEventProperty(V::ST_CURRENCY, L"1234.5"));
  return collection;
}

// Besides the values, this checks that each class name is written at its first use only; the
// string class serves both EP_NAME and EP_PLACE, yet its name may occur once.
TEST_F(CollectionTest, RoundTripOfEveryKind) {
  EventPropertiesCollection original = EveryKind();
  std::string body = SaveCollection(original);
  ExpectSameValues(original, LoadCollection(body));

  for (const char* name : {"VKEP_EventPropertyString", "VKEP_EventPropertyDate", "VKEP_EventPropertyTime", "VKEP_SimpleList", "VKEP_ActiveLinkList",
                           "VKEP_EventPropertyInteger", "VKEP_EventPropertyFloating", "VKEP_EventPropertyCurrency"}) {
    // No name is part of another, and the string class is used twice.
    EXPECT_EQ(Occurrences(body, name), 1u) << name;
  }
}

// The views give the texts the copies give, for every kind; a date shows otherwise than typed here.
TEST_F(CollectionTest, TextViewsAreTheTexts) {
  const CString savedFormat = GetDLLDateFormat();
  // Under this format the stored "1/2/2020" is shown as "01/02/2020", so a mix-up of the stored
  // and the display view cannot go unnoticed. The format is global; only EXPECT checks follow,
  // which do not return early, so the line that restores it is reached even when one fails.
  ApplyDllDateFormat(L"dd/MM/yyyy");
  const EventPropertiesCollection collection = EveryKind();
  for (const auto& [property, value] : collection) {
    std::wstring scratch;
    EXPECT_EQ(collection.TextView(property, scratch), value->GetText()) << property;
    EXPECT_EQ(collection.DisplayTextView(property, scratch), value->GetDisplayText()) << property;
  }
  // A missing property must give an empty view, not whatever the scratch string held before.
  std::wstring scratch = L"left over";
  EXPECT_TRUE(collection.TextView(EP_USER1, scratch).empty());
  EXPECT_TRUE(collection.DisplayTextView(EP_USER1, scratch).empty());
  ApplyDllDateFormat(savedFormat.GetString());
}

// Builds the record by hand, so a change to the format fails here even if saving and loading still
// agree with each other. The first entry ends at byte 76 and the second takes 24 more, 100 in all.
TEST_F(CollectionTest, StoredLayout) {
  EventPropertiesCollection collection;
  collection.AddProperty(EP_NAME, V::CreateEventProperty(V::ST_TEXT, L"A\u20AC"));
  collection.AddProperty(EP_PLACE, V::CreateEventProperty(V::ST_TEXT, L""));
  const std::string name = "VKEP_EventPropertyString";
  std::string expected;
  // Appends the number as it lies in memory, which is also how cereal's binary archive writes it.
  auto u32 = [&](std::uint32_t v) { expected.append(reinterpret_cast<const char*>(&v), 4); };
  auto u64 = [&](std::uint64_t v) { expected.append(reinterpret_cast<const char*>(&v), 8); };
  u32(0);  // the collection's version
  u64(2);  // entries
  u32(4);  // Name
  // In cereal the top bit marks an id seen for the first time, so the class name follows. Class
  // names and objects are numbered separately, which is why the object below also starts at 1.
  u32(0x80000001);
  u64(name.size());
  expected += name;
  u32(0x80000001);  // the object, first seen
  u32(0);           // the class version, written once
  u32(0);           // kind
  u64(2);
  expected += std::string("A\0\xAC\x20", 4);
  u32(5);  // Place
  u32(1);  // the name again, by id
  // A second object with its top bit set, so its contents follow. No class version comes after it,
  // because that was written with the first object of the class.
  u32(0x80000002);
  u32(0);
  u64(0);
  EXPECT_EQ(SaveCollection(collection), expected);
}

TEST_F(CollectionTest, LoadingKeepsTextsTheSettingsWouldRefuse) {
  // An integer holding an unchecked text comes back as it was, normalised like any assignment.
  EventPropertiesCollection collection;
  collection.AddProperty(kCustomNumber, V::CreateEventProperty(V::ST_INTEGER, L"0042 units"));
  EventPropertiesCollection back = LoadCollection(SaveCollection(collection));
  std::shared_ptr<V> number;
  ASSERT_TRUE(back.FindProperty(kCustomNumber, number));
  EXPECT_EQ(number->GetText(), L"42 units");
}

TEST_F(CollectionTest, LoadingReplacesWhatWasThere) {
  std::string body = SaveCollection(EveryKind());
  std::istringstream bytes(body);
  cereal::BinaryInputArchive archive(bytes);
  EventPropertiesCollection collection;
  // Key 200 is not among those of EveryKind, so it can vanish only if loading clears the
  // collection first.
  collection.Set(static_cast<EVENT_PROPERTY>(200), L"gone after loading");
  archive(collection);
  EXPECT_FALSE(collection.HaveProperty(static_cast<EVENT_PROPERTY>(200)));
  ExpectSameValues(EveryKind(), collection);
}

// Bodies patched at known offsets of the two-entry layout above fail cleanly.
TEST_F(CollectionTest, DamagedBodiesFailCleanly) {
  EventPropertiesCollection collection;
  collection.AddProperty(EP_NAME, V::CreateEventProperty(V::ST_TEXT, L"A"));
  collection.AddProperty(EP_PLACE, V::CreateEventProperty(V::ST_SIMPLE_LIST, L"x"));
  const std::string good = SaveCollection(collection);
  // The untouched body has to load; otherwise the exceptions expected below would prove nothing
  // about the patches.
  ASSERT_NO_THROW(LoadCollection(good));

  // Overwrites width bytes in a copy of the good body, so its length and all later offsets stay
  // the same and each case has exactly one fault.
  auto patched = [&](size_t offset, std::uint64_t value, size_t width) {
    std::string body = good;
    body.replace(offset, width, reinterpret_cast<const char*>(&value), width);
    return body;
  };
  // Offsets into the body: the first name length is at 4 + 8 + 4 + 4 = 20, the first text count at
  // 20 + 8 + 24 + 12 = 64 and the second type id at 64 + 8 + 2 + 4 = 78. The 24 is the length of
  // the string class's name and the 2 is the single unit of "A"; changing either text or class
  // moves everything behind it.
  const size_t firstName = 4 + 8 + 4 + 4;                       // version, count, key, type id
  const size_t firstText = firstName + 8 + 24 + 4 + 4 + 4;      // name, object id, version, kind
  const size_t secondTypeId = firstText + 8 + 2 + 4;            // text, key
  struct Case {
    const char* what;
    std::string body;
  } cases[] = {
      {"cut short", good.substr(0, good.size() - 1)},
      {"huge entry count", patched(4, ~std::uint64_t{0}, 8)},
      {"huge class name length", patched(firstName, std::uint64_t{1} << 40, 8)},
      {"unknown class name", patched(firstName + 8, 0x5858585858585858, 8)},
      {"text count beyond 32 bits", patched(firstText, std::uint64_t{1} << 33, 8)},
      {"text count beyond the body", patched(firstText, 1000000, 8)},
      {"unknown type id", patched(secondTypeId, 7, 4)},
      {"type id of a static class", patched(secondTypeId, 0x40000000, 4)},
      {"repeated object id never seen", patched(secondTypeId + 4 + 8 + 15, 9, 4)},
      {"kind of another class", patched(firstText - 4, V::ST_SIMPLE_LIST, 4)},
  };
  // Only cereal::Exception counts, so a huge count that led to a failed allocation or a standard
  // library exception would fail the test.
  for (const Case& c : cases) EXPECT_THROW(LoadCollection(c.body), cereal::Exception) << c.what;
}

TEST_F(CollectionTest, RepeatedObjectSharesTheValueReadBefore) {
  // The same value under two keys is written once and referred to by id the second time.
  EventPropertiesCollection collection;
  std::shared_ptr<V> shared = V::CreateEventProperty(V::ST_SIMPLE_LIST, L"a\nb");
  collection.AddProperty(EP_NOTES, shared);
  collection.AddProperty(EP_SOURCES, shared);
  EventPropertiesCollection back = LoadCollection(SaveCollection(collection));
  std::shared_ptr<V> first, second;
  ASSERT_TRUE(back.FindProperty(EP_NOTES, first));
  ASSERT_TRUE(back.FindProperty(EP_SOURCES, second));
  // Compares pointers, not texts: loading must restore one shared object under both keys, not two
  // equal ones.
  EXPECT_EQ(first, second);
  EXPECT_EQ(first->GetText(), L"a\nb");
}

// Entries may come in any order and more than once: each is found, in ascending order, with its first value.
TEST_F(CollectionTest, LoadingOrdersEntriesAndKeepsTheFirstOfARepeat) {
  EventPropertiesCollection collection;
  collection.AddProperty(EP_NAME, V::CreateEventProperty(V::ST_TEXT, L"A"));
  collection.AddProperty(EP_PLACE, V::CreateEventProperty(V::ST_SIMPLE_LIST, L"x"));
  const std::string good = SaveCollection(collection);
  // Rewrites the first entry's key, at offset 12, and loads the result; the second entry keeps
  // EP_PLACE.
  auto withFirstKey = [&good](std::int32_t key) {
    std::string body = good;
    body.replace(4 + 8, 4, reinterpret_cast<const char*>(&key), 4);  // after the version and the count
    return LoadCollection(body);
  };
  // 9 is above EP_PLACE, which is stored as 5, so the body holds the keys as 9, 5 and iteration
  // must give 5, 9.
  const auto later = static_cast<EVENT_PROPERTY>(9);
  const EventPropertiesCollection swapped = withFirstKey(later);
  std::vector<EVENT_PROPERTY> order;
  for (const auto& entry : swapped) order.push_back(entry.first);
  EXPECT_EQ(order, (std::vector<EVENT_PROPERTY>{EP_PLACE, later}));
  EXPECT_EQ(swapped.Get(later), L"A");
  EXPECT_EQ(swapped.Get(EP_PLACE), L"x");

  // Both entries now have the key EP_PLACE. The text "A" comes first in the body and stays; the
  // list "x" is read and dropped.
  const EventPropertiesCollection repeated = withFirstKey(EP_PLACE);
  EXPECT_EQ(std::distance(repeated.begin(), repeated.end()), 1);
  EXPECT_EQ(repeated.Get(EP_PLACE), L"A");
}

// A hand-made body with version 0, one entry, key 4 and type id 0, which cereal uses for a null
// pointer, so no name or object follows. The entry must be left out altogether, so that a key
// found in a loaded collection does not lead to a null value.
TEST_F(CollectionTest, EmptyPointersAreNotLoaded) {
  std::string body;
  auto u32 = [&](std::uint32_t v) { body.append(reinterpret_cast<const char*>(&v), 4); };
  auto u64 = [&](std::uint64_t v) { body.append(reinterpret_cast<const char*>(&v), 8); };
  u32(0);
  u64(1);
  u32(4);
  u32(0);  // an empty pointer
  EventPropertiesCollection back = LoadCollection(body);
  EXPECT_FALSE(back.HaveProperty(EP_NAME));
  EXPECT_TRUE(back.Empty());
}

}  // namespace
