/*
 * Replaces the global new and delete, so that every form defined here goes through Take or
 * GiveBack. Those two keep a running count of blocks and bytes, which LiveAllocations reads. The
 * counters are atomic because blocks may be taken and freed on different threads.
 */
#include "tests/soak/live_heap.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> live_blocks{0};
std::atomic<std::size_t> live_bytes{0};

void* Take(std::size_t size) {
  // A request for 0 bytes takes 1, so a null from malloc means failure and nothing else.
  void* block = std::malloc(size ? size : 1);
  if (!block) throw std::bad_alloc();
  live_blocks.fetch_add(1, std::memory_order_relaxed);
  // Counts the usable size, which may exceed the request; GiveBack measures the same way, so both
  // sides cancel exactly.
  live_bytes.fetch_add(malloc_usable_size(block), std::memory_order_relaxed);
  return block;
}

void GiveBack(void* block) noexcept {
  if (!block) return;
  live_blocks.fetch_sub(1, std::memory_order_relaxed);
  // Has to be read before free, while the block is still valid.
  live_bytes.fetch_sub(malloc_usable_size(block), std::memory_order_relaxed);
  std::free(block);
}

}  // namespace

void* operator new(std::size_t size) { return Take(size); }
void* operator new[](std::size_t size) { return Take(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Take(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
  return operator new(size, tag);
}
void operator delete(void* block) noexcept { GiveBack(block); }
void operator delete[](void* block) noexcept { GiveBack(block); }
void operator delete(void* block, std::size_t) noexcept { GiveBack(block); }
void operator delete[](void* block, std::size_t) noexcept { GiveBack(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { GiveBack(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { GiveBack(block); }

namespace orvella::soak {

LiveHeap LiveAllocations() {
  return {live_blocks.load(std::memory_order_relaxed), live_bytes.load(std::memory_order_relaxed)};
}

}  // namespace orvella::soak
