#include "analysis/atpower.h"

#include "analysis/rating.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace vortan {

namespace {

constexpr int kHighestHarmonic = 5;

bool Positive(double x)
{
    return std::isfinite(x) && x > 0;
}

}  // namespace

PartAtPower PartFigures(const Element& element, PartRole role, const ElementState& s)
{
    PartAtPower p;
    p.name = element.name;
    p.part = element.part;
    p.role = role;
    p.value = element.value;
    p.reactance = std::abs(s.Z.imag());
    p.voltageRms = std::abs(s.V);
    p.voltagePeak = p.voltageRms * std::numbers::sqrt2;
    p.currentRms = std::abs(s.I);
    p.reactivePower = std::abs(s.Reactive());
    // the loss resistance is Z's real part: X/Q, however the part is placed
    p.loss = std::norm(s.I) * s.Z.real();
    if (p.ToBuy() && element.part != Part::Resistor) {
        p.standard = ChooseStandardPart(element.value, element.part);
    }
    if (element.part == Part::Capacitor) {
        p.leastRatingVolts = kCapacitorVoltageMargin * p.voltagePeak;
        p.ratingVolts = CapacitorRating(p.voltagePeak);
    }
    return p;
}

HarmonicLimit LimitAt(double pepWatts, double f)
{
    HarmonicLimit limit;
    limit.row = HarmonicLimitRow(f);
    limit.capDb = LimitRowCapDb(limit.row);
    limit.dB = HarmonicLimitDb(pepWatts, f);
    return limit;
}

const PartAtPower* AtPower::TankCoil() const
{
    for (const PartAtPower& p : parts) {
        if (p.role == PartRole::TankCoil) {
            return &p;
        }
    }
    return nullptr;
}

AtPower FiguresAtPower(const Variant& variant, double f, double watts)
{
    if (!variant.Buildable()) {
        throw std::invalid_argument("a variant that cannot be built has no figures");
    }
    if (!Positive(watts)) {
        throw std::invalid_argument("the power must be finite and above 0");
    }
    const Ladder& ladder = variant.lossy;
    const Response at = Analyse(ladder, f);
    const Response p = AtLoadPower(at, ladder.load, watts);

    AtPower r;
    r.f = f;
    r.watts = watts;
    r.Zin = at.Zin;
    r.swr = at.swr;
    r.mismatchLossDb = MismatchLossDb(at.Zin, ladder.source);
    r.gainDb = at.gainDb;
    r.inputPower = p.InputPower();
    r.efficiency = watts / r.inputPower;
    r.standardPartsSwr = Analyse(WithStandardParts(variant), f).swr;
    r.limit = LimitAt(watts, f);
    for (int k = 2; k <= kHighestHarmonic; ++k) {
        const double dBc = Analyse(ladder, k * f).gainDb - at.gainDb;
        r.harmonics.push_back({k, dBc, -dBc - r.limit.dB});
    }
    for (std::size_t e = 0; e < ladder.elements.size(); ++e) {
        r.parts.push_back(PartFigures(ladder.elements[e], variant.roles.at(e), p.elements[e]));
        const PartAtPower& part = r.parts.back();
        (part.part == Part::Capacitor ? r.capacitorLoss : r.coilLoss) += part.loss;
    }
    return r;
}

Bands VariantBands(const Variant& variant, double f)
{
    if (!variant.Buildable()) {
        throw std::invalid_argument("a variant that cannot be built has no bands");
    }
    Bands bands;
    if (variant.kind == VariantKind::Scheme1 || variant.kind == VariantKind::Scheme2) {
        bands.minus3Db = MinusThreeDbBand(variant.lossy, f);
    } else {
        bands.swr15 = SwrBand(variant.lossy, f, 1.5);
        bands.swr20 = SwrBand(variant.lossy, f, 2.0);
    }
    return bands;
}

}  // namespace vortan
