# A pack is both an archive and a program that shows its banner.
source "$(dirname "$0")/common.sh"

check_pack() {
    unzip -l "$game/$1" | grep RCDATA/SOUNDDATA || fail "unzip lists $1"
    "$game/$1" 2>&1 | grep "$2" || fail "$1 shows its banner and ends with 0"
}

check_pack cv_dat00.GRF "Corvanth DATA FILE V1.50"
check_pack cv_dat0m.ERF "Corvanth DATA FILE V2.00"
