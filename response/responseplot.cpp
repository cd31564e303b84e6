// A plain drawing of the plot (see responseplot.h): the curves, the markers,
// the limit and the title, a logarithmic frequency axis that zooms and pans.
#include "response/responseplot.h"

#include <qcustomplot.h>

#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace vortan {

namespace {

constexpr double kSwrCeiling = 100;

// the axis titles the window had before (its translations)
QString Text(const char* text)
{
    return QCoreApplication::translate("vortan::ResponseWindow", text);
}

// The hover text's source, kept beside the plot (the class has no member for it).
class HoverSource final : public QObject {
public:
    explicit HoverSource(QObject* parent) : QObject(parent)
    {
        setObjectName(QStringLiteral("hoverSource"));
    }
    std::function<QString(double)> text;
};

HoverSource* Source(const QObject* plot)
{
    return dynamic_cast<HoverSource*>(
        plot->findChild<QObject*>(QStringLiteral("hoverSource"), Qt::FindDirectChildrenOnly));
}

}  // namespace

ResponsePlot::ResponsePlot(QWidget* parent)
    : QWidget(parent), plot_(new QCustomPlot(this)), hover_(new QLabel(this))
{
    plot_->setMinimumSize(300, 200);
    plot_->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
    plot_->axisRect()->setRangeDrag(Qt::Horizontal);
    plot_->axisRect()->setRangeZoom(Qt::Horizontal);
    plot_->xAxis->setScaleType(QCPAxis::stLogarithmic);
    plot_->xAxis->setTicker(QSharedPointer<QCPAxisTickerLog>::create());
    plot_->xAxis->setLabel(Text(QT_TRANSLATE_NOOP("vortan::ResponseWindow", "f [MHz]")));
    plot_->yAxis->setLabel(Text(QT_TRANSLATE_NOOP("vortan::ResponseWindow", "Transmisja do obciążenia [dB]")));
    plot_->yAxis2->setVisible(true);
    plot_->yAxis2->setLabel(Text(QT_TRANSLATE_NOOP("vortan::ResponseWindow", "WFS (SWR) na wejściu, linie kropkowane")));
    plot_->yAxis2->setRange(1, 5);
    plot_->legend->setVisible(true);
    plot_->plotLayout()->insertRow(0);
    plot_->plotLayout()->addElement(0, 0, new QCPTextElement(plot_, QString()));
    plot_->setMouseTracking(true);
    new HoverSource(this);
    hover_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    hover_->setMinimumWidth(1);
    hover_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(plot_, 1);
    layout->addWidget(hover_);

    connect(plot_->xAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this,
            [this](const QCPRange& range) {
                if (plot_->property("settingData").toBool()) {
                    return;
                }
                emit ViewChanged(range.lower * 1e6, range.upper * 1e6);
            });
    connect(plot_, &QCustomPlot::mouseMove, this, [this](QMouseEvent* event) {
        const double fMHz = plot_->xAxis->pixelToCoord(event->position().x());
        QString text;
        const HoverSource* source = Source(this);
        if (source->text && plot_->axisRect()->rect().contains(event->position().toPoint()) && fMHz > 0) {
            text = source->text(fMHz * 1e6);
        }
        hover_->setText(text);
    });
}

