// A first-in first-out queue in one buffer that is reused, so taking and giving back items
// allocates nothing once the buffer is large enough. The buffer's size is a power of two, so a
// place in it is found with a mask: every key passes through here.
#pragma once

#include <bit>
#include <cstddef>
#include <vector>

#include "console/check.h"

namespace console {

template <typename T>
class RingQueue {
 public:
  explicit RingQueue(size_t capacity = 64) : items_(std::bit_ceil(capacity < 2 ? 2 : capacity)) {}

  bool empty() const { return count_ == 0; }
  size_t size() const { return count_; }
  const T& front() const {
    VISTREL_CHECK(count_ > 0);
    return items_[head_];
  }
  void push_back(const T& item) {
    if (count_ == items_.size()) grow();
    items_[(head_ + count_) & (items_.size() - 1)] = item;
    ++count_;
  }
  void pop_front() {
    VISTREL_CHECK(count_ > 0);
    head_ = (head_ + 1) & (items_.size() - 1);
    --count_;
  }
  void clear() {
    head_ = 0;
    count_ = 0;
  }

 private:
  // Only when more items wait than ever before.
  void grow() {
    std::vector<T> bigger(items_.size() * 2);
    for (size_t i = 0; i < count_; ++i) bigger[i] = items_[(head_ + i) & (items_.size() - 1)];
    items_.swap(bigger);
    head_ = 0;
  }

  std::vector<T> items_;
  size_t head_ = 0;
  size_t count_ = 0;
};

}  // namespace console
