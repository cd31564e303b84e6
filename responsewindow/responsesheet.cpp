// The response window's build sheet: its button, menu entries and Ctrl+P,
// the print preview and the PDF file.
#include "responsewindow/responsewindow.h"

#include "sheet/sheetlayout.h"
#include "widgets/dialogs.h"
#include "widgets/savefile.h"
#include "widgets/screenfit.h"

#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <exception>

namespace vortan {

namespace {

const QMarginsF kSheetMarginsMm(12, 12, 12, 12);

}  // namespace

void ResponseWindow::AddSheetControls(QHBoxLayout* buttons)
{
    auto* sheet = new QPushButton(tr("&Arkusz montażowy..."), this);
    sheet->setToolTip(tr("Projekt na jednej stronie A4: schemat, części do kupienia, wykres i "
                         "najważniejsze liczby; podgląd wydruku, druk albo PDF (Ctrl+P)."));
    connect(sheet, &QPushButton::clicked, this, &ResponseWindow::PreviewSheet);
    buttons->addWidget(sheet);
    // greyed out with the exports while there is no network
    exports_.push_back(sheet);
    auto* print = new QShortcut(QKeySequence::Print, this);
    print->setContext(Qt::WidgetWithChildrenShortcut);
    connect(print, &QShortcut::activated, this, [this] {
        if (!designs_.empty()) {
            PreviewSheet();
        }
    });
}

void ResponseWindow::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    QAction* preview = menu.addAction(tr("&Arkusz montażowy..."));
    preview->setShortcut(QKeySequence::Print);
    QAction* pdf = menu.addAction(tr("Arkusz montażowy do &PDF..."));
    for (QAction* action : {preview, pdf}) {
        action->setEnabled(!designs_.empty());
    }
    connect(preview, &QAction::triggered, this, &ResponseWindow::PreviewSheet);
    // a network that meets the limit, designed for the task of the one shown
    menu.addSeparator();
    QAction* design = menu.addAction(tr("Zaprojektuj sieć spełniającą normę…"));
    const bool lOrPi = !designs_.empty() && case_.kind != NetworkCase::Kind::Tank;
    design->setEnabled(designOpener_ && lOrPi);
    if (!design->isEnabled()) {
        design->setToolTip(!designOpener_ ? tr("Projektu sieci nie da się tu otworzyć.")
                                          : tr("Tylko dla sieci PI i L z okna L/PI."));
    }
    connect(design, &QAction::triggered, this, [this] {
        // after the menu is gone: the design window takes the focus
        const DesignStart start = ShownDesignStart();
        QMetaObject::invokeMethod(this, [this, start] {
            if (designOpener_) {
                designOpener_(start);
            }
        }, Qt::QueuedConnection);
    });
    connect(pdf, &QAction::triggered, this, [this] {
        // what the last attempt said is past, whatever this one comes to
        status_->clear();
        QString path = QFileDialog::getSaveFileName(this, tr("Arkusz montażowy"), QString(),
                                                    tr("Dokument PDF (*.pdf)"));
        if (path.isEmpty()) {
            return;
        }
        if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
            path += QStringLiteral(".pdf");
        }
        ExportSheet(path);
    });
    menu.exec(event->globalPos());
}

DesignStart ResponseWindow::ShownDesignStart() const
{
    DesignStart start;
    start.networkCase = case_;
    // a new design starts from the task, not from the last one
    start.networkCase.designed.reset();
    start.watts = power_->value();
    start.q = {coilQ_->value(), capacitorQ_->value()};
    start.coilQFromModel = ModelOn();
    return start;
}

std::optional<CoilModelQ> ResponseWindow::SheetCoilModel() const
{
    if (!ModelOn() || designs_.empty() || !designs_.front().Buildable()) {
        return std::nullopt;
    }
    // the model the window's values were analysed with: one evaluation of one coil
    if (const CoilModelQ* model = designs_.front().FirstModel()) {
        return *model;
    }
    return std::nullopt;
}

BuildSheet ResponseWindow::Sheet(QDate date) const
{
    SheetInput input;
    input.networkCase = case_;
    input.watts = power_->value();
    input.q = {coilQ_->value(), capacitorQ_->value()};
    input.separator = separator_;
    input.date = date;
    input.plot = plot_;
    input.coilModel = SheetCoilModel();
    if (ModelOn() && !input.coilModel) {
        // the model is on and gives no Q: the sheet says so, not the field's Q
        input.noCoilModelQ = !designs_.empty() && !designs_.front().noModelQ.isEmpty() ? designs_.front().noModelQ
                                                                                        : tr("brak danych");
    }
    return MakeBuildSheet(input);
}

bool ResponseWindow::PrintSheet(QPagedPaintDevice* device) const
{
    if (designs_.empty()) {
        return false;
    }
    try {
        SheetLayout layout(Sheet());
        return layout.Print(device);
    } catch (const std::exception&) {
        return false;  // the window shows why it cannot analyse the network
    }
}

bool ResponseWindow::SaveSheet(const QString& path, QPageSize::PageSizeId size, QString* why) const
{
    return SaveWhole(
        path,
        [this, size](QIODevice& file, QString* reason) {
            QPdfWriter writer(&file);
            writer.setPageSize(QPageSize(size));
            writer.setPageOrientation(QPageLayout::Portrait);
            writer.setPageMargins(kSheetMarginsMm, QPageLayout::Millimeter);
            writer.setTitle(tr("Arkusz montażowy"));
            writer.setCreator(QStringLiteral("Vortan"));
            if (!PrintSheet(&writer)) {
                *reason = designs_.empty() ? tr("brak sieci do opisania") : tr("arkusza nie udało się ułożyć");
                return false;
            }
            return true;
        },
        why);
}

bool ResponseWindow::ExportSheet(const QString& path)
{
    status_->clear();
    QString why;
    if (!SaveSheet(path, QPageSize::A4, &why)) {
        SayNotSaved(path, why);
        return false;
    }
    return true;
}

void ResponseWindow::PreviewSheet()
{
    if (designs_.empty()) {
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    // with no printer (a build without a printing backend has none) the
    // preview still shows the sheet, and printing it writes a PDF file
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
    }
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(kSheetMarginsMm, QPageLayout::Millimeter);
    printer.setDocName(tr("Arkusz montażowy"));
    printer.setCreator(QStringLiteral("Vortan"));
    QPrintPreviewDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Arkusz montażowy"));
    // the page large enough to read, on the screen the window is on
    if (const QScreen* screen = this->screen()) {
        const QRect room = screen->availableGeometry();
        dialog.resize(std::min(room.width(), room.height() * 3 / 4), room.height() * 9 / 10);
    }
    KeepOnScreen(&dialog);
    // and every button of the toolbar on it (Print too: the toolbar hides
    // what it cannot hold behind "»"); how wide the toolbar is is known once
    // the preview has counted its pages, as it is shown
    QTimer::singleShot(0, &dialog, [&dialog] {
        int wanted = dialog.width();
        for (const QToolBar* bar : dialog.findChildren<QToolBar*>()) {
            wanted = std::max(wanted, dialog.width() - bar->width() + bar->sizeHint().width());
        }
        if (wanted > dialog.width()) {
            dialog.resize(wanted, dialog.height());
            FitOnScreen(&dialog);
        }
    });
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* target) { PrintSheet(target); });
    dialog.exec();
}

}  // namespace vortan
