#!/usr/bin/env bash
# Runs the README's two commands as a new user would, on a minimal Debian 12
# made with debootstrap (with only git and ca-certificates added): a clone of
# this checkout's HEAD under /root (mode 0700), then `bash scripts/run.sh`
# until the saver runs on its virtual display and is still running 5 s later,
# then `bash scripts/test.sh` in full. What the machine running this script
# has installed counts for nothing in there, so a package the scripts forget
# fails here.
#
# The minimal system is kept as a tarball in $ORVELLA_FRESH_CACHE (by default
# /var/cache/orvella-fresh-machine), made anew when older than 30 days, with the
# packages apt downloads beside it; each run unpacks a new copy, and removes it
# afterwards. Needs root, for debootstrap, chroot and the mounts.
set -euo pipefail
cd "$(dirname "$0")/.."

[[ $(id -u) -eq 0 ]] || { echo "$0: needs root (debootstrap, chroot, mount)" >&2; exit 1; }
bash scripts/deps.sh fresh

cache=${ORVELLA_FRESH_CACHE:-/var/cache/orvella-fresh-machine}
base=$cache/bookworm-minbase.tar
mkdir -p "$cache/archives/partial"

# The Debian archive this machine installs from, as its apt sources name it.
debian_mirror() {
  local uri
  uri=$(grep -hsE '^(URIs:|deb) ' /etc/apt/sources.list /etc/apt/sources.list.d/*.sources \
          /etc/apt/sources.list.d/*.list | grep -v security | grep -oE 'https?://[^ ]+/debian/?' |
          head -n 1 || true)
  echo "${uri:-http://deb.debian.org/debian}"
}

make_base() {
  local made
  made=$(mktemp -d /var/tmp/orvella-debootstrap.XXXXXX)
  echo "fresh machine: making a minimal Debian 12 from $(debian_mirror)" >&2
  if ! debootstrap --variant=minbase --include=git,ca-certificates bookworm "$made/root" \
         "$(debian_mirror)" >"$made/log" 2>&1; then
    tail -n 20 "$made/log" >&2
    rm -rf "$made"
    return 1
  fi
  tar -C "$made/root" -cf "$base.new" .
  mv "$base.new" "$base"
  rm -rf "$made"
}

if [[ ! -f $base ]] || [[ -n $(find "$base" -mtime +30) ]]; then make_base; fi

root=$(mktemp -d /var/tmp/orvella-fresh.XXXXXX)
mounted=()
saver_log=$root.run.log

# Every process still running inside, then every mount in the reverse order,
# then the copy itself: on every way out.
clean_up() {
  local pid
  for pid in /proc/[0-9]*; do
    [[ $(readlink "$pid/root" 2>/dev/null) == "$root" ]] && kill -KILL "${pid#/proc/}" 2>/dev/null
  done
  sleep 0.5
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount "${mounted[i]}" 2>/dev/null || umount -l "${mounted[i]}" 2>/dev/null || true
  done
  if findmnt -rno TARGET | grep -q "^$root/"; then
    echo "fresh machine: mounts left under $root; not removing it" >&2
  else
    rm -rf "$root" "$saver_log"
  fi
}
trap clean_up EXIT

mount_in() {  # mount_in <target inside> <mount arguments...>
  local target=$root$1
  shift
  mkdir -p "$target"
  mount "$@" "$target"
  mounted+=("$target")
}

tar -C "$root" -xf "$base"
# Where apt downloads from and how: this machine's own sources and settings.
cp /etc/resolv.conf "$root/etc/resolv.conf"
rm -f "$root/etc/apt/sources.list"
[[ -f /etc/apt/sources.list ]] && cp /etc/apt/sources.list "$root/etc/apt/sources.list"
for sources in /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
  [[ -f $sources ]] && cp "$sources" "$root/etc/apt/sources.list.d/"
done
for conf in /etc/apt/apt.conf.d/*; do
  grep -qs '^Acquire::' "$conf" && cp "$conf" "$root/etc/apt/apt.conf.d/"
done
mount_in /proc -t proc proc
mount_in /sys --bind /sys
mount_in /dev --bind /dev
mount_in /dev/pts --bind /dev/pts
mount_in /dev/shm -t tmpfs -o mode=1777 shm
mount_in /var/cache/apt/archives --bind "$cache/archives"

git clone --quiet --no-hardlinks "$PWD" "$root/root/orvella"
chmod 0700 "$root/root"

# As a login on the new machine would have it: no variables of this one.
inside() {
  chroot "$root" /usr/bin/env -i HOME=/root TERM=dumb LANG=C.UTF-8 \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    /bin/bash -c 'cd /root/orvella && exec "$@"' inside "$@"
}

# The saver, built and started by the first command; its line says it runs.
echo "fresh machine: bash scripts/run.sh" >&2
setsid bash -c "$(declare -f inside); root='$root'; inside bash scripts/run.sh" \
  </dev/null >"$saver_log" 2>&1 &
runner=$!
saver_pid() {
  local pid
  for pid in /proc/[0-9]*; do
    [[ $(readlink "$pid/exe" 2>/dev/null) == "$root/root/orvella/build/toolkit/linux/orvella" ]] &&
      { echo "${pid#/proc/}"; return 0; }
  done
  return 1
}
started=
for _ in $(seq 1800); do
  grep -q 'running the saver on a virtual display' "$saver_log" && { started=yes; break; }
  kill -0 "$runner" 2>/dev/null || break
  sleep 1
done
if [[ -z $started ]]; then
  tail -n 40 "$saver_log" >&2
  echo "fresh machine: scripts/run.sh did not reach the running saver" >&2
  exit 1
fi
sleep 5
if ! pid=$(saver_pid); then
  tail -n 40 "$saver_log" >&2
  echo "fresh machine: the saver was not running 5 s after its start" >&2
  exit 1
fi
echo "fresh machine: the saver runs (pid $pid); ending it" >&2
kill -TERM -- "-$runner" 2>/dev/null || true
wait "$runner" 2>/dev/null || true

echo "fresh machine: bash scripts/test.sh" >&2
inside bash scripts/test.sh
