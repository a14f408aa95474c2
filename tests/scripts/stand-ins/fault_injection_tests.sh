#!/usr/bin/env bash
# Stands in for the fault-injection tests in the scripts' tests: one shard
# (RIEMANN_FAULT_WRITE_SHARD, as "1/2") passes, unless a file "failing-shard"
# beside it names that shard.
here=$(dirname "$0")
echo "shard ${RIEMANN_FAULT_WRITE_SHARD:-none} of the sweep"
if [[ -f $here/failing-shard && $(<"$here/failing-shard") == "${RIEMANN_FAULT_WRITE_SHARD:-}" ]]; then
  echo "[  FAILED  ] FaultInjection.EveryWriteOfTheWorstCase"
  exit 1
fi
