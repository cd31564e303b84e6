#include "responsewindow/responsewindow.h"

#include "analysis/design.h"
#include "analysis/rating.h"
#include "text/csv.h"
#include "values/valuetext.h"
#include "widgets/casefault.h"
#include "widgets/copytable.h"
#include "widgets/dialogs.h"
#include "widgets/figures.h"
#include "widgets/font.h"
#include "widgets/numberbox.h"
#include "widgets/readnumber.h"
#include "widgets/savefile.h"
#include "widgets/screenfit.h"
#include "widgets/settings.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QFile>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSignalBlocker>
#include <QToolTip>
#include <QShortcut>
#include <QKeyEvent>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <cmath>
#include <memory>
#include <utility>
#include <optional>
#include <stdexcept>

namespace vortan {

namespace {

// The voltage across each element of the variant's lossless network at the
// power: what a sound coil would see there (0 where it cannot be analysed).
std::vector<double> LosslessVoltages(const Variant& variant, double f, double watts)
{
    std::vector<double> volts(variant.ideal.elements.size(), 0);
    try {
        const Response at = AtLoadPower(Analyse(variant.ideal, f), variant.ideal.load, watts);
        for (std::size_t e = 0; e < volts.size() && e < at.elements.size(); ++e) {
            volts[e] = std::abs(at.elements[e].V);
        }
    } catch (const std::exception&) {
        // a network that cannot be analysed leaves its coils' changes at their own voltage
    }
    return volts;
}

constexpr int kSweepPoints = 600;

// A network's colour by what it is, so that one left out changes no other:
// the window's values and scheme 1 blue, the exact design and scheme 2 red
// (their E12 variants the same, dashed), the own values green, a designed
// network purple.
QColor Colour(VariantKind kind)
{
    const QColor blue(0x1f, 0x4e, 0xb4);
    const QColor red(0xc0, 0x39, 0x2b);
    const QColor green(0x2e, 0x8b, 0x3e);
    const QColor purple(0x7d, 0x3c, 0x98);
    switch (kind) {
    case VariantKind::WindowValues:
    case VariantKind::WindowValuesE12:
    case VariantKind::Scheme1:
        return blue;
    case VariantKind::Exact:
    case VariantKind::ExactE12:
    case VariantKind::Scheme2:
        return red;
    case VariantKind::OwnValues:
        return green;
    case VariantKind::Designed:
        return purple;
    }
    return blue;
}

constexpr QSize kPreferredSize(1000, 900);
constexpr double kLowestMHz = 0.001;
constexpr double kHighestMHz = 10000;
constexpr double kRangeStepMHz = 0.001;  // the fields' last decimal


// `extra` adds entries after "Kopiuj" for the row of the menu.
QTableWidget* Table(QWidget* parent, const QStringList& headers, const QString& name, RowEntries extra = {})
{
    return MakeFigureTable(parent, headers, name, std::move(extra));
}

bool IsCapacitor(const Element& e)
{
    return e.part == Part::Capacitor;
}

}  // namespace

ResponseWindow::ResponseWindow(char16_t separator, Dialogs& dialogs, CoilHost* host)
    : separator_(separator), dialogs_(dialogs), host_(host)
{
    setObjectName(QStringLiteral("FormResponse"));
    setWindowTitle(tr("Charakterystyka sieci"));
    setFont(ViewFont());
    resize(kPreferredSize);
    KeepOnScreen(this);

    const QLocale locale(separator == u',' ? QLocale::Polish : QLocale::C);
    // the least power shows as itself at one decimal, never as 0
    power_ = MakeNumberBox(this, separator, 0.1, 100000, 1, 100);
    power_->setSuffix(QStringLiteral(" W"));
    power_->setAccessibleName(tr("Moc w obciążeniu [W]"));
    coilQ_ = MakeNumberBox(this, separator, 1, 100000, 0, 200);
    coilQ_->setAccessibleName(tr("Dobroć własna cewki"));
    capacitorQ_ = MakeNumberBox(this, separator, 1, 1000000, 0, 1000);
    capacitorQ_->setAccessibleName(tr("Dobroć kondensatorów"));
    from_ = MakeNumberBox(this, separator, kLowestMHz, kHighestMHz, 3, 1);
    from_->setAccessibleName(tr("Od [MHz]"));
    to_ = MakeNumberBox(this, separator, kLowestMHz, kHighestMHz, 3, 10);
    to_->setAccessibleName(tr("Do [MHz]"));

    // two rows, so that a narrow screen holds them
    auto* inputs = new QGridLayout;
    const auto add = [&](const QString& text, QWidget* field, int row, int column) {
        auto* label = new QLabel(text, this);
        label->setBuddy(field);
        inputs->addWidget(label, row, column);
        inputs->addWidget(field, row, column + 1);
        return label;
    };
    add(tr("&Moc:"), power_, 0, 0);
    // the harmonic limit is reckoned from the peak envelope power
    auto* pep = new QLabel(tr("moc szczytowa PEP"), this);
    pep->setToolTip(tr("Granica harmonicznych liczona jest od mocy szczytowej obwiedni (PEP)."));
    inputs->addWidget(pep, 0, 2);
    qLabel_ = add(tr("Q &cewki:"), coilQ_, 0, 3);
    add(tr("Q k&ondensatorów:"), capacitorQ_, 0, 5);
    add(tr("&Od [MHz]:"), from_, 1, 0);
    add(tr("&Do [MHz]:"), to_, 1, 3);
    if (host_ != nullptr) {
        // the coils' losses from the coil window's model of the coil
        coilModel_ = new QCheckBox(tr("Q z &modelu cewki"), this);
        coilModel_->setToolTip(tr("Dobroć cewek z modelu wybranego w oknie „Cewka w pracy” "
                                  "(przy f sieci i napięciu cewki przy podanej mocy) zamiast "
                                  "z pola Q cewki."));
        inputs->addWidget(coilModel_, 1, 5, 1, 2);
        // while the model gives the coils' Q, the field shows the model's, read only
        modelQ_ = new QLineEdit(this);
        modelQ_->setReadOnly(true);
        modelQ_->setAccessibleName(tr("Dobroć własna cewki z modelu"));
        modelQ_->setMinimumWidth(coilQ_->sizeHint().width());
        inputs->addWidget(modelQ_, 0, 4);
        modelQ_->hide();
        modelNote_ = new QLabel(this);
        WrapWithinWindow(modelNote_);
        modelNote_->setTextInteractionFlags(Qt::TextSelectableByMouse);
        inputs->addWidget(modelNote_, 2, 0, 1, 8);
        connect(coilModel_, &QCheckBox::toggled, this, [this] {
            if (!updating_) {
                Recalculate(true);
            }
        });
        host_->WatchModel(this, [this] {
            if (coilModel_->isChecked()) {
                Recalculate(true);
            }
        });
    }
    inputs->setColumnStretch(7, 1);

    view_ = new ResponsePlot(this);
    // the axes' figures with the window's decimal separator
    view_->setLocale(locale);
    view_->setAccessibleName(tr("Wykres transmisji i WFS"));
    view_->setMinimumHeight(180);
    view_->SetHoverText([this](double fHz) { return HoverText(fHz / 1e6); });
    view_->setFocusPolicy(Qt::StrongFocus);
    // zoomed or panned: the fields say the range shown, the curves cover it
    connect(view_, &ResponsePlot::ViewChanged, this, [this](double fromHz, double toHz) {
        // (not while the window itself hands the plot its data)
        if (updating_ || computing_ || !(case_.f > 0)) {
            return;
        }
        SetRangeFields(fromHz / 1e6, toHz / 1e6);
        Recalculate(true);
    });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    status_ = new QLabel(this);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    WrapWithinWindow(status_);

    header_ = new QLabel(this);
    header_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    WrapWithinWindow(header_);
    QFont bold = header_->font();
    bold.setBold(true);
    header_->setFont(bold);
    note_ = new QLabel(this);
    WrapWithinWindow(note_);

    tabs_ = new QTabWidget(this);
    // only the tab bar takes the focus, in its place in the chain: the tab
    // widget, whose focus proxy it is, would come round again after the buttons
    tabs_->setFocusProxy(nullptr);
    tabs_->setFocusPolicy(Qt::NoFocus);
    tabs_->tabBar()->setFocusPolicy(Qt::TabFocus);
    comparison_ = Table(this, {tr("Wariant"), tr("Elementy"), tr("WFS przy f"), tr("A(2f) [dBc]"),
                               tr("A(3f) [dBc]"), tr("Zapas 2f wobec granicy [dB]")},
                        tr("Porównanie wariantów"));

    auto* png = new QPushButton(tr("Wykres &PNG..."), this);
    auto* pdf = new QPushButton(tr("Wykres P&DF..."), this);
    auto* csv = new QPushButton(tr("Przebieg &CSV..."), this);
    auto* copy = new QPushButton(tr("&Kopiuj tabele"), this);
    // back from a zoom or a range typed to where the window opened
    auto* whole = new QPushButton(tr("&Zakres f/4 … 5f"), this);
    whole->setToolTip(tr("Wykres i pola od f/4 do 5f, jak po otwarciu okna; kółko myszy "
                         "przybliża, przeciąganie przesuwa oś częstotliwości."));
    connect(whole, &QPushButton::clicked, this, [this] {
        if (!designs_.empty()) {
            ShowWholeRange();
        }
    });
    connect(png, &QPushButton::clicked, this, [this] {
        ExportWithDialog(tr("Obraz PNG (*.png)"), QStringLiteral("png"));
    });
    connect(pdf, &QPushButton::clicked, this, [this] {
        ExportWithDialog(tr("Dokument PDF (*.pdf)"), QStringLiteral("pdf"));
    });
    connect(csv, &QPushButton::clicked, this, [this] {
        ExportWithDialog(tr("Tekst CSV (*.csv)"), QStringLiteral("csv"));
    });
    connect(copy, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(TablesText()); });
    auto* buttons = new QHBoxLayout;
    exports_ = {whole, png, pdf, csv, copy};
    buttons->addWidget(whole);
    buttons->addWidget(png);
    buttons->addWidget(pdf);
    buttons->addWidget(csv);
    buttons->addWidget(copy);
    AddSheetControls(buttons);
    buttons->addStretch();

