// Helpers shared by the property set files: the lexicographic member order.
#pragma once

#include <functional>

namespace property_sets {

// Walks member pairs in a set's comparison order: the first pair where op holds decides true, the first
// pair that is not equal decides false, and equal pairs go on.
template <class Op>
class LexOrder {
 public:
  template <class M>
  LexOrder& operator()(const M& a, const M& b) {
    if (decided_ < 0) {
      if (Op()(a, b)) decided_ = 1;
      else if (!(a == b)) decided_ = 0;
    }
    return *this;
  }
  bool Result() const { return decided_ == 1; }

 private:
  int decided_ = -1;
};

using Less = LexOrder<std::less<>>;
using Greater = LexOrder<std::greater<>>;

}  // namespace property_sets
