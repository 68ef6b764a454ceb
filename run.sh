#!/usr/bin/env bash
# Installs what is missing, builds the wizard (not the tests) and starts it;
# arguments are passed on (for example ./run.sh /KAVE).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build >/dev/null
# The configure step puts SignInfo.csv beside the program.
cmake --build build -j "$(nproc)" --target qelm2
exec build/source/wizard/qelm2 "$@"
