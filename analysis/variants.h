// The networks the views show for one case, side by side: the calculator
// window's values, the network designed afresh to match exactly, both with
// E12 parts, the values the user typed, and the LC matching window's two
// schemes. Each carries its identity, so that a view keys what it draws (a
// colour, a text) on what the network is, never on where it stands in the list.
#pragma once

#include "analysis/design.h"
#include "analysis/network.h"
#include "values/eseries.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vortan {

enum class VariantKind {
    WindowValues,     // the element values the calculator window shows
    Exact,            // PI or L designed to match exactly at f (design.h)
    WindowValuesE12,  // the window's values, each part its nearest E12 value
    ExactE12,         // the exact design, each part its nearest E12 value
    OwnValues,        // the window's network with the values the user typed
    Scheme1,          // the LC matching window's scheme 1: C1 and L1 across, C2 in series
    Scheme2,          // its scheme 2: L1 across, C3 in series, C4 across the load
    Designed,         // NetworkCase::designed: its parts keep their own Q
};

// Why a variant has no network.
enum class VariantFault {
    None,
    NoSolution,    // no such network: no exact PI at this loaded Q, scheme 2 unsolved
    NegativePart,  // its values ask for a part no one can buy (not finite or not above 0)
};

// What an element of a variant is to the builder.
enum class PartRole {
    Part,                   // a part to buy
    GeneratorCapacitance,   // the generator's own Cg: drawn, not bought
    TankCoil,               // the LC matching tank's L1, which carries the circulating current
    Coupling,               // a tank's capacitor towards the load: C2, C3 or C4
};

struct BadPart {
    std::string name;  // "C3"
    double value = 0;  // F as the window computed it, maybe negative or NaN
};

struct Variant {
    VariantKind kind = VariantKind::WindowValues;
    VariantFault fault = VariantFault::None;
    std::vector<BadPart> badParts;  // with NegativePart: the parts at fault, in order
    Ladder ideal;                   // lossless parts (empty without a network)
    Ladder lossy;                   // the parts' Q (a tank: its Qo on the coil): every figure
    std::vector<PartRole> roles;    // as lossy.elements

    bool Buildable() const { return fault == VariantFault::None; }
    // E12 values: drawn dashed
    bool Standard() const { return kind == VariantKind::WindowValuesE12 || kind == VariantKind::ExactE12; }
};

// Every variant of a case that has passed Check(), in the order the views
// list them. PI and L: the window's values, the exact design, the window's
// values in E12, the exact design in E12, then the own values when
// `ownValues` holds one value (F or H) for each element of the window's
// network; the exact ones with NoSolution where there is no such design. A
// tank: scheme 1 and scheme 2, each with its fault where it cannot be built.
// Last, for a PI or L case with a designed network, that network (Designed):
// lossy as designed, each part with its own Q (`q` does not apply to it),
// ideal the same without losses.
// `q` is the coils' and capacitors' unloaded Q (a tank has its own Qo).
std::vector<Variant> CaseVariants(const NetworkCase& networkCase, PartQ q,
                                  std::span<const double> ownValues = {});

// The element values of the window's own network (PI or L), from the input
// side; empty for a tank. The own values start from these.
std::vector<double> WindowValues(const NetworkCase& networkCase);

// What a model makes of a coil: its unloaded Q, and the inductance the
// winding it shows gives at f (0: the L asked for), which is the coil that
// will be built.
struct ModelledCoil {
    double Q = 0;
    double L_H = 0;
};

// The model's answer for a coil (the network's L in H, as the network asks
// for it) at f with voltageRms across it; empty when the model has none.
using CoilQModel = std::function<std::optional<ModelledCoil>(std::size_t element, const Element& coil,
                                                              double voltageRms)>;

// Gives every coil of the variant's lossy network the model's Q and the
// inductance it will be built with. The coil's voltage at the power follows
// both a little, so the model is asked twice: at the voltage of the network
// as it is, then at the voltage of the network built with its first answer;
// every pass analyses the coils the model winds, and the model is always
// asked for the L the network needs. False, the variant unchanged, when the
// model has no Q (or one not finite and above 0) for a coil. An inductance
// that is not finite and above 0 is taken as the one asked for. watts into
// the load, f in Hz. A Designed variant's coils come wound: left alone (true).
bool ApplyCoilQ(Variant& variant, double f, double watts, const CoilQModel& model);

// The part to buy for a computed value: its nearest E12 value when that lies
// within kSingleTolerancePercent, else the E12 pair that comes closer where
// one does (capacitors in parallel, coils in series).
inline constexpr double kSingleTolerancePercent = 2;

struct StandardPart {
    bool inRange = false;  // the value lies within the range parts are made in
    double value = 0;      // F or H: what the part or the pair gives (the value itself out of range)
    double first = 0;      // F or H: the part, or the pair's larger part
    double second = 0;     // the pair's smaller part; 0 for a single part
    double deviationPercent = 0;  // of `value` from the computed value

    bool IsPair() const { return second > 0; }
};
StandardPart ChooseStandardPart(double value, Part part);
// The same in `series`: its nearest value within kSingleTolerancePercent,
// else the pair of its values that comes closer. Throws
// std::invalid_argument for a resistor.
StandardPart ChooseStandardPart(double value, Part part, ESeries series);

// The ladder with each part to buy (every element but a generator's own
// capacitance) replaced by its ChooseStandardPart(); a Designed variant's
// parts are those to buy already, and stay.
Ladder WithStandardParts(const Variant& variant);

}  // namespace vortan
