// The LC matching window: a parallel LC circuit between a generator and a
// load, for a wanted bandwidth, in two schemes at once. The handler reads the
// fields, calls the calculations of matching.h and writes the result texts.
#pragma once

#include "analysis/network.h"
#include "common/fields.h"

#include <QWidget>

#include <optional>

class QFrame;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;

namespace vortan {

class Picture;

class TFormLCd final : public QWidget {
    Q_OBJECT

public:
    explicit TFormLCd(const FieldContext& context);

    // Window variable, single precision, kept for the whole run.
    float F = 0;

    QFrame* Bevel1;
    QLabel* StaticText23;
    // inputs, left column
    QLabel* StaticText1;
    QLineEdit* EditF;
    QLabel* StaticText3;
    QLabel* StaticText7;
    QLineEdit* EditQo;
    QLabel* StaticText14;
    QLabel* StaticText8;
    QLineEdit* EditB;
    QLabel* StaticText15;
    // inputs, right column
    QLabel* StaticText4;
    QLineEdit* EditRg;
    QLabel* StaticText16;
    QLabel* StaticText5;
    QLineEdit* EditCg;
    QLabel* StaticText17;
    QLabel* StaticText6;
    QLineEdit* EditRl;
    QLabel* StaticText18;
    // scheme 1
    Picture* Image1;
    QLabel* StaticText9;
    QLineEdit* EditL1;
    QLabel* StaticText10;
    QLineEdit* EditC1;
    QLabel* StaticText11;
    QLineEdit* EditC2;
    // scheme 2
    Picture* Image2;
    QLabel* StaticText2;
    QLineEdit* EditL1a;
    QLabel* StaticText12;
    QLineEdit* EditC3;
    QLabel* StaticText13;
    QLineEdit* EditC4;
    QPushButton* Button1;

    void Button1Click();

    // The schemes of the last calculation whose scheme 1 ran to the end;
    // scheme 2 is in it when it has a solution too. None while a
    // calculation that stopped earlier is all there is.
    const std::optional<NetworkCase>& ComputedNetwork() const { return computed_; }

private:
    FieldContext context_;
    std::optional<NetworkCase> computed_;
};

// The schemes, each drawn into a 150 × 66 box.
void DrawSeriesCScheme(QPainter& painter);
void DrawDividerScheme(QPainter& painter);

}  // namespace vortan
