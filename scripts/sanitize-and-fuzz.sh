#!/usr/bin/env bash
# Builds the whole project with clang, AddressSanitizer and UndefinedBehaviorSanitizer,
# warnings as errors, and runs the whole suite under them (build-asan/),
# then builds the libFuzzer targets with clang (build-fuzz/) and runs each on its seeds
# plus new inputs. Any report fails.
# The run is repeatable: a fixed random seed (FUZZ_SEED, 1 by default), a fixed number of
# inputs per target, and a fresh corpus, so every machine tries the same inputs in the same
# order; FUZZ_SECONDS (90 by default) only bounds a slow machine, which then tries a prefix
# of them. For a search of its own, give another FUZZ_SEED, or FUZZ_SEED=0 for a random one.
# A crashing input is written to build-fuzz/crashes/; once mended, add it to the target's
# seeds in fuzz/seeds/.
set -euo pipefail
cd "$(dirname "$0")/.."
fuzz_seconds="${FUZZ_SECONDS:-90}"
fuzz_seed="${FUZZ_SEED:-1}"
jobs="$(nproc)"

# Huge counts must reach the program's own refusal (std::bad_alloc), not ASan's.
export ASAN_OPTIONS="allocator_may_return_null=1:detect_leaks=0:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen

mkdir -p build-fuzz/crashes
# FUZZ_ONLY=1 skips the sanitizer suite, for a run of the fuzz targets alone.
if [ "${FUZZ_ONLY:-0}" != 1 ]; then
  start=$(date +%s)
  mkdir -p build-asan
  # With clang, warnings as errors: the plain build is GCC's, so every source file is built
  # by both compilers. A sanitizer build made with GCC before is made afresh.
  if [ -f build-asan/CMakeCache.txt ] && ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang++' build-asan/CMakeCache.txt; then
    rm -rf build-asan
    mkdir -p build-asan
  fi
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DGREYLAB_SANITIZE=ON \
    -DGREYLAB_WERROR=ON > build-asan/configure.log || { cat build-asan/configure.log; exit 1; }
  # Everything, the program and the benchmarks too, so that clang sees every file.
  ninja -C build-asan
  # The real-program checks under Xvfb run in the plain build; here, the case tables, the
  # scenarios and the window layouts on three screens.
  (cd build-asan && ctest --output-on-failure -j "$jobs" -E '^real_program$')
  echo "sanitizer suite: $(( $(date +%s) - start )) s"
fi

start=$(date +%s)
cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ > build-fuzz/configure.log ||
  { cat build-fuzz/configure.log; exit 1; }
ninja -C build-fuzz fuzz_number_conventions fuzz_readers fuzz_windows fuzz_data_files fuzz_project_file fuzz_sample_file fuzz_cli_input
failed=0
pids=()
targets=(numbers:fuzz_number_conventions:400000 readers:fuzz_readers:40000 windows:fuzz_windows:300
         data_files:fuzz_data_files:20000 project_file:fuzz_project_file:200000 sample_file:fuzz_sample_file:10000
         cli_input:fuzz_cli_input:100000)
# The targets run side by side (each on one core), then report in order.
for target in "${targets[@]}"; do
  IFS=: read -r seeds program runs <<< "$target"
  corpus="build-fuzz/corpus-$seeds"
  rm -rf "$corpus"
  mkdir -p "$corpus"
  options=(-seed="$fuzz_seed" -runs="$runs" -max_total_time="$fuzz_seconds" -timeout=60 -rss_limit_mb=4096
           -artifact_prefix=build-fuzz/crashes/"$seeds"- -print_final_stats=1)
  # The toolkit keeps its own allocations to the end of the process; the window fuzzer's
  # coverage at its end is its reach.
  if [ "$seeds" = windows ]; then options+=(-detect_leaks=0 -print_coverage=1); fi
  # A data file may claim any size: the readers must stay within what the budget and the
  # reading limits allow, here 1 GB in all and 512 MB in one allocation.
  if [ "$seeds" = data_files ]; then options+=(-rss_limit_mb=1024 -malloc_limit_mb=512); fi
  build-fuzz/"$program" "${options[@]}" "$corpus" "fuzz/seeds/$seeds" > "build-fuzz/$program.log" 2>&1 &
  pids+=("$!")
done
for i in "${!targets[@]}"; do
  IFS=: read -r seeds program runs <<< "${targets[$i]}"
  if wait "${pids[$i]}"; then
    echo "$program: $(grep -m1 '^stat::number_of_executed_units' "build-fuzz/$program.log" | awk '{print $2}') executions"
  else
    failed=1
    echo "$program found a fault:"
    grep -v '^#\|^INFO\|NEW_FUNC\|_FUNC: \|_PC: ' "build-fuzz/$program.log" | tail -n 40
  fi
done
# How far the window fuzzer reached: the coverage it prints at its end, over every input it ran.
if grep -q "^COVERED_FUNC" build-fuzz/fuzz_windows.log; then
  /usr/bin/python3 scripts/fuzz_reach.py build-fuzz/fuzz_windows.log build-fuzz/fuzz_windows.handlers
  echo "(each handler's edges: build-fuzz/fuzz_windows.handlers)"
fi
echo "fuzzing: $(( $(date +%s) - start )) s"
exit "$failed"
