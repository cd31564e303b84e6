#include "analysis/variants.h"

#include "values/combinations.h"
#include "values/eseries.h"

#include <cmath>
#include <initializer_list>
#include <stdexcept>
#include <utility>

namespace vortan {

namespace {

bool Positive(double x)
{
    return std::isfinite(x) && x > 0;
}

std::vector<PartRole> Parts(const Ladder& ladder)
{
    return std::vector<PartRole>(ladder.elements.size(), PartRole::Part);
}

Variant Built(VariantKind kind, Ladder ideal, Ladder lossy)
{
    Variant v;
    v.kind = kind;
    v.roles = Parts(lossy);
    v.ideal = std::move(ideal);
    v.lossy = std::move(lossy);
    return v;
}

Variant Missing(VariantKind kind, VariantFault fault, std::vector<BadPart> bad = {})
{
    Variant v;
    v.kind = kind;
    v.fault = fault;
    v.badParts = std::move(bad);
    return v;
}

// The tank's elements by what they are: the generator's capacitance (its
// ladder's first element where it has one), the coil and the capacitors
// towards the load.
std::vector<PartRole> TankRoles(const Ladder& ladder)
{
    std::vector<PartRole> roles;
    for (const Element& e : ladder.elements) {
        roles.push_back(e.name == "Cg"   ? PartRole::GeneratorCapacitance
                        : e.name == "L1" ? PartRole::TankCoil
                        : e.name == "C1" ? PartRole::Part
                                         : PartRole::Coupling);
    }
    return roles;
}

std::vector<BadPart> Bad(std::initializer_list<BadPart> parts)
{
    std::vector<BadPart> bad;
    for (const BadPart& p : parts) {
        if (!Positive(p.value)) {
            bad.push_back(p);
        }
    }
    return bad;
}

template <typename Values, typename MakeLadder>
void LOrPi(std::vector<Variant>& out, const Values& window, const std::optional<Values>& exact,
           const MakeLadder& ladder, PartQ q)
{
    out.push_back(Built(VariantKind::WindowValues, ladder(window, PartQ{}), ladder(window, q)));
    if (exact) {
        out.push_back(Built(VariantKind::Exact, ladder(*exact, PartQ{}), ladder(*exact, q)));
    } else {
        out.push_back(Missing(VariantKind::Exact, VariantFault::NoSolution));
    }
    const Values e12 = NearestE12(window);
    out.push_back(Built(VariantKind::WindowValuesE12, ladder(e12, PartQ{}), ladder(e12, q)));
    if (exact) {
        const Values exactE12 = NearestE12(*exact);
        out.push_back(Built(VariantKind::ExactE12, ladder(exactE12, PartQ{}), ladder(exactE12, q)));
    } else {
        out.push_back(Missing(VariantKind::ExactE12, VariantFault::NoSolution));
    }
}

}  // namespace

std::vector<double> WindowValues(const NetworkCase& c)
{
    std::vector<double> values;
    if (c.kind == NetworkCase::Kind::Tank) {
        return values;
    }
    const Ladder shown = c.kind == NetworkCase::Kind::Pi ? PiLadder(c.pi, c.Ri, c.Ro) : LLadder(c.l, c.Ri, c.Ro);
    for (const Element& e : shown.elements) {
        values.push_back(e.value);
    }
    return values;
}

std::vector<Variant> CaseVariants(const NetworkCase& c, PartQ q, std::span<const double> ownValues)
{
    std::vector<Variant> out;
    switch (c.kind) {
    case NetworkCase::Kind::Pi:
        LOrPi<PiValues>(out, c.pi, ExactPi(c.Ri, c.Ro, c.loadedQ, c.f),
            [&](const PiValues& v, PartQ partQ) { return PiLadder(v, c.Ri, c.Ro, partQ); }, q);
        break;
    case NetworkCase::Kind::L:
        LOrPi<LValues>(out, c.l, ExactL(c.Ri, c.Ro, c.l.filter, c.f),
            [&](const LValues& v, PartQ partQ) { return LLadder(v, c.Ri, c.Ro, partQ); }, q);
        break;
    case NetworkCase::Kind::Tank: {
        // the tank's own Qo is the coil's Q; the comparison is without it
        TankValues lossless = c.tank;
        lossless.Qo = kLossless;
        if (SeriesCBuildable(c)) {
            Variant v = Built(VariantKind::Scheme1, SeriesCLadder(lossless, c.L1, c.C1, c.C2),
                              SeriesCLadder(c.tank, c.L1, c.C1, c.C2));
            v.roles = TankRoles(v.lossy);
            out.push_back(std::move(v));
        } else {
            out.push_back(Missing(VariantKind::Scheme1, VariantFault::NegativePart,
                                  Bad({{"C1", c.C1}, {"C2", c.C2}})));
        }
        if (DividerBuildable(c)) {
            Variant v = Built(VariantKind::Scheme2, DividerLadder(lossless, c.L1, c.C3, c.C4),
                              DividerLadder(c.tank, c.L1, c.C3, c.C4));
            v.roles = TankRoles(v.lossy);
            out.push_back(std::move(v));
        } else if (!c.dividerSolved) {
            out.push_back(Missing(VariantKind::Scheme2, VariantFault::NoSolution));
        } else {
            out.push_back(Missing(VariantKind::Scheme2, VariantFault::NegativePart,
                                  Bad({{"C3", c.C3}, {"C4", c.C4}})));
        }
        break;
    }
    }
    if (c.kind != NetworkCase::Kind::Tank && !out.empty() &&
        ownValues.size() == out.front().lossy.elements.size()) {
        // the window's network with the values typed into its table
        Variant own = out.front();
        own.kind = VariantKind::OwnValues;
        for (std::size_t e = 0; e < ownValues.size(); ++e) {
            own.ideal.elements[e].value = ownValues[e];
            own.lossy.elements[e].value = ownValues[e];
        }
        out.push_back(std::move(own));
    }
    if (c.kind != NetworkCase::Kind::Tank && c.designed) {
        // as it will be built: its parts keep the Q they were designed with
        Ladder ideal = c.designed->ladder;
        for (Element& e : ideal.elements) {
            e.Q = kLossless;
            e.partnerQ = kLossless;
        }
        out.push_back(Built(VariantKind::Designed, std::move(ideal), c.designed->ladder));
    }
    return out;
}

bool ApplyCoilQ(Variant& variant, double f, double watts, const CoilQModel& model)
{
    if (!variant.Buildable()) {
        return false;
    }
    if (variant.kind == VariantKind::Designed) {
        // its coils come wound, with their own Q
        return true;
    }
    const Ladder original = variant.lossy;
    for (int pass = 0; pass < 2; ++pass) {
        const Response at = AtLoadPower(Analyse(variant.lossy, f), variant.lossy.load, watts);
        for (std::size_t e = 0; e < variant.lossy.elements.size(); ++e) {
            Element& part = variant.lossy.elements[e];
            if (part.part != Part::Inductor) {
                continue;
            }
            // the coil the network needs, at the voltage the built one has
            const std::optional<ModelledCoil> coil = model(e, original.elements[e], std::abs(at.elements[e].V));
            if (!coil || !Positive(coil->Q)) {
                variant.lossy = original;
                return false;
            }
            part.Q = coil->Q;
            part.value = Positive(coil->L_H) ? coil->L_H : original.elements[e].value;
        }
    }
    return true;
}

StandardPart ChooseStandardPart(double value, Part part)
{
    return ChooseStandardPart(value, part, ESeries::E12);
}

StandardPart ChooseStandardPart(double value, Part part, ESeries series)
{
    if (part == Part::Resistor) {
        throw std::invalid_argument("no standard series is chosen for a resistor here");
    }
    const bool capacitor = part == Part::Capacitor;
    const Quantity quantity = capacitor ? Quantity::Capacitance : Quantity::Inductance;
    // the series are in pF and uH
    const double scale = capacitor ? 1e12 : 1e6;
    const double v = value * scale;
    StandardPart s;
    if (!Positive(v) || !WithinStandardRange(v, quantity)) {
        s.value = value;
        return s;
    }
    s.inRange = true;
    // the nearer neighbour on a logarithmic scale, as the series are spaced
    const Neighbours n = NearestStandard(v, series, quantity);
    double single = n.below ? *n.below : *n.above;
    if (n.below && n.above && std::log(*n.above / v) < std::log(v / *n.below)) {
        single = *n.above;
    }
    s.value = single / scale;
    s.first = s.value;
    s.deviationPercent = DeviationPercent(single, v);
    if (std::abs(s.deviationPercent) > kSingleTolerancePercent) {
        const std::optional<Pair> pair =
            BestPair(v, quantity, capacitor ? Connection::Parallel : Connection::Series, series);
        if (pair && std::abs(DeviationPercent(pair->value, v)) < std::abs(s.deviationPercent)) {
            s.value = pair->value / scale;
            s.first = pair->first / scale;
            s.second = pair->second / scale;
            s.deviationPercent = DeviationPercent(pair->value, v);
        }
    }
    return s;
}

Ladder WithStandardParts(const Variant& variant)
{
    Ladder ladder = variant.lossy;
    if (variant.kind == VariantKind::Designed) {
        // already the parts to buy and the coils as wound
        return ladder;
    }
    for (std::size_t e = 0; e < ladder.elements.size(); ++e) {
        Element& element = ladder.elements[e];
        if (variant.roles.at(e) != PartRole::GeneratorCapacitance) {
            element.value = ChooseStandardPart(element.value, element.part).value;
        }
    }
    return ladder;
}

}  // namespace vortan
