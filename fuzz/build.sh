#!/usr/bin/env bash
# Builds the fuzz targets with clang, libFuzzer, ASan and UBSan in build-fuzz/
# and writes their seed corpora, taken from the test fixtures, into
# build-fuzz/seeds/<target>/. JOBS sets the build's parallel jobs.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"
"$root/scripts/install-deps.sh" --fuzz

cmake -S "$root" -B "$build" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQELM2_FUZZ=ON -DQELM2_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target fuzz_targets

seeds="$build/seeds"
rm -rf "$seeds"
mkdir -p "$seeds"/{tokenizer,field_validators,conversions,sign_info,device_files,database,detection_import,signalling_import}

# Site databases from the fixture writer, for the three targets that read one.
"$build/fuzz/fuzz_seeds" "$seeds/database"
cp "$seeds"/database/*.mdb "$seeds/detection_import/"
cp "$seeds"/database/*.mdb "$seeds/signalling_import/"

# The catalogue files of the tests and of the program.
catalogues=("$root"/tests/data/*/*.csv "$root/source/configuration/SignInfo.csv")
n=0
for file in "${catalogues[@]}"; do
  n=$((n + 1))
  cp "$file" "$seeds/sign_info/$n.csv"
  # The tokenizer's first byte: "," with ";" comments and quotes removed.
  { printf '\x14'; cat "$file"; } >"$seeds/tokenizer/$n.csv"
done

# The DEVICE.MSS and DEVICE.SIG texts of the importers' tests, each alone and
# all of them once as DEVICE.MSS and then as DEVICE.SIG.
records="$seeds/records.txt"
grep -ohE '"([^"\\]|\\.)*"' "$root/tests/import/TextFileImportTest.cpp" | grep '/' | grep ',' | sort -u \
  | sed -e 's/^"//' -e 's/"$//' -e 's/\\"/"/g' >"$records"
n=0
while IFS= read -r line; do
  n=$((n + 1))
  printf '%b' "$line" >"$seeds/device_files/$n.txt"
  # "!" comments, as these files have.
  { printf '\x10'; printf '%b' "$line"; } >"$seeds/tokenizer/mss$n.txt"
done <"$records"
both="$seeds/both.txt"
{ cat "$seeds"/device_files/*.txt; printf '\0'; cat "$seeds"/device_files/*.txt; } >"$both"
mv "$both" "$seeds/device_files/"

# Single fields for the validators and conversions: every field of the
# catalogues and of the device-file texts.
fields="$seeds/fields.txt"
{ sed -e 's/;.*//' "${catalogues[@]}"; cat "$seeds"/device_files/*.txt; } | tr ',\r' '\n\n' \
  | sed -e 's/^[ \t]*//' -e 's/[ \t]*$//' | grep -av '^$' | sort -u >"$fields"
n=0
while IFS= read -r field; do
  n=$((n + 1))
  printf '%s' "$field" >"$seeds/field_validators/$n.txt"
  printf '%s' "$field" >"$seeds/conversions/$n.txt"
done <"$fields"
rm "$records" "$fields"
