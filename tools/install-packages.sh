#!/usr/bin/env bash
# Installs the Debian packages of tools/packages.txt that are missing; asks for sudo only when needed.
set -euo pipefail
list="$(dirname "$0")/packages.txt"
mapfile -t wanted < <(grep -v '^\s*#' "$list" | grep -v '^\s*$')
missing=()
for package in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [ "$status" = "install ok installed" ] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "${#missing[@]} packages are missing: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
        echo "Installing them needs root, and sudo is not installed. As root, run:" >&2
        echo "    $(realpath "$0")" >&2
        echo "or install sudo and add yourself to the sudo group; then run this again." >&2
        exit 1
    fi
    sudo=(sudo)
fi
echo "Installing them with apt-get${sudo:+ through sudo}."
"${sudo[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
