// A fixed row of things numbered from 1, as their pictures and slots are.
#pragma once

#include <cassert>

namespace quillmere {

// The numbers from `first` to `last`, for a range-based loop.
struct Numbers {
  struct Iterator {
    int number;
    constexpr int operator*() const { return number; }
    constexpr void operator++() { ++number; }
    constexpr bool operator!=(Iterator end) const { return number < end.number; }
  };
  constexpr Iterator begin() const { return {first}; }
  constexpr Iterator end() const { return {last + 1}; }

  int first, last;
};

template <class T, int N>
struct Numbered {
  static constexpr int count = N;
  static constexpr Numbers numbers() { return {1, N}; }

  constexpr T& operator[](int number) { return items[indexOf(number)]; }
  constexpr const T& operator[](int number) const { return items[indexOf(number)]; }
  constexpr const T* begin() const { return items; }
  constexpr const T* end() const { return items + N; }

  // The number of the first item that passes the test, or 0.
  template <class Test>
  constexpr int find(Test test) const {
    for (int number : numbers())
      if (test((*this)[number])) return number;
    return 0;
  }

  T items[N]{};

 private:
  static constexpr int indexOf(int number) {
    assert(number >= 1 && number <= N);
    return number - 1;
  }
};

}  // namespace quillmere
