// The move of one entry of an order (the plan types of a run, the registry's columns and plan
// types by display position) to another position: the entries between shift by one position
// towards the place it left.
#pragma once

namespace planregistry {

// at(p) is the entry at position p (0 .. count - 1), by reference. False, and nothing moved, when
// either position lies outside.
template <class At>
bool MoveInOrder(int count, int from, int to, At at) {
  if (from < 0 || from >= count || to < 0 || to >= count) return false;
  const auto moved = at(from);
  if (to < from) {
    for (int p = from; p > to; --p) at(p) = at(p - 1);
  } else {
    for (int p = from; p < to; ++p) at(p) = at(p + 1);
  }
  at(to) = moved;
  return true;
}

}  // namespace planregistry
