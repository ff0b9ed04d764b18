// A set of the values of a small enumeration (at most 64 values, numbered
// from 0), one bit each.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace tc {

template <typename Enum>
class EnumSet {
 public:
  constexpr EnumSet() = default;
  constexpr EnumSet(std::initializer_list<Enum> values) {
    for (Enum value : values) bits_ |= Bit(value);
  }
  constexpr bool Has(Enum value) const { return (bits_ & Bit(value)) != 0; }
  constexpr void Add(Enum value) { bits_ |= Bit(value); }
  constexpr EnumSet& operator|=(EnumSet other) {
    bits_ |= other.bits_;
    return *this;
  }
  // Whether every value of this set is in "other".
  constexpr bool Within(EnumSet other) const { return (bits_ & ~other.bits_) == 0; }

 private:
  static constexpr std::uint64_t Bit(Enum value) {
    return std::uint64_t{1} << static_cast<unsigned>(value);
  }
  std::uint64_t bits_ = 0;
};

}  // namespace tc
