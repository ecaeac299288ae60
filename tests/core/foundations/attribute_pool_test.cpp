// CAttributePool: sharing equal values by reference and the identifiers that count them.
#include "core/foundations/attribute_pool.h"

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Pool = CAttributePool<std::string>;
using ID = Pool::CAttributeID;

// The pool hands over pointers to pointers, hence the double dereference. A result of zero marks
// two values as equal, which is what lets Add share an item.
int CompareText(const std::string* const* item, const std::string* const* value) {
  return (*item)->compare(**value);
}

// Joins the values in index order, so one string comparison checks content, order and length
// together. An empty pool gives an empty string.
std::string Items(const Pool& pool) {
  std::string out;
  for (int32_t i = 0; i < pool.Length(); ++i) out += (i ? " " : "") + pool[i];
  return out;
}

TEST(AttributePool, AddSharesEqualValuesAndIgnoresThePositionThen) {
  Pool pool(true, &CompareText);
  ID a = pool.Add("A");
  ID b = pool.Add("B");
  ID again = pool.Add("A", 1);
  EXPECT_EQ(again, a);
  EXPECT_EQ(pool.GetReferenceCount(a), 2);
  EXPECT_EQ(Items(pool), "A B");

  // Inserting at 0 shifts A to 1 and B to 2. The identifiers follow their items, not the positions
  // they were added at.
  ID x = pool.Add("X", 0);
  EXPECT_EQ(Items(pool), "X A B");
  EXPECT_EQ(pool.GetIndexFromID(x), 0);
  EXPECT_EQ(pool.GetIndexFromID(a), 1);
  EXPECT_EQ(pool.GetIndexFromID(b), 2);
  EXPECT_EQ(*pool.Get(b), "B");
  EXPECT_EQ(pool[b], "B");

  // Find returns a counted identifier, so B now has two references: b and found.
  ID found = pool.Find("B");
  EXPECT_EQ(found, b);
  EXPECT_EQ(pool.GetReferenceCount(b), 2);
  EXPECT_FALSE(pool.Find("missing").IsValid());
  EXPECT_EQ(pool.Length(), 3);
}

TEST(AttributePool, LastReleaseRemovesOnlyWhenThePoolSaysSo) {
  struct Case {
    bool removeUnreferenced;
    const char* afterRelease;
    int32_t indexOfC;
  };
  for (const Case& c : {Case{true, "A C", 1}, Case{false, "A B C", 2}}) {
    SCOPED_TRACE(c.removeUnreferenced ? "removes unreferenced" : "keeps unreferenced");
    Pool pool(c.removeUnreferenced, &CompareText);
    ID a = pool.Add("A");
    // The optional lets the test end this identifier's life early, which releases the one
    // reference B has.
    std::optional<ID> b = pool.Add("B");
    ID cId = pool.Add("C");
    b.reset();
    EXPECT_EQ(Items(pool), c.afterRelease);
    EXPECT_EQ(pool.GetIndexFromID(cId), c.indexOfC);
    EXPECT_EQ(pool[cId], "C");
    if (!c.removeUnreferenced) {
      ID kept = pool.GetPermanentID(1);
      EXPECT_EQ(pool.GetReferenceCount(kept), 1);  // the count was 0 before this identifier
      kept.Release();
      pool.Clear();  // removes B (count 0); A and C lose the reference of a and cId
      EXPECT_EQ(Items(pool), "");
    }
  }
}

TEST(AttributePool, ClearDropsOneReferencePerItem) {
  Pool pool(false, &CompareText);
  ID first = pool.Add("A");
  ID second = first;
  EXPECT_EQ(pool.GetReferenceCount(first), 2);
  ID single = pool.Add("B");
  // The counts go from A 2, B 1 to A 1, B 0. B is removed although this pool keeps unreferenced
  // items, and single then reads invalid.
  pool.Clear();
  EXPECT_EQ(Items(pool), "A");
  EXPECT_EQ(pool.GetReferenceCount(first), 1);
  EXPECT_FALSE(single.IsValid());
}

