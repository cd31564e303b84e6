#include "synthesis/designfile.h"

namespace vortan {

std::string WriteDesignText(const SavedDesign&)
{
    return "vortan-design 1\n";
}

SavedDesign ReadDesignText(std::string_view)
{
    throw DesignFileError(0, "not built yet");
}

}  // namespace vortan
