// The one allocate/free pair (platform/speicher.h) as an allocator of the
// standard containers, and a shortage of memory made on purpose, for the
// diagnostics and for the tests of what the game does when memory runs out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

#include "platform/speicher.h"

// After `bloecke` more blocks every request of Speicher_Anfordern and
// Speicher_Anfordern_Leer fails (null); -1 ends the shortage.
void Speicher_Mangel_Simulieren(int32_t bloecke);

// A request that fails throws std::bad_alloc, as the containers expect. The
// match records grow their arrays through it.
template <typename T>
struct Speicher_Allokator {
  using value_type = T;
  Speicher_Allokator() = default;
  template <typename U>
  Speicher_Allokator(const Speicher_Allokator<U>&) {}  // NOLINT: converts like std::allocator
  T* allocate(std::size_t n) {
    if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_alloc();
    void* p = Speicher_Anfordern(n * sizeof(T));
    if (p == nullptr) throw std::bad_alloc();
    return static_cast<T*>(p);
  }
  void deallocate(T* p, std::size_t) { Speicher_Befreien(static_cast<void*>(p)); }
  template <typename U>
  bool operator==(const Speicher_Allokator<U>&) const {
    return true;
  }
};
