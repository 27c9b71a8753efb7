# Sourced by ./run and ./test: install what is missing, then configure and build.
# QP_ROOT must name the source directory.

qp_missing_packages() {
  local pkg
  grep -v '^\s*#' "$QP_ROOT/tools/packages.txt" | while read -r pkg; do
    [ -z "$pkg" ] && continue
    dpkg -s "$pkg" >/dev/null 2>&1 || echo "$pkg"
  done
}

qp_install_packages() {
  local missing
  missing=$(qp_missing_packages)
  [ -z "$missing" ] && return 0
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "These packages are missing and installing them needs root:" $missing >&2
      return 1
    fi
    sudo=(sudo)
  fi
  echo "Installing:" $missing >&2
  "${sudo[@]}" apt-get update -q >&2
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends \
    $missing >&2
}

# qp_configure DIR [CMAKE OPTIONS...]: configure DIR once. Output goes to DIR/build.log and
# is shown only when something fails.
qp_configure() {
  local dir="$1"
  shift
  mkdir -p "$dir"
  [ -f "$dir/build.ninja" ] && return 0
  if ! cmake -S "$QP_ROOT" -B "$dir" -G Ninja "$@" >"$dir/build.log" 2>&1; then
    tail -n 40 "$dir/build.log" >&2
    echo "Configuring $dir failed; the whole log is $dir/build.log" >&2
    return 1
  fi
}

# qp_compile DIR [TARGETS...]: build DIR (all targets by default).
qp_compile() {
  local dir="$1"
  shift
  if ! ninja -C "$dir" "$@" >>"$dir/build.log" 2>&1; then
    grep -E -A5 'error|FAILED' "$dir/build.log" | tail -n 60 >&2
    echo "Building $dir failed; the whole log is $dir/build.log" >&2
    return 1
  fi
}
