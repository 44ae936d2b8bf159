# The sound server goes away while the title music plays, and comes back: so does the game's sound.
source "$(dirname "$0")/common.sh"
SOUND_MODE=28

# A server of the test's own, which no one else's programs know of, and which spawns no other.
mkdir -m 700 "$scratch/run" "$scratch/home"
export XDG_RUNTIME_DIR=$scratch/run HOME=$scratch/home PULSE_SERVER=unix:$scratch/run/pulse/native
echo "autospawn = no" >"$scratch/client.conf"
export PULSE_CLIENTCONFIG=$scratch/client.conf SDL_AUDIODRIVER=pulseaudio

start_sound_server() {
    pulseaudio --daemonize=no --exit-idle-time=-1 -n --load="module-native-protocol-unix auth-anonymous=1" \
        --load="module-null-sink sink_name=speakers" 2>>"$scratch/server_log" &
    server_pid=$!
    eventually "the sound server starts" pactl info >/dev/null 2>&1
}

game_has_stream() { [ -n "$(pactl list short sink-inputs 2>/dev/null)" ]; }

# The loudness of a quarter of a second of what reaches the speakers, as the root of the mean square.
loudness() {
    timeout 0.25 parec -d speakers.monitor --raw --format=s16le --channels=1 --rate=22050 2>/dev/null |
        od -An -v -td2 | awk '{ for (i = 1; i <= NF; ++i) { sum += $i * $i; ++n } }
                              END { print n ? int(sqrt(sum / n)) : 0 }'
}
sound_is_heard() { [ "$(loudness)" -gt 100 ]; }

start_display
start_sound_server
start_game
eventually "the game plays at the sound server" game_has_stream
eventually "the title music is heard" sound_is_heard

kill "$server_pid"
wait "$server_pid" || true
start_sound_server
eventually "the game plays at the new sound server" game_has_stream
eventually "the music is heard again" sound_is_heard

kill -TERM "$game_pid"
expect_clean_exit

# Again with the music from a CD, whose tracks go to an output of their own: two seconds of silence, then the
# title's track, a tone.
head -c $((2 * 44100 * 4)) /dev/zero >"$game/disc.bin"
sox -n -r 44100 -c 2 -b 16 -e signed-integer -L -t raw - synth 20 sine 440 vol 0.3 >>"$game/disc.bin"
printf 'FILE "disc.bin" BINARY\nTRACK 01 AUDIO\nINDEX 01 00:00:00\nTRACK 02 AUDIO\nINDEX 01 00:02:00\n' >"$game/disc.cue"
printf '\2\0\0\0' | dd of="$settings" bs=1 seek=$SOUND_MODE conv=notrunc status=none
game_has_two_streams() { [ "$(pactl list short sink-inputs 2>/dev/null | wc -l)" = 2 ]; }
start_game
eventually "the game plays the CD and its effects at the sound server" game_has_two_streams
eventually "the CD's title music is heard" sound_is_heard

kill "$server_pid"
wait "$server_pid" || true
start_sound_server
eventually "the CD and the effects play at the new sound server" game_has_two_streams
eventually "the CD's music is heard again" sound_is_heard

kill -TERM "$game_pid"
expect_clean_exit
kill "$server_pid"