    auto* lower = new QWidget(this);
    auto* lowerLayout = new QVBoxLayout(lower);
    lowerLayout->setContentsMargins(0, 0, 0, 0);
    lowerLayout->addWidget(note_);
    lowerLayout->addWidget(tabs_);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(view_);
    splitter->addWidget(lower);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    splitter->setChildrenCollapsible(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(header_);
    layout->addLayout(inputs);
    layout->addWidget(splitter, 1);
    layout->addWidget(status_);
    layout->addLayout(buttons);

    for (QDoubleSpinBox* box : {power_, coilQ_, capacitorQ_, from_, to_}) {
        // new figures keep the plot's view; a new range shows all of it
        const bool range = box == from_ || box == to_;
        connect(box, &QDoubleSpinBox::valueChanged, this, [this, box, range] {
            if (updating_) {
                return;
            }
            LinkRange();
            if (static_cast<NumberBox*>(box)->Leaving()) {
                // taken as the focus moves, maybe into a table made anew here
                QMetaObject::invokeMethod(this, [this, range] { Recalculate(!range); }, Qt::QueuedConnection);
            } else {
                Recalculate(!range);
            }
        });
        // a text that is not a number in range is refused where it can be seen
        connect(static_cast<NumberBox*>(box), &NumberBox::Refused, this, [this, box](const QString& text) {
            // "7.1" where the separator is ",": the separator is what is wrong, not the range
            const QString separator = SeparatorRefusal(text, separator_);
            status_->setText(!separator.isEmpty() ? separator
                                                  : tr("„%1” nie przyjęte: pole %2 przyjmuje liczby od %3 do %4.")
                                                        .arg(text, box->accessibleName(),
                                                             Number(box->minimum(), box->decimals()),
                                                             Number(box->maximum(), box->decimals())));
        });
    }
    LinkRange();
    Restore();
}

QString ResponseWindow::Number(double value, int decimals) const
{
    return ShownFigure(value, FigureStyle::Decimals(decimals, separator_));
}

QString ResponseWindow::Significant(double value) const
{
    return ShownFigure(value, FigureStyle::Significant(3, separator_));
}

void ResponseWindow::SetCase(const NetworkCase& networkCase)
{
    // whatever a window hands over is checked here too
    if (const CaseFault fault = Check(networkCase); fault != CaseFault::None) {
        ClearCase(tr("Tej sieci nie da się przeanalizować: %1").arg(CaseFaultText(fault)));
        return;
    }
    case_ = networkCase;
    const bool tank = case_.kind == NetworkCase::Kind::Tank;
    // where the network comes from, and what it is
    setWindowTitle(tank ? tr("Charakterystyka sieci — dopasowanie LC")
                        : tr("Charakterystyka sieci — L/PI"));
    header_->setText(HeaderText());
    status_->clear();
    for (QPushButton* button : exports_) {
        button->setEnabled(true);
    }
    // the tank's losses are its own Qo, the coil's, as the LC matching window gives it
    coilQ_->setEnabled(!tank);
    capacitorQ_->setEnabled(!tank);
    if (coilModel_ != nullptr) {
        coilModel_->setEnabled(!tank);
    }
    coilQ_->setToolTip(tank ? tr("Obwód liczony z dobrocią własną Qo z okna dopasowania LC.")
                            : QString());
    // the own values start from the window's
    customValues_ = WindowValues(case_);
    // a range the user set stays while the frequency does; a new one starts
    // at f/4 ... 5f
    if (case_.f != rangeF_) {
        rangeF_ = case_.f;
        ShowWholeRange();
    } else {
        Recalculate(true);
    }
}

ResponseWindow::~ResponseWindow()
{
    // QWidget's destructor hides the window, and a field with the focus then
    // reports its editing finished: nothing of this window may answer it
    for (QObject* child : findChildren<QObject*>()) {
        QObject::disconnect(child, nullptr, this, nullptr);
    }
}

void ResponseWindow::ClearCase(const QString& reason)
{
    // nothing of the old network stays
    case_ = NetworkCase{};
    header_->clear();
    ClearShown(reason);
}

void ResponseWindow::ClearShown(const QString& reason)
{
    designs_.clear();
    atPower_.clear();
    sweeps_.clear();
    sweepF_.clear();
    RemovePages();
    comparison_->setRowCount(0);
    tabs_->addTab(comparison_, tr("Porównanie"));
    SetTabOrder();
    note_->clear();
    plot_ = PlotData{};
    view_->Clear(reason);
    status_->setText(reason);
    for (QPushButton* button : exports_) {
        button->setEnabled(false);
    }
    TellCoils(reason);
}

QString ResponseWindow::HeaderText() const
{
    const CaseTitle t = TitleOf(case_);
    const QString f = Number(t.f / 1e6, 3);
    switch (t.kind) {
    case NetworkCase::Kind::Pi:
        // the Q to three figures, not every digit of the float the window kept
        return tr("Sieć PI, f = %1 MHz, Ri = %2 Ω → Ro = %3 Ω, Q = %4")
            .arg(f, Compact(t.source), Compact(t.load),
                 ShownFigure(t.loadedQ, FigureStyle::Significant(3, separator_).Trimmed()));
    case NetworkCase::Kind::L:
        return tr("Sieć L (%1), f = %2 MHz, Ri = %3 Ω → Ro = %4 Ω")
            .arg(t.filter == LFilter::LowPass ? tr("dolnoprzepustowa") : tr("górnoprzepustowa"),
                 f, Compact(t.source), Compact(t.load));
    case NetworkCase::Kind::Tank: {
        QString text = tr("Dopasowanie LC, f = %1 MHz, Rg = %2 Ω → Rl = %3 Ω, Qo = %4")
                           .arg(f, Compact(t.source), Compact(t.load), Compact(t.Qo));
        if (t.Cg > 0) {
            text += tr(", Cg = %1 pF").arg(Compact(t.Cg * 1e12));
        }
        return text;
    }
    }
    return QString();
}

void ResponseWindow::SetPower(double watts)
{
    power_->setValue(watts);
}

void ResponseWindow::UseCoilModel(bool use)
{
    if (coilModel_ != nullptr) {
        coilModel_->setChecked(use);
    }
}

void ResponseWindow::ShowWholeRange()
{
    // outwards to the fields' last digit, so that f/4 and 5f stay in
    const double fMHz = case_.f / 1e6;
    SetRange(std::floor(fMHz / 4 * 1000 + 1e-6) / 1000, std::ceil(fMHz * 5 * 1000 - 1e-6) / 1000);
}

void ResponseWindow::SetRange(double fromMHz, double toMHz)
{
    SetRangeFields(fromMHz, toMHz);
    Recalculate(false);
}

void ResponseWindow::SetRangeFields(double fromMHz, double toMHz)
{
    fromMHz = std::clamp(fromMHz, kLowestMHz, kHighestMHz - kRangeStepMHz);
    updating_ = true;
    from_->setRange(kLowestMHz, kHighestMHz - kRangeStepMHz);
    to_->setRange(kLowestMHz + kRangeStepMHz, kHighestMHz);
    from_->setValue(fromMHz);
    to_->setValue(std::max(toMHz, from_->value() + kRangeStepMHz));
    LinkRange();
    updating_ = false;
}

void ResponseWindow::LinkRange()
{
    // "from" stays below "to": each field's limit is the other's value, so
    // that a range the other way round is refused as it is typed
    const bool was = updating_;
    updating_ = true;
    from_->setMaximum(to_->value() - kRangeStepMHz);
    to_->setMinimum(from_->value() + kRangeStepMHz);
    updating_ = was;
}

QString ResponseWindow::VariantName(VariantKind kind) const
{
    switch (kind) {
    case VariantKind::WindowValues:
        return tr("Wartości okna");
    case VariantKind::Exact:
        return tr("Dopasowanie dokładne");
    case VariantKind::WindowValuesE12:
        return tr("Wartości okna, E12");
    case VariantKind::ExactE12:
        return tr("Dokładne, E12");
    case VariantKind::OwnValues:
        return tr("Własne wartości");
    case VariantKind::Scheme1:
        return tr("Schemat 1");
    case VariantKind::Scheme2:
        return tr("Schemat 2");
    case VariantKind::Designed:
        // in the design's own words
        return tr("Projekt: %1")
            .arg(case_.designed ? QString::fromStdString(case_.designed->name) : QString());
    }
    return QString();
}

QString ResponseWindow::UnbuildableText(const Design& design) const
{
    // (only scheme 2 keeps a page that says why; see BuildDesigns)
    if (design.fault == VariantFault::NoSolution) {
        return tr("Schemat 2 nie ma rozwiązania.");
    }
    // a negative capacitance is no part to buy
    QStringList values;
    for (const BadPart& part : design.badParts) {
        values << QStringLiteral("%1 = %2").arg(
            QString::fromStdString(part.name),
            std::isfinite(part.value) ? PartText(part.value, true)
                                      : tr("brak"));
    }
    return tr("Schemat 2 nie do zbudowania: %1").arg(values.join(QStringLiteral(", ")));
}

void ResponseWindow::BuildDesigns()
{
    designs_.clear();
    const PartQ q{coilQ_->value(), capacitorQ_->value()};
    QStringList notes;
    for (Variant& variant : CaseVariants(case_, q, customValues_)) {
        if (!variant.Buildable()) {
            // no exact design, no scheme 1: a note; scheme 2 keeps its tab, saying why
            if (variant.kind == VariantKind::Exact && case_.kind == NetworkCase::Kind::Pi) {
                notes << tr("Przy tym Q nie ma sieci PI dopasowanej dokładnie.");
            } else if (variant.kind == VariantKind::Scheme1) {
                notes << tr("C1 wychodzi ujemne: schematu 1 nie da się zbudować.");
            }
            if (variant.kind != VariantKind::Scheme2) {
                continue;
            }
        }
        const VariantKind kind = variant.kind;
        Design design(std::move(variant), VariantName(kind));
        if (!design.Buildable()) {
            design.unbuildable = UnbuildableText(design);
        }
        designs_.push_back(std::move(design));
    }
    if (modelNote_ != nullptr) {
        modelNote_->clear();
    }
    if (ModelOn()) {
        QStringList models;
        QStringList why;
        QStringList cannot;
        for (Design& design : designs_) {
            // a designed network's coils come wound, with their own Q
            if (!design.Buildable() || design.kind == VariantKind::Designed) {
                continue;
            }
            QString reason;
            if (ApplyCoilModel(design, &reason)) {
                if (!models.contains(design.coilModel)) {
                    models << design.coilModel;
                }
                for (const std::optional<CoilModelQ>& model : design.models) {
                    if (model && !model->cannotWork.isEmpty() && !cannot.contains(model->cannotWork)) {
                        cannot << model->cannotWork;
                    }
                }
            } else if (!why.contains(reason)) {
                why << reason;
            }
        }
        // where the model gives no Q, or a coil that cannot work, the note
        // says so: no efficiency is shown from either
        QStringList text;
        if (!models.isEmpty()) {
            text << tr("Q cewek z modelu: %1.").arg(models.join(QStringLiteral("; ")));
        }
        // the first network's reason; the others' stand in their tables
        const QString others = tr("Inne warianty: zob. ich tabele.");
        if (!why.isEmpty()) {
            text << tr("Model nie daje Q (%1): te sieci liczone z Q cewki z pola, bez sprawności.").arg(why.front());
            if (why.size() > 1) {
                text << others;
            }
        }
        if (!cannot.isEmpty()) {
            text << tr("Cewka nie może pracować (%1): sprawności nie podano.").arg(cannot.front());
            if (cannot.size() > 1 && why.size() <= 1) {
                text << others;
            }
        }
        if (text.isEmpty()) {
            text << tr("Q cewek z modelu: brak danych.");
        }
        modelNote_->setText(text.join(QLatin1Char(' ')));
    }
    ShowCoilQField();
    if (case_.kind != NetworkCase::Kind::Tank) {
        notes << tr("Krzywe i tabele: elementy z podanymi dobrociami, moc w obciążeniu Ro; "
                    "cienka krzywa: pierwsza sieć bez strat.");
        if (case_.designed) {
            notes << tr("„%1”: części z dobrociami z projektu, cewki nawinięte, jak w projekcie.")
                         .arg(VariantName(VariantKind::Designed));
        }
        // the row of the table that holds for the network's frequency
        const HarmonicLimit limit = LimitAt(power_->value(), case_.f);
        notes << tr("Granica harmonicznych: %1, 43 + 10·log P dB lub %2 dB, co łagodniejsze; "
                    "P to moc szczytowa PEP.")
                     .arg(LimitRowText(), Number(limit.capDb, 0));
    } else {
        notes << tr("Straty obwodu z jego dobroci własnej Qo (dobroć cewki); moc w obciążeniu Rl; "
                    "cienka krzywa: pierwszy schemat bez strat.");
    }
    note_->setText(notes.join(QLatin1Char(' ')));
}

bool ResponseWindow::ApplyCoilModel(Design& design, QString* why) const
{
    const std::size_t count = design.lossy.elements.size();
    std::vector<std::optional<CoilModelQ>> models(count);
    std::vector<double> voltage(count, 0);
    QString reason;
    const double watts = power_->value();
    const std::vector<double> lossless = LosslessVoltages(design, case_.f, watts);
    const bool applied = ApplyCoilQ(
        design, case_.f, watts,
        [&](std::size_t e, const Element& coil, double voltageRms) -> std::optional<ModelledCoil> {
            QString whyNot;
            std::optional<CoilModelQ> model =
                host_->ModelQ(coil.value, case_.f, voltageRms, &whyNot, watts,
                              e < lossless.size() && lossless[e] > 0 ? std::optional(lossless[e]) : std::nullopt);
            if (!model || !std::isfinite(model->Q) || !(model->Q > 0)) {
                reason = tr("%1: %2").arg(QString::fromStdString(coil.name),
                                          whyNot.isEmpty() ? tr("brak danych") : whyNot);
                return std::nullopt;
            }
            const ModelledCoil built{model->Q, model->L_H};
            models[e] = std::move(model);
            voltage[e] = voltageRms;
            return built;
        });
    if (!applied) {
        design.noModelQ = reason;
        if (why != nullptr) {
            *why = reason;
        }
        return false;
    }
    design.models = std::move(models);
    design.modelVoltage = std::move(voltage);
    QStringList named;
    for (std::size_t e = 0; e < count; ++e) {
        if (const std::optional<CoilModelQ>& model = design.models[e]) {
            named << tr("%1 (%2): Q %3")
                         .arg(QString::fromStdString(design.lossy.elements[e].name), model->model,
                              Significant(model->Q));
        }
    }
    design.coilModel = named.join(QStringLiteral(", "));
    return true;
}

const CoilModelQ* ResponseWindow::Design::FirstModel() const
{
    for (const std::optional<CoilModelQ>& model : models) {
        if (model) {
            return &*model;
        }
    }
    return nullptr;
}

QString ResponseWindow::Design::NoEfficiency() const
{
    if (!noModelQ.isEmpty()) {
        return ResponseWindow::tr("brak: model nie daje Q (%1)").arg(noModelQ);
    }
    for (const std::optional<CoilModelQ>& model : models) {
        if (model && !model->cannotWork.isEmpty()) {
            return ResponseWindow::tr("brak: cewka nie może pracować (%1)").arg(model->cannotWork);
        }
    }
    return QString();
}

bool ResponseWindow::ModelOn() const
{
    return host_ != nullptr && coilModel_ != nullptr && coilModel_->isChecked() &&
           case_.kind != NetworkCase::Kind::Tank;
}

void ResponseWindow::ShowCoilQField()
{
    if (modelQ_ == nullptr) {
        return;
    }
    const bool on = ModelOn();
    // (hidden first: the other may take the focus it leaves)
    (on ? static_cast<QWidget*>(coilQ_) : modelQ_)->hide();
    (on ? static_cast<QWidget*>(modelQ_) : coilQ_)->show();
    qLabel_->setBuddy(on ? static_cast<QWidget*>(modelQ_) : coilQ_);
    if (!on) {
        return;
    }
    const Design* shown = Reference();
    if (shown != nullptr && shown->FirstModel() != nullptr) {
        modelQ_->setText(Significant(shown->FirstModel()->Q));
        modelQ_->setToolTip(tr("Q z modelu cewki okna „Cewka w pracy” (%1), przy f sieci i napięciu cewki "
                               "przy podanej mocy. Tylko do odczytu: wyłącz „Q z modelu cewki”, by wpisać Q.")
                                .arg(shown->coilModel));
    } else {
        modelQ_->setText(tr("brak"));
        modelQ_->setToolTip(tr("Model nie daje Q: %1. Tylko do odczytu: wyłącz „Q z modelu cewki”, by wpisać Q.")
                                .arg(shown != nullptr && !shown->noModelQ.isEmpty() ? shown->noModelQ
                                                                                   : tr("brak danych")));
    }
    modelQ_->setCursorPosition(0);
}

QString ResponseWindow::CoilOrigin(const Design& design, const Element& coil) const
{
    const QString name = QString::fromStdString(coil.name);
    switch (case_.kind) {
    case NetworkCase::Kind::Pi:
        return tr("%1 sieci PI z okna L/PI, „%2”").arg(name, design.name);
    case NetworkCase::Kind::L:
        return tr("%1 sieci L z okna L/PI, „%2”").arg(name, design.name);
    case NetworkCase::Kind::Tank:
        break;
    }
    return tr("%1 obwodu z okna dopasowania LC, „%2”").arg(name, design.name);
}

void ResponseWindow::TellCoils(const QString& reason) const
{
    if (host_ == nullptr) {
        return;
    }
    std::vector<CoilAtPower> coils;
    for (std::size_t d = 0; d < designs_.size() && d < atPower_.size(); ++d) {
        if (!atPower_[d]) {
            continue;
        }
        for (std::optional<CoilAtPower>& coil : CoilsOf(designs_[d], *atPower_[d])) {
            if (coil) {
                coils.push_back(std::move(*coil));
            }
        }
    }
    host_->CoilsShown(coils, reason);
}

std::vector<std::optional<CoilAtPower>> ResponseWindow::CoilsOf(const Design& design, const AtPower& p) const
{
    std::vector<std::optional<CoilAtPower>> coils(p.parts.size());
    const double watts = power_->value();
    const std::vector<double> lossless = LosslessVoltages(design, case_.f, watts);
    for (std::size_t e = 0; e < coils.size(); ++e) {
        if (p.parts[e].part != Part::Inductor) {
            continue;
        }
        // the coil the network asks for, at the voltage its model was last
        // asked at: the coil window evaluates what the network did
        CoilAtPower coil;
        coil.L_H = design.ideal.elements[e].value;
        coil.f_Hz = case_.f;
        coil.voltageRms = e < design.modelVoltage.size() && design.modelVoltage[e] > 0 ? design.modelVoltage[e]
                                                                                         : p.parts[e].voltageRms;
        coil.currentRms = p.parts[e].currentRms;
        coil.power_W = watts;
        coil.variant = static_cast<int>(design.kind);
        coil.element = static_cast<int>(e);
        coil.origin = CoilOrigin(design, design.lossy.elements[e]);
        coil.losslessVoltageRms = e < lossless.size() ? lossless[e] : 0;
        coils[e] = std::move(coil);
    }
    return coils;
}

QString ResponseWindow::RatingText(double leastVolts, double rating) const
{
    const QString at = tr("%1 V").arg(Number(leastVolts, 0));
    if (rating <= 0) {
        return tr("%1 → ponad %2 V").arg(at, Number(CommonCapacitorRatings().back(), 0));
    }
    return tr("%1 → %2 V").arg(at, Number(rating, 0));
}

QString ResponseWindow::RatingHint() const
{
    QStringList ratings;
    for (double r : CommonCapacitorRatings()) {
        ratings << Number(r, 0);
    }
    return tr("Napięcie znamionowe kondensatora: szczytowe napięcie razy %1 (zapas na nagrzewanie "
              "dielektryka i niedopasowanie), i najbliższe typowe napięcie nie mniejsze: %2 V.")
        .arg(Number(kCapacitorVoltageMargin, 0), ratings.join(QStringLiteral(", ")));
}

QString ResponseWindow::Edges(double low, double high, bool lowBeyond, bool highBeyond) const
{
    // an edge beyond the searched range f/2 ... 2f is not a figure
    if (lowBeyond && highBeyond) {
        return tr("poniżej f/2 … powyżej 2f");
    }
    if (lowBeyond) {
        return tr("poniżej f/2 … %1 MHz").arg(Number(high / 1e6, 3));
    }
    if (highBeyond) {
        return tr("%1 MHz … powyżej 2f").arg(Number(low / 1e6, 3));
    }
    return tr("%1 … %2 MHz").arg(Number(low / 1e6, 3), Number(high / 1e6, 3));
}

QString ResponseWindow::PartNumber(double value, bool capacitor) const
{
    return QString::fromStdU16String(
        capacitor ? PartResultText(value * 1e12, Quantity::Capacitance, separator_, Minus::Sign)
                  : PartResultText(value * 1e6, Quantity::Inductance, separator_, Minus::Sign));
}

QString ResponseWindow::PartText(double value, bool capacitor) const
{
    return PartNumber(value, capacitor) + (capacitor ? tr(" pF") : tr(" uH"));
}

QString ResponseWindow::Compact(double value) const
{
    return EnteredFigure(value, separator_);
}

QString ResponseWindow::Swr(double swr) const
{
    // beyond 100 the figure says nothing more than a total mismatch
    return swr > 100 || !std::isfinite(swr) ? tr("> 100") : Number(swr, 2);
}

QString ResponseWindow::LimitRowText() const
{
    return HarmonicLimitRow(case_.f) == LimitRow::AmateurBelow30MHz
               ? tr("ITU RR Dod. 3, amatorskie < 30 MHz")
               : tr("ITU RR Dod. 3, ogólna");
}

const ResponseWindow::Design* ResponseWindow::Reference() const
{
    for (const Design& d : designs_) {
        if (d.Buildable()) {
            return &d;
        }
    }
    return nullptr;
}

void ResponseWindow::Recalculate(bool keepView)
{
    if (!(case_.f > 0)) {
        return;
    }
    // called from the fields' and the plot's signals: nothing may escape
    const QScopedValueRollback busy(computing_, true);
    try {
        Compute(keepView);
    } catch (const std::exception& error) {
        ClearShown(tr("Tej sieci nie da się policzyć: %1").arg(QString::fromLocal8Bit(error.what())));
    }
}

void ResponseWindow::Compute(bool keepView)
{
    BuildDesigns();
    const double from = from_->value() * 1e6;
    const double to = to_->value() * 1e6;
    sweepF_ = LogFrequencies(from, to, kSweepPoints);
    sweeps_.clear();
    atPower_.clear();
    for (const Design& d : designs_) {
        sweeps_.push_back(d.Buildable() ? Sweep(d.lossy, sweepF_) : std::vector<Response>{});
        atPower_.push_back(d.Buildable() ? std::optional(FiguresAtPower(d, case_.f, power_->value()))
                                         : std::nullopt);
    }
    FillPlot(keepView);
    FillTables();
    Store();
    TellCoils(QString());
}

namespace {

const QString kPowerKey = QStringLiteral("networkResponse/powerW");
const QString kCoilQKey = QStringLiteral("networkResponse/coilQ");
const QString kCapacitorQKey = QStringLiteral("networkResponse/capacitorQ");
const QString kFromKey = QStringLiteral("networkResponse/fromMHz");
const QString kToKey = QStringLiteral("networkResponse/toMHz");
const QString kRangeFKey = QStringLiteral("networkResponse/rangeForHz");
const QString kCoilModelKey = QStringLiteral("networkResponse/coilModelQ");

}  // namespace

void ResponseWindow::Store() const
{
    StoredSettings settings;
    settings.Set(kPowerKey, power_->value());
    settings.Set(kCoilQKey, coilQ_->value());
    settings.Set(kCapacitorQKey, capacitorQ_->value());
    settings.Set(kFromKey, from_->value());
    settings.Set(kToKey, to_->value());
    settings.Set(kRangeFKey, rangeF_);
    if (coilModel_ != nullptr) {
        settings.Set(kCoilModelKey, coilModel_->isChecked());
    }
}

void ResponseWindow::Restore()
{
    // what the last run left, each within its field's range; anything else
    // leaves the field's default
    const StoredSettings settings;
    updating_ = true;
    for (const auto& [key, box] : {std::pair{kPowerKey, power_}, std::pair{kCoilQKey, coilQ_},
                                   std::pair{kCapacitorQKey, capacitorQ_}}) {
        box->setValue(settings.Number(key, box->value(), box->minimum(), box->maximum()));
    }
    if (coilModel_ != nullptr) {
        coilModel_->setChecked(settings.Flag(kCoilModelKey, false));
    }
    updating_ = false;
    // the range the user last looked at, for the frequency it was set for;
    // otherwise a network opens with f/4 ... 5f
    const QString whole = QStringLiteral("f/4 … 5f");
    const std::optional<double> from = settings.Number(kFromKey, kLowestMHz, kHighestMHz - kRangeStepMHz, whole);
    const std::optional<double> to = settings.Number(kToKey, kLowestMHz + kRangeStepMHz, kHighestMHz, whole);
    const std::optional<double> f = settings.Number(kRangeFKey, kLowestMHz * 1e6, kHighestMHz * 1e6, whole);
    if (!from || !to || !f) {
        return;
    }
    if (*from >= *to) {
        settings.Refuse(kFromKey, QStringLiteral("is not below %1 (%2)").arg(kToKey, settings.StoredText(kToKey)),
                        whole);
        return;
    }
    SetRangeFields(*from, *to);
    rangeF_ = *f;
}

void ResponseWindow::FillPlot(bool keepView)
{
    PlotData data;
    data.fromHz = sweepF_.front();
    data.toHz = sweepF_.back();
    data.title = windowTitle();
    for (std::size_t d = 0; d < designs_.size(); ++d) {
        if (!designs_[d].Buildable()) {
            continue;
        }
        PlotCurve curve;
        curve.name = designs_[d].name;
        curve.f = sweepF_;
        for (const Response& r : sweeps_[d]) {
            curve.gainDb.push_back(r.gainDb);
            curve.swr.push_back(r.swr);
        }
        curve.colour = Colour(designs_[d].kind);
        curve.dashed = designs_[d].Standard();
        data.curves.push_back(std::move(curve));
    }
    if (const Design* reference = Reference()) {
        // the first network with lossless parts, faintly, to compare
        PlotCurve lossless;
        lossless.name = tr("%1, bez strat").arg(reference->name);
        lossless.f = sweepF_;
        for (const Response& r : Sweep(reference->ideal, sweepF_)) {
            lossless.gainDb.push_back(r.gainDb);
            lossless.swr.push_back(r.swr);
        }
        lossless.colour = Colour(reference->kind);
        lossless.faint = true;
        data.curves.push_back(std::move(lossless));
    }
    if (const Design* reference = Reference()) {
        // the harmonic limit below the carrier of the first network, over the harmonics
        const AtPower& figures = *atPower_[static_cast<std::size_t>(reference - designs_.data())];
        const double carrier = figures.gainDb;
        const double limit = figures.limit.dB;
        if (case_.kind != NetworkCase::Kind::Tank) {
            const double start = std::max(1.5 * case_.f, sweepF_.front());
            if (start < sweepF_.back()) {
                data.limit = PlotLimit{
                    start, carrier - limit,
                    tr("Granica harmonicznych dla %1 W PEP: %2 dBc (%3)")
                        .arg(Compact(power_->value()), Number(-limit, 1), LimitRowText())};
            }
        }
        // markers at f and its harmonics on the first network's curve
        for (int k = 1; k <= 5; ++k) {
            const double f = k * case_.f;
            // (5f at the range's end belongs to it, whatever the rounding)
            if (f < sweepF_.front() * (1 - 1e-9) || f > sweepF_.back() * (1 + 1e-9)) {
                continue;
            }
            const double g = k == 1 ? carrier : carrier + figures.harmonics[static_cast<std::size_t>(k - 2)].dBc;
            const QString value =
                k == 1 ? Number(g, 2) + tr(" dB") : Number(g - carrier, 1) + tr(" dBc");
            data.markers.push_back(
                {f, g,
                 (k == 1 ? tr("f: ") : QStringLiteral("%1f: ").arg(k)) + value});
        }
    }
    plot_ = data;
    view_->SetData(plot_, keepView);
}

void ResponseWindow::FillTables()
{
    const int current = tabs_->currentIndex();
    RemovePages();
    const double watts = power_->value();
    const bool tank = case_.kind == NetworkCase::Kind::Tank;
    const auto item = [](const QString& text, const QString& copied = QString()) {
        auto* cell = new QTableWidgetItem(text);
        if (!copied.isEmpty()) {
            cell->setData(kCopyRole, copied);
        }
        return cell;
    };

    comparison_->setRowCount(static_cast<int>(designs_.size()));
    for (std::size_t d = 0; d < designs_.size(); ++d) {
        const Design& design = designs_[d];
        const int row = static_cast<int>(d);
        comparison_->setItem(row, 0, item(design.name));
        if (!design.Buildable()) {
            // a page that says why, and no figures
            auto* page = new QWidget(tabs_);
            auto* layout = new QVBoxLayout(page);
            auto* reason = new QLabel(design.unbuildable, page);
            WrapWithinWindow(reason);
            reason->setTextInteractionFlags(Qt::TextSelectableByMouse);
            layout->addWidget(reason);
            layout->addStretch();
            elementTables_.push_back(nullptr);
            summaryTables_.push_back(nullptr);
            tabs_->addTab(page, design.name);
            comparison_->setItem(row, 1, item(design.unbuildable));
            continue;
        }
        const AtPower& p = *atPower_[d];
        const HarmonicLimit& limit = p.limit;

        // held here until it is a tab: when a figure below cannot be
        // computed (the analysis throws), no half-filled page stays behind
        auto held = std::make_unique<QWidget>(tabs_);
        QWidget* page = held.get();
        auto* layout = new QVBoxLayout(page);
        // each coil row's menu opens the coil window for that coil at the power
        // (by row: a resonator's capacitor has a row of its own after its coil)
        const std::vector<const PartAtPower*> listed = p.Rows();
        const std::vector<std::optional<CoilAtPower>> byElement = CoilsOf(design, p);
        std::vector<std::optional<CoilAtPower>> coils;
        for (const PartAtPower* part : listed) {
            coils.push_back(part->partnerOf ? std::nullopt
                                            : byElement[static_cast<std::size_t>(part - p.parts.data())]);
        }
        RowEntries coilEntry;
        if (host_ != nullptr) {
            coilEntry = [this, coils](QMenu& menu, int row) {
                if (row < 0 || static_cast<std::size_t>(row) >= coils.size() || !coils[static_cast<std::size_t>(row)]) {
                    return;
                }
                const CoilAtPower coil = *coils[static_cast<std::size_t>(row)];
                // after the menu is gone: the coil window's model may make
                // this window's tables anew
                menu.addAction(tr("Cewka w pracy…"), &menu, [this, coil] {
                    QMetaObject::invokeMethod(this, [this, coil] { host_->OpenCoilWindow(coil); },
                                              Qt::QueuedConnection);
                });
            };
        }
        QTableWidget* elements = Table(
            page,
            {tr("Element"), tr("Wartość"), tr("X [Ω]"), tr("U sk. [V]"), tr("U szczyt. [V]"),
             tr("I sk. [A]"), tr("Moc bierna [var]"), tr("Napięcie znamionowe")},
            tr("Elementy: %1").arg(design.name), coilEntry);
        elements->horizontalHeaderItem(7)->setToolTip(RatingHint());
        QTableWidget* summary =
            Table(page, {tr("Wielkość"), tr("Wartość")}, tr("Podsumowanie: %1").arg(design.name));
        layout->addWidget(elements);
        layout->addWidget(summary, 1);

        QStringList values;
        elements->setRowCount(static_cast<int>(listed.size()));
        for (std::size_t e = 0; e < listed.size(); ++e) {
            const PartAtPower& part = *listed[e];
            const bool capacitor = part.part == Part::Capacitor;
            QString name = QString::fromStdString(part.name);
            if (part.partnerOf) {
                // the capacitor beside its coil: in parallel in the line, in
                // series across it (two bars: the parallel sign is missing
                // from common faces)
                const Element& coil = design.lossy.elements[*part.partnerOf];
                name = (coil.placement == Placement::Series ? tr("%1 (|| %2)") : tr("%1 (+ %2)"))
                           .arg(name, QString::fromStdString(coil.name));
            }
            const QString number = PartNumber(part.value, capacitor);
            const QString value = PartText(part.value, capacitor);
            values << name + QLatin1Char(' ') + value;
            const int row = static_cast<int>(e);
            elements->setItem(row, 0, item(name));
            elements->setItem(row, 1, item(value, number));
            if (design.kind == VariantKind::OwnValues) {
                elements->item(row, 1)->setFlags(elements->item(row, 1)->flags() | Qt::ItemIsEditable);
                elements->item(row, 1)->setToolTip(
                    tr("Wpisz albo wklej wartość w %1, np. %2.")
                        .arg(capacitor ? tr("pF") : tr("uH"), capacitor ? Number(1500, 0) : Number(3.3, 1)));
            }
            elements->setItem(row, 2, item(Number(part.reactance, 2), Number(part.reactance, 2)));
            elements->setItem(row, 3, item(Number(part.voltageRms, 1), Number(part.voltageRms, 1)));
            elements->setItem(row, 4, item(Number(part.voltagePeak, 1), Number(part.voltagePeak, 1)));
            elements->setItem(row, 5, item(Number(part.currentRms, 2), Number(part.currentRms, 2)));
            elements->setItem(row, 6, item(Significant(part.reactivePower), Significant(part.reactivePower)));
            if (capacitor) {
                elements->setItem(row, 7, item(RatingText(part.leastRatingVolts, part.ratingVolts)));
                elements->item(row, 7)->setToolTip(RatingHint());
            } else {
                elements->setItem(row, 7, item(QString()));
            }
        }
        if (design.kind == VariantKind::OwnValues) {
            MakeEditable(elements);  // once filled: filling is no edit
        }

        const Bands bands = VariantBands(design, case_.f);
        std::vector<std::pair<QString, QString>> rows;
        rows.emplace_back(tr("Impedancja wejściowa przy f"),
                          ShownComplex(p.Zin, FigureStyle::Decimals(2, separator_)) + tr(" Ω"));
        rows.emplace_back(tr("WFS (SWR) względem źródła %1 Ω").arg(Compact(design.lossy.source)),
                          Swr(p.swr));
        rows.emplace_back(tr("Straty niedopasowania"), Number(p.mismatchLossDb, 2) + tr(" dB"));
        rows.emplace_back(tr("Transmisja przy f"), Number(p.gainDb, 2) + tr(" dB"));
        if (!tank) {
            rows.emplace_back(tr("Granica harmonicznych"),
                              tr("%1 dBc dla %2 W PEP (%3)")
                                  .arg(Number(-limit.dB, 1), Compact(watts), LimitRowText()));
            for (const HarmonicAtPower& h : p.harmonics) {
                rows.emplace_back(tr("Harmoniczna %1f").arg(h.k),
                                  tr("%1 dBc (granica %2 dBc, %3)")
                                      .arg(Number(h.dBc, 1), Number(-limit.dB, 1),
                                           h.Meets() ? tr("spełniona")
                                                     : tr("brakuje %1 dB").arg(Number(-h.marginDb, 1))));
            }
            for (const auto& [s, found] : {std::pair{1.5, bands.swr15}, std::pair{2.0, bands.swr20}}) {
                QString text = tr("brak");
                if (found && found->found) {
                    const Band& band = *found;
                    text = Edges(band.low, band.high, band.lowBeyond, band.highBeyond);
                    if (!band.lowBeyond && !band.highBeyond) {
                        text += tr(" (%1 kHz)").arg(Number(band.Width() / 1e3, 0));
                    }
                    if (!band.containsF) {
                        text += tr(", poza f");
                    }
                }
                rows.emplace_back(tr("Pasmo WFS ≤ %1").arg(Number(s, 1)), text);
            }
            if (design.kind == VariantKind::Designed) {
                // its parts' own Q, whatever the fields say
                rows.emplace_back(tr("Sprawność (Q części z projektu)"), Number(100 * p.efficiency, 1) + tr(" %"));
                rows.emplace_back(tr("Moc tracona w cewkach"), Significant(p.coilLoss) + tr(" W"));
            } else if (!ModelOn()) {
                rows.emplace_back(tr("Sprawność (Q cewki %1, kondensatorów %2)")
                                      .arg(Number(coilQ_->value(), 0), Number(capacitorQ_->value(), 0)),
                                  Number(100 * p.efficiency, 1) + tr(" %"));
                rows.emplace_back(tr("Moc tracona w cewce"), Significant(p.coilLoss) + tr(" W"));
            } else {
                // the model's coil, as the coil window shows it: no efficiency
                // from a model without Q or from a coil that cannot work
                const QString noEfficiency = design.NoEfficiency();
                rows.emplace_back(tr("Sprawność (Q cewki z modelu, kondensatorów %1)")
                                      .arg(Number(capacitorQ_->value(), 0)),
                                  noEfficiency.isEmpty() ? Number(100 * p.efficiency, 1) + tr(" %") : noEfficiency);
                rows.emplace_back(tr("Model cewki"), design.noModelQ.isEmpty()
                                                         ? design.coilModel
                                                         : tr("nie daje Q: %1").arg(design.noModelQ));
                if (!design.noModelQ.isEmpty()) {
                    rows.emplace_back(tr("Moc tracona w cewce"), tr("brak: model nie daje Q"));
                }
                for (std::size_t e = 0; e < design.models.size(); ++e) {
                    const std::optional<CoilModelQ>& model = design.models[e];
                    if (!model) {
                        continue;
                    }
                    const QString name = QString::fromStdString(design.lossy.elements[e].name);
                    const double asked = design.ideal.elements[e].value;
                    const double built = design.lossy.elements[e].value;
                    const double deviation = 100 * (built / asked - 1);
                    rows.emplace_back(tr("%1 nawinięta").arg(name),
                                      std::abs(deviation) < 0.05
                                          ? tr("%1 przy f, jak w sieci").arg(PartText(built, false))
                                          : tr("%1 przy f zamiast %2 (%3 %): sieć liczona z nawiniętą")
                                                .arg(PartText(built, false), PartText(asked, false),
                                                     QString::fromStdU16String(
                                                         FormatDeviation(deviation, separator_, Minus::Sign))));
                    // one evaluation: the loss the model gives for it
                    const QString loss =
                        model->loss_W ? Significant(*model->loss_W) + tr(" W") : Significant(p.coilLoss) + tr(" W");
                    rows.emplace_back(tr("Moc tracona w cewce"),
                                      model->cannotWork.isEmpty()
                                          ? loss
                                          : tr("%1 — cewka nie może pracować: %2").arg(loss, model->cannotWork));
                    if (!model->conclusion.isEmpty()) {
                        // the coil window's conclusion line, for the same coil
                        rows.emplace_back(tr("%1: wniosek").arg(name), model->conclusion);
                    }
                }
            }
            rows.emplace_back(tr("Moc tracona w kondensatorach"), Significant(p.capacitorLoss) + tr(" W"));
        } else {
            const PeakBand band = bands.minus3Db.value_or(PeakBand{});
            QString text = tr("brak");
            if (band.found) {
                const QString edges = Edges(band.low, band.high, band.lowBeyond, band.highBeyond);
                const QString wanted = Number(case_.wantedBandwidth / 1e6, 3);
                // an edge beyond the searched range leaves only a least width
                text = band.lowBeyond || band.highBeyond
                           ? tr("ponad %1 MHz (żądane %2 MHz), %3")
                                 .arg(Number(band.Width() / 1e6, 3), wanted, edges)
                           : tr("%1 MHz (żądane %2 MHz), %3")
                                 .arg(Number(band.Width() / 1e6, 3), wanted, edges);
            }
            rows.emplace_back(tr("Pasmo −3 dB"), text);
            rows.emplace_back(tr("Rezonans (maksimum transmisji)"),
                              band.found ? Number(band.peak / 1e6, 4) + tr(" MHz") : tr("brak"));
            for (const PartAtPower& part : p.parts) {
                if (part.role == PartRole::TankCoil) {
                    rows.emplace_back(tr("Napięcie obwodu (szczytowe)"), Number(part.voltagePeak, 1) + tr(" V"));
                } else if (part.role == PartRole::Coupling) {
                    rows.emplace_back(tr("Prąd %1 (sk.)").arg(QString::fromStdString(part.name)),
                                      Number(part.currentRms, 3) + tr(" A"));
                }
            }
            rows.emplace_back(tr("Moc pobrana ze źródła"), Number(p.inputPower, 1) + tr(" W"));
        }
        summary->setRowCount(static_cast<int>(rows.size()));
        for (std::size_t r = 0; r < rows.size(); ++r) {
            summary->setItem(static_cast<int>(r), 0, item(rows[r].first));
            summary->setItem(static_cast<int>(r), 1, item(rows[r].second));
        }
        // the parts' table as high as its rows, the rest for the summary
        elements->resizeRowsToContents();
        int height = elements->horizontalHeader()->height() + 2 * elements->frameWidth();
        for (int r = 0; r < elements->rowCount(); ++r) {
            height += elements->rowHeight(r);
        }
        elements->setFixedHeight(height);
        elementTables_.push_back(elements);
        summaryTables_.push_back(summary);
        tabs_->addTab(held.release(), design.name);

        comparison_->setItem(row, 1, item(values.join(QStringLiteral(", "))));
        comparison_->setItem(row, 2, item(Swr(p.swr)));
        comparison_->setItem(row, 3, item(tank ? QString() : Number(p.harmonics[0].dBc, 1)));
        comparison_->setItem(row, 4, item(tank ? QString() : Number(p.harmonics[1].dBc, 1)));
        comparison_->setItem(row, 5, item(tank ? QString() : Number(p.harmonics[0].marginDb, 1)));
    }
    tabs_->addTab(comparison_, tr("Porównanie"));
    if (current >= 0 && current < tabs_->count()) {
        tabs_->setCurrentIndex(current);
    }
    SetTabOrder();
}

void ResponseWindow::MakeEditable(QTableWidget* table)
{
    table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    // every other cell is read only
    connect(table, &QTableWidget::itemChanged, this, [this, table](QTableWidgetItem* item) {
        if (item->column() == 1) {
            TakeValue(table, item->row(), item->text());
        }
    });
    const auto paste = [this, table] {
        if (const QTableWidgetItem* item = table->currentItem(); item != nullptr && item->column() == 1) {
            TakeValue(table, item->row(), QApplication::clipboard()->text());
        }
    };
    PasteInto(table, paste);
}

void ResponseWindow::TakeValue(QTableWidget* table, int row, const QString& text)
{
    const auto e = static_cast<std::size_t>(row);
    const Design* custom = nullptr;
    for (const Design& d : designs_) {
        if (d.kind == VariantKind::OwnValues) {
            custom = &d;
        }
    }
    if (custom == nullptr || e >= customValues_.size()) {
        return;
    }
    const bool capacitor = IsCapacitor(custom->lossy.elements[e]);
    const QString unit = capacitor ? tr("pF") : tr("uH");
    // the unit may come along with the number
    QString bare = text.trimmed();
    for (const QString& suffix : {unit, QStringLiteral("pF"), QStringLiteral("uH"), QStringLiteral("µH")}) {
        if (bare.endsWith(suffix, Qt::CaseInsensitive)) {
            bare.chop(suffix.size());
            break;
        }
    }
    const std::optional<double> value = ReadNumber(bare.trimmed(), separator_);
    if (value && *value > 0) {
        customValues_[e] = *value * (capacitor ? 1e-12 : 1e-6);
        status_->clear();
        // the tables are made anew, this one too: after its signal is done
        QMetaObject::invokeMethod(this, [this] { Recalculate(true); }, Qt::QueuedConnection);
        return;
    }
    // refused: the cell as it was, and why
    const QString name = QString::fromStdString(custom->lossy.elements[e].name);
    const QString message = tr("„%1” nie jest wartością %2: wpisz liczbę większą od zera w %3, np. %4.")
                                .arg(text.trimmed(), name, unit,
                                     capacitor ? Number(1500, 0) : Number(3.3, 1));
    if (QTableWidgetItem* item = table->item(row, 1)) {
        const QSignalBlocker quiet(table);
        item->setText(PartText(customValues_[e], capacitor));
        QToolTip::showText(table->viewport()->mapToGlobal(table->visualItemRect(item).bottomLeft()),
                           message, table);
    }
    status_->setText(message);
}

void ResponseWindow::SetTabOrder()
{
    // top to bottom: the fields, the plot, the tabs and their tables, the
    // buttons (the pages are made after the buttons)
    // (the tab bar itself: the tab widget, whose focus proxy it is, would
    // break the chain in two, and it is not focusable on its own)
    std::vector<QWidget*> chain{power_, coilQ_};
    if (modelQ_ != nullptr) {
        chain.push_back(modelQ_);
    }
    chain.insert(chain.end(), {capacitorQ_, from_, to_});
    if (coilModel_ != nullptr) {
        chain.push_back(coilModel_);
    }
    chain.push_back(view_);
    chain.push_back(tabs_->tabBar());
    for (std::size_t d = 0; d < elementTables_.size(); ++d) {
        if (elementTables_[d] != nullptr) {
            chain.push_back(elementTables_[d]);
            chain.push_back(summaryTables_[d]);
        }
    }
    chain.push_back(comparison_);
    chain.insert(chain.end(), exports_.begin(), exports_.end());
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
        QWidget::setTabOrder(chain[i], chain[i + 1]);
    }
}

