#!/bin/sh
# Two DRAVs at one online table over 127.0.0.1:
#
#   run_two_dravs.sh <driver> <pair profiles folder>
#
# The host starts first and writes the port it listens on; the guest joins
# it. The host asks to skip its first deal, which the guest approves. The
# next deal the engine passes out: the guest's window at the end of the
# auction offers no Rebid and asks before Escape leaves the table, and both
# tables finish the deal and its replay passed out. Both play the next deal
# to its end and write what they saw; the two
# records must agree, the guest's engine must have chosen no call or card
# for the hands its user does not play, the guest's take-backs (of its first
# call, and of a lead made during the host's pause after a trick) must have
# been carried out, and a stranger's hello in the middle of the deal must
# have been told in both chats and left the guest at its table. The
# host's claim of more tricks than there are is denied by the computer and
# leaves the guest's hands as they were; a third program floods the chat
# with 20,000 lines during the rest of the deal, which still ends within a
# minute with neither DRAV's memory grown by 10 MB; hellos in the host's
# name (in other letters) and in the empty seat's are refused with the
# reason. Both then score the deal and play the host's replay of it to the
# same contract, tricks and score, and neither refuses a message. The guest
# leaves while the host waits for its ready after the replay: the host goes
# on to the next deal.
set -u
driver=$1
profiles=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/dist/PairProfiles" "$work/host" "$work/guest"
cp -R "$profiles/." "$work/dist/PairProfiles/"
for who in host guest; do
    mkdir -p "$work/$who/config"
    mkdir -m 700 "$work/$who/runtime"
done

XDG_CONFIG_HOME="$work/host/config" XDG_RUNTIME_DIR="$work/host/runtime" \
    "$driver" host "$work/dist" "$work/host" 2>"$work/host/log" &
host=$!
waited=0
while [ ! -s "$work/host/port" ]; do
    waited=$((waited + 1))
    if [ $waited -gt 600 ] || ! kill -0 $host 2>/dev/null; then
        echo "the host opened no table"
        kill $host 2>/dev/null
        exit 1
    fi
    sleep 0.1
done
port=$(cat "$work/host/port")
"$driver" flood "$work/host" "$port" 2>"$work/flood.log" &
flooder=$!
XDG_CONFIG_HOME="$work/guest/config" XDG_RUNTIME_DIR="$work/guest/runtime" \
    "$driver" join "$work/dist" "$work/guest" "$port" 2>"$work/guest/log"
guest=$?
wait $host
host=$?
wait $flooder

failed=0
for who in host guest; do
    echo "== $who"
    cat "$work/$who/result" 2>/dev/null || echo "(no result)"
done
for who in host guest; do
    echo "== $who: the deal passed out"
    cat "$work/$who/passed" 2>/dev/null || echo "(nothing)"
done
echo "== flooder"
cat "$work/host/flooder" 2>/dev/null || echo "(no result)"
if [ $host -ne 0 ] || [ $guest -ne 0 ]; then
    echo "the host ended with $host, the guest with $guest"
    failed=1
fi
if ! head -n 6 "$work/host/result" >"$work/host.table" 2>/dev/null ||
    ! head -n 6 "$work/guest/result" >"$work/guest.table" 2>/dev/null ||
    ! diff "$work/host.table" "$work/guest.table"; then
    echo "the two tables do not agree"
    failed=1
fi
# expect <who> <line> <what is wrong otherwise>
expect() {
    if ! grep -qxF "$2" "$work/$1/result" 2>/dev/null; then
        echo "$3"
        failed=1
    fi
}
expect guest "engine 0 calls 0 cards" "the guest's engine made a call or a card"
expect guest "takeback approved" "the guest's take-back was not carried out"
expect guest "lead takeback approved" \
    "the guest's take-back of its lead during the host's pause was not carried out"
expect host "stranger came" "no stranger said hello to the host"
expect guest "waiting window in the next deal: hidden" \
    "the guest's waiting window still showed in the deal after the host's skip it approved"
for who in host guest; do
    if ! grep -x -A1 "chat Sam has joined the table." "$work/$who/result" 2>/dev/null |
        grep -qx "chat Sam has left the table."; then
        echo "the $who's chat did not tell of the stranger's coming, then going"
        failed=1
    fi
done
expect host "claim denied by the computer" "the computer did not deny the host's claim of every trick left"
expect guest "claim hands hidden again" "the guest's view of the hands changed with the claim the computer denied"
passed=$(sed -n 's/^deal \([0-9]*\)$/\1/p' "$work/host/passed" 2>/dev/null)
if [ -z "$passed" ] || [ "$passed" = 0 ]; then
    echo "the host found no deal the engine passes out"
    failed=1
fi
for who in host guest; do
    for line in "deal complete $passed passed out" "replay $passed passed out"; do
        if ! grep -qxF "$line" "$work/$who/passed" 2>/dev/null; then
            echo "the $who's table did not see: $line"
            failed=1
        fi
    done
done
for line in "rebid not offered" "escape asked before leaving, the window came again"; do
    if ! grep -qxF "$line" "$work/guest/passed" 2>/dev/null; then
        echo "the guest's window at the end of the passed-out auction: expected \"$line\""
        failed=1
    fi
done
expect host "next deal once the guest had left" \
    "the host did not go on to the next deal when the guest left while it waited for the guest's ready"
if ! grep "^replay " "$work/host/result" >"$work/host.replay" 2>/dev/null ||
    ! grep "^replay " "$work/guest/result" >"$work/guest.replay" 2>/dev/null ||
    ! diff "$work/host.replay" "$work/guest.replay"; then
    echo "the two tables did not finish the replay alike"
    failed=1
fi
refused="The table at 127.0.0.1 port $port refused you:"
for line in "flooded 20000" "refused hAL: $refused A player named Hal is already at the table." \
    "refused TOLVANE16: $refused The name TOLVANE16 is the table's own; please choose another name."; do
    if ! grep -qxF "$line" "$work/host/flooder" 2>/dev/null; then
        echo "the third program did not see: $line"
        failed=1
    fi
done
for who in host guest; do
    seconds=$(sed -n 's/^flood deal seconds //p' "$work/$who/result" 2>/dev/null)
    grown=$(sed -n 's/^flood memory kB //p' "$work/$who/result" 2>/dev/null)
    if [ -z "$seconds" ] || [ "$seconds" -ge 60 ]; then
        echo "the $who's deal did not end within a minute of the flood's start (${seconds:-never})"
        failed=1
    fi
    if [ -z "$grown" ] || [ "$grown" -ge 10240 ]; then
        echo "the $who's memory grew by ${grown:-an unknown number of} kB during the flood"
        failed=1
    fi
    if grep "Refused" "$work/$who/log"; then
        echo "the $who refused a message"
        failed=1
    fi
done
if [ $failed -ne 0 ]; then
    for log in host/log guest/log flood.log; do
        echo "== $log"
        tail -n 60 "$work/$log"
    done
fi
exit $failed
