#include "networks/formclc.h"

#include "common/accessibility.h"
#include "common/handlers.h"
#include "common/keys.h"
#include "common/layout.h"
#include "common/standardvalues.h"
#include "common/windowmanagement.h"
#include "networks/networks.h"
#include "response/responsehost.h"
#include "response/shownnetwork.h"
#include "values/valuetext.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace vortan {

namespace {

// The conversions take single-precision values; a reactance beyond that
// range is an overflow, as any other store.
float Single(double value)
{
    return Ext(value).toSingle();
}

// An element's value as the window shows it, in farads or henries for the
// analysis. Fails only when it leaves double precision.
double Farads(double X, double f)
{
    return CapacitancePicofarads(Single(X), f).toDouble() * 1e-12;
}

double Henries(double X, double f)
{
    return InductanceMicrohenries(Single(X), f).toDouble() * 1e-6;
}

}  // namespace

Shape::Shape(QWidget* parent, const char* name, QRect geometry) : QWidget(parent)
{
    setObjectName(QString::fromLatin1(name));
    setGeometry(geometry);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void Shape::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    if (inside.isValid()) {
        painter.fillRect(inside, palette().color(QPalette::Button));
    }
}

TFormCLC::TFormCLC(const FieldContext& context) : context_(context)
{
    setObjectName(QStringLiteral("FormCLC"));
    SetupWindow(this, tr("CLC -  dopasowanie \"L\", \"PI\""), 304, 200, 312, 92);

    // The schematic first: its shapes lie under every other control, and each
    // shunt element, made after its wire, covers the wire where they cross.
    Shape1 = new Shape(this, "Shape1", QRect(80, 64, 1, 81));
    Shape2 = new Shape(this, "Shape2", QRect(64, 64, 57, 1));
    Shape3 = new Shape(this, "Shape3", QRect(48, 56, 17, 17));
    Shape4 = new Shape(this, "Shape4", QRect(232, 56, 17, 17));
    Shape5 = new Shape(this, "Shape5", QRect(120, 56, 57, 17));
    Shape6 = new Shape(this, "Shape6", QRect(72, 80, 17, 49));
    Shape7 = new Shape(this, "Shape7", QRect(176, 64, 57, 1));
    Shape9 = new Shape(this, "Shape9", QRect(216, 64, 1, 81));
    Shape8 = new Shape(this, "Shape8", QRect(208, 80, 17, 49));
    Shape10 = new Shape(this, "Shape10", QRect(72, 144, 17, 1));
    Shape12 = new Shape(this, "Shape12", QRect(208, 144, 17, 1));

    // ResetValues below sets the field and element texts.
    EditRi = MakeEdit(this, "EditRi", 8, 80, 41, 21, QString(), true);
    EditRo = MakeEdit(this, "EditRo", 248, 80, 41, 21, QString(), true);
    StaticText2 = MakeLabel(this, "StaticText2", 120, 80, QString(), true);
    StaticText1 = MakeLabel(this, "StaticText1", 8, 120, QString(), true);
    StaticText3 = MakeLabel(this, "StaticText3", 232, 120, QString(), true);
    StaticText4 = MakeLabel(this, "StaticText4", 8, 56, tr("Ri[om]"));
    StaticText5 = MakeLabel(this, "StaticText5", 256, 56, tr("Ro[om]"));
    ButtonLC = MakeButton(this, "ButtonLC", 8, 168, 49, 25, tr("\"L-C\""));
    ButtonCL = MakeButton(this, "ButtonCL", 64, 168, 49, 25, tr("\"C-L\""));
    ButtonCLC = MakeButton(this, "ButtonCLC", 120, 168, 49, 25, tr("\"PI\""));
    EditF = MakeEdit(this, "EditF", 96, 14, 49, 21, QString(), true);
    StaticText6 = MakeLabel(this, "StaticText6", 152, 16, tr("f [MHz}"), true);
    Button1 = MakeButton(this, "Button1", 256, 168, 41, 25, tr("Reset"));
    StaticTextQ = MakeLabel(this, "StaticTextQ", 112, 104, tr("Q="));
    StaticTextA2f = MakeLabel(this, "StaticTextA2f", 112, 120, tr("A(2f)="));
    StaticTextA3f = MakeLabel(this, "StaticTextA3f", 112, 136, tr("A(3f)="));
    Button2 = MakeButton(this, "Button2", 200, 168, 41, 25, tr("Info"));
    StaticText7 = MakeLabel(this, "StaticText7", 8, 148, tr("Oblicz:"));

    NameField(EditRi, StaticText4);
    NameField(EditRo, StaticText5);
    NameField(EditF, StaticText6);

    for (QLineEdit* field : {EditF, EditRi, EditRo}) {
        AttachNumericKeyFilter(field, context_.separator);
    }

    SetTabOrder({EditRi, EditRo, ButtonLC, ButtonCL, ButtonCLC, EditF, Button1, Button2});
    EditRi->setFocus();

    // The network's response comes first in the element labels' menus, and
    // the design of one that meets the harmonic limit beside it.
    ResponseLink* response = AttachNetworkResponse(
        this, {StaticText1, StaticText2, StaticText3}, context_.dialogs, context_.separator,
        [this]() -> const std::optional<NetworkCase>& { return ComputedNetwork(); }, true);
    // An element's label holds a capacitor or a coil, as its unit says.
    for (QLabel* label : {StaticText1, StaticText2, StaticText3}) {
        AttachStandardValuesByUnit(label, context_.separator);
    }

    ConnectClick(ButtonLC, this, &TFormCLC::ButtonLCClick, context_.dialogs);
    ConnectClick(Button1, this, &TFormCLC::Button1Click, context_.dialogs);
    ConnectClick(ButtonCLC, this, &TFormCLC::ButtonCLCClick, context_.dialogs);
    ConnectClick(ButtonCL, this, &TFormCLC::ButtonCLClick, context_.dialogs);
    ConnectClick(Button2, this, &TFormCLC::Button2Click, context_.dialogs);
    // after the handlers, so that it sees each calculation's outcome
    response->FollowClicks({ButtonLC, ButtonCL, ButtonCLC, Button1});

    ResetValues();
}

