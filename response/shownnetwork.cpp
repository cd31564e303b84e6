#include "response/shownnetwork.h"

#include "arithmetic/ext.h"
#include "arithmetic/numeric.h"
#include "common/contextmenu.h"
#include "matching/formlcd.h"
#include "matching/matching.h"
#include "networks/formclc.h"
#include "networks/networks.h"
#include "response/responsehost.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace vortan {

namespace {

float Single(double value)
{
    return Ext(value).toSingle();
}

// The window's own conversions, in farads and henries.
double Farads(float X, double f)
{
    return CapacitancePicofarads(X, f).toDouble() * 1e-12;
}

double Henries(float X, double f)
{
    return InductanceMicrohenries(X, f).toDouble() * 1e-6;
}

bool Shows(const QLabel* label, const QString& text)
{
    return label->isVisibleTo(label->window()) && label->text() == text;
}

std::optional<NetworkCase> ShownPi(const TFormCLC& w)
{
    const PiNetwork pi = MatchPiNetwork(w.Ri, w.Ro);
    if (pi.X1 != w.X1 || pi.X2 != w.X2 || pi.X3 != w.X3 ||
        !Shows(w.StaticText1, w.CapacitanceText(Single(w.X1))) ||
        !Shows(w.StaticText2, w.InductanceText(Single(w.X2))) ||
        !Shows(w.StaticText3, w.CapacitanceText(Single(w.X3)))) {
        return std::nullopt;
    }
    NetworkCase c;
    c.kind = NetworkCase::Kind::Pi;
    c.f = w.f * 1e6;
    c.Ri = w.Ri;
    c.Ro = w.Ro;
    c.loadedQ = pi.Q;
    c.pi = {Farads(Single(w.X1), w.f), Henries(Single(w.X2), w.f), Farads(Single(w.X3), w.f)};
    return c;
}

std::optional<NetworkCase> ShownL(const TFormCLC& w)
{
    if (LDifferenceTooSmall(w.Ri, w.Ro)) {
        return std::nullopt;
    }
    const LNetwork l = MatchLNetwork(w.Ri, w.Ro);
    const bool atInput = l.side == ShuntSide::Input;
    const QLabel* shunt = atInput ? w.StaticText1 : w.StaticText3;
    const QLabel* other = atInput ? w.StaticText3 : w.StaticText1;
    if (l.Xs != w.Xs || l.Xp != w.Xp || other->isVisibleTo(&w)) {
        return std::nullopt;
    }
    const float Xs = Single(w.Xs);
    const float Xp = Single(w.Xp);
    NetworkCase c;
    c.kind = NetworkCase::Kind::L;
    c.f = w.f * 1e6;
    c.Ri = w.Ri;
    c.Ro = w.Ro;
    c.loadedQ = l.Q;
    c.l.shuntAtInput = atInput;
    if (Shows(w.StaticText2, w.InductanceText(Xs)) && Shows(shunt, w.CapacitanceText(Xp))) {
        c.l.filter = LFilter::LowPass;
        c.l.series = Henries(Xs, w.f);
        c.l.shunt = Farads(Xp, w.f);
    } else if (Shows(w.StaticText2, w.CapacitanceText(Xs)) && Shows(shunt, w.InductanceText(Xp))) {
        c.l.filter = LFilter::HighPass;
        c.l.series = Farads(Xs, w.f);
        c.l.shunt = Henries(Xp, w.f);
    } else {
        return std::nullopt;
    }
    return c;
}

// A field's text read the way the window's handler reads it.
std::optional<float> Read(const QLineEdit* field, char16_t separator)
{
    const auto parsed = ParseReal(field->text().toStdU16String(), separator);
    if (!parsed) {
        return std::nullopt;
    }
    return parsed->toSingle();
}

// Greyed out until the window shows a network, with a hint saying so.
void AddEntry(QMenu& menu, ResponseLink* link)
{
    QAction* open = menu.addAction(ResponseLink::EntryText());
    if (!link->ShowsNetwork()) {
        open->setEnabled(false);
        open->setToolTip(ResponseLink::NothingToShowText());
    }
    QObject::connect(open, &QAction::triggered, link, &ResponseLink::Open);
}

void AttachEntries(QWidget* window, std::initializer_list<QWidget*> controls, ResponseLink* link)
{
#ifndef VORTAN_WITH_RESPONSE_WINDOW
    // built without the response window: nothing to open
    return;
#endif
    for (QWidget* control : controls) {
        ExtendContextMenu(control, [link](QMenu& menu) { AddEntry(menu, link); });
    }
    ExtendWindowContextMenu(window, [link](QMenu& menu) { AddEntry(menu, link); });
}

}  // namespace

