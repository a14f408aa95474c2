#!/usr/bin/env bash
# Stands in for ldd in the scripts' tests: a program linked with libc++.
echo $'\tlibc++.so.1 => /usr/lib/x86_64-linux-gnu/libc++.so.1 (0x00007f0000000000)'
