// A watcher of a run's walk that keeps what it is told, and the places in a
// document where each watched term's piece ends, to tell which terms a
// failure cut off.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/calculation_run.h"

namespace testsupport {

class RecordedWalk final : public rs::WalkWatcher {
public:
    void TermWritten(std::int32_t index, double runningSum) override {
        indices.push_back(index);
        sums.push_back(runningSum);
        if (ending.has_value()) termAfterTheEnd = true;
    }
    void WalkEnded(rs::WalkEnding how) override {
        if (ending.has_value()) endedTwice = true;
        ending = how;
    }

    std::vector<std::int32_t> indices;
    std::vector<double> sums;
    std::optional<rs::WalkEnding> ending;
    bool termAfterTheEnd = false;
    bool endedTwice = false;
};

// The text of one term's piece in the document: the term, and after every
// tenth piece (the first after the ninth term) the line break of its sign.
inline std::string TermPiece(std::int32_t index, std::size_t termNumber) {
    const bool positive = index % 2 != 0;
    std::string piece = positive ? "{1 \\over " + std::to_string(index) + "}+"
                                 : "\\left(- {1 \\over " + std::to_string(index) + "}\\right)+";
    if ((termNumber + 1) % 10 == 0) piece += positive ? "  $$\r\n$$\r\n" : " $$\r\n $$\r\n";
    return piece;
}

// The offset just past each term's piece in a complete document, for the
// terms of a watched run in walk order; nothing when the document does not
// hold exactly those pieces right after its target line.
inline std::optional<std::vector<std::size_t>> TermPieceEnds(const std::string& document,
                                                             const std::vector<std::int32_t>& indices) {
    const std::size_t targetLineEnd = document.find("\r\n", document.find("$$\r\n") + 4);
    if (targetLineEnd == std::string::npos) return std::nullopt;
    std::vector<std::size_t> ends;
    std::size_t at = targetLineEnd + 2;
    for (std::size_t k = 0; k < indices.size(); ++k) {
        const std::string piece = TermPiece(indices[k], k + 1);
        if (document.compare(at, piece.size(), piece) != 0) return std::nullopt;
        at += piece.size();
        ends.push_back(at);
    }
    if (document.compare(at, 6, "\\ldots") != 0) return std::nullopt;
    return ends;
}

}  // namespace testsupport
