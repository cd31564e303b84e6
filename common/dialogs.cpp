#include "common/dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace vortan {

QString ErrorReportText(FpFault fault)
{
    return QString::fromLatin1(FaultText(fault)) + QLatin1Char('.');
}

namespace {

void RunBox(QWidget* owner, const QString& title, QMessageBox::Icon icon, const QString& text)
{
    QMessageBox box(icon, title, text, QMessageBox::NoButton, owner);
    box.setWindowModality(Qt::ApplicationModal);
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace

void QtDialogs::ShowMessageBox(QWidget* owner, const QString& text)
{
    RunBox(owner, title_, QMessageBox::NoIcon, text);
}

void QtDialogs::ShowErrorReport(QWidget* owner, FpFault fault)
{
    RunBox(owner, title_, QMessageBox::Critical, ErrorReportText(fault));
}

void QtDialogs::SystemBeep()
{
    QApplication::beep();
}

}  // namespace vortan
