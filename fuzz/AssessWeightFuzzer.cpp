// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

// Feeds two texts to AssessWeight and holds the verdict, the error message
// and the four stored values to the reference model after every call.
//
// Input layout: the first byte is the length of the weight text (cut short
// when fewer bytes follow); every byte after the weight text is the height
// text. A length byte rather than a separator, so that either text can hold
// any byte, NUL included. An empty input is two empty texts.

#include "assessment/ConvertError.h"
#include "assessment/WeightAssessment.h"
#include "fuzz/Findings.h"
#include "fuzz/ReferenceModel.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

using findings::Printable;
using findings::PrintableUtf8;
using reference::DecimalText;

reference::AssessmentModel model;

std::string storedText(const weight::LastAssessmentValues &v)
{
    return DecimalText(v.BodyWeight) + ", " + DecimalText(v.BodyHeight) + ", "
        + DecimalText(v.IdealWeight) + ", " + DecimalText(v.WeightDifference);
}

std::string storedText(const reference::StoredValues &v)
{
    return DecimalText(v.BodyWeight) + ", " + DecimalText(v.BodyHeight) + ", "
        + DecimalText(v.IdealWeight) + ", " + DecimalText(v.WeightDifference);
}

bool sameValues(const weight::LastAssessmentValues &actual, const reference::StoredValues &expected)
{
    return actual.BodyWeight == expected.BodyWeight && actual.BodyHeight == expected.BodyHeight
        && actual.IdealWeight == expected.IdealWeight
        && actual.WeightDifference == expected.WeightDifference;
}

void checkAssessment(std::string_view weightText, std::string_view heightText)
{
    const std::string before = storedText(weight::LastAssessment());
    const reference::Outcome expected = model.Assess(weightText, heightText);

    std::optional<std::string> verdict;
    std::string message;
    try {
        verdict = weight::AssessWeight(weightText, heightText);
    } catch (const weight::EConvertError &error) {
        message = error.what();
    } catch (...) {
        findings::Report("AssessWeight threw something other than EConvertError",
            {{"weight", Printable(weightText)}, {"height", Printable(heightText)}});
    }

    const std::string expectedMessage
        = std::string(findings::AsCString(reference::RefusalMessage(expected.refusedText)));
    const std::string expectedResult = expected.verdict ? PrintableUtf8(*expected.verdict)
                                                        : "error " + Printable(expectedMessage);
    const std::string actualResult
        = verdict ? PrintableUtf8(*verdict) : "error " + Printable(message);
    const bool sameResult
        = expected.verdict ? verdict == expected.verdict : !verdict && message == expectedMessage;
    if (!sameResult)
        findings::Report("AssessWeight gave the wrong result",
            {{"weight", Printable(weightText)}, {"height", Printable(heightText)},
                {"stored before", before}, {"expected", expectedResult}, {"actual", actualResult}});

    if (!sameValues(weight::LastAssessment(), model.Stored()))
        findings::Report("AssessWeight left the wrong stored values",
            {{"weight", Printable(weightText)}, {"height", Printable(heightText)},
                {"result", actualResult}, {"stored before", before},
                {"expected", storedText(model.Stored())},
                {"actual", storedText(weight::LastAssessment())}});
}

// FNV-1a: only to pick varied but reproducible starting values.
std::uint64_t hashOf(std::string_view bytes)
{
    std::uint64_t hash = 14695981039346656037u;
    for (char c : bytes)
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
    return hash;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    std::string_view rest = input;
    std::size_t weightLength = 0;
    if (!rest.empty()) {
        weightLength = std::min<std::size_t>(static_cast<unsigned char>(rest[0]), rest.size() - 1);
        rest.remove_prefix(1);
    }
    const std::string_view weightText = rest.substr(0, weightLength);
    const std::string_view heightText = rest.substr(weightLength);

    // Start every input from a full assessment of two numbers taken from the
    // input's hash: what a failed conversion must keep then differs from
    // input to input, yet a saved crash replays alone, without the history
    // of the run that found it.
    const std::uint64_t hash = hashOf(input);
    const auto startWeight = static_cast<std::int32_t>(static_cast<std::uint32_t>(hash));
    const auto startHeight = static_cast<std::int32_t>(static_cast<std::uint32_t>(hash >> 32));
    checkAssessment(DecimalText(startWeight), DecimalText(startHeight));

    checkAssessment(weightText, heightText);
    // And the texts the other way round, which meets the stored values in
    // whatever state the first call left them.
    checkAssessment(heightText, weightText);
    return 0;
}
