# playtest reaches the stage that it is asked for, repeats itself exactly, and writes what it is asked to.
source "$(dirname "$0")/common.sh"

play() { "$tools/playtest" --pilot random --ticks 1200 "$@"; }

play --start 1 --seed 5 --trace a.csv --shots 100 --shots every:600 --out shots --wav sound.wav >summary
grep -F '{"scene": 0, "stage": 6,' summary || fail "--start 1 plays the fortress"
[ "$(ls shots | xargs)" = "000100.png 000600.png 001200.png" ] || fail "the shots are taken"
[ "$(wc -l <a.csv)" = 1201 ] || fail "the trace has a row a tick"
[[ $(sox --info -D sound.wav) = 21.6* ]] || fail "the sound lasts as long as the ticks"

play --start 1 --seed 5 --trace b.csv
cmp a.csv b.csv || fail "the same seed gives the same game"
play --start 1 --seed 6 --trace b.csv
! cmp -s a.csv b.csv || fail "another seed gives another game"

"$tools/playtest" --dir "$game" --set game_level=2 --set 'key_code[4]=45' --ticks 1
[ "$(setting_at 100) $(setting_at 260)" = "2 45" ] || fail "--set writes the settings file"
! "$tools/playtest" --set no_such_field=1 2>/dev/null || fail "an unknown field is refused"