QString TFormCLC::CapacitanceText(float X) const
{
    return context_.Result(" %4.1f", CapacitancePicofarads(X, f)) + tr("pF");
}

QString TFormCLC::InductanceText(float X) const
{
    return context_.Result(ResultPattern(Quantity::Inductance), InductanceMicrohenries(X, f)) +
           tr("uH");
}

QString TFormCLC::DecibelText(float x) const
{
    return context_.Result(" %3.1f", Decibels(x)) + tr("dB");
}

void TFormCLC::ShowInputBranch(bool visible)
{
    for (QWidget* w : {static_cast<QWidget*>(StaticText1), static_cast<QWidget*>(Shape1),
                       static_cast<QWidget*>(Shape6), static_cast<QWidget*>(Shape10)}) {
        w->setVisible(visible);
    }
}

void TFormCLC::ShowOutputBranch(bool visible)
{
    for (QWidget* w : {static_cast<QWidget*>(StaticText3), static_cast<QWidget*>(Shape9),
                       static_cast<QWidget*>(Shape8), static_cast<QWidget*>(Shape12)}) {
        w->setVisible(visible);
    }
}

void TFormCLC::ShowAttenuation(bool visible)
{
    StaticTextA3f->setVisible(visible);
    StaticTextA2f->setVisible(visible);
}

void TFormCLC::ResetValues()
{
    EditRi->setText(QStringLiteral("50"));
    EditRo->setText(QStringLiteral("200"));
    EditF->setText(InitialText(context_, u"3,80"));
    SetLabelText(StaticText1, tr("X1"));
    SetLabelText(StaticText2, tr("X2"));
    SetLabelText(StaticText3, tr("X3"));
    // the Q and attenuation labels keep their old texts; hidden, they do not show
    StaticTextQ->hide();
    ShowInputBranch(true);
    ShowOutputBranch(true);
    ShowAttenuation(false);
    computed_.reset();
}

void TFormCLC::Button1Click()
{
    ResetValues();
}