TEST(AttributePool, IdentifierCopiesCountAndEmptyOnesReadEmpty) {
  Pool pool(true, &CompareText);
  ID a = pool.Add("A");
  {
    ID copy(a);
    ID assigned;
    assigned = a;
    EXPECT_EQ(pool.GetReferenceCount(a), 3);
    // Assigning through the reference is a self-assignment. It must leave the count at 3, neither
    // releasing the item nor counting it twice.
    ID& alias = assigned;
    assigned = alias;
    EXPECT_EQ(pool.GetReferenceCount(a), 3);
  }
  EXPECT_EQ(pool.GetReferenceCount(a), 1);

  // With one item in the pool, -1 and 1 are the nearest indexes outside the range on either side.
  for (int32_t index : {-1, 1}) {
    SCOPED_TRACE(index);
    ID none = pool.GetPermanentID(index);
    EXPECT_FALSE(none.IsValid());
    EXPECT_EQ(pool.Get(none), nullptr);
    EXPECT_EQ(pool.GetIndexFromID(none), -1);
    EXPECT_EQ(pool.GetReferenceCount(none), 0);
    EXPECT_EQ(pool.Remove(none), -1);
    EXPECT_EQ(pool[none], "");
    pool.IncReference(none);
  }
  EXPECT_EQ(pool[5], "");
  // An index out of range yields a stand-alone value, so this write reaches no item and the next
  // access reads empty again.
  pool[5] = "lost";
  EXPECT_EQ(pool[5], "");
  EXPECT_EQ(Items(pool), "A");
}

TEST(AttributePool, IdentifiersCompareByIdentityAndEmptyOnesComeFirst) {
  Pool one(true, &CompareText);
  Pool other(true, &CompareText);
  ID a = one.Add("A");
  ID b = one.Add("B");
  ID otherA = other.Add("A");
  const ID empty1, empty2;
  EXPECT_TRUE(empty1 == empty2);
  EXPECT_FALSE(empty1 < empty2);
  EXPECT_FALSE(empty1 > empty2);
  EXPECT_TRUE(empty1 < a);
  EXPECT_TRUE(a > empty1);
  EXPECT_NE(a, empty1);
  EXPECT_NE(a, otherA);  // equal values, different pools
  // Which of two valid identifiers comes first is left open; the test asks just that exactly one
  // of the two orders holds.
  EXPECT_TRUE((a < b) != (b < a));
  EXPECT_TRUE((a < otherA) != (otherA < a));
  EXPECT_TRUE(a <= ID(a));
  EXPECT_TRUE(a >= ID(a));
}

TEST(AttributePool, SetMovesTheReferenceAndTheSameValueChangesNothing) {
  Pool pool(true, &CompareText);
  ID keepA = pool.Add("A");
  ID id = pool.Add("A");
  const std::string a = "A", b = "B";
  pool.Set(id, &a);
  EXPECT_EQ(pool.GetReferenceCount(id), 2);
  // A had two references, keepA and id. Moving id to B leaves one on each item.
  pool.Set(id, &b);
  EXPECT_EQ(pool[id], "B");
  EXPECT_EQ(pool.GetReferenceCount(id), 1);
  EXPECT_EQ(pool.GetReferenceCount(keepA), 1);
  pool.Set(keepA, &b);
  EXPECT_EQ(Items(pool), "B");  // A lost its last reference
  EXPECT_EQ(pool.GetReferenceCount(id), 2);
  pool.Set(id, nullptr);
  EXPECT_FALSE(id.IsValid());
  EXPECT_EQ(pool.GetReferenceCount(keepA), 1);
}

TEST(AttributePool, HandlesShareDataUntilTheLastOneGoes) {
  std::optional<Pool> first(std::in_place, true, &CompareText);
  Pool second;
  // Assignment shares the data instead of copying it, so the A added through first afterwards
  // shows up in second.
  second = *first;
  ID a = first->Add("A");
  EXPECT_EQ(Items(second), "A");
  EXPECT_EQ(second.Add("A"), a);
  first.reset();
  EXPECT_TRUE(a.IsValid());
  EXPECT_EQ(*second.Get(a), "A");
  // This was the last handle, so the data goes while a is still alive. The identifier has to
  // notice that and read invalid.
  second.Destroy();
  EXPECT_FALSE(a.IsValid());
  EXPECT_EQ(second.Get(a), nullptr);
  EXPECT_EQ(second.Length(), 0);

  Pool late;
  EXPECT_FALSE(late.Add("A").IsValid());
  late.Initialize(true, &CompareText);
  EXPECT_TRUE(late.Add("A").IsValid());
}

