# Sourced by the vellctl scripts: line MINUTE HOUR DAY MONTH YEAR [FIELD...]
# prints one event of the exchange format (the fields given, then the date
# and time) with its CR LF.
line() {
  local mi="$1" h="$2" d="$3" mo="$4" y="$5"
  shift 5
  local s=""
  for f in "$@"; do s+="$f"$'\t'; done
  printf '%svell1_minute:%s\tvell1_hour:%s\tvell1_day:%s\tvell1_month:%s\tvell1_year:%s\r\n' \
    "$s" "$mi" "$h" "$d" "$mo" "$y"
}