void ResponseWindow::RemovePages()
{
    // the pages of the last networks go; the comparison table stays
    while (tabs_->count() > 0) {
        QWidget* page = tabs_->widget(0);
        tabs_->removeTab(0);
        if (page != comparison_) {
            delete page;
        }
    }
    elementTables_.clear();
    summaryTables_.clear();
}

QTableWidget* ResponseWindow::ElementTable(int design) const
{
    return elementTables_.at(static_cast<std::size_t>(design));
}

QTableWidget* ResponseWindow::SummaryTable(int design) const
{
    return summaryTables_.at(static_cast<std::size_t>(design));
}

QString ResponseWindow::HoverText(double fMHz) const
{
    try {
        return Hover(fMHz);
    } catch (const std::exception&) {
        return QString();  // the pointer over a frequency no network has
    }
}

QString ResponseWindow::Hover(double fMHz) const
{
    QStringList parts;
    parts << tr("f = %1 MHz").arg(Number(fMHz, 3));
    for (const Design& d : designs_) {
        if (!d.Buildable()) {
            continue;
        }
        const Response r = Analyse(d.lossy, fMHz * 1e6);
        parts << tr("%1: %2 dB, WFS %3")
                     .arg(d.name, Number(r.gainDb, 1), Swr(r.swr));
    }
    return parts.join(QStringLiteral("; "));
}