void TFormCLC::KeepComputed(NetworkCase::Kind kind, double loadedQ,
                            const std::function<void(NetworkCase&)>& parts)
{
    try {
        NetworkCase c;
        c.kind = kind;
        c.f = f * 1e6;
        c.Ri = Ri;
        c.Ro = Ro;
        c.loadedQ = loadedQ;
        parts(c);
        computed_ = c;
    } catch (const FpError&) {
        // shown, but beyond what the analysis can take
    }
}

void TFormCLC::CalculateL(bool lowPass)
{
    if (!ReadField(context_, EditF, f, tr("Zła wartość F!")) ||
        !ReadField(context_, EditRi, Ri, tr("Zła wartość Ri!")) ||
        !ReadField(context_, EditRo, Ro, tr("Zła wartość Ro!"))) {
        return;
    }
    computed_.reset();
    // No guard: a failure goes to the error report and leaves the texts
    // already written, so each one is written as soon as its value is known.
    const LNetwork network = MatchLNetwork(
        Ri, Ro,
        {.series =
             [&](double xs) {
                 Xs = xs;
                 SetLabelText(StaticText2, lowPass ? InductanceText(Single(Xs))
                                                   : CapacitanceText(Single(Xs)));
             },
         .shunt =
             [&](ShuntSide side, double xp) {
                 Xp = xp;
                 SetLabelText(side == ShuntSide::Input ? StaticText1 : StaticText3,
                              lowPass ? CapacitanceText(Single(Xp)) : InductanceText(Single(Xp)));
             }});
    if (network.tooSmall) {
        context_.dialogs.ShowMessageBox(this, tr("Za mała różnica między Ri a Ro!"));
        return;
    }
    SetLabelText(StaticTextQ, tr("Q=") + context_.Result(" %3.1f", network.Q));
    const ShuntSide side = network.side;

    StaticTextQ->show();
    ShowInputBranch(side == ShuntSide::Input);
    ShowOutputBranch(side == ShuntSide::Output);
    ShowAttenuation(false);

    KeepComputed(NetworkCase::Kind::L, network.Q, [&](NetworkCase& c) {
        c.l.filter = lowPass ? LFilter::LowPass : LFilter::HighPass;
        c.l.shuntAtInput = side == ShuntSide::Input;
        c.l.series = lowPass ? Henries(Xs, f) : Farads(Xs, f);
        c.l.shunt = lowPass ? Farads(Xp, f) : Henries(Xp, f);
    });
}

void TFormCLC::ButtonLCClick()
{
    CalculateL(true);
}

void TFormCLC::ButtonCLClick()
{
    CalculateL(false);
}

void TFormCLC::ButtonCLCClick()
{
    if (!ReadField(context_, EditF, f, tr("Zła wartość F!"), nullptr, Beep::BeforeMessage) ||
        !ReadField(context_, EditRi, Ri, tr("Zła wartość Ri!"), nullptr, Beep::BeforeMessage) ||
        !ReadField(context_, EditRo, Ro, tr("Zła wartość Ro!"), nullptr, Beep::BeforeMessage)) {
        return;
    }
    computed_.reset();
    // Equal resistances are fine here: they give Q = 3.
    const PiNetwork pi = MatchPiNetwork(Ri, Ro);
    X1 = pi.X1;
    X3 = pi.X3;
    X2 = pi.X2;
    SetLabelText(StaticText1, CapacitanceText(Single(X1)));
    SetLabelText(StaticText3, CapacitanceText(Single(X3)));
    SetLabelText(StaticText2, InductanceText(Single(X2)));
    SetLabelText(StaticTextQ, tr("Q=") + context_.Result(" %3.1f", pi.Q));
    SetLabelText(StaticTextA2f, tr("A(2f)=") + DecibelText(pi.A2fArgument));
    SetLabelText(StaticTextA3f, tr("A(3f)=") + DecibelText(pi.A3fArgument));

    StaticTextQ->show();
    ShowInputBranch(true);
    ShowOutputBranch(true);
    // The attenuation estimates are worth seeing; the schematic leaves room
    // for them below Q.
    ShowAttenuation(true);

    KeepComputed(NetworkCase::Kind::Pi, pi.Q, [&](NetworkCase& c) {
        c.pi = {Farads(X1, f), Henries(X2, f), Farads(X3, f)};
    });
}

void TFormCLC::Button2Click()
{
    ShowFormWindow(info_, this);
}

}  // namespace vortan
