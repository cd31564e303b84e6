#include "sheet/buildsheet.h"

#include "analysis/atpower.h"
#include "analysis/rating.h"
#include "analysis/variants.h"
#include "values/combinations.h"
#include "values/eseries.h"
#include "values/valuetext.h"
#include "widgets/figures.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#ifndef VORTAN_VERSION
#define VORTAN_VERSION ""
#endif

namespace vortan {

namespace {

// The context of the sheet's texts, for the translation tools.
struct SheetTexts {
    Q_DECLARE_TR_FUNCTIONS(vortan::BuildSheet)
};

class Writer {
public:
    explicit Writer(char16_t separator) : separator_(separator) {}

    QString Number(double value, int decimals) const
    {
        return ShownFigure(value, FigureStyle::Decimals(decimals, separator_));
    }

    // Three significant figures, for what may be small (a loss at 0,1 W).
    QString Significant(double value) const
    {
        return ShownFigure(value, FigureStyle::Significant(3, separator_));
    }

    // As few digits as the value needs (a resistance, a power entered).
    QString Compact(double value) const
    {
        return EnteredFigure(value, separator_);
    }

    // A part's value as the calculator windows write it: "1676,2 pF", "3,14 uH".
    QString Part(double value, bool capacitor) const
    {
        const QString number = QString::fromStdU16String(
            capacitor ? PartResultText(value * 1e12, Quantity::Capacitance, separator_, Minus::Sign)
                      : PartResultText(value * 1e6, Quantity::Inductance, separator_, Minus::Sign));
        return number + (capacitor ? SheetTexts::tr(" pF") : SheetTexts::tr(" uH"));
    }

    QString Shown(double value, Quantity quantity) const
    {
        return QString::fromStdU16String(ShownPartValue(value, quantity, separator_));
    }

    QString Deviation(double percent) const
    {
        return QString::fromStdU16String(FormatDeviation(percent, separator_, Minus::Sign));
    }

