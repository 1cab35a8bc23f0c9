#!/usr/bin/env bash
# Makes the Debian package of a build, checks it with lintian, installs it with apt into a
# fresh Debian 12 root, runs the program there and removes it again, leaving no file behind.
#
#   packaging/PackageTest.sh BUILD_DIR VERSION
#
# A fresh root needs root privileges (debootstrap, chroot); without them the test says so and
# is skipped (exit 77). The debootstrap result and the downloaded packages are kept under
# BUILD_DIR/package-test, so later runs only copy them.
set -euo pipefail

build=$(cd "$1" && pwd)
version=$2
skip=77

if [ "$(id -u)" -ne 0 ]; then
  echo "SKIPPED: a fresh Debian root needs root privileges (debootstrap and chroot); run as root."
  exit $skip
fi
for tool in cpack lintian debootstrap chroot dpkg-shlibdeps; do
  if ! command -v "$tool" >/dev/null; then
    echo "FAILED: $tool is missing (scripts/setup.sh installs it)." >&2
    exit 1
  fi
done

cache="$build/package-test"
mkdir -p "$cache/archives"
work=$(mktemp -d "${TMPDIR:-/tmp}/dravenholm-package-XXXXXX")
cleanup() { rm -rf "$work"; }
trap cleanup EXIT

# --- The package -----------------------------------------------------------------------------
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; echo "FAILED: cpack" >&2; exit 1; }
deb="$work/out/dravenholm_${version}_amd64.deb"
if [ ! -f "$deb" ]; then
  ls "$work/out" >&2
  echo "FAILED: no $(basename "$deb")" >&2
  exit 1
fi
echo "Package: $(basename "$deb")"
dpkg-deb --info "$deb" | sed -n '/Package:/,$p'

echo "--- lintian ---"
lintian --fail-on error --tag-display-limit 0 "$deb" || { echo "FAILED: lintian reports errors" >&2; exit 1; }
echo "lintian: no errors"

