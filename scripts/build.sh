#!/bin/bash
# Installs the packages that are missing, then builds.
# Usage: scripts/build.sh FOLDER TARGET [CMAKE OPTION]...
# MORE_PACKAGES may name a further list of packages.
set -euo pipefail
cd "$(dirname "$0")/.."
folder=$1 target=$2
shift 2

install_missing_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: see that you have the equivalents of scripts/packages.txt." >&2
    return
  fi
  local missing=() as_root=() package
  for package in $(sed 's/#.*//' scripts/packages.txt ${MORE_PACKAGES:-}); do
    [[ $(dpkg-query -W -f '${db:Status-Abbrev}' "$package" 2>/dev/null) == *ii* ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "Packages are missing, and there is no sudo. As root, run: apt-get install ${missing[*]}" >&2
      exit 1
    fi
    as_root=(sudo)
  fi
  echo "Installing ${missing[*]}"
  # One unreachable source need not stop the rest; the install says so if it matters.
  "${as_root[@]}" apt-get update || true
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# One job for each processor, as far as there is a gigabyte of memory for each.
job_count() {
  local gigabytes=$(($(awk '/^MemTotal/ { print $2 }' /proc/meminfo) / 1000000))
  echo $((gigabytes < 1 ? 1 : gigabytes < $(nproc) ? gigabytes : $(nproc)))
}

install_missing_packages
if [[ ! -f $folder/CMakeCache.txt ]]; then
  cmake -S . -B "$folder" -G Ninja "$@"
elif [[ ! -f $folder/build.ninja ]]; then
  cmake -S . -B "$folder" "$@"
fi
cmake --build "$folder" --target "$target" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(job_count)}"
