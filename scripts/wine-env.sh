# Sourced by the Wine scripts: one prefix per checkout, quiet and without
# Mono or Gecko.
ZEL_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export WINEPREFIX="${ZEL_WINEPREFIX:-$ZEL_ROOT/build/wineprefix}"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
export WINEARCH=win64
# Wine takes the character set of file names, command lines and console
# output from the locale: UTF-8 where the caller's locale is not (a fresh
# root login has none).
[ "$(locale charmap 2>/dev/null)" = UTF-8 ] || export LC_ALL=C.UTF-8
