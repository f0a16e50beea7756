#pragma once
// A 1-based table of the figure: entry 0 exists, is never written and so is never an object.

#include <cassert>
#include <cstddef>
#include <vector>

namespace zm {

template <class T>
class Table {
 public:
  // Entries 0 ... lastIndex, all default records.
  void Reset(int lastIndex) { items_.assign(static_cast<std::size_t>(lastIndex) + 1, T{}); }

  int LastIndex() const { return static_cast<int>(items_.size()) - 1; }

  // True for an index that names a real entry (1 ... LastIndex).
  bool Holds(int i) const { return i >= 1 && i <= LastIndex(); }

  // An index that names no entry (0, or one outside the table) reads entry 0, a default record
  // whose check state is 0: a null reference, or one that names nothing, reads as no object.
  const T& operator[](int i) const { return items_[Holds(i) ? static_cast<std::size_t>(i) : 0]; }

  // Writing goes only to an entry the table holds: files are checked when they are read and the
  // program writes only objects and steps it made, so any other index is a fault, which builds
  // with assertions stop at. Without them the write goes to a scratch record, cleared at each
  // such access, so it reaches neither memory outside the table nor entry 0.
  T& operator[](int i) {
    assert(Holds(i) && "a write through an index that names no entry of the table");
    if (Holds(i)) return items_[static_cast<std::size_t>(i)];
    scratch_ = T{};
    return scratch_;
  }

 private:
  std::vector<T> items_ = std::vector<T>(1);
  T scratch_{};
};

}  // namespace zm
