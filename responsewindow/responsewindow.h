// The network response window: the transmission and the input SWR across
// frequency, the harmonics against the limit for the power, and what each
// part must stand at that power, for the network a calculator window shows
// and for its exactly matched and standard-value alternatives. Built into
// the module that links QCustomPlot.
#pragma once

#include "analysis/atpower.h"
#include "analysis/ladder.h"
#include "analysis/variants.h"
#include "contract/responseview.h"
#include "plot/responseplot.h"
#include "sheet/buildsheet.h"

#include <QDate>
#include <QPageSize>
#include <QString>
#include <QWidget>

#include <optional>
#include <utility>
#include <vector>

class QCheckBox;
class QDoubleSpinBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPagedPaintDevice;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace vortan {

class ResponseWindow final : public QWidget, public ResponseView {
    Q_OBJECT

public:
    // Its message boxes go through `dialogs`; `host`, when given, opens the
    // coil window and gives its model's Q. Both outlive it.
    ResponseWindow(char16_t separator, Dialogs& dialogs, CoilHost* host = nullptr);

    QWidget* Window() override { return this; }
    ~ResponseWindow() override;
    void SetCase(const NetworkCase& networkCase) override;
    void ClearCase(const QString& reason) override;
    void SetDesignOpener(std::function<void(const DesignStart&)> open) override { designOpener_ = std::move(open); }

    // One network analysed: the window's values, an alternative, or a scheme;
    // what it is (its kind) chooses its name and its colour.
    struct Design : Variant {
        Design(Variant variant, QString name) : Variant(std::move(variant)), name(std::move(name)) {}
        QString name;
        QString unbuildable;    // why no such network can be built (no ladders then)
        QString coilModel;      // the coil model whose Q the coils have, when one is used
        // With "Q z modelu cewki": each coil's model as the network was last
        // analysed with it (by element), the voltage it was asked at, and,
        // where the model gives no Q, why (the network then keeps the
        // field's Q and shows no efficiency).
        std::vector<std::optional<CoilModelQ>> models;
        std::vector<double> modelVoltage;
        QString noModelQ;
        // the first coil's model, if any
        const CoilModelQ* FirstModel() const;
        // why no efficiency can be given from its coils' model; empty when one can
        QString NoEfficiency() const;
    };
    const std::vector<Design>& Designs() const { return designs_; }

    // What the controls do, for the buttons and for tests (the power also
    // for the program's side of the module, which shows a design at its own).
    Q_INVOKABLE void SetPower(double watts);
    // The coils' Q from the coil window's model instead of the field.
    void UseCoilModel(bool use);
    void SetRange(double fromMHz, double toMHz);
    // Each writes the file whole or not at all; false, with the reason in
    // `why` (the system's), when it cannot.
    bool SavePng(const QString& path, QString* why = nullptr) const;
    bool SavePdf(const QString& path, QString* why = nullptr) const;
    bool SaveCsv(const QString& path, QString* why = nullptr) const;
    // Saves by the file's suffix (png, pdf, else csv), as the buttons do
    // after their dialog; a failure, with its reason, is shown in a message
    // box and on the status line. Invokable, so that what holds the window
    // only as a QWidget (the program's side of the module) can reach it too.
    Q_INVOKABLE bool Export(const QString& path);
    QString TablesText() const;
    // The text under the pointer at a frequency, as hovering shows it.
    QString HoverText(double fMHz) const;

    // Null for a design that cannot be built.
    QTableWidget* ElementTable(int design) const;
    QTableWidget* SummaryTable(int design) const;
    QTableWidget* ComparisonTable() const { return comparison_; }
    // What the plot was last given to draw.
    const PlotData& ShownPlot() const { return plot_; }

