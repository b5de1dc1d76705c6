#pragma once
// Lets the machine settle between the runs of a benchmark.

#include <chrono>
#include <thread>

#if defined(__linux__)
#include <unistd.h>
#endif

namespace cargabal::bench {

// The file system finishes with what the benchmark just wrote or removed (a document of hundreds of
// megabytes still being written back, or on a disk mounted with discard, gigabytes of freed blocks)
// before the next run starts, so that the benchmark's own files do not slow the run it measures.
inline void Assentar() {
#if defined(__linux__)
  ::sync();
#endif
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
}

}  // namespace cargabal::bench