TEST(AttributePool, RemoveEmptiesTheIdentifierSoNothingIsReleasedTwice) {
  Pool pool(false, &CompareText);
  ID a = pool.Add("A");
  std::optional<ID> copy(a);
  EXPECT_EQ(pool.Remove(*copy), 0);
  EXPECT_FALSE(copy->IsValid());
  EXPECT_EQ(pool.GetReferenceCount(a), 1);
  // Remove already emptied this identifier, so destroying it must not take a second reference away
  // from A.
  copy.reset();
  EXPECT_EQ(pool.GetReferenceCount(a), 1);
  copy.emplace(a);
  EXPECT_EQ(pool.Remove(*copy), 0);
  EXPECT_EQ(pool.GetReferenceCount(a), 1);

  // The foreign identifier has the same value and index as an item of pool. It is still refused,
  // and keeps its own item.
  Pool other(false, &CompareText);
  ID foreign = other.Add("A");
  EXPECT_EQ(pool.Remove(foreign), -1);
  EXPECT_TRUE(foreign.IsValid());
}

TEST(AttributePool, ForceRemovedItemsIdentifierReadsInvalidAndTheReusedItemStartsFresh) {
  Pool pool(false, &CompareText);
  ID a = pool.Add("A");
  ID b = pool.Add("B");
  ID c = pool.Add("C");
  // The second reference is what carries C through the Clear below: 2 drops to 1, while A and B
  // drop from 1 to 0.
  ID c2 = c;
  pool.Clear();  // A and B lose their only reference and go, although a and b still hold them
  EXPECT_EQ(Items(pool), "C");
  for (const ID* removed : {&a, &b}) {
    EXPECT_FALSE(removed->IsValid());
    EXPECT_EQ(pool.Get(*removed), nullptr);
    EXPECT_EQ(pool.GetIndexFromID(*removed), -1);
    EXPECT_EQ(pool[*removed], "");
  }

  ID d = pool.Add("D");  // lands on A's parked object, which held two references' worth of history
  EXPECT_EQ(Items(pool), "C D");
  EXPECT_FALSE(a.IsValid());
  EXPECT_NE(a, d);
  EXPECT_EQ(pool.GetReferenceCount(d), 1);
  // Overwriting the stale identifiers releases whatever they still hold. D may sit on the same
  // object as A did, and its count must not fall because of that.
  a = ID();
  b = ID();
  EXPECT_EQ(pool.GetReferenceCount(d), 1);
  EXPECT_EQ(pool.GetIndexFromID(d), 1);

  // Forced release of a shared item only drops a reference; of a last one it removes the item.
  ID d2 = d;
  d.Release(true);
  EXPECT_EQ(Items(pool), "C D");
  d2.Release(true);
  EXPECT_EQ(Items(pool), "C");
}

TEST(AttributePool, MoveAndSwapKeepIdentifiersOnTheirItems) {
  Pool pool(true, &CompareText);
  std::vector<ID> ids;
  for (const char* v : {"A", "B", "C", "D"}) ids.push_back(pool.Add(v));
  // The target index is counted before the old slot closes: A goes in front of C at 2, then slot 0
  // disappears and A ends at 1. The return value is still 2.
  EXPECT_EQ(pool.Move(0, 2), 2);
  EXPECT_EQ(Items(pool), "B A C D");
  // A target out of range means the end, reported as the length, 4, and not as the final index, 3.
  EXPECT_EQ(pool.Move(1, -1), 4);
  EXPECT_EQ(Items(pool), "B C D A");
  EXPECT_EQ(pool.Swap(0, 3), 3);
  EXPECT_EQ(Items(pool), "A C D B");
  EXPECT_EQ(pool.Swap(0, 4), -1);
  EXPECT_EQ(pool.Move(4, 0), -1);
  for (const ID& id : ids) EXPECT_EQ(pool[pool.GetIndexFromID(id)], *pool.Get(id));
  EXPECT_EQ(pool.GetIndexFromID(ids[1]), 3);
}

TEST(AttributePool, CopyBringsUnreferencedItems) {
  Pool source(false, &CompareText);
  ID a = source.Add("A");
  ID b = source.Add("B");
  Pool keeping(false, &CompareText);
  ID old = keeping.Add("old");
  keeping.Copy(source);
  EXPECT_EQ(Items(keeping), "A B");
  EXPECT_FALSE(old.IsValid());
  ID copiedA = keeping.GetPermanentID(0);
  // The one reference is copiedA itself, so the copied items arrived with a count of 0. The
  // identifiers held on source do not count here.
  EXPECT_EQ(keeping.GetReferenceCount(copiedA), 1);

  Pool removing(true, &CompareText);
  // Copied items come without references, and this pool does not keep such items, so it ends up
  // empty.
  removing.Copy(source);
  EXPECT_EQ(Items(removing), "");
  EXPECT_EQ(&source.Copy(source), &source);
  EXPECT_EQ(Items(source), "A B");
}

