#!/usr/bin/env bash
# Stands in for an emulator (qemu-aarch64) in the scripts' tests: runs the
# program it is given.
exec "$@"
