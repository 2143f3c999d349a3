#!/usr/bin/env bash
# Builds the explainer film from its slides: every SVG becomes a 960 x 540 frame
# (rsvg-convert), each stands 5.5 s, and ffmpeg joins them with 0.5 s crossfades into
# an H.264 file (yuv420p, 25 fps, no sound) whose index comes first (faststart).
# Usage: videogen.sh OUTPUT.mp4 WORK_DIR SLIDE.svg...
set -euo pipefail
out=$1
work=$2
shift 2
[ $# -ge 2 ] || { echo "videogen: at least two slides" >&2; exit 1; }
slide_seconds=5.5
fade_seconds=0.5
mkdir -p "$work"
inputs=()
n=0
for svg in "$@"; do
  png=$(printf '%s/slide%02d.png' "$work" "$n")
  rsvg-convert --width 960 --height 540 --output "$png" "$svg"
  inputs+=(-loop 1 -framerate 25 -t "$slide_seconds" -i "$png")
  n=$((n + 1))
done
# Each crossfade starts where the joined film so far ends, less the fade.
filter=""
last="[0:v]"
for ((i = 1; i < n; i++)); do
  offset=$(awk -v i="$i" -v s="$slide_seconds" -v f="$fade_seconds" 'BEGIN { printf "%.2f", i * (s - f) }')
  filter+="${last}[$i:v]xfade=transition=fade:duration=${fade_seconds}:offset=${offset}[v$i];"
  last="[v$i]"
done
filter+="${last}format=yuv420p[out]"
ffmpeg -hide_banner -loglevel error -y "${inputs[@]}" -filter_complex "$filter" -map "[out]" \
  -r 25 -c:v libx264 -preset veryfast -crf 24 -pix_fmt yuv420p -movflags +faststart -an "$out.tmp.mp4"
mv "$out.tmp.mp4" "$out"
