#pragma once

#include <cstdint>

namespace tulvane::test {

// The bytes this process has read so far through read calls of any kind (rchar of
// /proc/self/io, which counts the hundred-odd bytes of its own reading too): whether code
// read a file again shows without wrapping the system calls.
std::uint64_t octetsLusParLeProcessus();

}  // namespace tulvane::test
