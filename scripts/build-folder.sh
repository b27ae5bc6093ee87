# Sourced by the scripts: the build folder of a build type, build/ for Debug and build-<type>/ for the
# others (build-test/, build-asan/), unless BUILD_DIR names one.
build_folder() {
  local root="$1" type="$2"
  if [ -n "${BUILD_DIR:-}" ]; then echo "$BUILD_DIR"
  elif [ "$type" = Debug ]; then echo "$root/build"
  else echo "$root/build-${type,,}"; fi
}
