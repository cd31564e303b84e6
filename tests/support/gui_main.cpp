// GUI tests run without a display unless a platform is chosen (set
// QT_QPA_PLATFORM=xcb to watch them on a real one); the platform must be
// chosen before the application object exists (test discovery also runs this
// binary).
#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // settings and other files of the user's stay untouched
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    // and each run starts from none of its own, whatever ran before or runs
    // beside it (Windows keeps native settings in the registry: cleared)
    const QTemporaryDir settings;
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, settings.path());
    }
    QSettings(QStringLiteral("Telmar"), QStringLiteral("Vortan")).clear();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
