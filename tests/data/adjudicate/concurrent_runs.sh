#!/bin/sh
# Two runs of envoy-adjudicate save the same game at the same moment: one saves its season,
# the other fails with its message and saves nothing, so that no season is lost unnoticed.
#   $1 envoy-adjudicate   $2 a game in its movement phase   $3 a scratch folder
set -eu
tool=$1
w=$3
rm -rf "$w"
mkdir -p "$w"
cp "$2" "$w/game.stc"
cd "$w"
printf 'Vie - Gal\n' > austria.txt
printf 'Par - Pic\n' > france.txt

# While the test holds the game's lock both runs read the game and adjudicate; then both wait
# to save (the kernel lists them as waiters for the lock) until it is let go.
exec 9<game.stc
flock 9
"$tool" --out game.stc game.stc austria.txt >austria.out 2>austria.err 9<&- &
austria=$!
"$tool" --out game.stc game.stc france.txt >france.out 2>france.err 9<&- &
france=$!
waited=0
while [ "$(grep -c -E -- "-> FLOCK +ADVISORY +WRITE +($austria|$france) " /proc/locks)" -lt 2 ]; do
    waited=$((waited + 1))
    if [ "$waited" -gt 600 ]; then
        echo "the two runs never both waited to save" >&2
        exit 1
    fi
    sleep 0.1
done
exec 9<&-
status=0
wait "$austria" || status=$?
austria_status=$status
status=0
wait "$france" || status=$?
france_status=$status

if [ "$austria_status" -eq 0 ] && [ "$france_status" -eq 1 ]; then
    saved=austria lost=france
elif [ "$austria_status" -eq 1 ] && [ "$france_status" -eq 0 ]; then
    saved=france lost=austria
else
    echo "exit statuses $austria_status and $france_status: not one saved and one refused" >&2
    cat austria.err france.err >&2
    exit 1
fi
expected="game.stc: changed by another program since this run began; the game was not saved."
if ! grep -q -F "$expected" "$lost.err" || [ "$(tail -n 1 "$saved.err")" != "Next: ENENVOY Fall 1901" ]; then
    echo "messages:" >&2
    cat austria.err france.err >&2
    exit 1
fi
left=$(ls -A | grep -v -x -E 'game\.stc|(austria|france)\.(txt|out|err)' || true)
if [ -n "$left" ]; then
    echo "left behind: $left" >&2
    exit 1
fi
# The refused run's orders are still to be given: the game saved is the other run's Fall 1901.
"$tool" --out game.stc game.stc "$lost.txt" >/dev/null 2>"$lost.err"
[ "$(tail -n 1 "$lost.err")" = "Next: ENENVOY Spring 1902" ]
