# shellcheck shell=bash disable=SC2154
# (SC2154: labels, run and work are the caller's.)
# What the benchmarks that set commands against `wc -l` share, sourced by
# them. The caller defines `labels` (a name for each command, `wc -l`
# first), `run <index> <folder> [wrapper...]` (that command on the file in
# <folder>, on processor 0, run by the wrapper when one is given) and
# `work` (a folder of its own).
#
# The machines are shared: the commands take turns, one run of each per
# round, so that a busy spell slows them all alike and the ratios hold.
warmups=3

# take_turns <folder> <rounds>: times every command on <folder>, round by
# round after the warm-ups.
take_turns() {
  local folder="$1" rounds="$2" round i start end
  : >"$work/times"
  for ((round = 0; round < warmups + rounds; round++)); do
    for i in "${!labels[@]}"; do
      start=$EPOCHREALTIME
      run "$i" "$folder" >/dev/null
      end=$EPOCHREALTIME
      ((round < warmups)) || echo "$i $((10#${end/./} - 10#${start/./}))" >>"$work/times"
    done
  done
}

# Median in milliseconds of the runs of command $1.
median_ms() {
  awk -v i="$1" '$1 == i { print $2 }' "$work/times" | sort -n |
    awk '{ t[NR] = $1 } END { printf "%.2f", t[int((NR + 1) / 2)] / 1000 }'
}

# Peak resident memory in kB of command $1 on the file in folder $2.
peak_kb() { run "$1" "$2" /usr/bin/time -f '%M' 2>&1 >/dev/null | tail -n 1; }

# Each command's median and its ratio to `wc -l`.
print_medians() {
  local base m i
  base="$(median_ms 0)"
  printf '  %-24s %10s %9s\n' "" "median" "x wc -l"
  for i in "${!labels[@]}"; do
    m="$(median_ms "$i")"
    printf '  %-24s %7s ms %9s\n' "${labels[$i]}" "$m" "$(awk -v a="$m" -v b="$base" 'BEGIN { printf "%.2f", a / b }')"
  done
}

# print_peaks <small folder> <its size> <large folder> <its size>: each
# command's peak memory on both, and how much it grew.
print_peaks() {
  local s l i
  echo "peak resident memory (kB)"
  printf '  %-24s %12s %12s %10s\n' "" "$2" "$4" "growth"
  for i in "${!labels[@]}"; do
    s="$(peak_kb "$i" "$1")"
    l="$(peak_kb "$i" "$3")"
    printf '  %-24s %12s %12s %10s\n' "${labels[$i]}" "$s" "$l" "$((l - s))"
  done
}
