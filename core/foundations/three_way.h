// The three-way answer of two ordered values (-1, 0 or 1), the step the objects' Compare functions chain.
#pragma once

template <typename V>
int ThreeWay(V a, V b) {
  return a < b ? -1 : (a > b ? 1 : 0);
}
