#include "app/platform.h"

#include <QFile>

#include <cstdlib>

namespace vortan::platform {

bool HasDisplay()
{
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    return true;
#else
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && *value != '\0';
    };
    // an explicit platform plugin (offscreen, vnc...) needs no display
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
#endif
}

QString WindowFontFile()
{
#if defined(Q_OS_WIN)
    return {};
#else
    // Debian's fonts-wine; fontconfig hides bitmap faces, so load it directly
    const QString path = QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf");
    return QFile::exists(path) ? path : QString();
#endif
}

bool SystemHasWindowFont()
{
#if defined(Q_OS_WIN)
    return true;
#else
    return false;
#endif
}

}  // namespace vortan::platform
