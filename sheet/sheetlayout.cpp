#include "sheet/sheetlayout.h"

#include "plot/responseplot.h"
#include "widgets/font.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainterPath>

#include <qcustomplot.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace vortan {

namespace {

constexpr double kGapMm = 3;           // between the blocks
constexpr double kPlotMinMm = 55;      // the plot no lower than this, or the type shrinks
constexpr double kPlotMaxMm = 120;
constexpr int kPlotPixelsWide = 760;   // the plot laid out as on a screen this wide
constexpr double kSmallestScale = 0.5;

const QColor kRule(0x80, 0x80, 0x80);
const QColor kHeaderFill(0xe8, 0xe8, 0xe8);

}  // namespace

SheetLayout::SheetLayout(BuildSheet sheet) : sheet_(std::move(sheet)) {}

QFont SheetLayout::Font(double points, bool bold) const
{
    QFont font = ViewFont(points);
    font.setBold(bold);
    return font;
}

bool SheetLayout::Print(QPagedPaintDevice* device)
{
    items_.clear();
    QCPPainter painter;
    if (!painter.begin(device)) {
        return false;
    }
    painter.setMode(QCPPainter::pmVectorized);
    painter.setMode(QCPPainter::pmNoCaching);
    painter.setRenderHint(QPainter::Antialiasing);
    // the painter's origin is the corner of the area within the margins
    printable_ = QRectF(0, 0, device->width(), device->height());
    mm_ = device->logicalDpiY() / 25.4;

    double scale = 1;
    double plot = kPlotMinMm * kSmallestScale * mm_;
    for (; scale > kSmallestScale; scale -= 0.05) {
        const double rest = Pass(painter, scale, 0, true);
        // (a few device units spare: text boxes are rounded)
        const double room = printable_.height() - rest - 4;
        if (room >= kPlotMinMm * scale * mm_) {
            plot = std::min(room, kPlotMaxMm * mm_);
            break;
        }
    }
    Pass(painter, scale, plot, false);
    painter.end();
    return true;
}

QRectF SheetLayout::Text(QPainter& painter, const QFont& font, const QRectF& box, int flags,
                         const QString& text, bool dry, const QString& what)
{
    painter.setFont(font);
    const QRectF used = painter.boundingRect(box, flags, text);
    if (!dry) {
        painter.setPen(Qt::black);
        painter.drawText(box, flags, text);
        items_.push_back({what, used});
    }
    return used;
}

