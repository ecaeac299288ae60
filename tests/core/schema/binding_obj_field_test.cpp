/*
 * Checks how CBindingObjField writes a BINDING_OBJ to a stream and reads it back. The file version
 * picks the layout: the versions tried below 286 take 42 bytes, those from 286 on take 115, which
 * include the anchor. Most checks compare written bytes rather than members, so a stored member
 * that gets lost shows up as a difference. A read that fails must leave the field as it was.
 */
#include "core/schema/binding_obj_field.h"

#include <cstring>
#include <memory>

#include <gtest/gtest.h>

#include "tests/support/field_streams.h"

namespace {

using schema_test::ReadBytes;
using schema_test::WrittenBytes;

// A bound object with every stored member away from its default.
BINDING_OBJ Sample() {
  // Four different edges, so that a mix-up in their stored order shows: given as left, top, right,
  // bottom, they are written as left, right, top, bottom.
  BINDING_OBJ object(CTRect<double>(1.25, 2.5, 7.75, 9.0));
  object.SetAutoArrange(false);
  object.Show(false);
  object.EnableLock(5);
  object.EnableSizing(3);
  object.SetRelativePos(true);
  // The anchor is worked out against a container 20 wide and 30 high; that 30 is looked for again
  // after an old value is read.
  object.CalculateRelativeAnchor(CTRect<double>(0, 0, 20, 30));
  return object;
}

std::string Written(CBindingObjField& field, uint32_t version) {
  WrittenBytes out;
  EXPECT_EQ(field.Write(out.stream(), version), 0);
  return out.bytes();
}

// Copies the bytes out because offsets such as 2 and 10 need not be aligned for T. The caller must
// keep offset plus the size of T within the string.
template <typename T>
T At(const std::string& bytes, size_t offset) {
  T value;
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

TEST(BindingObjField, BothSizesRoundTripByteForByte) {
  // 285 and 286 lie on either side of the change in layout.
  for (uint32_t version : {258u, 285u, 286u, 768u}) {
    CBindingObjField field(Sample());
    std::string bytes = Written(field, version);
    ASSERT_EQ(static_cast<int64_t>(bytes.size()), field.Size(version)) << version;
    // 42 = two flag bytes + two 4-byte numbers + four 8-byte edges.
    EXPECT_EQ(bytes.size(), version < 286 ? 42u : 115u);
    EXPECT_EQ(bytes[0], 1);  // not auto-arranged
    EXPECT_EQ(bytes[1], 0);  // hidden
    EXPECT_EQ(At<int32_t>(bytes, 2), 5);
    EXPECT_EQ(At<int32_t>(bytes, 6), 3);
    EXPECT_EQ(At<double>(bytes, 10), 1.25);  // left, right, top, bottom
    EXPECT_EQ(At<double>(bytes, 18), 7.75);
    EXPECT_EQ(At<double>(bytes, 26), 2.5);
    EXPECT_EQ(At<double>(bytes, 34), 9.0);

    CBindingObjField back;
    ReadBytes in(bytes);
    // The size passed is 0 and the value still comes back whole: the version decides how much is
    // read.
    ASSERT_EQ(back.Read(in.stream(), 0, version), 0) << version;
    EXPECT_EQ(Written(back, version), bytes) << version;
    std::unique_ptr<CFieldData> copy(back.NewCopy());
    WrittenBytes again;
    ASSERT_EQ(copy->Write(again.stream(), version), 0);
    EXPECT_EQ(again.bytes(), bytes);
  }
}

TEST(BindingObjField, AnOldValueKeepsTheAnchorItHad) {
  CBindingObjField old(Sample());
  std::string bytes = Written(old, 285);
  BINDING_OBJ anchored = Sample();
  // The opposite of what the old object had, so a flag taken from it would show.
  anchored.SetRelativePos(false);
  CBindingObjField field(anchored);
  ReadBytes in(bytes);
  ASSERT_EQ(field.Read(in.stream(), 42, 285), 0);
  EXPECT_FALSE(field.GetValue().CanRelativelyPos());
  EXPECT_EQ(field.GetValue().GetAnchor().containerHeight, 30);
}

TEST(BindingObjField, AShortValueFailsAndChangesNothing) {
  CBindingObjField source(Sample());
  const std::string full = Written(source, 286);
  const std::string plain = Written(source, 285);
  // Byte 100 lies beyond the 42 plain bytes but short of 115; byte 30 lies within the edges, which
  // fill bytes 10 to 41. In the first case the whole plain part is readable, and still none of it
  // may be kept.
  struct Case {
    const char* what;
    std::string bytes;
    uint32_t version;
  } cases[] = {
      {"a 42-byte value read as version 286", plain, 286},
      {"cut inside the anchor", full.substr(0, 100), 286},
      {"cut inside the rectangle", full.substr(0, 30), 285},
      {"nothing", std::string(), 285},
  };
  for (const Case& c : cases) {
    CBindingObjField field;
    ReadBytes in(c.bytes);
    EXPECT_EQ(field.Read(in.stream(), static_cast<int64_t>(c.bytes.size()), c.version), -1) << c.what;
    CBindingObjField untouched;
    // Written as version 286 so that the anchor is compared too.
    EXPECT_EQ(Written(field, 286), Written(untouched, 286)) << c.what;
  }
}

TEST(BindingObjField, AFailingWriteAnswersMinusOne) {
  CBindingObjField field(Sample());
  FileStream nowhere;  // no file: every transfer moves nothing
  EXPECT_EQ(field.Write(&nowhere, 286), -1);
  EXPECT_EQ(field.Write(nullptr, 285), -1);
}

}  // namespace
