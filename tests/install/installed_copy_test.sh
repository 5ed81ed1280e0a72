#!/usr/bin/env bash
# Installs the game to a temporary prefix, moves the copy elsewhere, hides the
# source and build trees, and runs it headless: it must need neither. Then the
# same for the contents of the .deb when the packaging tools are present.
set -euo pipefail
build_dir=$1
source_dir=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A run of the copy under prefix, with the source and build trees out of reach
# (an empty filesystem mounted over them) where user namespaces allow it.
run_hidden() {
  local prefix=$1
  shift
  local run=("$prefix/bin/starcats" "$@")
  if unshare --user --map-root-user --mount true 2>/dev/null; then
    unshare --user --map-root-user --mount bash -c \
      'mount -t tmpfs none "$2" && mount -t tmpfs none "$1" && shift 2 && exec "$@"' \
      hide "$source_dir" "$build_dir" "${run[@]}"
  else
    echo "note: no user namespaces here; the trees stay visible" >&2
    "${run[@]}"
  fi
}

check_copy() {
  local prefix=$1 name=$2
  test -x "$prefix/bin/starcats"
  test -f "$prefix/share/starcats/assets/Data/Gene_Data_Table.json"
  test -f "$prefix/share/applications/starcats.desktop"
  test -f "$prefix/share/icons/hicolor/scalable/apps/starcats.svg"
  run_hidden "$prefix" --check-data >/dev/null
  run_hidden "$prefix" --headless --minutes 1 --seed 3 --data-dir "$work/$name-data" --report "$work/$name.json"
  grep -q '"cats"' "$work/$name.json"
  echo "$name: installed copy ran headless"
}

cmake --install "$build_dir" --prefix "$work/first" >/dev/null
mv "$work/first" "$work/moved"
check_copy "$work/moved" install

# A modder's folder: a broken table is reported against that folder, not the installed one.
cp -r "$work/moved/share/starcats/assets" "$work/mymod"
echo '{' >"$work/mymod/Data/Gene_Data_Table.json"
if run_hidden "$work/moved" --check-data --asset-dir "$work/mymod" >"$work/mod.txt"; then
  echo "a broken table in --asset-dir passed the check" >&2
  exit 1
fi
grep -q "Gene_Data_Table" "$work/mod.txt"

if command -v cpack >/dev/null && command -v dpkg-deb >/dev/null && command -v dpkg-shlibdeps >/dev/null; then
  (cd "$work" && cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$work/deb" >/dev/null)
  deb=$(ls "$work"/deb/*.deb)
  dpkg-deb -f "$deb" Depends | grep -q fonts-wqy-microhei
  dpkg-deb -x "$deb" "$work/root"
  check_copy "$work/root/usr" deb
fi