double SheetLayout::Pass(QCPPainter& painter, double scale, double plotHeight, bool dry)
{
    const double width = printable_.width();
    const double gap = kGapMm * mm_ * scale;
    double y = 0;

    // the title line and what it was made with
    y += Text(painter, Font(12 * scale, true), QRectF(0, y, width, 1e9),
              Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, sheet_.title, dry, QStringLiteral("title"))
             .height();
    y += Text(painter, Font(8 * scale), QRectF(0, y, width, 1e9),
              Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, sheet_.subtitle, dry,
              QStringLiteral("subtitle"))
             .height();
    y += gap;

    // the networks side by side; with a designed one (a ladder of any
    // length), one under the other, each across the page
    if (!sheet_.stacked) {
        const auto count = static_cast<double>(std::max<std::size_t>(sheet_.networks.size(), 1));
        const double column = (width - (count - 1) * gap) / count;
        double tallest = 0;
        for (std::size_t n = 0; n < sheet_.networks.size(); ++n) {
            const QRectF box(static_cast<double>(n) * (column + gap), y, column, 1e9);
            tallest = std::max(tallest, Schematic(painter, box, sheet_.networks[n], scale, dry));
        }
        y += tallest + gap;
    } else {
        for (const SheetNetwork& network : sheet_.networks) {
            y += Schematic(painter, QRectF(0, y, width, 1e9), network, scale, dry) + gap;
        }
    }

    // the parts, under each network's name when there are more
    std::vector<Row> rows;
    for (const SheetNetwork& network : sheet_.networks) {
        if (sheet_.networks.size() > 1) {
            rows.push_back({{network.unbuildable.isEmpty() ? network.name
                                                            : network.name + QStringLiteral(": ") +
                                                                  network.unbuildable},
                            true});
        }
        for (const SheetPart& p : network.parts) {
            rows.push_back({{p.name, p.value, p.standard, p.reactance, p.peak, p.current, p.rating}});
        }
    }
    y += Table(painter, y, Font(8 * scale), sheet_.partColumns, rows, dry, QStringLiteral("parts")) + gap;

    // the plot takes what room is left
    if (!dry) {
        const QRectF box(0, y, width, plotHeight);
        Plot(painter, box);
        items_.push_back({QStringLiteral("plot"), box});
    }
    y += plotHeight + gap;

    std::vector<Row> figures;
    for (const SheetFigure& f : sheet_.figures) {
        figures.push_back({QStringList{f.name} + f.values});
    }
    y += Table(painter, y, Font(8 * scale), sheet_.figureColumns, figures, dry, QStringLiteral("figures")) + gap;

    for (const QString& note : sheet_.notes) {
        y += Text(painter, Font(7 * scale), QRectF(0, y, width, 1e9),
                  Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, note, dry, QStringLiteral("note"))
                 .height();
    }

    // the sources at the foot of the page
    QFont small = Font(7 * scale);
    small.setItalic(true);
    painter.setFont(small);
    const double foot = painter.boundingRect(QRectF(0, 0, width, 1e9),
                                             Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, sheet_.sources)
                            .height();
    y += gap + 1;
    if (!dry) {
        // (a device unit clear of the edge: the text's box is rounded)
        const double top = std::max(y, printable_.height() - foot - 1);
        painter.setPen(QPen(kRule, 0.2 * mm_));
        painter.drawLine(QPointF(0, top - 0.5 * gap), QPointF(width, top - 0.5 * gap));
        Text(painter, small, QRectF(0, top, width, foot + 1), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
             sheet_.sources, false, QStringLiteral("sources"));
    }
    return y + foot;
}

