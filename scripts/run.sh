#!/usr/bin/env bash
# Installs what is missing, builds, and starts Parlavent in the current desktop session.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build"
exec "$root/build/src/parlavent" "$@"
