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

ResonatorParts SplitResonator(const Element& resonator, const ElementState& s, double f)
{
    ResonatorParts p;
    p.coil = resonator;
    p.coil.partner = 0;
    p.coil.partnerQ = kLossless;
    p.capacitor.name = PartnerName(resonator);
    p.capacitor.placement = resonator.placement;
    p.capacitor.part = Part::Capacitor;
    p.capacitor.value = resonator.partner;
    p.capacitor.Q = resonator.partnerQ;
    const Complex zL = Impedance(p.coil, f);
    const Complex zC = Impedance(p.capacitor, f);
    if (resonator.placement == Placement::Series) {
        p.coilState = {zL, s.V, s.V / zL};
        p.capacitorState = {zC, s.V, s.V / zC};
    } else {
        p.coilState = {zL, s.I * zL, s.I};
        p.capacitorState = {zC, s.I * zC, s.I};
    }
    return p;
}

std::string PartnerName(const Element& coil)
{
    if (coil.name.size() > 1 && coil.name.front() == 'L') {
        return "C" + coil.name.substr(1);
    }
    return coil.name + "C";
}

std::vector<const PartAtPower*> AtPower::Rows() const
{
    std::vector<const PartAtPower*> rows;
    for (std::size_t e = 0; e < parts.size(); ++e) {
        rows.push_back(&parts[e]);
        if (const PartAtPower* partner = PartnerOf(e)) {
            rows.push_back(partner);
        }
    }
    return rows;
}

const PartAtPower* AtPower::PartnerOf(std::size_t element) const
{
    for (const PartAtPower& p : partners) {
        if (p.partnerOf == element) {
            return &p;
        }
    }
    return nullptr;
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
    const bool designed = variant.kind == VariantKind::Designed;
    const auto add = [&](std::vector<PartAtPower>& to, const Element& element, PartRole role,
                         const ElementState& state) {
        to.push_back(PartFigures(element, role, state));
        PartAtPower& part = to.back();
        if (designed && part.ToBuy() && part.part != Part::Resistor) {
            // designed as bought and wound: the part is its own
            part.standard = {true, part.value, part.value, 0, 0};
        }
        (part.part == Part::Capacitor ? r.capacitorLoss : r.coilLoss) += part.loss;
        return &part;
    };
    for (std::size_t e = 0; e < ladder.elements.size(); ++e) {
        const Element& element = ladder.elements[e];
        if (!element.IsResonator()) {
            add(r.parts, element, variant.roles.at(e), p.elements[e]);
            continue;
        }
        const ResonatorParts pair = SplitResonator(element, p.elements[e], f);
        add(r.parts, pair.coil, variant.roles.at(e), pair.coilState);
        add(r.partners, pair.capacitor, variant.roles.at(e), pair.capacitorState)->partnerOf = e;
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