double SheetLayout::Table(QPainter& painter, double top, const QFont& font, const QStringList& header,
                          const std::vector<Row>& rows, bool dry, const QString& what)
{
    const double width = printable_.width();
    const double padX = 1.2 * mm_ * font.pointSizeF() / 8;
    const double padY = 0.5 * mm_ * font.pointSizeF() / 8;
    QFont bold = font;
    bold.setBold(true);
    const QFontMetricsF plain(font, painter.device());
    const QFontMetricsF heavy(bold, painter.device());
    const auto columns = static_cast<std::size_t>(header.size());

    // each column as wide as its widest line, then the widest ones narrowed
    // until the table fits the page (their texts wrap)
    std::vector<double> natural(columns, 0);
    for (std::size_t c = 0; c < columns; ++c) {
        natural[c] = heavy.horizontalAdvance(header[static_cast<int>(c)]) + 2 * padX;
    }
    for (const Row& row : rows) {
        if (row.group) {
            continue;
        }
        for (std::size_t c = 0; c < columns && c < static_cast<std::size_t>(row.cells.size()); ++c) {
            natural[c] = std::max(natural[c], plain.horizontalAdvance(row.cells[static_cast<int>(c)]) + 2 * padX);
        }
    }
    std::vector<double> widths = natural;
    const double total = std::accumulate(natural.begin(), natural.end(), 0.0);
    if (total > width) {
        // the same cap for every column wider than it
        std::vector<double> sorted = natural;
        std::sort(sorted.begin(), sorted.end());
        double below = 0;
        double cap = width / static_cast<double>(columns);
        for (std::size_t i = 0; i < sorted.size(); ++i) {
            const double rest = (width - below) / static_cast<double>(sorted.size() - i);
            if (sorted[i] >= rest) {
                cap = rest;
                break;
            }
            below += sorted[i];
        }
        for (double& w : widths) {
            w = std::min(w, cap);
        }
    } else {
        // the room left spread over the columns
        for (double& w : widths) {
            w *= width / total;
        }
    }

    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    double y = top;
    const auto drawRow = [&](const QStringList& cells, const QFont& face, bool group, bool shaded) {
        double height = 0;
        std::vector<QRectF> boxes;
        double x = 0;
        for (std::size_t c = 0; c < (group ? 1 : columns); ++c) {
            const double w = group ? width : widths[c];
            const QRectF box(x + padX, y + padY, w - 2 * padX, 1e9);
            painter.setFont(face);
            const QString text = c < static_cast<std::size_t>(cells.size()) ? cells[static_cast<int>(c)] : QString();
            height = std::max(height, painter.boundingRect(box, flags, text).height());
            boxes.push_back(box);
            x += w;
        }
        height += 2 * padY;
        if (!dry) {
            if (shaded) {
                painter.fillRect(QRectF(0, y, width, height), kHeaderFill);
            }
            for (std::size_t c = 0; c < boxes.size(); ++c) {
                QRectF box = boxes[c];
                box.setHeight(height - 2 * padY);
                Text(painter, face, box, flags,
                     c < static_cast<std::size_t>(cells.size()) ? cells[static_cast<int>(c)] : QString(), false, what);
            }
            painter.setPen(QPen(kRule, 0.15 * mm_));
            painter.drawLine(QPointF(0, y + height), QPointF(width, y + height));
        }
        y += height;
    };
    if (!dry) {
        painter.setPen(QPen(kRule, 0.15 * mm_));
        painter.drawLine(QPointF(0, y), QPointF(width, y));
    }
    drawRow(header, bold, false, true);
    for (const Row& row : rows) {
        drawRow(row.cells, row.group ? bold : font, row.group, false);
    }
    if (!dry) {
        // (the sum of the columns may exceed the width by a rounding)
        const double across = std::min(width, std::accumulate(widths.begin(), widths.end(), 0.0));
        items_.push_back({what, QRectF(0, top, across, y - top)});
    }
    return y - top;
}

