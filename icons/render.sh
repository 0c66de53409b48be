#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kvarbel developers
# SPDX-License-Identifier: MIT
# Regenerates the PNG icons from weight.svg. Only needed after editing the
# drawing; the build uses the committed PNGs and needs neither tool.
# Needs: librsvg2-bin (rsvg-convert), imagemagick (convert).
set -euo pipefail
cd "$(dirname "$0")"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The application icon proper: 32 x 32 in a 16-colour palette, without
# dithering so that the flat areas stay flat, and without time stamps so
# that a re-run gives the same bytes.
rsvg-convert -w 32 -h 32 weight.svg -o "$tmp/32.png"
convert "$tmp/32.png" -background none +dither -colors 16 -strip \
    -define png:exclude-chunks=date,time,gAMA,cHRM,bKGD \
    -define png:bit-depth=4 -define png:color-type=3 PNG8:MAINICON.png

# Larger full-colour renderings for HiDPI window icons.
for size in 64 128; do
    rsvg-convert -w "$size" -h "$size" weight.svg -o "$tmp/$size.png"
    convert "$tmp/$size.png" -strip -define png:exclude-chunks=date,time "PNG32:weight-$size.png"
done

# The Windows icon resource: the same pictures in one icon file.
python3 icon-file.py weight.ico MAINICON.png weight-64.png weight-128.png
