#!/usr/bin/env bash
# The core's folders are layers: each includes only from itself and the
# folders below it. Lists every include that reaches up and fails if any does.
set -euo pipefail
core="$1/src/core"
layers=(text ui explainer engine players shell)
status=0
for i in "${!layers[@]}"; do
  for j in "${!layers[@]}"; do
    [ "$j" -le "$i" ] && continue
    if hits=$(grep -rn "#include \"${layers[$j]}/" "$core/${layers[$i]}" 2>/dev/null); then
      echo "${layers[$i]} reaches up into ${layers[$j]}:"; echo "$hits"; status=1
    fi
  done
done
for d in "$core"/*/; do
  name=$(basename "$d")
  printf '%s\n' "${layers[@]}" | grep -x "$name" >/dev/null || { echo "folder $name is in no layer"; status=1; }
done
exit $status
