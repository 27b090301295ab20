#!/usr/bin/env bash
# Builds the tests with AddressSanitizer (leaks included) and
# UndefinedBehaviorSanitizer into build-asan and runs them all: the unit
# tests, the Qt backend's tests and the end-to-end tests of the program.
# Every process stops at its first finding. AddressSanitizer writes its
# reports into build-asan/sanitizer-reports/; UndefinedBehaviorSanitizer,
# which g++ links as a runtime of its own, writes only to standard error, so
# its reports are looked for in the tests' log and in the logs of the programs
# the end-to-end tests start. Any report fails the run, so a finding in the
# program that a test only starts counts too.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh test
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVELLA_WERROR=ON \
      -DORVELLA_SANITIZE=ON
cmake --build build-asan --parallel "$(nproc)"

kept_reports=$PWD/build-asan/sanitizer-reports
# The programs' logs are appended to: a finding of an earlier run would stay.
rm -rf "$kept_reports" build-asan/tests/e2e/shots
# Some programs run as nobody, who must read the suppressions and write its
# reports wherever the checkout lies (a 0700 home): both live under /tmp for
# the run, and the reports are kept in build-asan afterwards.
shared=$(mktemp -d /tmp/orvella-sanitizers.XXXXXX)
trap 'rm -rf "$shared"' EXIT
chmod 0755 "$shared"
install -m 0644 scripts/leak-suppressions.txt "$shared/leak-suppressions.txt"
reports=$shared/reports
mkdir -m 1777 "$reports"
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:check_initialization_order=1\
:strict_init_order=1:detect_stack_use_after_return=1:print_cmdline=1:log_path=$reports/asan"
export LSAN_OPTIONS="suppressions=$shared/leak-suppressions.txt:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

status=0
ctest --test-dir build-asan --output-on-failure --timeout 300 --parallel "$(nproc)" "$@" || status=$?
mkdir -p "$kept_reports"
for report in "$reports"/*; do
  [[ -e $report ]] || continue
  cp "$report" "$kept_reports/"
  echo "==== $kept_reports/${report##*/}" >&2
  cat "$report" >&2
  status=1
done
# UndefinedBehaviorSanitizer's reports begin "<file>:<line>:<column>: runtime error: ".
if grep -rEn --include='*.log' ':[0-9]+:[0-9]+: runtime error: ' build-asan >&2; then
  echo "==== undefined behaviour: see the logs above" >&2
  status=1
fi
exit "$status"