# --- A fresh Debian 12 root --------------------------------------------------------------------
# From the mirror the host's apt uses.
mirror=$(sed -n 's/^URIs: *\([^ ]*debian\)$/\1/p' /etc/apt/sources.list.d/*.sources 2>/dev/null | head -n 1)
if [ -z "$mirror" ] && [ -f /etc/apt/sources.list ]; then
  mirror=$(awk '$1 == "deb" && $2 !~ /security/ { print $2; exit }' /etc/apt/sources.list)
fi
mirror=${mirror:-http://deb.debian.org/debian}
if [ ! -d "$cache/bookworm-root" ]; then
  echo "Making a minimal Debian 12 root from $mirror (kept in $cache)"
  rm -rf "$cache/bookworm-root.tmp"
  debootstrap --variant=minbase bookworm "$cache/bookworm-root.tmp" "$mirror" \
    >"$cache/debootstrap.log" 2>&1 ||
    { tail -n 20 "$cache/debootstrap.log"; echo "FAILED: debootstrap" >&2; exit 1; }
  mv "$cache/bookworm-root.tmp" "$cache/bookworm-root"
fi
root="$work/root"
cp -a "$cache/bookworm-root" "$root"
cp -L /etc/resolv.conf "$root/etc/resolv.conf"
cp "$cache/archives/"*.deb "$root/var/cache/apt/archives/" 2>/dev/null || true
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
  DEBIAN_FRONTEND=noninteractive "$@"; }

# Every file of the root, apart from apt's and dpkg's own records and caches.
list_files() {
  (cd "$root" && find . -xdev \( -path ./var/cache -o -path ./var/lib/apt -o -path ./var/lib/dpkg \
    -o -path ./var/log -o -path ./tmp -o -path ./proc -o -path ./run \) -prune -o -print | sort)
}

in_root apt-get update -qq
# The package's dependencies first, so that what the package itself adds can be told apart.
in_root apt-get satisfy -y -qq --no-install-recommends "$(dpkg-deb -f "$deb" Depends)" \
  >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log"; echo "FAILED: apt-get satisfy (the package's dependencies)" >&2; exit 1; }
cp -n "$root/var/cache/apt/archives/"*.deb "$cache/archives/" 2>/dev/null || true
list_files >"$work/before"
cp "$deb" "$root/tmp/"

# --- Installed -----------------------------------------------------------------------------------
in_root apt-get install -y -qq --no-install-recommends "/tmp/$(basename "$deb")" >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log"; echo "FAILED: apt-get install" >&2; exit 1; }
failures=0
fail() { echo "FAILED: $*" >&2; failures=$((failures + 1)); }

program=/usr/lib/dravenholm/dravenholm
for path in /usr/bin/dravenholm $program /usr/lib/dravenholm/Help/contents.html \
  /usr/lib/dravenholm/Help/DravenholmBrandedVersion.pdf \
  /usr/share/applications/example.dravenholm.Dravenholm.desktop \
  /usr/share/icons/hicolor/48x48/apps/example.dravenholm.Dravenholm.png \
  /usr/share/metainfo/example.dravenholm.Dravenholm.metainfo.xml \
  /usr/lib/dravenholm/dravenholm-search \
  /usr/share/dbus-1/services/example.dravenholm.Dravenholm.SearchProvider.service \
  /usr/share/gnome-shell/search-providers/example.dravenholm.Dravenholm.search-provider.ini \
  /usr/share/krunner/dbusplugins/example.dravenholm.Dravenholm.desktop \
  /usr/share/doc/dravenholm/copyright; do
  [ -e "$root$path" ] || fail "$path is not installed"
done
grep -qx 'Exec=/usr/bin/dravenholm' "$root/usr/share/applications/example.dravenholm.Dravenholm.desktop" ||
  fail "the desktop entry does not start /usr/bin/dravenholm"
grep -qx 'Exec=/usr/lib/dravenholm/dravenholm-search' \
  "$root/usr/share/dbus-1/services/example.dravenholm.Dravenholm.SearchProvider.service" ||
  fail "the D-Bus service file does not start /usr/lib/dravenholm/dravenholm-search"
# Every library the programs link is there, and the platform plugin Qt loads at start.
missing=$(in_root ldd "$program" | grep 'not found' || true)
missing+=$(in_root ldd /usr/lib/dravenholm/dravenholm-search | grep 'not found' || true)
[ -z "$missing" ] || fail "libraries missing in the root: $missing"
ls "$root"/usr/lib/*/qt6/plugins/platforms/libqxcb.so >/dev/null 2>&1 ||
  fail "Qt's xcb platform plugin is not installed"

# The command line, where the program has one.
if grep -aq -- '--version' "$root$program"; then
  output=$(in_root /usr/bin/dravenholm --version 2>&1) || fail "dravenholm --version failed: $output"
  echo "dravenholm --version: $output"
  [[ "$output" == *"$version"* ]] || fail "dravenholm --version does not name $version"
else
  echo "This build has no --version option; checked the libraries only."
fi
if grep -aq -- '--convert' "$root$program"; then
  output=$(in_root /usr/bin/dravenholm --convert "100 °C to °F" 2>&1) ||
    fail "dravenholm --convert failed: $output"
  echo "dravenholm --convert \"100 °C to °F\": $output"
  [[ "$output" == 212* ]] || fail "100 °C did not convert to 212 °F"
fi

# --- Removed -------------------------------------------------------------------------------------
in_root apt-get purge -y -qq dravenholm >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log"; fail "apt-get purge"; }
rm -f "$root/tmp/$(basename "$deb")"
list_files >"$work/after"
if ! diff -u "$work/before" "$work/after" >"$work/diff"; then
  cat "$work/diff"
  fail "removing the package changed the root's files"
fi
if in_root dpkg -s dravenholm >/dev/null 2>&1; then
  fail "dpkg still knows the package after purge"
fi

if [ $failures -ne 0 ]; then
  exit 1
fi
echo "Installed, ran and removed cleanly."
