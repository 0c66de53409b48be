#!/usr/bin/env bash
# Writes the seed corpus: one small file per interesting form of a number.
# The files are committed; run this again only after changing the list.
# Texts are printf formats, so \xHH writes any byte (\x00 a NUL).
set -euo pipefail
cd "$(dirname "$0")"

conversion=strtoint_fuzzer
assessment=assessweight_fuzzer
rm -rf "$conversion" "$assessment"
mkdir -p "$conversion" "$assessment"

text() { printf -- "$2" >"$conversion/$1"; }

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

# Decimals, signs, leading zeros.
text zero '0'
text minus-zero '-0'
text plain '70'
text plus '+5'
text minus '-5'
text leading-zeros '0000070'
text leading-zeros-max '0000000000002147483647'
# Blanks: only code 32 and only in front.
text blank-before ' 70'
text blanks-before-sign '   -70'
text blank-after '70 '
text blank-after-sign '- 5'
text tab-before '\t70'
text nul-before '\x0070'
text nul-after '70\x00'
text nul-inside '7\x000'
text no-break-space '\xc2\xa070'
# Degenerate texts.
text empty ''
text blanks-only '   '
text plus-alone '+'
text minus-alone '-'
text two-signs '+-5'
# Other scripts' digits and look-alikes.
text full-width-digits '\xef\xbc\x91\xef\xbc\x92'
text arabic-indic-digit '\xd9\xa3'
text superscript-two '\xc2\xb2'
text decimal-point '1.0'
text exponent '1e3'
text binary-prefix '0b1'
text digit-then-x '1x1'
# Each hexadecimal prefix, alone and with digits.
text hex-dollar '$46'
text hex-x '-x46'
text hex-upper-x '+X46'
text hex-zero-x '0x46'
text hex-zero-upper-x ' 0X46'
text hex-mixed-case '$aBcD'
text hex-dollar-alone '$'
text hex-zero-x-alone '0x'
text hex-bad-digit '$1g'
# Decimal overflow points, from both sides.
text dec-max '2147483647'
text dec-max-plus-one '2147483648'
text dec-min '-2147483648'
text dec-min-minus-one '-2147483649'
text dec-above-at-last-digit '2147483649'
text dec-digit-after-limit '2147483650'
text dec-eleven-digits '21474836470'
# Hexadecimal overflow points and the 32-bit pattern.
text hex-all-ones '$FFFFFFFF'
text hex-minus-all-ones '-$FFFFFFFF'
text hex-nine-digits '$100000000'
text hex-zero-then-eight '$0FFFFFFFF'
text hex-many-zeros '$00000000FFFFFFFF'
text hex-seven-fs '$FFFFFFF'
text hex-high-bit '$80000000'
text hex-minus-high-bit '-$80000000'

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
