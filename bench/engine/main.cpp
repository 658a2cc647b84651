// The one main of engine_bench; each bench file only registers its benchmarks.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