    QString Swr(double swr) const
    {
        return swr > 100 || !std::isfinite(swr) ? SheetTexts::tr("> 100") : Number(swr, 2);
    }

private:
    char16_t separator_;
};

// The part to buy as the sheet writes it: the E12 part or pair and how far
// it lies from the computed value.
QString StandardText(const PartAtPower& part, const Writer& write)
{
    const StandardPart& s = part.standard;
    const bool capacitor = part.part == Part::Capacitor;
    const Quantity quantity = capacitor ? Quantity::Capacitance : Quantity::Inductance;
    const double scale = capacitor ? 1e12 : 1e6;
    if (!s.inRange) {
        return SheetTexts::tr("poza szeregiem");
    }
    if (s.IsPair()) {
        return QStringLiteral("%1 %2 %3 (%4 %)")
            // (two bars: the parallel sign is missing from common faces)
            .arg(write.Shown(s.first * scale, quantity), capacitor ? QStringLiteral("||") : QStringLiteral("+"),
                 write.Shown(s.second * scale, quantity), write.Deviation(s.deviationPercent));
    }
    return QStringLiteral("%1 (%2 %)").arg(write.Shown(s.first * scale, quantity), write.Deviation(s.deviationPercent));
}

// A designed capacitor as bought: the design rounded it to an E12 or E24
// part or pair, which the same choice finds again from its value; a value
// of neither series is written as it is.
QString DesignedCapacitorText(double farads, const Writer& write)
{
    for (const ESeries series : {ESeries::E12, ESeries::E24}) {
        const StandardPart s = ChooseStandardPart(farads, Part::Capacitor, series);
        if (s.inRange && std::abs(s.deviationPercent) < 0.01) {
            return s.IsPair() ? QStringLiteral("%1 || %2").arg(write.Shown(s.first * 1e12, Quantity::Capacitance),
                                                             write.Shown(s.second * 1e12, Quantity::Capacitance))
                              : write.Shown(s.first * 1e12, Quantity::Capacitance);
        }
    }
    return SheetTexts::tr("%1 (z projektu)").arg(write.Shown(farads * 1e12, Quantity::Capacitance));
}

QString LimitRowText(LimitRow row)
{
    return row == LimitRow::AmateurBelow30MHz ? SheetTexts::tr("ITU RR Dod. 3, amatorskie < 30 MHz")
                                              : SheetTexts::tr("ITU RR Dod. 3, ogólna");
}

QString Title(const SheetInput& in, const Writer& write)
{
    const CaseTitle t = TitleOf(in.networkCase);
    const QString f = write.Number(t.f / 1e6, 3);
    QString network;
    switch (t.kind) {
    case NetworkCase::Kind::Pi:
        network = SheetTexts::tr("Sieć PI, f = %1 MHz, Ri = %2 Ω → Ro = %3 Ω, Q = %4")
                      .arg(f, write.Compact(t.source), write.Compact(t.load),
                           ShownFigure(t.loadedQ, FigureStyle::Significant(3, in.separator).Trimmed()));
        break;
    case NetworkCase::Kind::L:
        network = SheetTexts::tr("Sieć L (%1), f = %2 MHz, Ri = %3 Ω → Ro = %4 Ω")
                      .arg(t.filter == LFilter::LowPass ? SheetTexts::tr("dolnoprzepustowa")
                                                        : SheetTexts::tr("górnoprzepustowa"),
                           f, write.Compact(t.source), write.Compact(t.load));
        break;
    case NetworkCase::Kind::Tank:
        // (its Qo is in the subtitle)
        network = SheetTexts::tr("Dopasowanie LC, f = %1 MHz, Rg = %2 Ω → Rl = %3 Ω")
                      .arg(f, write.Compact(t.source), write.Compact(t.load));
        break;
    }
    return SheetTexts::tr("Arkusz montażowy: %1, moc %2 W PEP").arg(network, write.Compact(in.watts));
}

SheetNetwork Network(const QString& name, const Ladder& ladder, const AtPower& atPower,
                     const Writer& write, const std::optional<CoilModelQ>& coilModel, bool designed)
{
    SheetNetwork n;
    n.name = name;
    n.ladder = ladder;
    for (std::size_t e = 0; e < atPower.parts.size(); ++e) {
        const PartAtPower& part = atPower.parts[e];
        n.labels.push_back(write.Part(part.value, part.part == Part::Capacitor));
        const PartAtPower* partner = atPower.PartnerOf(e);
        n.partnerNames.push_back(partner != nullptr ? QString::fromStdString(partner->name) : QString());
        n.partnerLabels.push_back(partner != nullptr ? write.Part(partner->value, true) : QString());
    }
    for (const PartAtPower* listed : atPower.Rows()) {
        const PartAtPower& part = *listed;
        const bool capacitor = part.part == Part::Capacitor;
        if (!part.ToBuy()) {
            continue;
        }
        SheetPart row;
        row.name = QString::fromStdString(part.name);
        if (part.partnerOf) {
            // beside its coil: in parallel in the line, in series to ground
            const Element& coil = ladder.elements[*part.partnerOf];
            row.name = (coil.placement == Placement::Series ? SheetTexts::tr("%1 (|| %2)") : SheetTexts::tr("%1 (+ %2)"))
                           .arg(row.name, QString::fromStdString(coil.name));
        }
        row.value = write.Part(part.value, capacitor);
        row.standard = StandardText(part, write);
        if (designed) {
            // the design's own parts: bought as they are, the coils wound
            row.standard = capacitor ? DesignedCapacitorText(part.value, write)
                                     : SheetTexts::tr("nawinąć, jak w projekcie");
            row.wound = !capacitor;
        }
        row.reactance = write.Number(part.reactance, 2);
        row.peak = write.Number(part.voltagePeak, 1);
        row.current = write.Number(part.currentRms, 2);
        if (!designed && !capacitor && part.currentRms > kMouldedInductorMaxA) {
            // no small moulded part carries that: wound, as the model winds it where there is one
            // (the model's winding, where there is one, is what to buy)
            row.standard = SheetTexts::tr("nawinąć: ponad %1 A").arg(write.Number(kMouldedInductorMaxA, 2));
            row.wound = true;
        }
        if (capacitor) {
            const QString least = write.Number(part.leastRatingVolts, 0);
            row.rating = part.ratingVolts > 0
                             ? SheetTexts::tr("%1 V (≥ %2 V)").arg(write.Compact(part.ratingVolts), least)
                             : SheetTexts::tr("≥ %1 V").arg(least);
        } else {
            row.rating = SheetTexts::tr("≥ %1 A sk.").arg(write.Number(part.currentRms, 2));
            if (!designed && coilModel && !coilModel->winding.isEmpty()) {
                row.rating += QStringLiteral("; ") + coilModel->winding;
            }
        }
        n.parts.push_back(std::move(row));
    }
    return n;
}

// The SWR with the parts of the table: the E12 ones, and the coils it has
// wound (a wound coil is made to its value) as they are.
double TableSwr(const Variant& variant, const AtPower& atPower, double f)
{
    Ladder ladder = WithStandardParts(variant);
    bool wound = false;
    for (std::size_t e = 0; e < ladder.elements.size() && e < atPower.parts.size(); ++e) {
        const PartAtPower& part = atPower.parts[e];
        if (part.part == Part::Inductor && part.ToBuy() && part.currentRms > kMouldedInductorMaxA) {
            ladder.elements[e].value = variant.lossy.elements[e].value;
            wound = true;
        }
    }
    return wound ? Analyse(ladder, f).swr : atPower.standardPartsSwr;
}

}  // namespace

BuildSheet MakeBuildSheet(const SheetInput& in)
{
    const NetworkCase& c = in.networkCase;
    const Writer write(in.separator);
    const double watts = in.watts;
    const bool tank = c.kind == NetworkCase::Kind::Tank;

    BuildSheet sheet;
    sheet.separator = in.separator;
    sheet.plot = in.plot;
    sheet.title = Title(in, write);
    const QString version = QStringLiteral(VORTAN_VERSION);
    // the coil model's Q where the window's Q follows it
    const bool modelled = !tank && in.coilModel && std::isfinite(in.coilModel->Q) && in.coilModel->Q > 0;
    // the model is asked and gives no Q: never the field's Q in its place
    const bool noModelQ = !tank && !modelled && !in.noCoilModelQ.isEmpty();
    PartQ partQ = in.q;
    if (modelled) {
        partQ.coil = in.coilModel->Q;
    }
    const std::optional<CoilModelQ> coilModel = modelled ? in.coilModel : std::nullopt;
    const QString coilQ = modelled ? SheetTexts::tr("%1 (model: %2)").arg(write.Significant(partQ.coil), coilModel->model)
                                   : write.Compact(partQ.coil);
    const QString q = tank       ? SheetTexts::tr("Qo obwodu %1").arg(write.Compact(c.tank.Qo))
                      : noModelQ ? SheetTexts::tr("Q cewki: model nie daje Q (%1), Q kondensatorów %2")
                                       .arg(in.noCoilModelQ, write.Compact(partQ.capacitor))
                                 : SheetTexts::tr("Q cewki %1, Q kondensatorów %2")
                                       .arg(coilQ, write.Compact(partQ.capacitor));
    // no efficiency from a coil the model gives no Q for, or one that cannot work
    const QString noEfficiency = noModelQ ? SheetTexts::tr("brak: model nie daje Q")
                                 : coilModel && !coilModel->cannotWork.isEmpty()
                                     ? SheetTexts::tr("brak: cewka nie może pracować")
                                     : QString();
    sheet.subtitle = SheetTexts::tr("%1 · Vortan %2 · %3").arg(in.date.toString(Qt::ISODate), version, q);
    sheet.partColumns = {SheetTexts::tr("Element"),       SheetTexts::tr("Wartość"),   SheetTexts::tr("Część E12"),
                         SheetTexts::tr("X [Ω]"),         SheetTexts::tr("U szczyt. [V]"), SheetTexts::tr("I sk. [A]"),
                         SheetTexts::tr("Do kupienia")};

    // the networks to build: the window's own (PI, L) or both schemes (a tank)
    std::vector<Variant> built;
    for (Variant& v : CaseVariants(c, partQ)) {
        if (v.kind == VariantKind::WindowValues || v.kind == VariantKind::Scheme1 || v.kind == VariantKind::Scheme2 ||
            v.kind == VariantKind::Designed) {
            if (coilModel && v.kind == VariantKind::WindowValues) {
                // the coil that will be wound, as the window analysed it
                const ModelledCoil wound{coilModel->Q, coilModel->L_H};
                ApplyCoilQ(v, c.f, watts, [&](std::size_t, const Element&, double) { return wound; });
            }
            built.push_back(std::move(v));
        }
    }

    sheet.stacked = c.designed && !tank;
    sheet.figureColumns << SheetTexts::tr("Wielkość");
    std::vector<std::vector<std::pair<QString, QString>>> columns;
    for (const Variant& b : built) {
        const bool designed = b.kind == VariantKind::Designed;
        const QString name = b.kind == VariantKind::WindowValues ? SheetTexts::tr("Wartości okna")
                             : b.kind == VariantKind::Scheme1    ? SheetTexts::tr("Schemat 1")
                             : designed ? SheetTexts::tr("Projekt: %1").arg(QString::fromStdString(c.designed->name))
                                        : SheetTexts::tr("Schemat 2");
        // the design's coils come wound with their own Q: no model of the window's coil for it
        const std::optional<CoilModelQ> model = designed ? std::nullopt : coilModel;
        sheet.figureColumns << name;
        std::vector<std::pair<QString, QString>> rows;
        if (!b.Buildable()) {
            SheetNetwork n;
            n.name = name;
            n.unbuildable = b.kind == VariantKind::Scheme1 ? SheetTexts::tr("C1 wychodzi ujemne: schematu 1 nie da się zbudować.")
                            : b.fault == VariantFault::NegativePart ? SheetTexts::tr("Schemat 2 nie do zbudowania (ujemna pojemność).")
                                                                    : SheetTexts::tr("Schemat 2 nie ma rozwiązania.");
            sheet.networks.push_back(std::move(n));
            columns.push_back({});
            continue;
        }
        const AtPower p = FiguresAtPower(b, c.f, watts);
        const HarmonicLimit& limit = p.limit;
        SheetNetwork n = Network(name, b.lossy, p, write, model, designed);
        n.sourceLabel = (tank ? SheetTexts::tr("Rg %1 Ω") : SheetTexts::tr("Ri %1 Ω")).arg(write.Compact(b.lossy.source));
        n.loadLabel = (tank ? SheetTexts::tr("Rl %1 Ω") : SheetTexts::tr("Ro %1 Ω")).arg(write.Compact(b.lossy.load));
        sheet.networks.push_back(std::move(n));

        rows.emplace_back(SheetTexts::tr("WFS (SWR) przy f względem %1 Ω").arg(write.Compact(b.lossy.source)),
                          write.Swr(p.swr));
        rows.emplace_back(SheetTexts::tr("WFS przy f z częściami E12 z tabeli"), write.Swr(TableSwr(b, p, c.f)));
        rows.emplace_back(SheetTexts::tr("Transmisja przy f"), write.Number(p.gainDb, 2) + SheetTexts::tr(" dB"));
        const QString efficiency = noEfficiency.isEmpty() || designed
                                       ? write.Number(100 * p.efficiency, 1) + SheetTexts::tr(" %")
                                       : noEfficiency;
        if (!tank) {
            rows.emplace_back(SheetTexts::tr("Granica harmonicznych"),
                              SheetTexts::tr("%1 dBc dla %2 W PEP (%3)")
                                  .arg(write.Number(-limit.dB, 1), write.Compact(watts), LimitRowText(limit.row)));
            for (const HarmonicAtPower& h : p.harmonics) {
                rows.emplace_back(SheetTexts::tr("Harmoniczna %1f").arg(h.k),
                                  SheetTexts::tr("%1 dBc (%2)")
                                      .arg(write.Number(h.dBc, 1),
                                           h.Meets() ? SheetTexts::tr("spełnia granicę")
                                                     : SheetTexts::tr("brakuje %1 dB").arg(write.Number(-h.marginDb, 1))));
            }
            rows.emplace_back(SheetTexts::tr("Sprawność"), efficiency);
            QString coilLoss = write.Significant(model && model->loss_W ? *model->loss_W : p.coilLoss) +
                               SheetTexts::tr(" W");
            if (noModelQ && !designed) {
                coilLoss = SheetTexts::tr("brak: model nie daje Q");
            } else if (model && !model->cannotWork.isEmpty()) {
                coilLoss = SheetTexts::tr("%1 — cewka nie może pracować: %2").arg(coilLoss, model->cannotWork);
            }
            rows.emplace_back(SheetTexts::tr("Moc tracona w cewce"), coilLoss);
            if (model) {
                const Element* coil = nullptr;
                const Element* asked = nullptr;
                for (std::size_t e = 0; e < b.lossy.elements.size(); ++e) {
                    if (b.lossy.elements[e].part == Part::Inductor && coil == nullptr) {
                        coil = &b.lossy.elements[e];
                        asked = &b.ideal.elements[e];
                    }
                }
                if (coil != nullptr) {
                    const double deviation = 100 * (coil->value / asked->value - 1);
                    rows.emplace_back(SheetTexts::tr("Cewka nawinięta"),
                                      std::abs(deviation) < 0.05
                                          ? SheetTexts::tr("%1 przy f, jak w sieci").arg(write.Part(coil->value, false))
                                          : SheetTexts::tr("%1 przy f zamiast %2 (%3 %): liczby z nawiniętą")
                                                .arg(write.Part(coil->value, false), write.Part(asked->value, false),
                                                     write.Deviation(deviation)));
                }
            }
            if (model && !model->conclusion.isEmpty()) {
                rows.emplace_back(SheetTexts::tr("Cewka: wniosek"), model->conclusion);
            }
            if (model && model->temperatureRise_K) {
                rows.emplace_back(SheetTexts::tr("Przyrost temperatury rdzenia cewki"),
                                  write.Significant(*model->temperatureRise_K) + SheetTexts::tr(" K"));
            }
            rows.emplace_back(SheetTexts::tr("Moc tracona w kondensatorach"),
                              write.Significant(p.capacitorLoss) + SheetTexts::tr(" W"));
        } else {
            const PeakBand band = VariantBands(b, c.f).minus3Db.value_or(PeakBand{});
            const QString wanted = write.Number(c.wantedBandwidth / 1e6, 3);
            rows.emplace_back(SheetTexts::tr("Pasmo −3 dB"),
                              !band.found ? SheetTexts::tr("brak")
                              : band.lowBeyond || band.highBeyond
                                  ? SheetTexts::tr("ponad %1 MHz (żądane %2 MHz)").arg(write.Number(band.Width() / 1e6, 3), wanted)
                                  : SheetTexts::tr("%1 MHz (żądane %2 MHz)").arg(write.Number(band.Width() / 1e6, 3), wanted));
            if (const PartAtPower* coil = p.TankCoil()) {
                rows.emplace_back(SheetTexts::tr("Napięcie obwodu (szczytowe)"),
                                  write.Number(coil->voltagePeak, 1) + SheetTexts::tr(" V"));
            }
            rows.emplace_back(SheetTexts::tr("Sprawność"), efficiency);
            rows.emplace_back(SheetTexts::tr("Moc tracona w cewce"), write.Significant(p.coilLoss) + SheetTexts::tr(" W"));
            rows.emplace_back(SheetTexts::tr("Moc pobrana ze źródła"), write.Number(p.inputPower, 1) + SheetTexts::tr(" W"));
        }
        columns.push_back(std::move(rows));
    }
    // one row per figure, in the order the first network that has it gives
    for (const auto& rows : columns) {
        for (const auto& row : rows) {
            const QString& name = row.first;  // (clang 14 cannot capture a structured binding)
            const bool known = std::any_of(sheet.figures.begin(), sheet.figures.end(),
                                           [&](const SheetFigure& f) { return f.name == name; });
            if (known) {
                continue;
            }
            SheetFigure figure{name, {}};
            for (const auto& other : columns) {
                const auto it = std::find_if(other.begin(), other.end(),
                                             [&](const auto& row) { return row.first == name; });
                figure.values << (it != other.end() ? it->second : QStringLiteral("—"));
            }
            sheet.figures.push_back(std::move(figure));
        }
    }

    sheet.notes << SheetTexts::tr("Część E12 (IEC 60063): najbliższa wartość, gdy odbiega najwyżej o %1 %; "
                         "inaczej para bliższa wartości (kondensatory równolegle ||, cewki szeregowo +); "
                         "w nawiasie odchyłka od wartości obliczonej.")
                       .arg(write.Compact(kSingleTolerancePercent));
    sheet.notes << SheetTexts::tr("Do kupienia: kondensator na napięcie co najmniej %1 × szczytowe przy %2 W, "
                         "następne typowe napięcie znamionowe (w nawiasie ta najmniejsza wartość); "
                         "cewka na prąd skuteczny.")
                       .arg(write.Compact(kCapacitorVoltageMargin), write.Compact(watts));
    const bool wound = std::any_of(sheet.networks.begin(), sheet.networks.end(), [](const SheetNetwork& n) {
        return std::any_of(n.parts.begin(), n.parts.end(), [](const SheetPart& part) { return part.wound; });
    });
    if (wound) {
        sheet.notes << SheetTexts::tr("Cewka na prąd ponad %1 A sk.: nawinąć, nie kupować małego dławika "
                                      "formowanego E12 (takie dławiki od 1 do 33 µH mają prąd znamionowy "
                                      "250–830 mA przy DC, np. seria Bourns 9310: 385 mA przy 2,7 µH).")
                           .arg(write.Number(kMouldedInductorMaxA, 2));
    }
    if (c.designed && !tank) {
        sheet.notes << SheetTexts::tr("„%1”: części i ich dobrocie z projektu sieci wyjściowej, kondensatory "
                                      "do kupienia takie, jak są, cewki nawinąć jak w projekcie; rezonator: "
                                      "kondensator równolegle do cewki w linii (||), szeregowo z cewką do masy (+).")
                           .arg(sheet.figureColumns.back());
    }
    if (!tank) {
        const HarmonicLimit limit = LimitAt(watts, c.f);
        sheet.notes << SheetTexts::tr("Liczby dla elementów o podanych dobrociach i mocy %1 W w obciążeniu Ro. "
                             "Granica harmonicznych: %2, 43 + 10·log P dB lub %3 dB, co łagodniejsze; "
                             "P to moc szczytowa PEP.")
                           .arg(write.Compact(watts), LimitRowText(limit.row), write.Number(limit.capDb, 0));
    } else {
        sheet.notes << SheetTexts::tr("Liczby ze stratami obwodu z jego dobroci własnej Qo i mocy %1 W w obciążeniu Rl.")
                           .arg(write.Compact(watts));
        if (c.tank.Cg > 0) {
            sheet.notes << SheetTexts::tr("Cg to pojemność własna generatora: nie jest częścią do kupienia.");
        }
    }
    QString origin;
    switch (c.kind) {
    case NetworkCase::Kind::Pi:
        origin = SheetTexts::tr("wartości elementów z okna L/PI; sieć PI jako dwie sekcje L: ARRL Handbook, "
                       "rozdz. „RF Power Amplifiers”");
        break;
    case NetworkCase::Kind::L:
        origin = SheetTexts::tr("wartości elementów z okna L/PI; sieć L: Q = √(Rmax/Rmin − 1)");
        break;
    case NetworkCase::Kind::Tank:
        origin = SheetTexts::tr("wartości elementów z okna dopasowania LC (schematy 1 i 2)");
        break;
    }
    if (c.designed && !tank) {
        origin += SheetTexts::tr("; sieć zaprojektowana w oknie „Projekt sieci wyjściowej”");
    }
    sheet.sources = SheetTexts::tr("Źródła: %1; napięcia, prądy, WFS i transmisja z analizy obwodu drabinkowego "
                          "(prawa Kirchhoffa, impedancje zespolone); granica harmonicznych: ITU Radio "
                          "Regulations, Dodatek 3; szereg E12: IEC 60063.")
                        .arg(origin);
    return sheet;
}

}  // namespace vortan
