// The recorded answers of ==, !=, <, >, <= and >= for seeded pairs of every appearance value, bag and set,
// and the records their samples write and read back: a change to how the values compare or store shows.
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/core/styles/value_samples.h"
#include "tests/support/record_checks.h"

namespace {

using namespace value_samples;
using testing_support::MemoryStream;
using testing_support::RecordOf;

// Gives 20 * 20 = 400 ordered pairs, hence 400 letters a line. FirstDifference divides by it to
// get back to a pair, and changing it makes every recorded line out of date.
constexpr int kSampleSize = 20;
// 64 digits, one for each value that six bits can take. Their order is part of the fixture's
// format.
constexpr char kDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz+/";

// One letter per ordered pair (i, j) of the sample, row by row: bit 0 ==, 1 !=, 2 <, 3 >, 4 <=, 5 >=, each
// bit 0 where the value has no such operator (the pen has no order, the shadow no <= or >=).
template <class V>
std::string Answers(const std::vector<V>& sample) {
  // For a fully ordered type, an equal pair gives 1 + 16 + 32 = 49, the letter n; a smaller left
  // side gives 2 + 4 + 16 = 22, M; a greater one 2 + 8 + 32 = 42, g. A pair that is unequal and in
  // no order gives plain 2.
  std::string answers;
  for (const V& a : sample) {
    // The inner loop covers the whole sample again, so a value also meets itself and each pair is
    // asked both ways round. That records values unequal to themselves and answers that don't
    // mirror each other.
    for (const V& b : sample) {
      int bits = (a == b ? 1 : 0) | (a != b ? 2 : 0);
      // The requires test is settled at compile time, so a type without the operator still
      // compiles and leaves these bits 0. Only < is tested for; a type that has it must have > as
      // well.
      if constexpr (requires { a < b; }) bits |= (a < b ? 4 : 0) | (a > b ? 8 : 0);
      if constexpr (requires { a <= b; }) bits |= (a <= b ? 16 : 0) | (a >= b ? 32 : 0);
      answers += kDigits[bits];
    }
  }
  return answers;
}

// 64-bit FNV-1a. Passing an earlier result as the hash continues it, so many strings can be folded
// into one number. The bytes are read as unsigned char because a signed char of 0x80 or more would
// be sign-extended and flip the upper bits too.
uint64_t Fnv1a(const std::string& bytes, uint64_t hash = 0xCBF29CE484222325ull) {
  for (const unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001B3ull;
  return hash;
}

// What every sample value writes, then what a fresh value writes after reading that record.
template <class V>
uint64_t RecordsHash(const std::vector<V>& sample) {
  // Hashing nothing returns the starting value of the hash unchanged.
  uint64_t hash = Fnv1a("");
  for (const V& value : sample) {
    const std::string record = RecordOf(value);
    MemoryStream in(record);
    V back;
    back.Read(&in);
    // The second record shows a value that reads back altered even when its first record is as
    // before. The separators mark where a record ends, so bytes moving from one record to the next
    // change the hash.
    hash = Fnv1a(record + '|' + RecordOf(back) + '|', hash);
  }
  return hash;
}

struct Recording {
  std::string line;  // name, records hash and answers, as the fixture holds them
};

// Builds one fixture line: name, 16 hex digits and the answers, with one space between them.
// RecordedLines and FirstDifference both rely on that shape, so a name must hold no space.
template <class V>
Recording Record(const char* name, const std::vector<Mutator<V>>& mutators, uint64_t seed) {
  // Drawn before the pools are measured, because building the values is what fills them.
  const std::vector<V> sample = Sample(mutators, seed, kSampleSize);
  // Pool items beyond the first block would make identifier order depend on the allocator.
  const CPools& p = *GetPools();
  for (const int32_t length : {p.m_Colors.Length(), p.m_Pens.Length(), p.m_NodeTypes.Length(), p.m_Fonts.Length(),
                               p.m_Fills.Length(), p.m_Shadows.Length(), p.m_FlagShapes.Length(),
                               p.m_ConnectorShapes.Length()}) {
    // EXPECT and not ASSERT: the latter returns without a value, which a function returning a
    // Recording can't do. Five is the size of a pool's first block.
    EXPECT_LE(length, 5);
  }
  const std::string answers = Answers(sample);
  // Sixteen hex digits and the closing null. The zero padding keeps the hash at one width, and the
  // cast makes the argument fit %llx where uint64_t is another type.
  char hash[17];
  std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(RecordsHash(sample)));
  return {std::string(name) + ' ' + hash + ' ' + answers};
}

// The order of entries counts in these lists: Random applies them in turn from one stream of
// numbers and Sample picks one by its index. Adding, removing or moving an entry therefore changes
// the sample and its recorded line. The offsets come out as -7, 0 or 7.
std::vector<Mutator<CShadow>> ShadowMutators() {
  return {
      [](CShadow& v, Seeded& r) {
        // Under the built-in operators NaN is unequal to itself and neither less nor greater than
        // anything, so the answers pin down what the shadow makes of it.
        const float opacities[] = {0, 0.5f, NAN};
        v.m_fOpacity = r.From(opacities);
      },
      [](CShadow& v, Seeded& r) { v.m_nXOffset = r.Pick(3) * 7 - 7; },
      [](CShadow& v, Seeded& r) { v.m_nYOffset = r.Pick(3) * 7 - 7; },
      [](CShadow& v, Seeded& r) { v.m_Color = r.From(Palette::kColors); },
      [](CShadow& v, Seeded& r) { v.m_BackingColor = r.Pick(2) ? CShadow::kNoColor : 0xFFFFFF; },
      [](CShadow& v, Seeded& r) { v.m_nBlurSize = r.Pick(2) * 6; },
  };
}

// Two styles and two widths allow only four different pens, so a sample of 20 is bound to hold
// equal pairs.
std::vector<Mutator<CPenStyle>> PenMutators() {
  return {
      [](CPenStyle& v, Seeded& r) { v.m_nStyle = static_cast<uint32_t>(r.Pick(2) * 5); },
      [](CPenStyle& v, Seeded& r) { v.m_dWidth = (1 + r.Pick(2)) * CPenStyle::kOnePoint; },
  };
}

std::vector<Mutator<CFillStyle>> FillMutators() {
  return {
      [](CFillStyle& v, Seeded& r) { v.m_nKind = r.Pick(5); },  // 4 is no kind of its own
      [](CFillStyle& v, Seeded& r) { v.m_Color1 = r.Pick(3) ? r.From(Palette::kColors) : CFillStyle::kNoColor; },
      [](CFillStyle& v, Seeded& r) { v.m_Color2 = r.Pick(3) ? r.From(Palette::kColors) : CFillStyle::kNoColor; },
      [](CFillStyle& v, Seeded& r) {
        const DIRECTION directions[] = {DIR_NONE, DIR_TOP, DIR_BOTTOM, DIR_RIGHT, DIR_CENTRE};
        v.m_Direction = r.From(directions);
      },
      [](CFillStyle& v, Seeded& r) { v.m_TileMode = r.Pick(2) ? TILE_BOTH : TILE_CENTER; },
      [](CFillStyle& v, Seeded& r) {
        // The last two paths differ only in case, which records whether the comparison minds it.
        const wchar_t* paths[] = {L"", L"a.png", L"A.png"};
        v.m_Picture.m_Path = r.From(paths);
      },
      [](CFillStyle& v, Seeded& r) { v.m_nFadeLevel = static_cast<uint8_t>(r.Pick(2) * 128); },
      [](CFillStyle& v, Seeded& r) { v.m_nBevel = static_cast<uint8_t>(r.Pick(2)); },
  };
}

std::vector<Mutator<CFlagEventShape>> FlagShapeMutators() {
  // Gives -1, 3 or 7. The lambdas below capture this helper by copy, since they outlive the
  // function; a reference to it would dangle.
  const auto type = [](Seeded& r) { return static_cast<NODE_TYPE>(r.Pick(3) * 4 - 1); };
  return {
      [type](CFlagEventShape& v, Seeded& r) { v.m_HeadType = type(r); },
      [type](CFlagEventShape& v, Seeded& r) { v.m_BodyType = type(r); },
      [](CFlagEventShape& v, Seeded& r) { v.m_bFitHeadToText = r.Pick(2) != 0; },
      [](CFlagEventShape& v, Seeded& r) { v.m_bBodyInHead = r.Pick(2) != 0; },
  };
}

std::vector<Mutator<CConnectorShape>> ConnectorShapeMutators() {
  return {
      [](CConnectorShape& v, Seeded& r) {
        // The NaN is put in the width alone, so the fields compared before and after it keep
        // ordinary values.
        const double widths[] = {0, 0.1, Palette::kNaN};
        v.m_HeadSize.cx = r.From(widths);
      },
      [](CConnectorShape& v, Seeded& r) { v.m_HeadSize.cy = r.Pick(2) * 0.1; },
      [](CConnectorShape& v, Seeded& r) { v.m_dNotch = r.Pick(2) * 0.05; },
      [](CConnectorShape& v, Seeded& r) { v.m_bFilled = r.Pick(2) != 0; },
      [](CConnectorShape& v, Seeded& r) { v.m_bSquareCorners = r.Pick(2) != 0; },
  };
}

std::vector<Mutator<CAnnotationPropertySet>> AnnotationSetMutators() {
  using S = CAnnotationPropertySet;
  return {Renew(&S::m_Text, TextMutators), Renew(&S::m_Node, NodeExMutators),
          Renew(&S::m_Annotation, AnnotationBagMutators)};
}

std::vector<Mutator<CAxisPropertySet>> AxisSetMutators() {
  using S = CAxisPropertySet;
  // Both tic marks use the same mutators but draw one after the other from the same stream, so
  // they usually end up different.
  return {Renew(&S::m_Axis, AxisMutators), Renew(&S::m_MinorTic, TicMutators), Renew(&S::m_MajorTic, TicMutators),
          Renew(&S::m_Node, NodeExMutators)};
}

std::vector<Mutator<CBackgroundPropertySet>> BackgroundSetMutators() {
  return {Renew(&CBackgroundPropertySet::m_Background, BackgroundMutators)};
}

std::vector<Mutator<CBarEventPropertySet>> BarSetMutators() {
  using S = CBarEventPropertySet;
  return {Renew(&S::m_Event, EventBagMutators), Renew(&S::m_Text, TextMutators), Renew(&S::m_Node, NodeExMutators)};
}

std::vector<Mutator<CFlagEventPropertySet>> FlagSetMutators() {
  using S = CFlagEventPropertySet;
  return {Renew(&S::m_FlagEvent, FlagEventBagMutators), Renew(&S::m_HeadNode, NodeExMutators),
          Renew(&S::m_BodyNode, NodeExMutators), Renew(&S::m_HeadText, TextMutators),
          Renew(&S::m_BodyText, TextMutators)};
}

std::vector<Mutator<CGLegendPropertySet>> LegendSetMutators() {
  using S = CGLegendPropertySet;
  return {Renew(&S::m_Node, NodeExMutators), Renew(&S::m_LeftCap, LegendItemMutators),
          Renew(&S::m_RightCap, LegendItemMutators), Renew(&S::m_LeftCapText, TextMutators),
          Renew(&S::m_RightCapText, TextMutators)};
}

std::vector<Mutator<CImagePropertySet>> ImageSetMutators() {
  // The picture set's node takes the plain node mutators, without a fill. The levels drawn are 0,
  // 100 and 200, which all fit in a byte.
  return {
      Renew(&CImagePropertySet::m_Node, NodeMutators),
      [](CImagePropertySet& v, Seeded& r) { v.m_PictureLevel = static_cast<uint8_t>(r.Pick(3) * 100); },
      [](CImagePropertySet& v, Seeded& r) { v.m_PictureFlag = static_cast<uint8_t>(r.Pick(2)); },
  };
}

std::vector<Mutator<CConnectorPropertySet>> ConnectorSetMutators() {
  return {Renew(&CConnectorPropertySet::m_Connector, ConnectorMutators)};
}

// A plain function pointer hides the value type, so one table and one parameterised test can serve
// every kind.
struct Case {
  const char* name;
  Recording (*record)(const char* name);
};

// Type, mutators and seed are template arguments, which leaves each instance with the one
// signature Case needs. The table stores only addresses: mutators and samples are built when a
// test runs, after the fixture has started the library.
template <class V, std::vector<Mutator<V>> (*Mutators)(), uint64_t Seed>
Recording RecordOfKind(const char* name) {
  return Record(name, Mutators(), Seed);
}

// Each row has a seed of its own, so adding a row leaves the other samples as they are. The name
// is both the key in the fixture and the test's suffix, so it must be unique and made of
// characters a test name allows.
const Case kCases[] = {
    {"CShadow", RecordOfKind<CShadow, ShadowMutators, 1>},
    {"CPenStyle", RecordOfKind<CPenStyle, PenMutators, 2>},
    {"CFillStyle", RecordOfKind<CFillStyle, FillMutators, 3>},
    {"CFlagEventShape", RecordOfKind<CFlagEventShape, FlagShapeMutators, 4>},
    {"CConnectorShape", RecordOfKind<CConnectorShape, ConnectorShapeMutators, 5>},
    {"CDeviceTextProperties", RecordOfKind<CDeviceTextProperties, TextMutators, 6>},
    {"CDeviceNodeProperties", RecordOfKind<CDeviceNodeProperties, NodeMutators, 7>},
    {"CDeviceNodePropertiesEx", RecordOfKind<CDeviceNodePropertiesEx, NodeExMutators, 8>},
    {"CDeviceAxisProperties", RecordOfKind<CDeviceAxisProperties, AxisMutators, 9>},
    {"CTicMarkProperties", RecordOfKind<CTicMarkProperties, TicMutators, 10>},
    {"CConnectorProperties", RecordOfKind<CConnectorProperties, ConnectorMutators, 11>},
    {"CGBackgroundProperties", RecordOfKind<CGBackgroundProperties, BackgroundMutators, 12>},
    {"CGLegendItemProperties", RecordOfKind<CGLegendItemProperties, LegendItemMutators, 13>},
    {"CGAnnotationProperties", RecordOfKind<CGAnnotationProperties, AnnotationBagMutators, 14>},
    {"CGEventProperties", RecordOfKind<CGEventProperties, EventBagMutators, 15>},
    {"CGFlagEventProperties", RecordOfKind<CGFlagEventProperties, FlagEventBagMutators, 16>},
    {"CAnnotationPropertySet", RecordOfKind<CAnnotationPropertySet, AnnotationSetMutators, 17>},
    {"CAxisPropertySet", RecordOfKind<CAxisPropertySet, AxisSetMutators, 18>},
    {"CBackgroundPropertySet", RecordOfKind<CBackgroundPropertySet, BackgroundSetMutators, 19>},
    {"CBarEventPropertySet", RecordOfKind<CBarEventPropertySet, BarSetMutators, 20>},
    {"CFlagEventPropertySet", RecordOfKind<CFlagEventPropertySet, FlagSetMutators, 21>},
    {"CGLegendPropertySet", RecordOfKind<CGLegendPropertySet, LegendSetMutators, 22>},
    {"CImagePropertySet", RecordOfKind<CImagePropertySet, ImageSetMutators, 23>},
    {"CConnectorPropertySet", RecordOfKind<CConnectorPropertySet, ConnectorSetMutators, 24>},
};

// The fixture's lines by class name; lines starting with '#' are notes.
std::map<std::string, std::string> RecordedLines() {
  // A file that can't be opened gives an empty map, and each case then fails as not in the
  // fixture. If a name occurs twice, the later line wins.
  std::map<std::string, std::string> lines;
  std::ifstream file(std::string(VZ_FIXTURES_DIR) + "/styles/value_orders.txt");
  for (std::string line; std::getline(file, line);) {
    if (line.empty() || line[0] == '#') continue;
    lines[line.substr(0, line.find(' '))] = line;
  }
  return lines;
}

// Where two lines of one class part first, as a readable message.
std::string FirstDifference(const std::string& recorded, const std::string& now) {
  // The position just after the second space. For CShadow that is 7 + 1 + 16 + 1 = 25.
  const size_t answersAt = recorded.find(' ', recorded.find(' ') + 1) + 1;
  // Name and hash are compared first, so a changed record is reported ahead of any changed answer.
  if (recorded.compare(0, answersAt, now, 0, answersAt) != 0) return "the records differ";
  for (size_t at = answersAt; at < recorded.size() && at < now.size(); ++at) {
    if (recorded[at] == now[at]) continue;
    // Undoes the row-by-row layout: the letter at offset 47 belongs to pair (2, 7), as 47 / 20 is
    // 2 with 7 left over.
    const size_t pair = at - answersAt;
    std::ostringstream message;
    message << "pair (" << pair / kSampleSize << ", " << pair % kSampleSize << ") answered " << now[at]
            << " instead of " << recorded[at];
    return message.str();
  }
  // Reached when one line is the beginning of the other, for instance after the sample size has
  // changed.
  return "the answers differ in length";
}

class ValueOrderGuardTest : public testing_support::StartedLibrary, public testing::WithParamInterface<Case> {};

TEST_P(ValueOrderGuardTest, AnswersAndRecordsAreAsRecorded) {
  const Recording now = GetParam().record(GetParam().name);
  const auto recorded = RecordedLines();
  const auto found = recorded.find(GetParam().name);
  // Asserted, because the iterator is dereferenced next. The message holds the complete line,
  // ready to be put into the fixture for a new kind.
  ASSERT_NE(found, recorded.end()) << "not in the fixture; its line would be:\n" << now.line;
  // The message is built only when the lines differ, so FirstDifference has a difference to find.
  EXPECT_EQ(found->second, now.line) << FirstDifference(found->second, now.line);
}

INSTANTIATE_TEST_SUITE_P(EveryValue, ValueOrderGuardTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
