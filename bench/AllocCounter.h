// Heap allocations of the benchmark program, counted through a replaced global operator new.
#pragma once
#include <cstddef>

namespace bench {
size_t allocationCount();
}
