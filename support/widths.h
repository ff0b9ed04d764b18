// The widths of the compiler's counters. The console build keeps line numbers,
// list positions, variable sizes, array bounds and label numbers in 32 bits;
// the DOS build keeps them in 16 bits and they wrap as 16-bit values there.
// This is the only place where the two builds differ.
#pragma once

#include <cstdint>
#include <limits>

namespace tc {

#if defined(COMPILER_DOS_WIDTHS)
using Counter = std::int16_t;
#else
using Counter = std::int32_t;
#endif

using LineNumber = Counter;   // the source line a diagnostic shows
using Position = Counter;     // an entry's place in one of the scanner's lists
using Size = Counter;         // bytes of storage of a variable
using Bound = Counter;        // an array bound
using LabelNumber = Counter;  // the number behind a numbered label

inline constexpr std::int64_t kCounterMax = std::numeric_limits<Counter>::max();

// Adds one with the wrap-around of the build's width.
inline Counter Wrapped(std::int64_t value) { return static_cast<Counter>(value); }

}  // namespace tc
