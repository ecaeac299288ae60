// BINDING_OBJ: placement, locks, anchors, its text form and its undo body.
#include "core/foundations/bound_object.h"

#include <cstring>

#include <gtest/gtest.h>

#include "tests/core/foundations/journal_test_objects.h"
#include "tests/core/foundations/journal_walker.h"

namespace {

using Rect = CTRect<double>;

// EXPECT_DOUBLE_EQ allows a few units of rounding in the last place. The label tells which table
// row failed, since these lines are shared by all callers.
void ExpectRect(const Rect& actual, const Rect& expected, const char* what) {
  EXPECT_DOUBLE_EQ(actual.left, expected.left) << what;
  EXPECT_DOUBLE_EQ(actual.top, expected.top) << what;
  EXPECT_DOUBLE_EQ(actual.right, expected.right) << what;
  EXPECT_DOUBLE_EQ(actual.bottom, expected.bottom) << what;
}

TEST(BoundObject, StartsVisibleUnlockedAndCentreAnchored) {
  for (const BINDING_OBJ& object : {BINDING_OBJ(), BINDING_OBJ(Rect(1, 2, 3, 4)), BINDING_OBJ(1, 2, 3, 4)}) {
    EXPECT_TRUE(object.IsVisible());
    // The checks run on a copy, so the defaults must also survive copying.
    BINDING_OBJ o = object;
    EXPECT_EQ(o.GetLockingFlag(), 0);
    EXPECT_EQ(o.GetSizingFlag(), 15u);
    EXPECT_TRUE(o.CanAutoArrange());
    EXPECT_FALSE(o.CanRelativelyPos());
    EXPECT_EQ(o.GetAnchor().xMode, 16);
    EXPECT_EQ(o.GetAnchor().yMode, 16);
    EXPECT_FALSE(o.IsRelativelyPos());
  }
  BINDING_OBJ o(1, 2, 3, 4);
  // Assigning a rectangle replaces the position alone. The lock of 3 set between the two
  // assignments has to outlive the second one.
  o = Rect(5, 6, 7, 8);  // the rectangle only
  o.EnableLock(3);
  o = Rect(0, 0, 1, 1);
  EXPECT_EQ(o.GetLockingFlag(), 3);
}

TEST(BoundObject, LockFiltersMoves) {
  // Lock bits 1 and 2 each stop horizontal movement, 4 and 8 each stop vertical movement, and 16
  // stops neither. A lock of 5 combines 1 and 4, so the delta (3, 4) becomes (0, 0), yet the call
  // still returns true.
  struct Case {
    int lock;
    double x, y;
  } cases[] = {{0, 3, 4}, {1, 0, 4}, {2, 0, 4}, {4, 3, 0}, {8, 3, 0}, {5, 0, 0}, {16, 3, 4}};
  for (const Case& c : cases) {
    BINDING_OBJ o;
    o.EnableLock(c.lock);
    CTPoint<double> delta(3, 4);
    EXPECT_TRUE(o.PreProcessDeltaMove(delta));
    EXPECT_EQ(delta.x, c.x) << c.lock;
    EXPECT_EQ(delta.y, c.y) << c.lock;
  }
  BINDING_OBJ o;
  // With no sizing allowed, both size requests are refused, and the requested direction is
  // overwritten with 0 instead of being left at -1.
  o.EnableSizing(0);
  int sizing = -1;
  CTPoint<double> delta(1, 1);
  EXPECT_FALSE(o.PreProcessSizeRequest(sizing));
  EXPECT_EQ(sizing, 0);
  EXPECT_FALSE(o.PreProcessDeltaSize(delta));
}

TEST(BoundObject, AlignAndMoveOnAReference) {
  const Rect reference(0, 0, 10, 10);
  // Direction bits are 1 top, 2 bottom, 4 left, 8 right and 16 centre. Centre acts on the axis
  // that no side names: for 4 | 16 the object, 4 wide and 2 high, goes to left 0 and to top (10 -
  // 2) / 2 = 4. When sides name both axes, centre overrides them.
  struct Case {
    const char* what;
    bool align;  // else Move
    int32_t direction;
    Rect object, expected;
  } cases[] = {
      {"align left, centre vertically", true, 4 | 16, Rect(20, 20, 24, 22), Rect(0, 4, 4, 6)},
      {"align right", true, 8, Rect(20, 20, 24, 22), Rect(6, 20, 10, 22)},
      {"align top", true, 1, Rect(20, 20, 24, 22), Rect(20, 0, 24, 2)},
      {"align bottom, centre horizontally", true, 2 | 16, Rect(20, 20, 24, 22), Rect(3, 8, 7, 10)},
      {"align centre both ways", true, 16, Rect(20, 20, 24, 22), Rect(3, 4, 7, 6)},
      {"align left and top", true, 4 | 1, Rect(20, 20, 24, 22), Rect(0, 0, 4, 2)},
      {"a corner with centre centres both", true, 4 | 1 | 16, Rect(20, 20, 24, 22), Rect(3, 4, 7, 6)},
      {"move below", false, 2, Rect(3, 20, 5, 21), Rect(3, 10, 5, 11)},
      {"move above", false, 1, Rect(3, 20, 5, 21), Rect(3, -1, 5, 0)},
      {"move left of it", false, 4, Rect(20, 3, 24, 5), Rect(-4, 3, 0, 5)},
      {"move right of it, centred vertically", false, 8 | 16, Rect(-20, 3, -16, 5), Rect(10, 4, 14, 6)},
      {"no direction", false, 0, Rect(1, 2, 3, 4), Rect(1, 2, 3, 4)},
  };
  for (const Case& c : cases) {
    BINDING_OBJ o(c.object);
    // Align puts the object against the inner side of the reference, Move against the outer side.
    // Below a reference ending at 10, an object 1 high therefore gets 10 to 11. Both keep its
    // size.
    if (c.align) o.Align(reference, c.direction);
    else o.Move(reference, c.direction);
    ExpectRect(o, c.expected, c.what);
  }
}

TEST(BoundObject, SizingAndCombiningRectangles) {
  BINDING_OBJ o(Rect(1, 2, 5, 8));
  // Each argument is added to its own edge: top 2 - 1, bottom 8 + 2, left 1 - 0.5, right 5 + 3. A
  // negative top or left value therefore enlarges the object.
  o.Resize(-1, 2, -0.5, 3);  // top, bottom, left, right
  ExpectRect(o, Rect(0.5, 1, 8, 10), "resize");
  // The top left corner stays where it is and only width and height are taken over: 2 by 3 here, 4
  // by 5 from the SIZE below.
  o.MakeSameSize(Rect(100, 100, 102, 103));
  ExpectRect(o, Rect(0.5, 1, 2.5, 4), "same size as a rectangle");
  o.MakeSameSize(SIZE{4, 5});
  ExpectRect(o, Rect(0.5, 1, 4.5, 6), "same size as a size");
  o.Move(1, -1);
  ExpectRect(o, Rect(1.5, 0, 5.5, 5), "move by integers");

  ARRAY<BINDING_OBJ> others;
  others.Insert(BINDING_OBJ(Rect(-3, 2, 0, 3)));
  others.Insert(BINDING_OBJ(Rect(4, 4, 9, 12)));
  // The object itself takes part in the union: the top of 0 is its own, while the other three
  // edges come from the array.
  ExpectRect(o.Union(others), Rect(-3, 0, 9, 12), "union of an array");
  ExpectRect(o.Union(ARRAY<BINDING_OBJ>()), o, "union of nothing");
  // CanMove is true when the given rectangle is clear of the object, which now covers 1.5 to 5.5
  // across and 0 to 5 down.
  EXPECT_TRUE(o.CanMove(Rect(10, 10, 12, 12)));
  EXPECT_FALSE(o.CanMove(Rect(5.5, 0, 7, 5)));  // touching edges share a line
  EXPECT_FALSE(o.CanMove(Rect(5, 4, 7, 7)));
}

TEST(BoundObject, AnchorsFollowTheContainer) {
  const Rect container(0, 0, 100, 50);
  // The modes use the same bits as the directions: an object near a side keeps its distance to it,
  // and one in the middle keeps its relative centre. The right gap of 5 puts the right edge at 200
  // - 5 = 195. The centre at 50 of 100 moves to 100 of 200, with the width still 10.
  struct Case {
    const char* what;
    Rect object;
    int32_t xMode, yMode;
    Rect wider;  // where the object goes in (0, 0, 200, 100)
  } cases[] = {
      {"left fifth, top", Rect(5, 2, 15, 8), 4, 1, Rect(5, 2, 15, 8)},
      {"right side, bottom", Rect(85, 40, 95, 48), 8, 2, Rect(185, 90, 195, 98)},
      {"centre scales", Rect(45, 20, 55, 30), 16, 16, Rect(95, 45, 105, 55)},
  };
  for (const Case& c : cases) {
    BINDING_OBJ o(c.object);
    // Before relative positioning is switched on, this call must leave the default anchor alone.
    // The call has to be repeated after SetRelativePos to take effect.
    o.CalculateRelativeAnchor(container);
    EXPECT_EQ(o.GetAnchor().xMode, 16) << "relative positioning is off: " << c.what;
    o.SetRelativePos(true);
    o.CalculateRelativeAnchor(container);
    EXPECT_TRUE(o.IsRelativelyPos()) << c.what;
    EXPECT_EQ(o.GetAnchor().xMode, c.xMode) << c.what;
    EXPECT_EQ(o.GetAnchor().yMode, c.yMode) << c.what;
    ExpectRect(o.CalculatePositionFromAnchor(Rect(0, 0, 200, 100), false), c.wider, c.what);
  }
  // Kept inside a container that is too small for the anchored place.
  BINDING_OBJ o(Rect(85, 40, 95, 48));
  o.SetRelativePos(true);
  o.CalculateRelativeAnchor(container);
  // The right gap of 5 would give 195 to 205, which sticks out on the left of a container starting
  // at 200, so the object is shifted to 200 to 210. Vertically the bottom gap of 2 fits and gives
  // 10 to 18.
  ExpectRect(o.CalculatePositionFromAnchor(Rect(200, 0, 210, 20), true), Rect(200, 10, 210, 18), "kept inside");
  // A container without extent leaves no usable anchor.
  BINDING_OBJ flat(Rect(1, 1, 2, 2));
  flat.SetRelativePos(true);
  flat.CalculateRelativeAnchor(Rect(0, 0, 0, 10));
  // The failed calculation wins over the SetRelativePos(true) just before it, so callers must not
  // assume the setting held.
  EXPECT_FALSE(flat.IsRelativelyPos());
}

TEST(BoundObject, TextFormRoundTripsAndStepsBackOverOthers) {
  FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  BINDING_OBJ written(Rect(1.5, -2, 3.25, 4));
  ASSERT_EQ(written.Output(file), 0);
  // These literals contain zero bytes, so the length is given explicitly; a string function would
  // stop at the first zero.
  std::fwrite("BX\0\0\0\0", 1, 6, file);  // another record
  std::fwrite("B\0O\0\0\0\1\2", 1, 8, file);  // a tag cut short behind it
  // C requires a repositioning call between writing and reading on the same stream, so this is
  // more than a return to the start.
  std::rewind(file);
  unsigned char head[6];
  ASSERT_EQ(std::fread(head, 1, 6, file), 6u);
  EXPECT_EQ(std::memcmp(head, "B\0O\0\0\0", 6), 0);
  std::rewind(file);

  BINDING_OBJ read;
  ASSERT_EQ(read.Input(file), 0);
  ExpectRect(read, written, "round trip");
  // A record is a head of 6 bytes and 32 bytes for the four coordinates, 38 in all.
  EXPECT_EQ(std::ftell(file), 38);
  // The foreign head is refused and the file position put back to 38, so a caller can offer the
  // same record to another reader.
  EXPECT_EQ(read.Input(file), 0x7FFFFFFF);
  EXPECT_EQ(std::ftell(file), 38);
  // Steps over the foreign record to 44, where a matching head is followed by just 2 of the 32
  // bytes needed.
  std::fseek(file, 6, SEEK_CUR);
  EXPECT_EQ(read.Input(file), 0x7FFFFFFF);  // a record cut short changes nothing
  EXPECT_EQ(std::ftell(file), 44);
  ExpectRect(read, written, "after refusals");
  std::fclose(file);
}

}  // namespace