TEST(AttributePool, WithoutCompareFunctionValuesCompareBytewise) {
  // A uint32_t has no padding bits, so equal numbers have equal bytes and a bytewise comparison
  // finds them.
  CAttributePool<uint32_t> colours(true, nullptr);
  auto red = colours.Add(0x0000FFu);
  auto again = colours.Add(0x0000FFu);
  auto blue = colours.Add(0xFF0000u);
  EXPECT_EQ(red, again);
  EXPECT_NE(red, blue);
  EXPECT_EQ(colours.Length(), 2);
  EXPECT_EQ(colours.GetReferenceCount(red), 2);
}

TEST(AttributePool, IdentifierListsReleaseTheirReferencesWhenDestroyed) {
  Pool pool(true, &CompareText);
  ID a = pool.Add("A");
  {
    ARRAY<ID> list;
    list.Insert(a);
    list.Insert(a);
    list.Insert(pool.Add("B"));
    EXPECT_EQ(pool.GetReferenceCount(a), 3);
    list.Remove(0);  // parked, still holding its reference
    EXPECT_EQ(pool.GetReferenceCount(a), 3);
    list[7] = a;  // the stand-alone value holds it only until the next access out of range
    EXPECT_EQ(pool.GetReferenceCount(a), 4);
    EXPECT_FALSE(list[8].IsValid());
    EXPECT_EQ(pool.GetReferenceCount(a), 3);
    // Releases the parked element along with the listed ones. That leaves a as the sole holder of
    // A, and B goes because the list held its last reference.
    list.destroy();
    EXPECT_EQ(pool.GetReferenceCount(a), 1);
    EXPECT_EQ(Items(pool), "A");
    list.Insert(a);
  }
  EXPECT_EQ(pool.GetReferenceCount(a), 1);
}

// A pool with a derived handle, as the category list keeps one, reaches the protected search and release.
class SeekingPool : public Pool {
 public:
  using Pool::Pool;
  using Pool::RemoveItem;
  using Pool::Seek;
};

TEST(AttributePool, SeekPointsAtTheItemsIndex) {
  SeekingPool pool(false, &CompareText);
  ID a = pool.Add("A");
  ID b = pool.Add("B");
  // The pointer leads to the index stored with the item, so after the Move below it reads 0
  // without another Seek.
  int32_t* index = pool.Seek("B");
  ASSERT_NE(index, nullptr);
  EXPECT_EQ(*index, 1);
  pool.Move(1, 0);
  EXPECT_EQ(*index, 0);
  EXPECT_EQ(pool.Seek("C"), nullptr);
  EXPECT_EQ(pool.RemoveItem(2, false), -1);
  // B is at index 0 after the move. Its count falls to 0, but the pool keeps unreferenced items
  // and b stays valid.
  EXPECT_EQ(pool.RemoveItem(0, false), 0);
  EXPECT_EQ(pool.GetReferenceCount(b), 0);
  EXPECT_TRUE(b.IsValid());
}

// ---- 10,000 random operations against a plain model of the pool.

struct ModelItem {
  int value;
  // Can be lower than the number of identifiers held on the item, because Clear takes a reference
  // that no holder gave up.
  int references;
  int life;  // tells a removed item from a later one of the same value
};

struct HeldID {
  CAttributePool<int>::CAttributeID id;
  int life;  // -1: expected to read invalid
};

// Applies each random operation to the real pool and to a plain vector, then compares the two.
// Every entry of held_ pairs a real identifier with the life of the model item it should point at,
// so moved, removed and re-added items can be told apart.
class PoolModel {
 public:
  PoolModel(bool removeUnreferenced, bool withCompare)
      : pool_(removeUnreferenced, withCompare ? &CompareInts : nullptr), removeUnreferenced_(removeUnreferenced) {}

