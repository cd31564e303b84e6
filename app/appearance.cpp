#include "app/appearance.h"

#include "app/platform.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>

namespace vortan {

namespace {

// Qt makes no synthetic bold of a bitmap face, so bold text of such a face
// is drawn twice, one pixel apart, as the classic toolkits did.
class BitmapBoldStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                      bool enabled, const QString& text,
                      QPalette::ColorRole role) const override
    {
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, role);
        const QFont& font = painter->font();
        if (font.bold() && !QFontDatabase::isSmoothlyScalable(font.family())) {
            QProxyStyle::drawItemText(painter, rect.translated(1, 0), flags, palette, enabled,
                                      text, role);
        }
    }

    // A bold edit field draws its text itself, past the style: a bitmap face
    // there would lose its bold, so such a field takes a scalable face of the
    // same pixel size.
    void polish(QWidget* widget) override
    {
        QProxyStyle::polish(widget);
        auto* edit = qobject_cast<QLineEdit*>(widget);
        if (edit != nullptr && edit->font().bold() &&
            !QFontDatabase::isSmoothlyScalable(edit->font().family())) {
            QFont font(QStringLiteral("Liberation Sans"));
            font.setPixelSize(11);
            font.setBold(true);
            edit->setFont(font);
        }
    }
    using QProxyStyle::polish;
};

}  // namespace

void SetUpAppearance(QApplication& app)
{
    QFont font;
    const QString path = platform::WindowFontFile();
    if (!path.isEmpty()) {
        QFontDatabase::addApplicationFont(path);
    }
    // A bitmap face cannot grow with the screen's scale: on a scaled screen
    // its small glyphs would stand far apart, so the scalable face serves there.
    const bool scaled = app.devicePixelRatio() > 1.0;
    if (!scaled && QFontDatabase::families().contains(QStringLiteral("MS Sans Serif"))) {
        font = QFont(QStringLiteral("MS Sans Serif"));
        font.setPointSize(8);
    } else {
        font = QFont(QStringLiteral("Liberation Sans"));
        font.setPixelSize(11);
    }
    QApplication::setFont(font);
    app.setStyle(new BitmapBoldStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
}

}  // namespace vortan
