// What the program holds through new and delete, counted block by block as
// it takes and gives them back, so that a long run sees its own holdings
// without the allocator's caches of freed blocks, which malloc's statistics
// count as in use.
#pragma once

#include <cstddef>

namespace orvella::soak {

struct LiveHeap {
  std::size_t blocks = 0;
  std::size_t bytes = 0;
};

LiveHeap LiveAllocations();

}  // namespace orvella::soak