QString ResponseWindow::TablesText() const
{
    QStringList parts;
    for (std::size_t d = 0; d < designs_.size(); ++d) {
        parts << designs_[d].name;
        if (designs_[d].Buildable()) {
            parts << TableText(*elementTables_[d]) << TableText(*summaryTables_[d]);
        } else {
            parts << designs_[d].unbuildable;
        }
        parts << QString();
    }
    parts << tr("Porównanie") << TableText(*comparison_);
    return parts.join(QLatin1Char('\n'));
}

bool ResponseWindow::SavePng(const QString& path, QString* why) const
{
    return SaveWhole(path, [this](QIODevice& file, QString* reason) { return view_->WritePng(file, reason); }, why);
}

bool ResponseWindow::SavePdf(const QString& path, QString* why) const
{
    return SaveWhole(path, [this](QIODevice& file, QString* reason) { return view_->WritePdf(file, reason); }, why);
}

bool ResponseWindow::SaveCsv(const QString& path, QString* why) const
{
    // a program reads it: the plain '-', the window's decimal separator
    const char16_t columns = CsvColumns(separator_);
    const auto line = [columns](const QStringList& fields) {
        std::vector<Text> texts;
        for (const QString& field : fields) {
            texts.push_back(field.toStdU16String());
        }
        return QString::fromStdU16String(CsvLine(texts, columns));
    };
    const auto number = [this](double value, int decimals) {
        return QString::fromStdU16String(CsvFigure(value, decimals, separator_));
    };
    QStringList header{tr("f [MHz]")};
    for (const Design& d : designs_) {
        if (!d.Buildable()) {
            continue;
        }
        header << d.name + tr(" [dB]") << d.name + tr(" WFS") << d.name + tr(" Re Zwe [Ω]")
               << d.name + tr(" Im Zwe [Ω]");
    }
    QString text = line(header);
    for (std::size_t i = 0; i < sweepF_.size(); ++i) {
        QStringList row{number(sweepF_[i] / 1e6, 6)};
        for (std::size_t d = 0; d < designs_.size(); ++d) {
            if (!designs_[d].Buildable()) {
                continue;
            }
            const Response& r = sweeps_[d][i];
            row << number(r.gainDb, 4) << number(r.swr, 4) << number(r.Zin.real(), 4)
                << number(r.Zin.imag(), 4);
        }
        text += line(row);
    }
    // UTF-8 with its byte order mark, by which spreadsheets know Polish letters
    const QByteArray bytes = QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    return SaveWhole(path, [&bytes](QIODevice& file, QString*) { return file.write(bytes) == bytes.size(); }, why);
}

