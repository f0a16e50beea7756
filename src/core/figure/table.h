#pragma once
// A 1-based table of the figure: entry 0 exists, is never written and so is never an object.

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
  // whose check state is 0, so a reference read from a damaged file never reaches memory outside
  // the table and never names an object. A write through such an index goes to a scratch record
  // that is cleared again at the next such access: it is dropped.
  T& operator[](int i) {
    if (Holds(i)) return items_[static_cast<std::size_t>(i)];
    scratch_ = T{};
    return scratch_;
  }
  const T& operator[](int i) const { return items_[Holds(i) ? static_cast<std::size_t>(i) : 0]; }

 private:
  std::vector<T> items_ = std::vector<T>(1);
  T scratch_{};
};

}  // namespace zm
