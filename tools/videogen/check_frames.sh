#!/usr/bin/env bash
# Checks that no text of a slide leaves the film's frame: each slide is drawn at
# 960 x 540 with its texts white on black and everything else hidden, and ffmpeg's
# bbox filter measures the ink of all its texts together. The ink must keep
# SAFE_MARGIN pixels from every edge, so a line cut off at the edge fails too.
# Usage: check_frames.sh WORK_DIR SLIDE.svg...
# Exits 1 and names each slide whose text runs out, with its ink box.
set -euo pipefail
work=$1
shift
[ $# -ge 1 ] || { echo "check_frames: no slides" >&2; exit 1; }
width=960
height=540
safe_margin=30
mkdir -p "$work"
css="$work/texts_only.css"
cat > "$css" <<'CSS'
rect, circle, ellipse, path, line, polyline, polygon, image, use { display: none; }
text, tspan { fill: #ffffff; fill-opacity: 1; stroke: none; }
CSS
failed=0
for svg in "$@"; do
  ink="$work/ink_$(basename "$svg" .svg).png"
  rsvg-convert --stylesheet "$css" --background-color black --width "$width" --height "$height" \
    --output "$ink" "$svg"
  box=$(ffmpeg -hide_banner -nostats -loglevel info -i "$ink" -vf bbox=min_val=32 -f null - 2>&1 |
    grep -o 'x1:[0-9-]* x2:[0-9-]* y1:[0-9-]* y2:[0-9-]*' | tail -n 1 || true)
  if [ -z "$box" ]; then
    continue # no text on this slide
  fi
  read -r x1 x2 y1 y2 <<<"$(sed 's/[a-z0-9]*://g' <<<"$box")"
  if [ "$x1" -lt "$safe_margin" ] || [ "$y1" -lt "$safe_margin" ] ||
    [ "$x2" -gt $((width - 1 - safe_margin)) ] || [ "$y2" -gt $((height - 1 - safe_margin)) ]; then
    echo "check_frames: text of $svg leaves the frame (ink $box, frame ${width}x${height}, margin $safe_margin)" >&2
    failed=1
  fi
done
exit "$failed"
