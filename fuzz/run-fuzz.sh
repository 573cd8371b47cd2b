#!/usr/bin/env bash
# Builds the fuzz targets with clang, libFuzzer, AddressSanitizer and UBSan in build-fuzz/ and
# runs one of them for a bounded time over a corpus seeded from fuzz/seeds/<target>/.
#   fuzz/run-fuzz.sh [target] [seconds] [extra libFuzzer options...]
#   targets: loaders (default), texts, pictures, unpack; seconds default 600.
# Inputs may grow past the largest seed (-len_control=0, -max_len per target); crashes are
# written to build-fuzz/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:-loaders}
seconds=${2:-600}
shift $(( $# > 2 ? 2 : $# ))

if ! command -v clang++ >/dev/null 2>&1; then
  if [ "$(id -u)" -eq 0 ]; then as_root=(); else as_root=(sudo); fi
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends clang
fi

data=(src/shared/data/comunes.cpp src/shared/data/lists.cpp src/shared/data/numeric.cpp src/shared/data/decimals.cpp
      src/shared/data/report.cpp)
case "$target" in
  loaders)  sources=("${data[@]}" src/shared/data/certificates.cpp src/shared/data/catalogue.cpp
                     src/shared/data/submapkeys.cpp src/shared/data/references.cpp
                     src/shared/data/degreedata.cpp src/shared/data/professions.cpp
                     src/shared/data/uitexts.cpp)
            libs=(); maxlen=2000000 ;;
  texts)    sources=("${data[@]}" src/shared/data/uitexts.cpp src/shared/data/masks.cpp
                     src/shared/data/courses.cpp src/shared/data/professions.cpp
                     src/shared/data/degreedata.cpp src/shared/data/degreestats.cpp src/shared/data/references.cpp
                     src/shared/data/arts.cpp src/shared/data/degreetexts.cpp
                     src/shared/data/itineraries.cpp
                     src/shared/data/vocationalstats.cpp)
            libs=(); maxlen=2000000 ;;
  pictures) sources=("${data[@]}" src/shared/pictures.cpp)
            libs=($(pkg-config --cflags --libs Qt6Gui)); maxlen=4000000 ;;
  unpack)   sources=(src/installer/unpack.cpp)
            libs=($(pkg-config --cflags --libs Qt6Core libzip)); maxlen=1000000 ;;
  *) echo "unknown target: $target" >&2; exit 2 ;;
esac

out=build-fuzz/$target
mkdir -p "$out/corpus"
clang++ -std=c++20 -g -O1 -fno-omit-frame-pointer -fPIC \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -D_GLIBCXX_ASSERTIONS \
  -Isrc "fuzz/fuzz_$target.cpp" "${sources[@]}" "${libs[@]}" -o "$out/fuzz_$target"
if [ -d "fuzz/seeds/$target" ]; then cp -n "fuzz/seeds/$target"/* "$out/corpus/" 2>/dev/null || true; fi

export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
"$out/fuzz_$target" -max_total_time="$seconds" -max_len="$maxlen" -len_control=0 -timeout=20 \
  -rss_limit_mb=2048 -artifact_prefix="$out/" -print_final_stats=1 "$@" "$out/corpus"