void ResponseWindow::ExportWithDialog(const QString& filter, const QString& suffix)
{
    // what the last attempt said is past, whatever this one comes to
    status_->clear();
    QString path = QFileDialog::getSaveFileName(this, windowTitle(), QString(), filter);
    if (path.isEmpty()) {
        return;
    }
    if (!path.endsWith(QLatin1Char('.') + suffix, Qt::CaseInsensitive)) {
        path += QLatin1Char('.') + suffix;
    }
    Export(path);
}

bool ResponseWindow::Export(const QString& path)
{
    status_->clear();
    const QString suffix = QFileInfo(path).suffix().toLower();
    bool saved = false;
    QString why;
    if (suffix == QLatin1String("png")) {
        saved = SavePng(path, &why);
    } else if (suffix == QLatin1String("pdf")) {
        saved = SavePdf(path, &why);
    } else {
        saved = SaveCsv(path, &why);
    }
    if (!saved) {
        SayNotSaved(path, why);
    }
    return saved;
}

void ResponseWindow::SayNotSaved(const QString& path, const QString& why)
{
    // a file that was not written is worth more than a line at the bottom
    const QString text = NotSavedText(path, why);
    status_->setText(text);
    dialogs_.ShowWarning(this, windowTitle(), text);
}

}  // namespace vortan