std::optional<NetworkCase> ShownNetwork(const TFormCLC& window)
{
    try {
        if (window.StaticTextA2f->isVisibleTo(&window)) {
            return ShownPi(window);
        }
        if (window.StaticTextQ->isVisibleTo(&window)) {
            return ShownL(window);
        }
    } catch (const FpError&) {
        // values the window could not convert show no network either
    }
    return std::nullopt;
}

std::optional<NetworkCase> ShownNetwork(const TFormLCd& w, char16_t separator)
{
    const auto text = [separator](const char* pattern, Ext value) {
        return QString::fromStdU16String(FormatResult(pattern, value, separator));
    };
    try {
        const auto F = Read(w.EditF, separator);
        const auto Qo = Read(w.EditQo, separator);
        const auto B = Read(w.EditB, separator);
        const auto Rg = Read(w.EditRg, separator);
        const auto Cg = Read(w.EditCg, separator);
        const auto Rl = Read(w.EditRl, separator);
        if (!F || !Qo || !B || !Rg || !Cg || !Rl || *F != w.F) {
            return std::nullopt;
        }
        const SeriesCMatch one = MatchSeriesC(*F, *Qo, *B, *Rg, *Cg, *Rl);
        if (w.EditL1->text() != text(" %3.2f", Ext(one.L1) * 1000000) ||
            w.EditC1->text() != text(" %3.1f", Ext(1e12) * one.C1) ||
            w.EditC2->text() != text(" %3.1f", Ext(1e12) * one.C2)) {
            return std::nullopt;
        }
        NetworkCase c;
        c.kind = NetworkCase::Kind::Tank;
        c.f = static_cast<double>(*F) * 1e6;
        c.tank = {*Rg, static_cast<double>(*Cg) * 1e-12, *Rl, *Qo};
        c.L1 = one.L1;
        c.C1 = one.C1;
        c.C2 = one.C2;
        c.wantedBandwidth = static_cast<double>(*B) * 1e6;
        try {
            const DividerMatch two = MatchDivider(one.omega, one.L1, *Rg, *Cg, *Rl);
            c.C3 = two.C3;
            c.C4 = two.C4;
            c.dividerSolved = w.EditC3->text() == text(" %3.1f", Ext(1e12) * two.C3) &&
                              w.EditC4->text() == text(" %3.1f", Ext(1e12) * two.C4);
        } catch (const FpError&) {
            // scheme 1 alone, as the window shows it
        }
        return c;
    } catch (const FpError&) {
        return std::nullopt;
    }
}

ResponseLink* AttachNetworkResponse(TFormCLC* window, Dialogs& dialogs, char16_t separator)
{
    auto* link = new ResponseLink(window, dialogs, separator,
                                  [window] { return ShownNetwork(*window); });
    AttachEntries(window, {window->StaticText1, window->StaticText2, window->StaticText3}, link);
    return link;
}

ResponseLink* AttachNetworkResponse(TFormLCd* window, Dialogs& dialogs, char16_t separator)
{
    auto* link = new ResponseLink(window, dialogs, separator, [window, separator] {
        return ShownNetwork(*window, separator);
    });
    AttachEntries(window,
                  {window->EditL1, window->EditC1, window->EditC2, window->EditL1a, window->EditC3,
                   window->EditC4},
                  link);
    return link;
}

}  // namespace vortan
