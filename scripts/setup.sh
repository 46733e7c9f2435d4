#!/usr/bin/env bash
# Installs the Debian packages that the build needs, and those named as
# arguments (tools of the CI), if any is missing.
set -euo pipefail

# qt6-wayland: the platform plugin for a Wayland desktop (libqt6gui6 brings the X11 one).
packages=(qt6-base-dev libxcb1-dev qt6-wayland qt6-translations-l10n fonts-liberation2 cmake g++ "$@")

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
elif command -v sudo >/dev/null 2>&1; then
  sudo apt-get update -qq
  sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
else
  echo "Missing packages. Install them with:" >&2
  echo "  apt-get install ${missing[*]}" >&2
  exit 1
fi
