#!/usr/bin/env bash
# A throwaway PostgreSQL server for the tests, in a folder of its own:
#
#   pg-test-server.sh start FOLDER [PORT] initdb (first time) and start it,
#                                         on a free port unless given one
#   pg-test-server.sh stop FOLDER         stop it (fast: sessions are cut)
#   pg-test-server.sh remove FOLDER       stop it and remove the folder
#
# The server listens on 127.0.0.1:PORT and on a Unix socket in FOLDER, and
# nowhere else. Over TCP it asks for a password (scram-sha-256): user
# "zelmar", password in FOLDER/password; over the socket it trusts its own
# user. The server refuses to run as root, so as root it runs as the
# Debian package's "postgres" user. FOLDER/conninfo holds the connection
# string without the password, FOLDER/port the port.
set -euo pipefail

cmd=${1:?usage: pg-test-server.sh start|stop|remove FOLDER [PORT]}
dir=${2:?folder missing}
# The server runs in its data folder: every path it is given is absolute.
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)

bindir() {
  local pgc
  if pgc=$(command -v pg_config) && [[ -x "$("$pgc" --bindir)/initdb" ]]; then
    "$pgc" --bindir
    return
  fi
  # Debian keeps the server's programs under their major version.
  local d
  d=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
  [[ -n "$d" && -x "$d/initdb" ]] || {
    echo "pg-test-server.sh: no PostgreSQL server found (scripts/install-deps.sh installs it)" >&2
    exit 1
  }
  echo "$d"
}

as_owner() {
  if [[ $(id -u) -eq 0 ]]; then
    runuser -u postgres -- "$@"
  else
    "$@"
  fi
}

free_port() {
  local port
  for _ in $(seq 50); do
    port=$((20000 + RANDOM % 40000))
    # Nothing answers there (bash's own connect; no other tool needed).
    if ! (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
      echo "$port"
      return
    fi
  done
  echo "pg-test-server.sh: no free port found" >&2
  exit 1
}

start() {
  local port=${3:-}
  local bin
  bin=$(bindir)
  mkdir -p "$dir"
  if [[ ! -f "$dir/data/PG_VERSION" ]]; then
    head -c 18 /dev/urandom | base64 | tr -d '/+=' >"$dir/password"
    chmod 600 "$dir/password"
    if [[ $(id -u) -eq 0 ]]; then
      id postgres >/dev/null 2>&1 || {
        echo "pg-test-server.sh: no user postgres to run the server as (Debian's postgresql package makes it)" >&2
        exit 1
      }
      chown -R postgres: "$dir"
      as_owner test -w "$dir" || {
        echo "pg-test-server.sh: the user postgres cannot reach $dir (a folder above it is closed to others)" >&2
        exit 1
      }
    fi
    as_owner "$bin/initdb" -D "$dir/data" -U zelmar --pwfile="$dir/password" -E UTF8 --locale=C \
      --auth-local=trust --auth-host=scram-sha-256 >"$dir/initdb.log" 2>&1 || {
      cat "$dir/initdb.log" >&2
      exit 1
    }
  fi
  # Already running (a run that stopped short): it serves as it is.
  if [[ -f "$dir/port" ]] && as_owner "$bin/pg_ctl" -D "$dir/data" status >/dev/null 2>&1; then return; fi
  # A port taken between the look and the start: another try elsewhere.
  local tries=5 fixed=$port
  while true; do
    [[ -n "$fixed" ]] || port=$(free_port)
    # Speed over durability: the data lives as long as the test run.
    if as_owner "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 start \
      -o "-p $port -k $dir -c listen_addresses=127.0.0.1 -c fsync=off -c synchronous_commit=off \
          -c full_page_writes=off -c max_connections=200" >/dev/null; then
      break
    fi
    tries=$((tries - 1))
    if [[ -n "$fixed" || $tries -eq 0 ]]; then
      tail -n 20 "$dir/server.log" >&2 || true
      exit 1
    fi
  done
  echo "$port" >"$dir/port"
  echo "host=127.0.0.1 port=$port user=zelmar dbname=postgres" >"$dir/conninfo"
}

stop() {
  [[ -f "$dir/data/postmaster.pid" ]] || return 0
  as_owner "$(bindir)/pg_ctl" -D "$dir/data" -m fast -w -t 60 stop >/dev/null
}

case "$cmd" in
start) start "$@" ;;
stop) stop ;;
remove)
  stop
  rm -rf "$dir"
  ;;
*)
  echo "pg-test-server.sh: unknown command $cmd" >&2
  exit 2
  ;;
esac
