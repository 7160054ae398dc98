# Sourced by the sync tests: limited_server.py in front of the running
# Radicale ($BASE), stopped by the caller's stop_limited (trap it on exit).
#   start_limited FLAG-FILE   sets LIMITED_PID, LIMITED_BASE; its log: $T/limited.log
LIMITED_PID=""
start_limited() {
  rm -f "$T/limited.port"
  /usr/bin/python3 "$HERE/limited_server.py" "$BASE" "$1" "$T/limited.port" 2>>"$T/limited.log" &
  LIMITED_PID=$!
  local i
  for i in $(seq 1 100); do
    if [ -s "$T/limited.port" ]; then
      LIMITED_BASE="http://127.0.0.1:$(cat "$T/limited.port")"
      return 0
    fi
    kill -0 "$LIMITED_PID" 2>/dev/null || break
    sleep 0.1
  done
  echo "the limited server did not start:"; cat "$T/limited.log"
  return 1
}
stop_limited() {
  if [ -n "$LIMITED_PID" ]; then
    kill "$LIMITED_PID" 2>/dev/null
    wait "$LIMITED_PID" 2>/dev/null
    LIMITED_PID=""
  fi
}