namespace {

using journal_test::JournalTest;
using journal_test::JournalWalker;
using journal_test::Probe;

using BoundObjectJournal = JournalTest;

// A chart object owns the bound object and writes its body inside its own record.
TEST_F(BoundObjectJournal, TheBodyRoundTripsInsideItsOwnersRecord) {
  BINDING_OBJ placed(Rect(1, 2, 3, 4));
  placed.EnableLock(9);
  placed.EnableSizing(2);
  placed.SetAutoArrange(false);
  placed.SetRelativePos(true);
  placed.CalculateRelativeAnchor(Rect(0, 0, 10, 20));
  Probe owner(KcxTypes::KCX_CGTitle, 77, cKCXobject::jstartTransactionStatic());
  // The lambda holds placed and owner by reference, so both must outlive the write. The body is
  // written only while the owner's jwrite runs, between the record's head and trailer.
  owner.writeBody = [&] { EXPECT_TRUE(placed.jwrite(owner, JOURNAL_AFTER)); };
  const int64_t start = Position();
  ASSERT_TRUE(owner.jwrite(JOURNAL_AFTER));
  EXPECT_EQ(Position() - start, 18 + 8 + 115 + 4);  // head, chunk length, body, trailer

  BINDING_OBJ restored;
  // Must be in place before Undo, which reads the record through the owner and so fills restored.
  owner.readBody = [&] {
    JOURNAL_OPERATIONS op = JOURNAL_AFTER;
    EXPECT_TRUE(restored.jread(owner, op));
  };
  JournalWalker walker;
  // The walker is given the very object that wrote the record, because that one carries the
  // readBody callback.
  walker.On(KcxTypes::KCX_CGTitle, [&](const cKCXobject&) { return &owner; });
  ASSERT_TRUE(walker.Undo());
  EXPECT_EQ(restored.GetLockingFlag(), 9);
  EXPECT_EQ(restored.GetSizingFlag(), 2u);
  EXPECT_FALSE(restored.CanAutoArrange());
  EXPECT_TRUE(restored.IsRelativelyPos());
  // The anchor's container size travels too: 20 is the height of the rectangle given to
  // CalculateRelativeAnchor.
  EXPECT_EQ(restored.GetAnchor().containerHeight, 20);
  EXPECT_EQ(restored.GetAnchor().xMode, placed.GetAnchor().xMode);
  ExpectRect(restored, placed, "journal body");
}

// Runs without the journal fixture. Both calls must still return true, so an owner need not ask
// first whether a journal is open.
TEST(BoundObjectWithoutJournal, TheBodyWritesNothingAndSucceeds) {
  BINDING_OBJ object;
  cKCXobject owner;
  JOURNAL_OPERATIONS op = JOURNAL_AFTER;
  EXPECT_TRUE(object.jwrite(owner, op));
  EXPECT_TRUE(object.jread(owner, op));
}

}  // namespace
