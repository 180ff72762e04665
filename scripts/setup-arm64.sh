#!/usr/bin/env bash
# Installs what the aarch64 cross build needs (scripts/packages-arm64.txt) on top of the native
# set-up: Debian's cross compilers, qemu-user, and the arm64 -dev packages through multiarch.
# Only the arm64 targets run this, so a plain build never pulls arm64 packages.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
bash "$here/setup.sh"
mapfile -t wanted < <(grep -v -E '^\s*(#|$)' "$here/packages-arm64.txt")

missing=()
for pkg in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$pkg")
done
if [[ ${#missing[@]} -eq 0 ]]; then
  exit 0
fi

echo "setup-arm64: installing ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
  sudo_cmd=()
elif command -v sudo >/dev/null 2>&1; then
  sudo_cmd=(sudo)
else
  echo "setup-arm64: missing packages (${missing[*]}) and no sudo to install them" >&2
  exit 1
fi
if ! dpkg --print-foreign-architectures | grep -qx arm64; then
  "${sudo_cmd[@]}" dpkg --add-architecture arm64
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
# Multiarch wants the arm64 halves at the native packages' versions: those may come along as
# upgrades; nothing native is removed.
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
