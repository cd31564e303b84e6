// The L/PI window: L networks (low-pass and high-pass) and the low-pass PI
// network between Ri and Ro at f, drawn as a small schematic whose shunt
// branches show or hide with the last calculation. Handlers read fields,
// call the calculations of networks.h and write each text as soon as its
// value is ready, so a failure leaves the texts written before it.
#pragma once

#include "analysis/network.h"
#include "common/fields.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <string_view>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vortan {

// A schematic element: a filled rectangle with a 1-pixel black outline and
// the button-face colour inside; one pixel wide or high it is a wire.
class Shape final : public QWidget {
    Q_OBJECT

public:
    Shape(QWidget* parent, const char* name, QRect geometry);

protected:
    void paintEvent(QPaintEvent* event) override;
};

class TFormCLC final : public QWidget {
    Q_OBJECT

public:
    explicit TFormCLC(const FieldContext& context);

    // The Info window that "Info" shows; it is created after this window.
    void SetInfoWindow(QWidget* info) { info_ = info; }

    // Window variables, double precision, shared by the L and PI calculations
    // and kept for the whole run.
    double f = 0;
    double Ri = 0;
    double Ro = 0;
    double Xs = 0;  // L network: series element
    double Xp = 0;  // L network: shunt element
    double X1 = 0;  // PI network: input-side capacitor
    double X2 = 0;  // PI network: series inductor
    double X3 = 0;  // PI network: output-side capacitor

    // the schematic, in painting order
    Shape* Shape1;
    Shape* Shape2;
    Shape* Shape3;
    Shape* Shape4;
    Shape* Shape5;
    Shape* Shape6;
    Shape* Shape7;
    Shape* Shape9;
    Shape* Shape8;
    Shape* Shape10;
    Shape* Shape12;

    QLineEdit* EditRi;
    QLineEdit* EditRo;
    QLabel* StaticText2;
    QLabel* StaticText1;
    QLabel* StaticText3;
    QLabel* StaticText4;
    QLabel* StaticText5;
    QPushButton* ButtonLC;
    QPushButton* ButtonCL;
    QPushButton* ButtonCLC;
    QLineEdit* EditF;
    QLabel* StaticText6;
    QPushButton* Button1;
    QLabel* StaticTextQ;
    QLabel* StaticTextA2f;
    QLabel* StaticTextA3f;
    QPushButton* Button2;
    QLabel* StaticText7;

    void ButtonLCClick();
    void Button1Click();
    void ButtonCLCClick();
    void ButtonCLClick();
    void Button2Click();

    void ResetValues();
    // The texts of an element value at the f of the window; X and x are
    // single precision, as the callers round them on the way in.
    QString CapacitanceText(float X) const;
    QString InductanceText(float X) const;
    QString DecibelText(float x) const;

    // The network of the last calculation that ran to the end, with the
    // element values the window shows; none after "Reset" or while a
    // calculation that stopped half-way is all there is.
    const std::optional<NetworkCase>& ComputedNetwork() const { return computed_; }

private:
    // The L network; low-pass puts the inductor in series, high-pass the capacitor.
    void CalculateL(bool lowPass);
    // Keeps the network just shown for the response window: `parts` sets
    // its elements, whose conversions fail where the analysis cannot follow
    // (then none is kept).
    void KeepComputed(NetworkCase::Kind kind, double loadedQ,
                      const std::function<void(NetworkCase&)>& parts);
    void ShowInputBranch(bool visible);
    void ShowOutputBranch(bool visible);
    void ShowAttenuation(bool visible);

    FieldContext context_;
    QWidget* info_ = nullptr;
    std::optional<NetworkCase> computed_;
};

}  // namespace vortan
