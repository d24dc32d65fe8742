#!/bin/sh
# Two DRAVs at one online table over 127.0.0.1:
#
#   run_two_dravs.sh <driver> <pair profiles folder>
#
# The host starts first and writes the port it listens on; the guest joins
# it. The host asks to skip its first deal, which the guest approves; both
# play the next deal to its end and write what they saw; the two
# records must agree, the guest's engine must have chosen no call or card
# for the hands its user does not play, the guest's take-backs (of its first
# call, and of a lead made during the host's pause after a trick) must have
# been carried out, and a stranger's hello in the middle of the deal must
# have been told in both chats and left the guest at its table.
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
    "$driver" host "$work/dist" "$work/host" &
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
XDG_CONFIG_HOME="$work/guest/config" XDG_RUNTIME_DIR="$work/guest/runtime" \
    "$driver" join "$work/dist" "$work/guest" "$port"
guest=$?
wait $host
host=$?

failed=0
for who in host guest; do
    echo "== $who"
    cat "$work/$who/result" 2>/dev/null || echo "(no result)"
done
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
exit $failed