void ResponsePlot::SetData(const PlotData& data, bool keepView)
{
    plot_->setProperty("settingData", true);
    const QCPRange view = plot_->xAxis->range();
    plot_->clearGraphs();
    plot_->clearItems();
    if (auto* title = qobject_cast<QCPTextElement*>(plot_->plotLayout()->element(0, 0))) {
        title->setText(data.title);
    }
    double lowest = 0;
    for (const PlotCurve& curve : data.curves) {
        QVector<double> f;
        QVector<double> gain;
        QVector<double> swr;
        for (std::size_t i = 0; i < curve.f.size(); ++i) {
            f << curve.f[i] / 1e6;
            gain << curve.gainDb[i];
            swr << std::min(curve.swr[i], kSwrCeiling);
            if (std::isfinite(curve.gainDb[i])) {
                lowest = std::min(lowest, curve.gainDb[i]);
            }
        }
        QPen pen(curve.colour, curve.faint ? 1 : 2);
        pen.setStyle(curve.dashed ? Qt::DashLine : Qt::SolidLine);
        if (curve.faint) {
            pen.setColor(curve.colour.lighter(160));
        }
        QCPGraph* g = plot_->addGraph(plot_->xAxis, plot_->yAxis);
        g->setName(curve.name);
        g->setPen(pen);
        g->setData(f, gain, true);
        if (!curve.faint) {
            QCPGraph* s = plot_->addGraph(plot_->xAxis, plot_->yAxis2);
            pen.setWidthF(1);
            pen.setStyle(curve.dashed ? Qt::DashDotLine : Qt::DotLine);
            s->setPen(pen);
            s->setData(f, swr, true);
            s->removeFromLegend();
        }
    }
    if (data.limit) {
        QCPGraph* g = plot_->addGraph(plot_->xAxis, plot_->yAxis);
        g->setName(data.limit->label);
        g->setPen(QPen(QColor(0x80, 0x80, 0x80), 2));
        g->setData(QVector<double>{data.limit->fromHz / 1e6, data.toHz / 1e6},
                   QVector<double>{data.limit->dB, data.limit->dB});
    }
    if (!data.markers.empty()) {
        QCPGraph* g = plot_->addGraph(plot_->xAxis, plot_->yAxis);
        g->setLineStyle(QCPGraph::lsNone);
        g->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, 8));
        g->removeFromLegend();
        for (const PlotMarker& m : data.markers) {
            g->addData(m.f / 1e6, m.gainDb);
            auto* label = new QCPItemText(plot_);
            label->position->setCoords(m.f / 1e6, m.gainDb);
            label->setPositionAlignment(Qt::AlignLeft | Qt::AlignBottom);
            label->setText(m.label);
        }
    }
    plot_->yAxis->setRange(std::max(std::floor(lowest / 10) * 10, -120.0), 5);
    if (!keepView || !(view.lower > 0)) {
        plot_->xAxis->setRange(data.fromHz / 1e6, data.toHz / 1e6);
    } else {
        plot_->xAxis->setRange(view);
    }
    plot_->setProperty("range", QVariant::fromValue(QPointF(data.fromHz, data.toHz)));
    plot_->setProperty("settingData", false);
    plot_->replot();
}

void ResponsePlot::Clear(const QString& text)
{
    plot_->setProperty("settingData", true);
    plot_->clearGraphs();
    plot_->clearItems();
    if (auto* title = qobject_cast<QCPTextElement*>(plot_->plotLayout()->element(0, 0))) {
        title->setText(QString());
    }
    auto* message = new QCPItemText(plot_);
    message->position->setType(QCPItemPosition::ptAxisRectRatio);
    message->position->setCoords(0.5, 0.5);
    message->setText(text);
    hover_->clear();
    plot_->setProperty("settingData", false);
    plot_->replot();
}

void ResponsePlot::ResetView()
{
    const QPointF range = plot_->property("range").toPointF();
    if (range.x() > 0) {
        plot_->xAxis->setRange(range.x() / 1e6, range.y() / 1e6);
        plot_->replot();
    }
}

void ResponsePlot::SetHoverText(std::function<QString(double)> text)
{
    Source(this)->text = std::move(text);
}

bool ResponsePlot::SavePng(const QString& path) const
{
    return plot_->savePng(path);
}

bool ResponsePlot::SavePdf(const QString& path) const
{
    return plot_->savePdf(path);
}

double ResponsePlot::ViewFrom() const
{
    return plot_->xAxis->range().lower * 1e6;
}

double ResponsePlot::ViewTo() const
{
    return plot_->xAxis->range().upper * 1e6;
}

}  // namespace vortan
