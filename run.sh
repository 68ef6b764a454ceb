#!/usr/bin/env bash
# Installs what is missing, builds and starts the wizard; arguments are passed on
# (for example ./run.sh /KAVE).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build >/dev/null
cmake --build build -j "$(nproc)"
exec build/source/wizard/qelm2 "$@"