namespace {

enum class Symbol { Resistor, Inductor, Capacitor, Generator };

// A symbol along the x axis from −length/2 to length/2 with its body in the
// middle `body` long and `thick` across: the leads reach the ends.
void DrawSymbol(QPainter& painter, Symbol symbol, double length, double body, double thick)
{
    const double end = length / 2;
    QPainterPath path;
    switch (symbol) {
    case Symbol::Capacitor: {
        const double g = body * 0.22;
        path.moveTo(-end, 0);
        path.lineTo(-g / 2, 0);
        path.moveTo(g / 2, 0);
        path.lineTo(end, 0);
        path.moveTo(-g / 2, -thick / 2);
        path.lineTo(-g / 2, thick / 2);
        path.moveTo(g / 2, -thick / 2);
        path.lineTo(g / 2, thick / 2);
        break;
    }
    case Symbol::Inductor: {
        const int turns = 4;
        const double w = body / turns;
        path.moveTo(-end, 0);
        path.lineTo(-body / 2, 0);
        for (int t = 0; t < turns; ++t) {
            const double x = -body / 2 + t * w;
            path.arcTo(QRectF(x, -w / 2, w, w), 180, -180);
        }
        path.lineTo(end, 0);
        break;
    }
    case Symbol::Resistor: {
        const double h = thick * 0.45;
        path.moveTo(-end, 0);
        path.lineTo(-body / 2, 0);
        path.addRect(QRectF(-body / 2, -h / 2, body, h));
        path.moveTo(body / 2, 0);
        path.lineTo(end, 0);
        break;
    }
    case Symbol::Generator: {
        const double r = thick / 2;
        path.moveTo(-end, 0);
        path.lineTo(-r, 0);
        path.addEllipse(QPointF(0, 0), r, r);
        path.moveTo(r, 0);
        path.lineTo(end, 0);
        // the wave across the circle, as the shunt branch stands upright
        QPainterPath wave;
        wave.moveTo(0, -r * 0.55);
        wave.cubicTo(r * 0.5, -r * 0.25, -r * 0.5, r * 0.25, 0, r * 0.55);
        path.addPath(wave);
        break;
    }
    }
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

}  // namespace

double SheetLayout::Schematic(QPainter& painter, const QRectF& box, const SheetNetwork& network,
                              double scale, bool dry)
{
    const QRectF heading = Text(painter, Font(9 * scale, true), box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                                network.name, dry, QStringLiteral("network"));
    double top = box.top() + heading.height() + 0.5 * mm_ * scale;
    if (!network.unbuildable.isEmpty()) {
        return heading.height() +
               Text(painter, Font(8 * scale), QRectF(box.left(), top, box.width(), 1e9),
                    Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, network.unbuildable, dry,
                    QStringLiteral("network"))
                   .height();
    }

    // the drawing at its natural size, then as a whole smaller if it is too
    // wide; a ladder that would shrink below kLeastShrink goes on in a row
    // below, from a pair of terminals named alike
    const QFont font = Font(8 * scale);
    const QFontMetricsF metrics(font, painter.device());
    const double line = metrics.height();
    const double pad = 1.5 * mm_ * scale;
    const double rail = 15 * mm_ * scale;   // between the upper wire and the common one
    const double body = 8 * mm_ * scale;    // a part's length
    const double thick = 3.8 * mm_ * scale; // and its breadth
    const double lead = 2 * mm_ * scale;
    const double bracket = thick + 2 * mm_ * scale;  // a trap's capacitor above its coil
    constexpr double kLeastShrink = 0.8;

    struct Slot {
        Symbol symbol;
        bool series;
        QStringList label;
        QStringList partnerLabel;  // a resonator's capacitor
        bool terminal = false;     // where a row ends and the next goes on
        double width = 0;
        double at = 0;  // the symbol's centre
    };
    const auto widest = [&](const QStringList& texts) {
        double w = 0;
        for (const QString& text : texts) {
            w = std::max(w, metrics.horizontalAdvance(text));
        }
        return w;
    };
    const auto sized = [&](Slot s) {
        const double label = widest(s.label + s.partnerLabel);
        s.width = s.terminal ? label + 2 * pad
                  : s.series ? std::max(body + 2 * lead, label + pad)
                             : thick + pad + label + pad;
        return s;
    };
    std::vector<Slot> parts;
    parts.push_back(sized({Symbol::Generator, false, {network.sourceLabel}, {}}));
    for (std::size_t e = 0; e < network.ladder.elements.size(); ++e) {
        const Element& element = network.ladder.elements[e];
        const Symbol symbol = element.part == Part::Capacitor ? Symbol::Capacitor
                              : element.part == Part::Inductor ? Symbol::Inductor
                                                               : Symbol::Resistor;
        Slot slot{symbol, element.placement == Placement::Series,
                  {QString::fromStdString(element.name), network.labels[e]}, {}};
        if (e < network.partnerNames.size() && !network.partnerNames[e].isEmpty()) {
            slot.partnerLabel = {network.partnerNames[e], network.partnerLabels[e]};
        }
        parts.push_back(sized(slot));
    }
    parts.push_back(sized({Symbol::Resistor, false, {network.loadLabel}, {}}));

    // the rows: as many slots as go at kLeastShrink, each row but the last
    // ending in a terminal that the next begins with
    std::vector<std::vector<Slot>> rows(1);
    double used = 0;
    int terminals = 0;
    for (const Slot& slot : parts) {
        const QString name = QString(QChar(u'A' + terminals % 26));
        const Slot end = sized({Symbol::Resistor, false, {QStringLiteral("→ ") + name}, {}, true});
        if (!rows.back().empty() && used + slot.width + end.width > box.width() / kLeastShrink &&
            rows.back().size() > 1) {
            rows.back().push_back(end);
            rows.emplace_back();
            rows.back().push_back(sized({Symbol::Resistor, false, {name + QStringLiteral(" →")}, {}, true}));
            used = rows.back().back().width;
            ++terminals;
        }
        rows.back().push_back(slot);
        used += slot.width;
    }

    // every row to one scale, the widest's
    double shrink = 1;
    for (const std::vector<Slot>& row : rows) {
        double natural = 0;
        for (const Slot& s : row) {
            natural += s.width;
        }
        shrink = std::min(shrink, box.width() / natural);
    }
    double height = 0;
    for (std::vector<Slot>& row : rows) {
        bool trap = false;
        for (const Slot& s : row) {
            trap = trap || (s.series && !s.partnerLabel.isEmpty());
        }
        const double upper = 2 * line + 0.5 * mm_ * scale + (trap ? bracket + 2 * line : 0);
        const double lower = upper + rail;
        const double rowHeight = lower + pad;
        if (!dry) {
            painter.save();
            painter.translate(box.left(), top);
            painter.scale(shrink, shrink);
            const QTransform placed = painter.transform();
            double x = 0;
            for (Slot& s : row) {
                s.at = s.series || s.terminal ? x + s.width / 2 : x + thick / 2 + pad / 2;
                x += s.width;
            }
            const QPen wire(Qt::black, 0.25 * mm_ * scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
            painter.setPen(wire);
            // the upper wire, broken where a series part stands in it, and the common one
            double from = row.front().at;
            for (const Slot& s : row) {
                if (s.series) {
                    painter.drawLine(QPointF(from, upper), QPointF(s.at - s.width / 2, upper));
                    from = s.at + s.width / 2;
                }
            }
            painter.drawLine(QPointF(from, upper), QPointF(row.back().at, upper));
            painter.drawLine(QPointF(row.front().at, lower), QPointF(row.back().at, lower));

            std::vector<QRectF> labels;
            const auto label = [&](const QRectF& area, int flags, const QStringList& lines) {
                const QString text = lines.join(QLatin1Char('\n'));
                painter.setFont(font);
                painter.setPen(Qt::black);
                painter.drawText(area, flags, text);
                labels.push_back(placed.mapRect(painter.boundingRect(area, flags, text)));
            };
            for (std::size_t i = 0; i < row.size(); ++i) {
                const Slot& s = row[i];
                const double lines = static_cast<double>(s.label.size());
                if (s.terminal) {
                    // open terminals on both wires, named
                    painter.setPen(wire);
                    painter.setBrush(Qt::white);
                    for (const double y : {upper, lower}) {
                        painter.drawEllipse(QPointF(s.at, y), 0.7 * mm_ * scale, 0.7 * mm_ * scale);
                    }
                    painter.setBrush(Qt::NoBrush);
                    label(QRectF(s.at - s.width / 2, (upper + lower) / 2 - line / 2, s.width, line),
                          Qt::AlignHCenter | Qt::AlignVCenter, s.label);
                    continue;
                }
                const bool resonator = !s.partnerLabel.isEmpty();
                painter.save();
                painter.setPen(wire);
                if (s.series) {
                    painter.translate(s.at, upper);
                    DrawSymbol(painter, s.symbol, s.width, body, thick);
                    if (resonator) {
                        // its capacitor in parallel, above it
                        const double x0 = -body / 2 - lead / 2;
                        painter.drawLine(QPointF(x0, 0), QPointF(x0, -bracket));
                        painter.drawLine(QPointF(-x0, 0), QPointF(-x0, -bracket));
                        painter.translate(0, -bracket);
                        DrawSymbol(painter, Symbol::Capacitor, -2 * x0, body, thick);
                    }
                } else if (resonator) {
                    // the coil and its capacitor in series to the common wire
                    painter.translate(s.at, upper + rail / 4);
                    painter.rotate(90);
                    DrawSymbol(painter, s.symbol, rail / 2, body * 0.5, thick);
                    painter.translate(rail / 2, 0);
                    DrawSymbol(painter, Symbol::Capacitor, rail / 2, body * 0.5, thick);
                } else {
                    painter.translate(s.at, (upper + lower) / 2);
                    painter.rotate(90);
                    DrawSymbol(painter, s.symbol, rail, body, thick);
                }
                painter.restore();
                if (!s.series && i != 0 && i + 1 != row.size()) {
                    // where the branch meets the upper wire
                    painter.setBrush(Qt::black);
                    painter.drawEllipse(QPointF(s.at, upper), 0.5 * mm_ * scale, 0.5 * mm_ * scale);
                    painter.drawEllipse(QPointF(s.at, lower), 0.5 * mm_ * scale, 0.5 * mm_ * scale);
                    painter.setBrush(Qt::NoBrush);
                }
                if (s.series && resonator) {
                    // the coil's name under it, its capacitor's above that
                    label(QRectF(s.at - s.width / 2, upper + thick / 2 + 0.3 * mm_ * scale, s.width, line * lines),
                          Qt::AlignHCenter | Qt::AlignTop, s.label);
                    label(QRectF(s.at - s.width / 2, upper - bracket - thick / 2 - line * 2 - 0.3 * mm_ * scale,
                                 s.width, line * 2),
                          Qt::AlignHCenter | Qt::AlignBottom, s.partnerLabel);
                } else if (s.series) {
                    label(QRectF(s.at - s.width / 2, upper - thick / 2 - line * lines - 0.3 * mm_ * scale, s.width,
                                 line * lines),
                          Qt::AlignHCenter | Qt::AlignBottom, s.label);
                } else {
                    const QStringList all = s.label + s.partnerLabel;
                    const double h = line * static_cast<double>(all.size());
                    label(QRectF(s.at + thick / 2 + pad / 2, (upper + lower) / 2 - h / 2, s.width, h),
                          Qt::AlignLeft | Qt::AlignVCenter, all);
                }
            }
            painter.restore();
            for (const QRectF& rect : labels) {
                items_.push_back({QStringLiteral("schematic label"), rect});
            }
            items_.push_back({QStringLiteral("schematic"), QRectF(box.left(), top, x * shrink, rowHeight * shrink)});
        }
        top += rowHeight * shrink + pad;
        height += rowHeight * shrink + pad;
    }
    return heading.height() + 0.5 * mm_ * scale + height - pad;
}

void SheetLayout::Plot(QCPPainter& painter, const QRectF& box)
{
    // the window's plot drawn anew at the size it takes here, as vectors
    ResponsePlot plot(nullptr);
    plot.setLocale(QLocale(sheet_.separator == u',' ? QLocale::Polish : QLocale::C));
    const double pixel = box.width() / kPlotPixelsWide;
    const QRect viewport(0, 0, kPlotPixelsWide, static_cast<int>(box.height() / pixel));
    QCustomPlot* drawn = plot.Plot();
    drawn->setViewport(viewport);
    plot.SetData(sheet_.plot, false);
    drawn->setViewport(viewport);
    drawn->replot(QCustomPlot::rpImmediateRefresh);

    painter.save();
    painter.translate(box.topLeft());
    painter.scale(pixel, pixel);
    // lines as wide as on the screen, scaled with the rest
    painter.setMode(QCPPainter::pmNonCosmetic);
    drawn->toPainter(&painter, viewport.width(), viewport.height());
    painter.setMode(QCPPainter::pmNonCosmetic, false);
    painter.restore();
}

}  // namespace vortan
