#!/usr/bin/env bash
# What the browser edition transfers, compressed: every file of the page's
# folder gzipped (-9) on its own, summed by kind, against the budget of
# 1.5 MB for everything.
#   bench/web_size.sh [SITE]   (SITE: the page's folder, build-web/site unless
#                               given; ./dev bench passes the desktop's build
#                               folder, which holds no page)
set -euo pipefail
site="${1:-}"
[ -n "$site" ] && [ -e "$site/index.html" ] || site="$(cd "$(dirname "$0")/.." && pwd)/build-web/site"
if [ ! -e "$site/index.html" ]; then
  echo "web_size: no page in $site to measure; ./dev web builds it"
  exit 0
fi
declare -A raw=() packed=()
while IFS= read -r -d '' f; do
  case "$f" in
    *.wasm) kind="wasm" ;;
    */duo.js) kind="module loader (duo.js)" ;;
    *.data) kind="catalogues (duo.data)" ;;
    *.js|*.mjs) kind="page scripts" ;;
    *.css|*.html|*.webmanifest|*.json) kind="page, style, manifest" ;;
    *.mp3|*.ogg|*.opus|*.wav) kind="sounds" ;;
    *.svg|*.png) kind="pictures" ;;
    *) kind="other" ;;
  esac
  raw[$kind]=$(( ${raw[$kind]:-0} + $(stat -c %s "$f") ))
  packed[$kind]=$(( ${packed[$kind]:-0} + $(gzip -9 -c "$f" | wc -c) ))
done < <(find "$site" -type f -print0)
printf '%-26s %12s %12s\n' "kind" "bytes" "gzip -9"
for kind in "${!packed[@]}"; do
  printf '%-26s %12d %12d\n' "$kind" "${raw[$kind]}" "${packed[$kind]}"
done | sort -k1,1
total_raw=0 total=0
for kind in "${!packed[@]}"; do
  total_raw=$(( total_raw + raw[$kind] ))
  total=$(( total + packed[$kind] ))
done
printf '%-26s %12d %12d   (budget 1572864)\n' "whole page" "$total_raw" "$total"
