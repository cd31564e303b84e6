#include "synthesis/parts.h"

#include <stdexcept>

namespace vortan {

RoundedNetwork RoundParts(const Ladder& designed, const RoundingTask&, const CoilWinder&)
{
    return {designed, {}};
}

std::vector<DesignPart> PartsAtPower(const Ladder&, double, double)
{
    return {};
}

Dielectric ChooseDielectric(double, double)
{
    return Dielectric::C0G;
}

StandardPart ChooseCapacitor(double farads, ESeries)
{
    return ChooseStandardPart(farads, Part::Capacitor);
}

}  // namespace vortan
