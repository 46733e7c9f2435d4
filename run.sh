#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")"

# A window program: without a desktop to show it on, stop before installing
# or building anything, with a message that says why.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  cat >&2 <<'MSG'
run.sh: velmaris needs a graphical desktop (X11 or Wayland), and there is none here:
neither DISPLAY nor WAYLAND_DISPLAY is set. Start ./run.sh from a terminal on the desktop
(or name a Qt platform yourself in QT_QPA_PLATFORM). ./test.sh builds and tests without one.
MSG
  exit 1
fi

scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target velmaris -j "$(nproc)"
exec build/velmaris
