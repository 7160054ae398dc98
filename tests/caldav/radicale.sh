# Sourced by the sync tests: Debian's Radicale on a free loopback port with
# its own config, htpasswd users and storage under $T, stopped by the caller's
# stop_radicale (the tests trap it on exit).
#   start_radicale [https]  sets RADICALE_PORT, RADICALE_PID, BASE (the server's address)
RADICALE_PID=""
free_port() {
  /usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}
start_radicale() {
  local scheme=http ssl=""
  mkdir -p "$T/radicale"
  # Plain passwords: the users exist only for the test's own server.
  printf 'alice:alice-secret\nbob:bob-secret\n' >"$T/radicale/users"
  if [ "${1:-}" = https ]; then
    scheme=https
    openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 \
      -keyout "$T/radicale/key.pem" -out "$T/radicale/cert.pem" >/dev/null 2>&1
    ssl=$'ssl = True\ncertificate = '"$T/radicale/cert.pem"$'\nkey = '"$T/radicale/key.pem"
  fi
  [ -n "${RADICALE_PORT:-}" ] || RADICALE_PORT="$(free_port)"
  cat >"$T/radicale/config" <<CONFIG
[server]
hosts = 127.0.0.1:$RADICALE_PORT
$ssl
[auth]
type = htpasswd
htpasswd_filename = $T/radicale/users
htpasswd_encryption = plain
[rights]
type = owner_only
[storage]
filesystem_folder = $T/radicale/collections
[logging]
level = warning
CONFIG
  /usr/bin/python3 -m radicale --config "$T/radicale/config" >>"$T/radicale/log" 2>&1 &
  RADICALE_PID=$!
  BASE="$scheme://127.0.0.1:$RADICALE_PORT"
  local i
  for i in $(seq 1 100); do
    /usr/bin/python3 -c "import socket; socket.create_connection(('127.0.0.1', $RADICALE_PORT), 1)" 2>/dev/null && return 0
    sleep 0.1
  done
  echo "Radicale did not start:"; cat "$T/radicale/log"
  return 1
}
stop_radicale() {
  if [ -n "$RADICALE_PID" ]; then
    kill "$RADICALE_PID" 2>/dev/null
    wait "$RADICALE_PID" 2>/dev/null
    RADICALE_PID=""
  fi
}
