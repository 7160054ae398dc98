# Sourced before the Wine processes of a program test start: each reads the
# local time from $ZEL_TEST_CLOCK_FILE (frozen at what the test last wrote;
# the real time while there is no file). Monotonic time stays real, so waits
# and timeouts behave.
#
# The MT build of libfaketime: the plain one rereads the file into state its
# threads share, and a thread that reads the clock meanwhile gets the real
# time (about one read in five thousand with four threads), months away.
# NO_FAKE_STAT: file times stay real. Faking them takes a semaphore that all
# the processes started from here share, and a program the tests terminate
# in the middle of a stat holds it for ever: every other process then hangs
# at its next file access.
export FAKETIME_TIMESTAMP_FILE="$ZEL_TEST_CLOCK_FILE" FAKETIME_NO_CACHE=1 FAKETIME_DONT_FAKE_MONOTONIC=1 \
  NO_FAKE_STAT=1
export LD_PRELOAD="${ZEL_FAKETIME_LIB:-/usr/lib/x86_64-linux-gnu/faketime/libfaketimeMT.so.1}"
