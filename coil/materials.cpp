#include "coil/materials.h"

#include "datafile/datafile.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <string>

namespace vortan {

namespace {

constexpr DataSection kSections[] = {
    {"iron-loss", "mix,a,b,c,d,fitted_from_hz,fitted_to_hz,source"},
    {"ferrite-permeability", "material,f_hz,mu_real,mu_imag,source"},
    {"iron-flux-guideline", "f_hz,peak_mt,source"},
    {"ferrite-flux-guideline", "f_hz,peak_mt,source"},
    {"copper", "resistivity20_ohm_m,tempco_per_k,source"},
    {"temperature-rise-guideline", "rise_k,source"},
    {"limits", "material,quantity,value,source"},
    {"formers", "key,permittivity,source"},
    {"thermal-rule", "max_rise_k,source"},
    {"enamel", "class_c,source"},
    {"current-density", "a_per_mm2,source"},
};

// IEC 60085's thermal classes, °C: an enamel's class is one of them.
constexpr double kThermalClasses_C[] = {90, 105, 120, 130, 155, 180, 200, 220, 240, 250};
// Above any soft magnetic material's saturation (iron-cobalt reaches about
// 2.4 T): a figure beyond it is a typing error, not a material.
constexpr double kHighestSaturation_mT = 2500;
// Above the highest Curie temperature of a ferromagnet (cobalt, 1115 °C).
constexpr double kHighestCurie_C = 1200;

double NotNegative(const DataRow& row, std::size_t column)
{
    const double value = row.Number(column);
    if (value < 0) {
        row.Refuse(row.ColumnName(column) + " of 0 or above", row.Text(column));
    }
    return value;
}

double Positive(const DataRow& row, std::size_t column)
{
    const double value = row.Number(column);
    if (value <= 0) {
        row.Refuse(row.ColumnName(column) + " above 0", row.Text(column));
    }
    return value;
}

void AddSource(std::string& sources, std::string_view source)
{
    if (sources.find(source) != std::string::npos) {
        return;
    }
    if (!sources.empty()) {
        sources += "; ";
    }
    sources += source;
}

void AddGuideline(std::vector<FluxGuideline>& table, std::string& sources, const DataRow& row)
{
    const FluxGuideline point{Positive(row, 0), Positive(row, 1)};
    if (!table.empty() && point.f_Hz <= table.back().f_Hz) {
        row.Refuse("a frequency above the previous row's", row.Text(0));
    }
    table.push_back(point);
    AddSource(sources, row.RequiredText(2));
}

// A one-row section: the figure is set once, refused the second time.
std::optional<Sourced> SingleFigure(const std::optional<Sourced>& already, const DataRow& row,
                                    const std::string& what)
{
    if (already) {
        row.Refuse(what + " given once");
    }
    return Sourced{Positive(row, 0), row.RequiredText(1)};
}

void AddLimit(std::map<std::string, MaterialLimits>& limits, const DataRow& row)
{
    const std::string& material = row.RequiredText(0);
    const std::string& quantity = row.RequiredText(1);
    MaterialLimits& entry = limits[material];
    std::optional<Sourced>* figure = nullptr;
    double highest = kHighestCurie_C;
    if (quantity == "saturation_mT") {
        figure = &entry.saturation_mT;
        highest = kHighestSaturation_mT;
    } else if (quantity == "curie_C") {
        figure = &entry.curie_C;
    } else if (quantity == "max_temperature_C") {
        figure = &entry.maxTemperature_C;
    } else {
        row.Refuse("saturation_mT, curie_C or max_temperature_C", quantity);
    }
    if (*figure) {
        row.Refuse(quantity + " of material " + material + " given once");
    }
    const double value = Positive(row, 2);
    if (value > highest) {
        row.Refuse(quantity + " of at most " + std::to_string(static_cast<int>(highest)), row.Text(2));
    }
    // a core kept below its ageing limit must still be magnetic there
    const double curie = entry.curie_C ? entry.curie_C->value : 0;
    const double ageing = entry.maxTemperature_C ? entry.maxTemperature_C->value : 0;
    if ((quantity == "max_temperature_C" && curie > 0 && value >= curie) ||
        (quantity == "curie_C" && ageing > 0 && value <= ageing)) {
        row.Refuse("a temperature limit below the material's Curie temperature", row.Text(2));
    }
    *figure = Sourced{value, row.RequiredText(3)};
}

void AddFormer(std::vector<FormerMaterial>& formers, const DataRow& row)
{
    const std::string& key = row.RequiredText(0);
    const bool plain = std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
    });
    if (!plain) {
        row.Refuse("a key of lower-case letters, digits and '-'", key);
    }
    if (std::any_of(formers.begin(), formers.end(), [&](const FormerMaterial& f) { return f.key == key; })) {
        row.Refuse("a former not given before", key);
    }
    const double permittivity = row.Number(1);
    if (permittivity < 1) {
        row.Refuse("a relative permittivity of 1 or above", row.Text(1));
    }
    formers.push_back(FormerMaterial{key, permittivity, row.RequiredText(2)});
}

// Position of f between two published frequencies on a logarithmic axis,
// the way the manufacturers' curves are drawn and read.
double LogFraction(double f, double lower, double upper)
{
    return std::log(f / lower) / std::log(upper / lower);
}

}  // namespace

