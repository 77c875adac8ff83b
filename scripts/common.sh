# Shared by ./scripts/play and ./scripts/test: installs what is missing, configures and builds.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${TF_BUILD_DIR:-$ROOT/build}"

PACKAGES=(
  build-essential cmake pkg-config
  libsdl2-dev libgles-dev libegl-dev libgl1-mesa-dri
  libbullet-dev libimgui-dev libfreetype-dev fonts-dejavu-core
  libopenal-dev libsndfile1-dev libsqlite3-dev
  nlohmann-json3-dev libglm-dev libtweeny-dev libstb-dev libtinygltf-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth
)

# The sanitizer build and the fuzz targets need clang and its runtime libraries.
SANITIZE_PACKAGES=(clang-14 libclang-rt-14-dev llvm-14)

# Installs the given packages (default: PACKAGES) that are missing.
install_missing() {
  local wanted=("$@")
  [ ${#wanted[@]} -eq 0 ] && wanted=("${PACKAGES[@]}")
  local missing=()
  for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  local SUDO=""
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; exit 1; }
    SUDO="sudo"
  fi
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -q
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

configure_and_build() {
  local werror=OFF
  [ "${CI:-}" = "true" ] && werror=ON
  cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTF_WERROR=$werror >/dev/null
  cmake --build "$BUILD" -j "$(nproc)"
}

# A second build folder, made with clang, AddressSanitizer and UndefinedBehaviorSanitizer, of
# what reads files from outside (content, scripts, the save store, models) and of the fuzz
# targets that feed those readers. Only these are built there, to keep CI short.
SANITIZE_BUILD="${TF_SANITIZE_BUILD_DIR:-$ROOT/build-sanitize}"
SANITIZED_TESTS=(tests/content/test_content tests/app/test_script tests/store/test_store tests/render/test_render)
FUZZ_TARGETS=(fuzz_scene fuzz_script fuzz_store fuzz_gltf)

configure_and_build_sanitized() {
  install_missing "${SANITIZE_PACKAGES[@]}"
  CC=clang-14 CXX=clang++-14 cmake -S "$ROOT" -B "$SANITIZE_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTF_SANITIZE=ON >/dev/null
  cmake --build "$SANITIZE_BUILD" -j "$(nproc)" --target test_content test_script test_store test_render fuzz_targets
}

# Any error stops the run with a readable stack; leaks are reported unless the suppressions
# name them.
sanitizer_environment() {
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  export LSAN_OPTIONS="suppressions=$ROOT/scripts/lsan-suppressions.txt:print_suppressions=0"
  export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer
}

# The GL driver, loaded before the program so that it stays mapped until the leak check:
# SDL unloads it at exit, and what it still holds would then be blamed on a nameless module.
gl_driver_preload() {
  local lib="/usr/lib/$(gcc -print-multiarch 2>/dev/null || echo x86_64-linux-gnu)"
  local found=()
  for f in "$lib/libEGL_mesa.so.0" "$lib/libGLX_mesa.so.0" "$lib/dri/swrast_dri.so"; do
    [ -e "$f" ] && found+=("$f")
  done
  echo "${found[*]}"
}
