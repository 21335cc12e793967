#!/usr/bin/env bash
# The AppStream metainfo as software centres check it: appstreamcli validate (without the
# network) must find no error and no warning. Infos and pedantic hints are printed but
# allowed (AppStream 0.16 reports <developer> as an unknown tag, and the id's capital
# letter as a pedantic hint).
#   metainfo_validate_test.sh METAINFO
# Exits 77 (skipped) only when appstreamcli is not installed.
set -euo pipefail

metainfo=$1
if ! command -v appstreamcli >/dev/null; then
  echo "SKIPPED: appstreamcli is not installed (bash scripts/deps.sh test installs it)"
  exit 77
fi

status=0
report=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) || status=$?
echo "$report"
if [ "$status" -ne 0 ] || grep -qE '^[EW]: ' <<<"$report"; then
  echo "FAILED: appstreamcli validate reports errors or warnings (exit status $status)"
  exit 1
fi
echo "passed"