CoilMaterials ParseCoilMaterials(std::string_view text)
{
    CoilMaterials materials;
    bool haveCopper = false;
    for (const DataRow& row : ReadDataFile(text, kSections)) {
        const std::string& section = row.Section();
        if (section == "iron-loss") {
            const std::string& mix = row.RequiredText(0);
            if (materials.ironLoss.contains(mix)) {
                row.Refuse("a mix not given before", mix);
            }
            IronLossCoefficients loss;
            loss.a = NotNegative(row, 1);
            loss.b = NotNegative(row, 2);
            loss.c = NotNegative(row, 3);
            loss.d = NotNegative(row, 4);
            if (loss.a == 0 && loss.b == 0 && loss.c == 0) {
                row.Refuse("one of a, b and c above 0");
            }
            loss.fittedFrom_Hz = NotNegative(row, 5);
            loss.fittedTo_Hz = NotNegative(row, 6);
            const bool fromGiven = loss.fittedFrom_Hz > 0;
            const bool toGiven = loss.fittedTo_Hz > 0;
            if (fromGiven != toGiven) {
                row.Refuse("both ends of the fitted range, or 0 for both");
            }
            if (fromGiven && loss.fittedFrom_Hz >= loss.fittedTo_Hz) {
                row.Refuse("a fitted range from the lower frequency to the higher");
            }
            loss.source = row.RequiredText(7);
            materials.ironLoss.emplace(mix, std::move(loss));
        } else if (section == "ferrite-permeability") {
            const std::string& material = row.RequiredText(0);
            PermeabilityPoint point;
            point.f_Hz = Positive(row, 1);
            // µ′ of a series permeability goes below 0 above the material's
            // resonance (77 at HF): published, so kept
            point.real = row.Number(2);
            point.imaginary = NotNegative(row, 3);
            const std::string& source = row.RequiredText(4);
            FerritePermeability& table = materials.ferrite[material];
            if (!table.points.empty() && point.f_Hz <= table.points.back().f_Hz) {
                row.Refuse("a frequency above the previous row's of material " + material, row.Text(1));
            }
            table.points.push_back(point);
            AddSource(table.source, source);
        } else if (section == "iron-flux-guideline") {
            AddGuideline(materials.ironFluxGuideline, materials.ironFluxSource, row);
        } else if (section == "ferrite-flux-guideline") {
            AddGuideline(materials.ferriteFluxGuideline, materials.ferriteFluxSource, row);
        } else if (section == "copper") {
            if (haveCopper) {
                row.Refuse("copper given once");
            }
            materials.copper.resistivity20_ohm_m = Positive(row, 0);
            materials.copper.tempco_per_K = Positive(row, 1);
            materials.copper.source = row.RequiredText(2);
            haveCopper = true;
        } else if (section == "temperature-rise-guideline") {
            if (materials.temperatureRiseGuideline_K > 0) {
                row.Refuse("the temperature rise guideline given once");
            }
            materials.temperatureRiseGuideline_K = Positive(row, 0);
            materials.temperatureRiseSource = row.RequiredText(1);
        } else if (section == "limits") {
            AddLimit(materials.limits, row);
        } else if (section == "formers") {
            AddFormer(materials.formers, row);
        } else if (section == "thermal-rule") {
            materials.thermalRuleMaxRise_K =
                SingleFigure(materials.thermalRuleMaxRise_K, row, "the thermal rule's range");
        } else if (section == "enamel") {
            materials.enamelClass_C = SingleFigure(materials.enamelClass_C, row, "the enamel's class");
            if (std::find(std::begin(kThermalClasses_C), std::end(kThermalClasses_C),
                          materials.enamelClass_C->value) == std::end(kThermalClasses_C)) {
                row.Refuse("a thermal class of IEC 60085 (90, 105, 120, 130, 155, 180, 200, 220, 240 or 250)",
                           row.Text(0));
            }
        } else if (section == "current-density") {
            materials.currentDensity_A_per_mm2 =
                SingleFigure(materials.currentDensity_A_per_mm2, row, "the current density guideline");
        }
    }
    return materials;
}

const CoilMaterials& BuiltInCoilMaterials()
{
    // made once, safely from any thread (the output network design winds
    // its coils off the window's thread)
    static const CoilMaterials materials = ParseCoilMaterials(CoilMaterialsCsv());
    return materials;
}

std::optional<std::complex<double>> PermeabilityAt(const FerritePermeability& table, double f_Hz)
{
    const auto& points = table.points;
    if (points.empty() || !std::isfinite(f_Hz) || f_Hz < points.front().f_Hz ||
        f_Hz > points.back().f_Hz) {
        return std::nullopt;
    }
    const auto upper = std::lower_bound(points.begin(), points.end(), f_Hz,
                                        [](const PermeabilityPoint& p, double f) { return p.f_Hz < f; });
    if (upper->f_Hz == f_Hz) {
        return std::complex<double>(upper->real, -upper->imaginary);
    }
    const auto lower = std::prev(upper);
    const double t = LogFraction(f_Hz, lower->f_Hz, upper->f_Hz);
    const double real = lower->real + t * (upper->real - lower->real);
    const double imaginary = lower->imaginary + t * (upper->imaginary - lower->imaginary);
    return std::complex<double>(real, -imaginary);
}

std::optional<double> FluxGuidelineAt(const std::vector<FluxGuideline>& table, double f_Hz)
{
    if (table.empty() || !std::isfinite(f_Hz) || f_Hz < table.front().f_Hz ||
        f_Hz > table.back().f_Hz) {
        return std::nullopt;
    }
    const auto upper = std::lower_bound(table.begin(), table.end(), f_Hz,
                                        [](const FluxGuideline& g, double f) { return g.f_Hz < f; });
    if (upper->f_Hz == f_Hz) {
        return upper->peak_mT;
    }
    const auto lower = std::prev(upper);
    const double t = LogFraction(f_Hz, lower->f_Hz, upper->f_Hz);
    return lower->peak_mT + t * (upper->peak_mT - lower->peak_mT);
}

}  // namespace vortan
