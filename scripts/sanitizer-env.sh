# Sourced before running programs of the sanitizer build: any report fails
# the program (exit code 23), leaks included; Qt's known leaks are listed in
# tests/sanitizers/lsan.supp.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# The allocator hands no memory back to the system on a timer: its first use
# of each size reads the monotonic clock, which under faketime's preload (the
# checks that run the clock fast) calls back into malloc before faketime is
# set up, and the process deadlocks in the allocator's lock.
export ASAN_OPTIONS=detect_leaks=1:exitcode=23:abort_on_error=0:detect_stack_use_after_return=0:allocator_release_to_os_interval_ms=-1
export LSAN_OPTIONS=suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0:exitcode=23
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:exitcode=23
