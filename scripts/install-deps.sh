#!/usr/bin/env bash
# Installs the Debian packages that Parlavent needs; does nothing when all are present.
#   scripts/install-deps.sh [LIST]   the packages named in LIST (default scripts/packages.txt)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
list="${1:-$here/packages.txt}"
mapfile -t wanted < <(grep -v '^\s*#' "$list" | sed '/^\s*$/d')
missing=()
for pkg in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$pkg")
    fi
done
if ((${#missing[@]} == 0)); then
    exit 0
fi
echo "Installing: ${missing[*]}"
sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then
    sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
# A fresh machine may be running its own updates: wait for the package manager rather than fail.
lock_wait=(-o DPkg::Lock::Timeout=300)
echo "(waiting up to 300 s for the package manager if another install holds it)"
"${sudo_cmd[@]}" apt-get "${lock_wait[@]}" update -q
"${sudo_cmd[@]}" apt-get "${lock_wait[@]}" install -y -q --no-install-recommends "${missing[@]}"