    // The build sheet of the network shown, at the power and Q entered.
    BuildSheet Sheet(QDate date = QDate::currentDate()) const;
    // The coil of the window's network as the coil window's model winds it,
    // while "Q z modelu cewki" is on; empty otherwise or where it gives no Q.
    std::optional<CoilModelQ> SheetCoilModel() const;
    // The sheet as a one-page PDF of that paper size; false, with `why`,
    // when it cannot be written.
    bool SaveSheet(const QString& path, QPageSize::PageSizeId size = QPageSize::A4, QString* why = nullptr) const;
    // What the sheet's PDF entry does after its dialog: a failure, with its
    // reason, in a message box and on the status line.
    bool ExportSheet(const QString& path);
    // The print preview of the sheet, from which it is printed or saved
    // (invokable, for the program's side of the module, as Export).
    Q_INVOKABLE void PreviewSheet();
    // What "Zaprojektuj sieć spełniającą normę…" hands the design window:
    // the network shown (without a designed one), the power, the Q fields
    // and whether the coils' Q follows the coil model.
    DesignStart ShownDesignStart() const;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The sheet's button beside the exports, its menu entries and Ctrl+P.
    void AddSheetControls(QHBoxLayout* buttons);
    bool PrintSheet(QPagedPaintDevice* device) const;
    // f/4 … 5f, as a new network opens with
    void ShowWholeRange();
    void Recalculate(bool keepView);
    void Compute(bool keepView);  // may throw what the analysis throws
    void ClearShown(const QString& reason);  // the figures, not the case
    QString Hover(double fMHz) const;
    void SetRangeFields(double fromMHz, double toMHz);  // no recalculation
    void SetTabOrder();
    // The own values' table: typed or pasted values taken, others refused.
    void MakeEditable(QTableWidget* table);
    void TakeValue(QTableWidget* table, int row, const QString& text);
    // Power, Q and range across runs.
    void Store() const;
    void Restore();
    void LinkRange();
    void BuildDesigns();
    void FillPlot(bool keepView);
    void FillTables();
    void ExportWithDialog(const QString& filter, const QString& suffix);
    // A file not saved, and why: in a message box and on the status line.
    void SayNotSaved(const QString& path, const QString& why);
    QString Number(double value, int decimals) const;
    QString Significant(double value) const;  // three significant figures
    QString VariantName(VariantKind kind) const;
    QString UnbuildableText(const Design& design) const;
    const Design* Reference() const;
    QString Compact(double value) const;  // as few digits as the value needs
    // A part's value in F or H as the calculator windows write it, in pF
    // or uH: "1676,2", "3,14"; and with the unit.
    QString PartNumber(double value, bool capacitor) const;
    QString PartText(double value, bool capacitor) const;
    QString LimitRowText() const;
    QString Swr(double swr) const;
    QString HeaderText() const;
    void RemovePages();
    QString Edges(double low, double high, bool lowBeyond, bool highBeyond) const;  // the first that can be built
    // The coils of a network at the power get the model's Q; false, with
    // `why`, when the model has none for one of them.
    bool ApplyCoilModel(Design& design, QString* why) const;
    QString RatingText(double leastVolts, double ratingVolts) const;
    // The "Q cewki" field, or the model's Q in its place, read only.
    void ShowCoilQField();
    // Tells the coil window's host of the coils now shown.
    void TellCoils(const QString& reason) const;
    // Each element's coil as the coil window takes it (empty for the other
    // parts): what the coil rows' menus open and what the host is told of.
    std::vector<std::optional<CoilAtPower>> CoilsOf(const Design& design, const AtPower& p) const;
    // "L sieci PI z okna L/PI, „Wartości okna”"
    QString CoilOrigin(const Design& design, const Element& coil) const;
    bool ModelOn() const;
    QString RatingHint() const;

    char16_t separator_;
    Dialogs& dialogs_;
    CoilHost* host_;
    NetworkCase case_;
    std::vector<Design> designs_;
    std::vector<std::optional<AtPower>> atPower_;  // each design's figures, none where it cannot be built
    std::vector<double> sweepF_;
    std::vector<std::vector<Response>> sweeps_;

    QDoubleSpinBox* power_;
    QDoubleSpinBox* coilQ_;
    QDoubleSpinBox* capacitorQ_;
    QDoubleSpinBox* from_;
    QDoubleSpinBox* to_;
    QLabel* qLabel_;
    QLineEdit* modelQ_ = nullptr;  // the model's Q in the place of the field, while it is used
    QCheckBox* coilModel_ = nullptr;  // only with a host
    QLabel* modelNote_ = nullptr;
    QLabel* note_;
    QLabel* header_;  // which network is shown
    std::vector<QPushButton*> exports_;
    ResponsePlot* view_;
    PlotData plot_;
    QLabel* status_;
    QTabWidget* tabs_;
    QTableWidget* comparison_;
    std::vector<QTableWidget*> elementTables_;
    std::vector<QTableWidget*> summaryTables_;
    bool updating_ = false;
    bool computing_ = false;
    std::vector<double> customValues_;  // "Własne wartości", H and F
    double rangeF_ = 0;  // the f the range fields were set for
    std::function<void(const DesignStart&)> designOpener_;  // "Zaprojektuj sieć spełniającą normę…"
};

}  // namespace vortan
