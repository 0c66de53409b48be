// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

// A second, deliberately different reading of the number and weight rules,
// written only to judge the library's answers in the fuzzers. It shares no
// code with assessment/: it matches a grammar over the whole text, checks the
// range on the digit string, and does all arithmetic in 128 bits, so a slip
// in the library's 32-bit gathering or 64-bit difference shows as a mismatch.

#include <optional>
#include <string>
#include <string_view>

namespace reference {

__extension__ typedef __int128 Wide;

// The value the text denotes (already folded into the signed 32-bit range),
// or nullopt when the rules refuse the text.
std::optional<Wide> ReadInteger(std::string_view text);

// The conversion error's full message for a refused text, NULs included.
std::string RefusalMessage(std::string_view text);

// Base-10 digits of any wide value, "-" in front of negatives.
std::string DecimalText(Wide value);

struct StoredValues
{
    Wide BodyWeight = 0;
    Wide BodyHeight = 0;
    Wide IdealWeight = 0;
    Wide WeightDifference = 0;
};

struct Outcome
{
    std::optional<std::string> verdict; // set when both texts are numbers
    std::string refusedText; // otherwise: the text the error names
};

// Keeps its own copy of the program-wide values, starting at zero, and
// updates it the way one assessment must.
class AssessmentModel
{
public:
    Outcome Assess(std::string_view weightText, std::string_view heightText);
    const StoredValues &Stored() const { return stored; }

private:
    StoredValues stored;
};

} // namespace reference
