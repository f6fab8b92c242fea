#!/usr/bin/env bash
# Online matches headless: match_runner machines through the test relay on 127.0.0.1, two and four on a clean
# line and on a poor one (100 ms round trip, 20 ms jitter, 5 % loss, 1 % doubled and reordered). Every machine
# must end with the same world hash and write the same replay, byte for byte; on the poor line the machines play
# ahead of each other's inputs and must have rolled back. ONLINE_ROUNDS=20 plays each match 20 times (the long
# run, by hand), each with a seed of its own from ONLINE_FIRST_SEED (7) on; ONLINE_UPDATES sets the length (600).
source "$(dirname "$0")/common.bash" "$@"
bin="$(dirname "$game")/../tests"
updates=${ONLINE_UPDATES:-600}
port=${ONLINE_PORT:-$(( 30000 + $$ % 20000 ))}

# play <name> <machines> [relay options]: one match; fails on any difference.
play() {
  local name=$1 machines=$2
  shift 2
  local host_port=$port relay_port=$((port + 1))
  port=$((port + 2))
  "$bin/net_relay" --listen $relay_port --to $host_port --seconds 300 "$@" > "$scratch/$name.relay" &
  "$bin/match_runner" --host $host_port --machines "$machines" --players 4 --seed "$seed" --updates "$updates" \
    --replay "$scratch/$name.0.replay" > "$scratch/$name.0" &
  local pids=($!)
  local code=""
  for _ in $(seq 1 100); do
    # The host's output file may not exist yet: its shell opens it only once it has started.
    code=$(awk '/^code /{print $2}' "$scratch/$name.0" 2>/dev/null || true)
    [ -n "$code" ] && break
    sleep 0.1
  done
  [ -n "$code" ] || { echo "$name: the host gave no code"; exit 1; }
  for m in $(seq 1 $((machines - 1))); do
    "$bin/match_runner" --join 127.0.0.1:$relay_port --code "$code" --updates "$updates" \
      --replay "$scratch/$name.$m.replay" > "$scratch/$name.$m" &
    pids+=($!)
  done
  local failed=0
  for p in "${pids[@]}"; do wait "$p" || failed=1; done
  for m in $(seq 0 $((machines - 1))); do sed "s/^/$name machine $m: /" "$scratch/$name.$m"; done
  [ $failed -eq 0 ] || { echo "$name: a machine did not finish"; exit 1; }
  local hashes
  hashes=$(grep -h '^hash ' "$scratch/$name".[0-9] | sort -u | wc -l)
  [ "$hashes" -eq 1 ] || { echo "$name: the machines' world hashes differ"; exit 1; }
  for m in $(seq 1 $((machines - 1))); do
    cmp "$scratch/$name.0.replay" "$scratch/$name.$m.replay" || { echo "$name: replays differ"; exit 1; }
  done
  local rollbacks depth
  rollbacks=$(awk '/^rollbacks /{s += $2} END {print s + 0}' "$scratch/$name".[0-9])
  depth=$(awk '/^rollbacks /{r += $2} /^updates replayed /{u += $3} END {printf "%.2f", r ? u / r : 0}' \
    "$scratch/$name".[0-9])
  if [[ $name == poor* && $rollbacks -eq 0 ]]; then echo "$name: nobody rolled back on the poor line"; exit 1; fi
  echo "$name: $machines machines agree on $(grep -h '^hash ' "$scratch/$name.0"), replays identical;" \
    "host sent $(awk '/^bytes per second/{print $5}' "$scratch/$name.0") B/s," \
    "a joiner $(awk '/^bytes per second/{print $5}' "$scratch/$name.1") B/s;" \
    "$rollbacks rollbacks of $depth updates on average"
}

first=${ONLINE_FIRST_SEED:-7}
for seed in $(seq "$first" $((first - 1 + ${ONLINE_ROUNDS:-1}))); do
  play "clean2-$seed" 2
  play "clean4-$seed" 4
  play "poor2-$seed" 2 --rtt 100 --jitter 20 --loss 5 --dup 1 --reorder 1 --seed "$seed"
  play "poor4-$seed" 4 --rtt 100 --jitter 20 --loss 5 --dup 1 --reorder 1 --seed "$seed"
done