  void Run(int operations, unsigned seed) {
    std::mt19937 random(seed);
    for (int step = 0; step < operations; ++step) {
      // Drops win when many identifiers are held, so the checks stay quick.
      const int choice = held_.size() > 60 ? 50 : static_cast<int>(random() % 100);
      // An empty held_ forces an Add, because Pick takes a remainder by its size and would divide
      // by zero.
      if (choice < 30 || held_.empty()) {
        // Positions run from -1 to two past the last item, so both out-of-range sides occur. With
        // 5 items that is -1 to 6, where 5 is the regular end.
        Add(static_cast<int>(random() % 40), static_cast<int>(random() % (items_.size() + 3)) - 1);
      } else if (choice < 45) {
        Share(Pick(random));
      } else if (choice < 60) {
        Drop(Pick(random));
      } else if (choice < 68) {
        RemoveThroughPool(Pick(random));
      } else if (choice < 75) {
        Set(Pick(random), static_cast<int>(random() % 40));
      } else if (choice < 80) {
        ForceRelease(Pick(random));
      } else if (choice < 90) {
        Move(static_cast<int>(random() % (items_.size() + 2)) - 1,
             static_cast<int>(random() % (items_.size() + 2)) - 1);
      } else if (choice < 99) {
        Swap(static_cast<int>(random() % (items_.size() + 1)), static_cast<int>(random() % (items_.size() + 1)));
      } else {
        Clear();
      }
      Check(step);
      // A failed ASSERT inside Check returns from Check alone, so the loop has to stop itself.
      if (::testing::Test::HasFailure()) return;
    }
  }

  // Deletes the pool while identifiers are held: they must all read invalid, and dropping them is harmless.
  void DeleteThePool() {
    pool_.Destroy();
    for (const HeldID& h : held_) EXPECT_FALSE(h.id.IsValid());
    held_.clear();
  }

  size_t Held() const { return held_.size(); }

 private:
  // Run draws values from 0 to 39, so the subtraction cannot overflow.
  static int CompareInts(const int* const* item, const int* const* value) { return **item - **value; }

  size_t Pick(std::mt19937& random) const { return random() % held_.size(); }

  int Find(int value) const {
    for (size_t i = 0; i < items_.size(); ++i) {
      if (items_[i].value == value) return static_cast<int>(i);
    }
    return -1;
  }

  int IndexOfLife(int life) const {
    for (size_t i = 0; i < items_.size(); ++i) {
      if (items_[i].life == life) return static_cast<int>(i);
    }
    return -1;
  }

  // The model of releasing one reference of the item of that life (force: remove it when left without).
  void Release(int life, bool force) {
    const int index = IndexOfLife(life);
    if (index < 0) return;
    ModelItem& item = items_[static_cast<size_t>(index)];
    // The count may already be 0. With two holders, Clear lowers 2 to 1, the first drop gives 0
    // and the second must not make it negative.
    if (item.references > 0) --item.references;
    if ((removeUnreferenced_ || force) && item.references < 1) {
      // Other identifiers may still point at this item after a Clear or a forced release; they are
      // expected to read invalid from now on.
      for (HeldID& h : held_) {
        if (h.life == life) h.life = -1;
      }
      items_.erase(items_.begin() + index);
    }
  }

  int AddToModel(int value, int position) {
    const int found = Find(value);
    if (found >= 0) {
      ++items_[static_cast<size_t>(found)].references;
      return items_[static_cast<size_t>(found)].life;
    }
    const int at = position < 0 || position > static_cast<int>(items_.size()) ? static_cast<int>(items_.size())
                                                                             : position;
    // Lives start at 1 and are not reused, so an item added again with an old value does not
    // revive identifiers of the removed one.
    items_.insert(items_.begin() + at, ModelItem{value, 1, ++lastLife_});
    return lastLife_;
  }

  void Add(int value, int position) {
    // Braced initialisers are evaluated left to right, so the pool adds first and the model
    // second. The temporary identifier is gone by the end of the statement and leaves one net
    // reference.
    held_.push_back({pool_.Add(value, position), AddToModel(value, position)});
  }

  void Share(size_t k) {
    HeldID copy{held_[k].id, held_[k].life};
    if (copy.life >= 0) ++items_[static_cast<size_t>(IndexOfLife(copy.life))].references;
    held_.push_back(copy);
  }

  void Drop(size_t k) {
    // Read before the erase, which destroys the entry and shifts the later identifiers down by
    // assignment.
    const int life = held_[k].life;
    held_.erase(held_.begin() + static_cast<std::ptrdiff_t>(k));
    if (life >= 0) Release(life, false);
  }

