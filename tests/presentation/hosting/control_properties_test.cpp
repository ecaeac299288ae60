// The control's persistent properties as a host keeps them: by name in its property bag and as the
// bytes of a stream, with the defaults of a load that finds no values.
#include <map>

#include "platform/bytes/byte_writer.h"
#include "tests/presentation/hosting/control_dispatch_fixture.h"

namespace hosting_test {
namespace {

// Saves and loads the control's full chart, focus effect and step mode by name in a map and as
// stream bytes, then reads them back. The map answers E_INVALIDARG for a name it lacks, which is
// how a load learns that a value is missing. Such a value takes a load default, and the defaults
// for the two texts differ from a new control's. A bag with missing values still loads with S_OK,
// while a stream that cannot be read in full answers E_FAIL.
class MapBag : public com::PropertyBag {
 public:
  HRESULT Read(const std::wstring& name, com::Variant& value) override {
    const auto found = values.find(name);
    if (found == values.end()) return E_INVALIDARG;
    value = found->second;
    return S_OK;
  }
  HRESULT Write(const std::wstring& name, const com::Variant& value) override {
    values[name] = value;
    return S_OK;
  }
  std::map<std::wstring, com::Variant> values;
};

struct Values {
  bool fullChart;
  std::wstring focusEffect, stepMode;
};

class ControlPropertiesTest : public ControlDispatchTest {
 protected:
  Values Read() { return {Get(L"FullChart").Bool(), Get(L"FocusEffect").Text(), Get(L"StepMode").Text()}; }
  void ExpectValues(const Values& expected) {
    const Values read = Read();
    EXPECT_EQ(read.fullChart, expected.fullChart);
    EXPECT_EQ(read.focusEffect, expected.focusEffect);
    EXPECT_EQ(read.stepMode, expected.stepMode);
  }
  // The stream bytes written down by hand: version, full chart, the two counted texts.
  static std::string StreamOf(uint32_t version, int32_t fullChart, const std::u16string& effect,
                              const std::u16string& step) {
    std::string out;
    bytes::PutU32(out, version);
    bytes::PutI32(out, fullChart);
    // A text's count is in 16-bit units, not bytes, and no terminator follows: Fade takes 4 + 4 *
    // 2 = 12 bytes.
    for (const std::u16string* units : {&effect, &step}) {
      bytes::PutU32(out, static_cast<uint32_t>(units->size()));
      for (const char16_t unit : *units) bytes::PutLe(out, static_cast<uint16_t>(unit));
    }
    return out;
  }
  static std::span<const uint8_t> Span(const std::string& bytes) {
    return {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()};
  }
};

TEST_F(ControlPropertiesTest, ANewControlAndALoadWithoutValuesHaveTheirOwnDefaults) {
  ExpectValues({false, L"Glow", L"Center Page Step"});
  MapBag empty;
  EXPECT_EQ(m_held.control->Load(empty), S_OK);
  ExpectValues({false, L"Fade", L"Half Page Step"});
  // A value of another type counts as none.
  MapBag wrong;
  wrong.values[L"FullChart"] = Text(L"yes");
  wrong.values[L"StepMode"] = Long(3);
  EXPECT_EQ(m_held.control->Load(wrong), S_OK);
  ExpectValues({false, L"Fade", L"Half Page Step"});
}

TEST_F(ControlPropertiesTest, SavedValuesComeBackInANewControlByBagAndByStream) {
  Call(L"FullChart", {com::Variant::FromBool(true)}, com::DISPATCH_PROPERTYPUT);
  Call(L"FocusEffect", {Text(L"Fade")}, com::DISPATCH_PROPERTYPUT);
  Call(L"StepMode", {Text(L"Right Page Step")}, com::DISPATCH_PROPERTYPUT);
  EXPECT_TRUE(m_held.control->IsModified());
  MapBag bag;
  ASSERT_EQ(m_held.control->Save(bag), S_OK);
  EXPECT_FALSE(m_held.control->IsModified());
  EXPECT_EQ(bag.values[L"FullChart"], com::Variant::FromBool(true));
  EXPECT_EQ(bag.values[L"StepMode"], Text(L"Right Page Step"));
  std::string stream;
  ASSERT_EQ(m_held.control->SaveStream(stream), S_OK);
  // Compared with bytes built apart from the control, so a layout changed alike in saving and
  // loading is still caught.
  EXPECT_EQ(stream, StreamOf(0x00010000, 1, u"Fade", u"Right Page Step"));

  for (const bool byStream : {false, true}) {
    SCOPED_TRACE(byStream ? "stream" : "bag");
    HeldControl other = MakeControl();
    ASSERT_TRUE(other.control);
    EXPECT_EQ(byStream ? other.control->LoadStream(Span(stream)) : other.control->Load(bag), S_OK);
    EXPECT_TRUE(other.control->GetFullChart());
    EXPECT_EQ(std::wstring(other.control->GetFocusEffectProperty()), L"Fade");
    EXPECT_EQ(std::wstring(other.control->GetStepModeProperty()), L"Right Page Step");
    EXPECT_FALSE(other.control->IsModified());
  }
}

TEST_F(ControlPropertiesTest, AStreamThatDoesNotReadGivesTheDefaultsAndSaysSo) {
  const std::string good = StreamOf(0x00010000, 1, u"Glow", u"None");
  struct Case {
    const char* name;
    std::string bytes;
  };
  // With an empty second text the stream is 4 + 4 + 12 + 4 = 24 bytes and ends in that text's
  // count; byte 20 is its low byte, so 0 becomes 9.
  std::string beyond = StreamOf(0x00010000, 1, u"Glow", u"");
  beyond[beyond.size() - 4] = 9;  // the last count names units that are not there
  // Cutting one byte off the 32 leaves half of the last unit; the other version is a complete
  // stream, refused for its number alone.
  const Case cases[] = {
      {"empty", ""},
      {"cut inside the version", good.substr(0, 3)},
      {"cut inside the second text", good.substr(0, good.size() - 1)},
      {"a count beyond the end", beyond},
      {"another version", StreamOf(0x00020000, 1, u"Glow", u"None")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // After the first case both texts already hold the load defaults, so full chart is what shows
    // that a later failure resets the values.
    Call(L"FullChart", {com::Variant::FromBool(true)}, com::DISPATCH_PROPERTYPUT);
    EXPECT_EQ(m_held.control->LoadStream(Span(c.bytes)), E_FAIL);
    // The stream cut in its second text holds full chart 1 and a whole first text, yet nothing
    // read before the failure is kept.
    ExpectValues({false, L"Fade", L"Half Page Step"});
  }
  EXPECT_EQ(m_held.control->LoadStream(Span(good)), S_OK);
  // A load stores None as the step mode text, where SetStepMode would leave the property at Half
  // Page Step.
  ExpectValues({true, L"Glow", L"None"});
}

}  // namespace
}  // namespace hosting_test
