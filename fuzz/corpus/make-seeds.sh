#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kvarbel developers
# SPDX-License-Identifier: MIT
# Writes the seed corpus: one small file per interesting form of a number.
# The files are committed; run this again after changing a list. The
# conversion's texts come from tests/assessment/conversions.txt, the pairs
# for the assessment are below, as printf formats (\xHH writes any byte).
set -euo pipefail
cd "$(dirname "$0")"

conversion=strtoint_fuzzer
assessment=assessweight_fuzzer
rm -rf "$conversion" "$assessment"
mkdir -p "$conversion" "$assessment"

# assessweight_fuzzer reads a length byte, the weight text, then the height.
pair() {
    local weight
    weight=$(mktemp)
    printf -- "$2" >"$weight"
    {
        printf "\\x$(printf %02x "$(stat -c %s "$weight")")"
        cat "$weight"
        printf -- "$3"
    } >"$assessment/$1"
    rm -f "$weight"
}

# Every text of the conversion's cases, under the case's name: the same list
# the unit tests check.
while read -r name _ quoted; do
    [[ -z $name || $name == \#* ]] && continue
    text=${quoted#\"}
    text=${text%\"}
    printf '%b' "$text" >"$conversion/$name"
done <../../tests/assessment/conversions.txt

# The three verdicts and the stored values at the extremes.
pair optimal '70' '170'
pair gain '65' '170'
pair lose '80' '170'
pair zeros '0' '0'
pair negative-optimal '-5' '95'
pair widest-loss '2147483647' '-2147483548'
pair widest-gain '-2147483648' '100'
pair lowest-height '70' '-2147483648'
pair highest-height '-2147483648' '2147483647'
pair hex-optimal '$46' '0XAA'
pair hex-pattern '$FFFFFFFF' '$80000000'
# Refusals: which text is named and what is kept.
pair weight-blank-after '70 ' '170'
pair weight-empty '' '170'
pair height-bad '70' 'abc'
pair both-bad 'abc' 'xyz'
pair height-empty '80' ''
pair height-nul '80' '\x00170'
pair weight-nul '7\x000' '170'
pair height-tab '80' '\t170'
pair height-overflow '80' '2147483648'
pair weight-hex-overflow '$100000000' '170'