  void RemoveThroughPool(size_t k) {
    HeldID& h = held_[k];
    // Looked up first, since the Release below may erase the item from the model.
    const int expected = h.life >= 0 ? IndexOfLife(h.life) : -1;
    EXPECT_EQ(pool_.Remove(h.id), expected);
    EXPECT_FALSE(h.id.IsValid());
    if (h.life >= 0) Release(h.life, false);
    h.life = -1;
  }

  void Set(size_t k, int value) {
    // The new reference is counted before the old one goes, as the pool does.
    const int life = AddToModel(value, -1);
    if (held_[k].life >= 0) Release(held_[k].life, false);
    pool_.Set(held_[k].id, &value);
    // Set last because Release may have just marked this entry with -1.
    held_[k].life = life;
  }

  void ForceRelease(size_t k) {
    const int life = held_[k].life;
    held_[k].id.Release(true);
    held_[k].life = -1;
    if (life >= 0) Release(life, true);
  }

  // Each item loses one reference, whoever holds it; identifiers of the items that go read invalid after.
  void Clear() {
    // Runs backwards so that erasing an item does not shift those still to be visited.
    for (size_t i = items_.size(); i-- > 0;) Release(items_[i].life, true);
    pool_.Clear();
  }

  void Move(int from, int to) {
    const int n = static_cast<int>(items_.size());
    int expected = -1;
    if (from >= 0 && from < n) {
      expected = from == to ? to : (to < 0 || to >= n ? n : to);
      if (from != to) {
        const ModelItem moved = items_[static_cast<size_t>(from)];
        items_.insert(items_.begin() + expected, moved);
        // Inserting in front of the old slot pushes it up by one. Moving 3 to 1 among 4 items
        // inserts at 1 and erases at 4; moving 0 to 2 erases at 0.
        items_.erase(items_.begin() + (expected < from ? from + 1 : from));
      }
    }
    EXPECT_EQ(pool_.Move(from, to), expected) << from << " -> " << to;
  }

  void Swap(int i, int j) {
    const int n = static_cast<int>(items_.size());
    // Negative indexes need no test here, as Run draws both from 0 up to the length.
    const bool inRange = i < n && j < n;
    if (inRange) std::swap(items_[static_cast<size_t>(i)], items_[static_cast<size_t>(j)]);
    EXPECT_EQ(pool_.Swap(i, j), inRange ? j : -1);
  }

  void Check(int step) {
    SCOPED_TRACE(testing::Message() << "after step " << step);
    ASSERT_EQ(pool_.Length(), static_cast<int32_t>(items_.size()));
    for (size_t i = 0; i < items_.size(); ++i) ASSERT_EQ(pool_[static_cast<int32_t>(i)], items_[i].value) << i;
    for (const HeldID& h : held_) {
      if (h.life < 0) {
        ASSERT_FALSE(h.id.IsValid());
        ASSERT_EQ(pool_.Get(h.id), nullptr);
        continue;
      }
      const int index = IndexOfLife(h.life);
      // An entry with a life must have its item in the model; this also guards the indexing below.
      ASSERT_GE(index, 0);
      ASSERT_EQ(pool_.GetIndexFromID(h.id), index);
      ASSERT_EQ(*pool_.Get(h.id), items_[static_cast<size_t>(index)].value);
      ASSERT_EQ(pool_.GetReferenceCount(h.id), items_[static_cast<size_t>(index)].references);
    }
  }

  CAttributePool<int> pool_;
  bool removeUnreferenced_;
  std::vector<ModelItem> items_;
  // Declared after pool_, so the identifiers are destroyed before the pool handle.
  std::vector<HeldID> held_;
  int lastLife_ = 0;
};

TEST(AttributePool, RandomOperationsAgreeWithAPlainModel) {
  struct Variant {
    bool removeUnreferenced;
    bool withCompare;
  };
  for (const Variant v : {Variant{true, true}, Variant{false, false}}) {
    SCOPED_TRACE(v.removeUnreferenced ? "removing unreferenced, compare function" : "keeping unreferenced, bytes");
    PoolModel model(v.removeUnreferenced, v.withCompare);
    model.Run(10000, v.removeUnreferenced ? 7u : 8u);
    // Without held identifiers the check in DeleteThePool would pass without testing anything.
    EXPECT_GT(model.Held(), 0u);
    model.DeleteThePool();
  }
}

}  // namespace
