# same_game.sh PLAYTEST OTHER_PLAYTEST OPTION...: both play to the end without a fault, and tick for tick alike.
set -euo pipefail
traces=$(mktemp -d)
trap 'rm -r "$traces"' EXIT

"$1" "${@:3}" --trace "$traces/one.csv"
"$2" "${@:3}" --trace "$traces/other.csv"
diff "$traces/one.csv" "$traces/other.csv" | head -n 3
