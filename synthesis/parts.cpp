#include "synthesis/parts.h"

#include "analysis/atpower.h"
#include "datafile/datafile.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>

namespace vortan {

namespace {

// A value that differs from a range's end only by the rounding of its
// decimal text lies at that end.
constexpr double kSame = 1e-9;

bool Positive(double x)
{
    return std::isfinite(x) && x > 0;
}

DesignPart FromFigures(const PartAtPower& figures, const Element& part, std::size_t element, bool partner)
{
    DesignPart p;
    p.name = part.name;
    p.element = element;
    p.partner = partner;
    p.part = part.part;
    p.designed = part.value;
    p.Q = part.Q;
    p.voltagePeak = figures.voltagePeak;
    p.currentRms = figures.currentRms;
    p.loss = figures.loss;
    p.leastRatingVolts = figures.leastRatingVolts;
    p.ratingVolts = figures.ratingVolts;
    if (part.part == Part::Capacitor) {
        p.dielectric = ChooseDielectric(part.value, figures.leastRatingVolts);
    }
    return p;
}

// The parts with the figures PartFigures() gives them: each element's own
// state, and a resonator's coil and capacitor each theirs.
struct Stressed {
    DesignPart part;
    PartAtPower figures;
};

std::vector<Stressed> StressAt(const Ladder& ladder, double f, double pepWatts)
{
    const Response at = AtLoadPower(Analyse(ladder, f), ladder.load, pepWatts);
    std::vector<Stressed> out;
    for (std::size_t e = 0; e < ladder.elements.size(); ++e) {
        const Element& element = ladder.elements[e];
        const ElementState& s = at.elements[e];
        if (!element.IsResonator()) {
            const PartAtPower figures = PartFigures(element, PartRole::Part, s);
            out.push_back({FromFigures(figures, element, e, false), figures});
            continue;
        }
        const ResonatorParts pair = SplitResonator(element, s, f);
        const PartAtPower coilFigures = PartFigures(pair.coil, PartRole::Part, pair.coilState);
        out.push_back({FromFigures(coilFigures, pair.coil, e, false), coilFigures});
        const PartAtPower capacitorFigures = PartFigures(pair.capacitor, PartRole::Part, pair.capacitorState);
        out.push_back({FromFigures(capacitorFigures, pair.capacitor, e, true), capacitorFigures});
    }
    return out;
}

// The stress at f, each part's figures raised to the most it sees at any
// of `also`: a part is rated for the worst frequency of the band.
std::vector<Stressed> Stress(const Ladder& ladder, double f, std::span<const double> also, double pepWatts)
{
    if (!Positive(pepWatts)) {
        throw std::invalid_argument("the power must be finite and above 0");
    }
    std::vector<Stressed> out = StressAt(ladder, f, pepWatts);
    for (const double other : also) {
        if (!Positive(other)) {
            throw std::invalid_argument("a frequency must be finite and above 0");
        }
        const std::vector<Stressed> at = StressAt(ladder, other, pepWatts);
        for (std::size_t i = 0; i < out.size(); ++i) {
            if (at[i].figures.voltagePeak > out[i].figures.voltagePeak) {
                out[i].figures.voltageRms = at[i].figures.voltageRms;
                out[i].figures.voltagePeak = at[i].figures.voltagePeak;
                out[i].figures.leastRatingVolts = at[i].figures.leastRatingVolts;
                out[i].figures.ratingVolts = at[i].figures.ratingVolts;
            }
            if (at[i].figures.currentRms > out[i].figures.currentRms) {
                out[i].figures.currentRms = at[i].figures.currentRms;
            }
            out[i].figures.loss = std::max(out[i].figures.loss, at[i].figures.loss);
            DesignPart& part = out[i].part;
            part.voltagePeak = out[i].figures.voltagePeak;
            part.currentRms = out[i].figures.currentRms;
            part.loss = out[i].figures.loss;
            part.leastRatingVolts = out[i].figures.leastRatingVolts;
            part.ratingVolts = out[i].figures.ratingVolts;
            if (part.part == Part::Capacitor) {
                part.dielectric = ChooseDielectric(part.designed, part.leastRatingVolts);
            }
        }
    }
    return out;
}

// The less common of two dielectrics: a pair is bought in the one both
// of its parts are made in.
Dielectric Rarer(Dielectric a, Dielectric b)
{
    return static_cast<int>(a) > static_cast<int>(b) ? a : b;
}

void CheckTask(const RoundingTask& task)
{
    if (!Positive(task.f)) {
        throw std::invalid_argument("the frequency must be finite and above 0");
    }
    if (!Positive(task.pepWatts)) {
        throw std::invalid_argument("the power must be finite and above 0");
    }
    if (!(task.coilQ > 0) || !(task.capacitorQ > 0)) {
        throw std::invalid_argument("the coils' and the capacitors' Q must be above 0");
    }
}

}  // namespace

RoundedNetwork RoundParts(const Ladder& designed, const RoundingTask& task, const CoilWinder& winder)
{
    CheckTask(task);
    const std::vector<Stressed> stress = Stress(designed, task.f, task.alsoStressAt, task.pepWatts);

    RoundedNetwork rounded;
    rounded.ladder = designed;
    // what each part of `stress` is bought or wound as
    std::vector<StandardPart> standard(stress.size());
    std::vector<std::optional<WoundCoil>> wound(stress.size());
    for (std::size_t i = 0; i < stress.size(); ++i) {
        const DesignPart& part = stress[i].part;
        Element& element = rounded.ladder.elements[part.element];
        if (part.part == Part::Resistor) {
            continue;
        }
        if (part.part == Part::Capacitor) {
            standard[i] = ChooseCapacitor(part.designed, task.capacitorSeries);
            (part.partner ? element.partner : element.value) = standard[i].value;
            (part.partner ? element.partnerQ : element.Q) = task.capacitorQ;
            continue;
        }
        double L = part.designed;
        double Q = task.coilQ;
        if (winder) {
            const PartAtPower& figures = stress[i].figures;
            wound[i] = winder(CoilRequest{part.name, part.designed, task.f, figures.voltageRms,
                                          figures.currentRms, task.pepWatts});
            if (wound[i]) {
                // what the winding gives where it gives a figure that can be used
                L = Positive(wound[i]->L_H) ? wound[i]->L_H : part.designed;
                Q = wound[i]->Q > 0 ? wound[i]->Q : task.coilQ;
            }
        }
        element.value = L;
        element.Q = Q;
        standard[i].inRange = true;
        standard[i].value = L;
        standard[i].first = L;
        standard[i].deviationPercent = DeviationPercent(L, part.designed);
    }

    rounded.parts = PartsAtPower(rounded.ladder, task.f, task.pepWatts, task.alsoStressAt);
    for (std::size_t i = 0; i < rounded.parts.size(); ++i) {
        DesignPart& part = rounded.parts[i];
        part.designed = stress[i].part.designed;
        part.standard = standard[i];
        part.wound = wound[i];
        if (part.part == Part::Capacitor && standard[i].inRange) {
            part.dielectric = BoughtDielectric(standard[i], part.leastRatingVolts);
        }
    }
    return rounded;
}

std::vector<DesignPart> PartsAtPower(const Ladder& ladder, double f, double pepWatts, std::span<const double> also)
{
    std::vector<DesignPart> parts;
    for (Stressed& s : Stress(ladder, f, also, pepWatts)) {
        parts.push_back(std::move(s.part));
    }
    return parts;
}

Dielectric ChooseDielectric(double farads, double leastRatingVolts, std::span<const DielectricRange> ranges)
{
    if (!Positive(farads)) {
        throw std::invalid_argument("a capacitor's value must be finite and above 0");
    }
    if (!std::isfinite(leastRatingVolts) || leastRatingVolts < 0) {
        throw std::invalid_argument("a capacitor's rating must be finite and at least 0");
    }
    for (const DielectricRange& range : ranges) {
        if (farads >= range.lowestFarads * (1 - kSame) && farads <= range.highestFarads * (1 + kSame) &&
            leastRatingVolts <= range.highestVolts) {
            return range.dielectric;
        }
    }
    return Dielectric::Transmitting;
}

Dielectric BoughtDielectric(const StandardPart& bought, double leastRatingVolts)
{
    if (!bought.IsPair()) {
        return ChooseDielectric(bought.value, leastRatingVolts);
    }
    return Rarer(ChooseDielectric(bought.first, leastRatingVolts), ChooseDielectric(bought.second, leastRatingVolts));
}

Dielectric ChooseDielectric(double farads, double leastRatingVolts)
{
    return ChooseDielectric(farads, leastRatingVolts, BuiltInDielectrics());
}

std::vector<DielectricRange> ParseDielectricTable(std::string_view text)
{
    std::vector<DielectricRange> ranges;
    for (const DataRow& row : ReadDataFile(text, "dielectric,series,highest_volts,lowest_pf,highest_pf,source")) {
        DielectricRange range;
        const std::string& dielectric = row.Text(0);
        if (dielectric == "C0G") {
            range.dielectric = Dielectric::C0G;
        } else if (dielectric == "silver mica") {
            range.dielectric = Dielectric::SilverMica;
        } else {
            row.Refuse("C0G or silver mica", dielectric);
        }
        range.series = row.RequiredText(1);
        range.highestVolts = row.Number(2);
        if (!(range.highestVolts > 0)) {
            row.Refuse("highest_volts above 0", row.Text(2));
        }
        const double lowest = row.Number(3);
        const double highest = row.Number(4);
        if (!(lowest > 0)) {
            row.Refuse("lowest_pf above 0", row.Text(3));
        }
        if (!(highest > lowest)) {
            row.Refuse("highest_pf above lowest_pf " + row.Text(3), row.Text(4));
        }
        range.lowestFarads = lowest * 1e-12;
        range.highestFarads = highest * 1e-12;
        range.source = row.RequiredText(5);
        ranges.push_back(std::move(range));
    }
    return ranges;
}

const std::vector<DielectricRange>& BuiltInDielectrics()
{
    // a failed first reading is tried again at the next call
    static const std::vector<DielectricRange> ranges = ParseDielectricTable(DielectricsCsv());
    return ranges;
}

StandardPart ChooseCapacitor(double farads, ESeries series)
{
    return ChooseStandardPart(farads, Part::Capacitor, series);
}

}  // namespace vortan
