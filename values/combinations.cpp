#include "values/combinations.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace vortan {

namespace {

// Errors closer than this are equal: the same sum reached by other parts.
constexpr double kTie = 1e-12;

// A part below a hundredth of its partner changes less than the partner's
// tolerance: such a pair is one part in disguise.
constexpr double kSmallestShare = 0.01;

bool Adds(Quantity quantity, Connection connection)
{
    return (quantity == Quantity::Capacitance) == (connection == Connection::Parallel);
}

}  // namespace

double Combined(Quantity quantity, Connection connection, double first, double second)
{
    if (Adds(quantity, connection)) {
        return first + second;
    }
    return first * second / (first + second);
}

std::optional<Pair> BestPair(double value, Quantity quantity, Connection connection)
{
    return BestPair(value, quantity, connection, ESeries::E12);
}

std::optional<Pair> BestPair(double value, Quantity quantity, Connection connection, ESeries series)
{
    if (!WithinStandardRange(value, quantity)) {
        return std::nullopt;
    }
    const std::vector<double>& values = StandardValues(series, quantity);
    const bool adds = Adds(quantity, connection);
    std::optional<Pair> best;
    double bestError = std::numeric_limits<double>::infinity();

    const auto consider = [&](double part, double partner) {
        if (std::min(part, partner) < std::max(part, partner) * kSmallestShare * (1 - kTie)) {
            return;
        }
        const double combined = Combined(quantity, connection, part, partner);
        const double error = std::abs(combined - value) / value;
        const Pair pair{std::max(part, partner), std::min(part, partner), combined};
        if (error < bestError - kTie ||
            (error <= bestError + kTie && best && pair.first > best->first)) {
            best = pair;
            bestError = std::min(error, bestError);
        }
    };

    // For each part, the partner that would make the value exactly lies
    // between two standard values; both are tried, and the partners at the
    // limits of the share where the exact one lies beyond them.
    for (double part : values) {
        const auto smallest = std::lower_bound(values.begin(), values.end(),
                                               part * kSmallestShare * (1 - kTie));
        const auto largest = std::upper_bound(values.begin(), values.end(),
                                              part / kSmallestShare * (1 + kTie));
        consider(part, *smallest);
        consider(part, *(largest - 1));
        double ideal = 0;
        if (adds) {
            ideal = value - part;
        } else if (part > value) {
            ideal = part * value / (part - value);
        } else {
            ideal = std::numeric_limits<double>::infinity();
        }
        const auto at = std::lower_bound(values.begin(), values.end(), ideal);
        if (at != values.end()) {
            consider(part, *at);
        }
        if (at != values.begin()) {
            consider(part, *(at - 1));
        }
    }
    return best;
}

std::optional<TrimmedCapacitor> FixedWithTrimmer(double value, std::span<const Trimmer> trimmers)
{
    std::optional<TrimmedCapacitor> best;
    double bestScore = std::numeric_limits<double>::infinity();
    const auto consider = [&](double fixed) {
        const double rest = value - fixed;
        for (const Trimmer& trimmer : trimmers) {
            if (rest < trimmer.minimum || rest > trimmer.maximum ||
                (fixed > 0 && fixed < trimmer.minimum)) {
                continue;
            }
            // 0 in the middle of the range, 1 at either end
            const double middle = (trimmer.minimum + trimmer.maximum) / 2;
            const double halfSpan = (trimmer.maximum - trimmer.minimum) / 2;
            const double score = std::abs(rest - middle) / halfSpan;
            // ascending fixed parts: a tie goes to the later, larger one
            if (score <= bestScore + kTie) {
                best = TrimmedCapacitor{fixed, trimmer, rest};
                bestScore = std::min(score, bestScore);
            }
        }
    };
    consider(0);
    for (double fixed : StandardValues(ESeries::E12, Quantity::Capacitance)) {
        if (fixed >= value) {
            break;
        }
        consider(fixed);
    }
    return best;
}

}  // namespace vortan
