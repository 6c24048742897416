# Sourced by the build scripts: configures a build folder from a preset of CMakePresets.json.
#   configure PRESET DIR [cmake arguments...]
# A folder already configured keeps its generator: a plain `cmake -S . -B build` makes
# Makefiles, and asking such a folder for Ninja would fail.

preset_dir() {
  if [ "$1" = dev ]; then echo build; else echo "build-$1"; fi
}

configure() {
  local preset="$1" dir="$2"
  shift 2
  local generator=()
  if [ -f "$dir/CMakeCache.txt" ]; then
    local existing
    existing=$(sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' "$dir/CMakeCache.txt")
    [ -n "$existing" ] && generator=(-G "$existing")
  fi
  cmake --preset "$preset" -B "$dir" "${generator[@]}" "$@" >/dev/null
}
