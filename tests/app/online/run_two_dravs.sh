#!/bin/sh
# DRAVs at one online table over 127.0.0.1, in two games:
#
#   run_two_dravs.sh <driver> <pair profiles folder>
#
# The first game, two DRAVs. The host starts first and writes the port it
# listens on; the guest joins it. The host asks to skip its first deal,
# which the guest approves. The next deal the engine passes out: the guest's window at the end of the
# auction offers no Rebid and asks before Escape leaves the table, and both
# tables finish the deal and its replay passed out. Both play the next deal
# to its end and write what they saw; the two
# records must agree, the guest's engine must have chosen no call or card
# for the hands its user does not play, the guest's take-backs (of its first
# call, and of a lead the host's table took without a click) must have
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
#
# The second game, three DRAVs (see TrioPlayer.h): the host Hal South, Gus
# West and Eve North. Gus's claim in a deal West declares is denied by the
# computer, and while the host's message box tells of it Gus and Eve
# exchange a card and a chat line; the three tables end the deal alike.
# Gus asks to skip to the next deal while the host's score sheet is up:
# the next deal closes it, and the host starts that deal playing with no
# seat ready. That deal North declares (Eve, with Hal as dummy, who never
# clicks the table), the next South (Hal, with Eve as dummy), each to its
# end: Eve takes a lead back and claims twice, Gus denying the first and
# approving the second, which the host, her dummy, told of the denial,
# takes once the first is denied; Hal claims twice, Gus seeing all hands while asked, denying the
# first and approving the second. The three
# tables end both deals alike; in the next deal each shows its own hand
# alone, and in the replays the choices of hands to show are greyed at the
# guests. There the host asks to skip; Eve approves, Gus's program ends
# while his question is up, and the skip goes through at the host's and
# Eve's tables.
set -u
driver=$1
profiles=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/dist/PairProfiles"
cp -R "$profiles/." "$work/dist/PairProfiles/"

# play <player's folder> <role> [<port> [<name>]]: the driver as that player,
# with a configuration and runtime folder of its own, its standard error in
# <player's folder>/log.
play() {
    mkdir -p "$1/config"
    [ -d "$1/runtime" ] || mkdir -m 700 "$1/runtime"
    folder=$1
    role=$2
    shift 2
    XDG_CONFIG_HOME="$folder/config" XDG_RUNTIME_DIR="$folder/runtime" \
        "$driver" "$role" "$work/dist" "$folder" "$@" 2>"$folder/log"
}
# port_of <host's folder> <host's process>: the port the host listens on,
# once it has written it.
port_of() {
    waited=0
    while [ ! -s "$1/port" ]; do
        waited=$((waited + 1))
        if [ $waited -gt 600 ] || ! kill -0 "$2" 2>/dev/null; then
            echo "the host opened no table" >&2
            kill "$2" 2>/dev/null
            return 1
        fi
        sleep 0.1
    done
    cat "$1/port"
}

failed=0
mkdir -p "$work/host" "$work/guest"
play "$work/host" host &
host=$!
port=$(port_of "$work/host" $host) || exit 1
"$driver" flood "$work/host" "$port" 2>"$work/flood.log" &
flooder=$!
play "$work/guest" join "$port"
guest=$?
wait $host
host=$?
wait $flooder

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
    "the guest's take-back of its lead was not carried out"
expect host "stranger came" "no stranger said hello to the host"
expect guest "waiting window while it approved the host's skip: hidden" \
    "the guest showed the window that waits for approval for the host's skip, which it had only approved"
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

# The second game.
three=$work/three
mkdir -p "$three/hal" "$three/gus" "$three/eve"
play "$three/hal" three-host &
host=$!
port=$(port_of "$three/hal" $host) || exit 1
play "$three/eve" three-join "$port" Eve &
eve=$!
play "$three/gus" three-join "$port" Gus
gus=$?
wait $eve
eve=$?
wait $host
host=$?
played=0
for who in hal gus eve; do
    echo "== $who"
    cat "$three/$who/result" 2>/dev/null || echo "(no result)"
done
if [ $host -ne 0 ] || [ $gus -ne 0 ] || [ $eve -ne 0 ]; then
    echo "the host ended with $host, Gus with $gus, Eve with $eve"
    played=1
fi
for who in gus eve; do
    for deal in deal deal-north deal-south; do
        if ! [ -s "$three/hal/$deal" ] || ! diff "$three/hal/$deal" "$three/$who/$deal"; then
            echo "the host's and $who's tables did not end the deal ($deal) alike"
            played=1
        fi
    done
done
# saw <who> <line> <what is wrong otherwise>
saw() {
    if ! grep -qxF "$2" "$three/$1/result" 2>/dev/null; then
        echo "$3"
        played=1
    fi
}
saw gus "claim denied by the computer" "the computer did not deny Gus's claim of every trick left"
if ! grep -qx "box Gus has tried to claim [0-9]* tricks, but the claim was denied by a computer player." \
    "$three/hal/result" 2>/dev/null; then
    echo "the host's message box was not the news of Gus's claim"
    played=1
fi
saw hal "the guests exchanged a card and a chat line under the host's box" \
    "Gus's and Eve's cards and chat lines did not reach each other while the host's message box was up"
for who in gus eve; do
    saw $who "exchanged" "$who did not have the other guest's card and chat line"
done
saw hal "score sheet closed by the next deal" "the skip approved under the host's score sheet did not close it"
saw hal "next deal: playing, ready: none" \
    "the host's table did not start the deal after the skip playing, with no seat ready"
saw eve "deal complete closed by the next deal" "Eve's Deal Complete did not close for the next deal"
saw eve "lead taken back in North's deal" "Eve's lead in North's deal was not taken back"
saw eve "North's claims: 1 denied, 1 approved, 0 busy" \
    "Eve's first claim in North's deal was not denied, or the host, her dummy, did not take her second"
saw hal "dummy told of denied claims: 1" "the host, Eve's dummy, was not told that Gus denied her claim"
for claim in 1 2; do
    if ! grep -qx "claim $claim of [0-9]*" "$three/hal/result" 2>/dev/null; then
        echo "the host did not claim a $claim. time in South's deal"
        played=1
    fi
    saw gus "claim $claim asked with all hands shown" "Gus was not shown all hands while asked about claim $claim"
done
saw gus "after the denied claim the hands shown as before" \
    "Gus's view of the hands did not come back once he had denied the claim"
for seat in hal:South gus:West eve:North; do
    saw ${seat%%:*} "hands shown in the last deal: ${seat#*:}" \
        "${seat%%:*}'s table did not show its own hand alone in the deal after the claim"
done
for who in gus eve; do
    saw $who "show all in a replay: greyed" "$who's Show All was not greyed in a replay"
done
saw gus "left while asked, Eve had approved" "Gus did not leave while asked, after Eve's approval"
saw hal "next deal once Gus had left, the skip approved" \
    "the host's skip did not go through once Gus had left while asked"
saw eve "skip approved once Gus had left" "Eve's table did not follow the host's skip once Gus had left"
for who in hal gus eve; do
    if grep "Refused" "$three/$who/log"; then
        echo "$who refused a message"
        played=1
    fi
done
if [ $played -ne 0 ]; then
    for who in hal gus eve; do
        echo "== $who/log"
        tail -n 60 "$three/$who/log"
    done
    failed=1
fi
exit $failed
