#include "synthesis/outputnetwork.h"

#include "analysis/atpower.h"

namespace vortan {

double TaskLimitDb(const OutputTask& task)
{
    return std::max(LimitAt(task.pepWatts, task.bandLow).dB, LimitAt(task.pepWatts, task.bandHigh).dB);
}

OverBand AnalyseOverBand(const Ladder&, const OutputTask&)
{
    return {};
}

OutputDesign DesignOutputNetwork(const OutputTask& task, const CoilWinder&, const std::atomic<bool>*,
                                 const DesignProgress&, unsigned)
{
    OutputDesign design;
    design.task = task;
    design.limitDb = TaskLimitDb(task);
    design.detail = "not built yet";
    return design;
}

}  // namespace vortan
