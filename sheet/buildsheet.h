// The build sheet: what a builder takes to the bench for a network the
// response window shows, as texts worked out from the analysis: the title,
// the networks to draw, the parts to buy with what each must stand at the
// power, the figures that decide, the plot and the sources. Nothing here
// paints; SheetLayout lays it out on a page.
#pragma once

#include "analysis/design.h"
#include "analysis/network.h"
#include "contract/responseview.h"
#include "plot/responseplot.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace vortan {

// A part to buy, each text as the sheet writes it.
struct SheetPart {
    QString name;       // "C1"
    QString value;      // computed: "1676,2 pF"
    QString standard;   // the E12 part or pair and how far it lies: "1500 pF || 180 pF (+0,2 %)"
    QString reactance;  // Ω, no unit: "24,99"
    QString peak;       // peak voltage at the power, V, no unit
    QString current;    // RMS current at the power, A, no unit
    QString rating;     // what to buy: "300 V (≥ 252,2 V)", "≥ 2,92 A sk."
    bool wound = false; // a coil to wind: no moulded part carries its current
};

// One network on the sheet: the calculator window's values, one of the LC
// matching window's schemes, or a network designed for the window's task.
struct SheetNetwork {
    QString name;
    Ladder ladder;               // drawn: each element's name, place and kind
    std::vector<QString> labels; // each element's value as drawn beside it
    // a resonator's capacitor (drawn beside its coil): its name and value,
    // by element; empty for an element without one
    std::vector<QString> partnerNames;
    std::vector<QString> partnerLabels;
    QString sourceLabel;         // "Ri 50 Ω"
    QString loadLabel;           // "Ro 200 Ω"
    std::vector<SheetPart> parts;  // the parts to buy, in order, a resonator's capacitor after its coil
    QString unbuildable;         // why it cannot be built (then no ladder, no parts)
};

// A row of the decisive figures: a value for each network.
struct SheetFigure {
    QString name;
    QStringList values;
};

struct BuildSheet {
    char16_t separator = u',';
    QString title;     // network, f, Ri → Ro, power
    QString subtitle;  // date, program and version, the parts' Q
    std::vector<SheetNetwork> networks;
    // drawn one under the other, each across the page (a designed ladder
    // of any length among them), not side by side
    bool stacked = false;
    QStringList partColumns;    // headers of the parts table
    QStringList figureColumns;  // "Wielkość" and each network's name
    std::vector<SheetFigure> figures;
    PlotData plot;
    QStringList notes;  // how the standard parts and the ratings were chosen, the limit's row
    QString sources;    // where the formulas come from
};

// What the sheet is made from: the network the window shows, at the power
// and with the parts' Q it was given, and the plot it draws.
struct SheetInput {
    NetworkCase networkCase;  // has passed Check(); a designed network is drawn beside the window's
    double watts = 100;       // in the load, PEP
    PartQ q;                  // of the coils and capacitors (a tank: its Qo)
    char16_t separator = u',';
    QDate date;
    PlotData plot;
    // the coil as the coil window's model winds it, when the window's Q
    // follows that model; its Q replaces q.coil, its L the network's coil
    std::optional<CoilModelQ> coilModel;
    // the window's Q follows the model, which gives none: why (the sheet then
    // says so, and gives no efficiency)
    QString noCoilModelQ;
};

// Above this RMS current the sheet has the coil wound rather than bought as
// a small moulded inductor: moulded axial inductors of the E12 range are
// rated well below 1 A (Bourns 9310 series, molded axial inductor data
// sheet: 385 mA DC at 2,7 µH, 250 mA at 33 µH, 830 mA at 1,0 µH, each for a
// 35 °C rise), and at RF their windings and cores carry less than at DC.
inline constexpr double kMouldedInductorMaxA = 0.25;

// Throws what the analysis throws for a network it cannot take.
BuildSheet MakeBuildSheet(const SheetInput& input);

}  // namespace vortan
