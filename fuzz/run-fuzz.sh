#!/usr/bin/env bash
# Builds the loader fuzz target with clang, libFuzzer, AddressSanitizer and UBSan in
# build-fuzz/ and runs it for a bounded time over a corpus seeded from fuzz/seeds/.
#   fuzz/run-fuzz.sh [seconds]      default 600; crashes are written to build-fuzz/
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}

if ! command -v clang++ >/dev/null 2>&1; then
  if [ "$(id -u)" -eq 0 ]; then as_root=(); else as_root=(sudo); fi
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends clang
fi

out=build-fuzz
mkdir -p "$out/corpus"
clang++ -std=c++20 -g -O1 -fno-omit-frame-pointer \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -D_GLIBCXX_ASSERTIONS \
  -Isrc fuzz/fuzz_loaders.cpp \
  src/shared/data/comunes.cpp src/shared/data/lists.cpp src/shared/data/numeric.cpp \
  src/shared/data/report.cpp \
  -o "$out/fuzz_loaders"
cp -n fuzz/seeds/* "$out/corpus/" 2>/dev/null || true

export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
"$out/fuzz_loaders" -max_total_time="$seconds" -max_len=16384 -timeout=10 \
  -rss_limit_mb=2048 -artifact_prefix="$out/" -print_final_stats=1 "$out/corpus"
