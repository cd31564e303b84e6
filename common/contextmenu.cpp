#include "common/contextmenu.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QMenu>
#include <QShortcut>

#include <vector>

namespace vortan {

namespace {

// Where a keyboard request puts the menu: at the text cursor of a field, as
// Qt does for the Menu key, or in the middle of any other control.
void RequestMenuFromKeyboard(QWidget* target)
{
    const QRect area = target->rect();
    const QRect cursor = target->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QPoint at = cursor.isValid() && area.contains(cursor.center()) ? cursor.center()
                                                                          : area.center();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, at, target->mapToGlobal(at));
    QCoreApplication::sendEvent(target, &event);
}

// The menu of one control and the entries that features add to it.
class ControlMenu final : public QObject {
    Q_OBJECT

public:
    explicit ControlMenu(QWidget* control) : QObject(control), control_(control)
    {
        control->installEventFilter(this);
        // a text box gets the mouse's requests on its viewport
        if (auto* text = qobject_cast<QPlainTextEdit*>(control)) {
            text->viewport()->installEventFilter(this);
        }
    }

    void Add(MenuEntries entries) { entries_.push_back(std::move(entries)); }

    QWidget* control() const { return control_; }

    // A label's menu starts with its text to copy; the entries follow
    // whatever the menu holds already.
    void Fill(QMenu& menu) const
    {
        if (auto* label = qobject_cast<QLabel*>(control_)) {
            const QString text = label->text().trimmed();
            QAction* copy =
                menu.addAction(QCoreApplication::translate("vortan::ContextMenu", "&Kopiuj"));
            copy->setEnabled(!text.isEmpty());
            QObject::connect(copy, &QAction::triggered, copy,
                             [text] { QApplication::clipboard()->setText(text); });
        }
        menu.setToolTipsVisible(true);
        for (const MenuEntries& add : entries_) {
            if (!menu.isEmpty()) {
                menu.addSeparator();
            }
            add(menu);
        }
    }

    QMenu* Build() const
    {
        QMenu* menu = nullptr;
        if (auto* field = qobject_cast<QLineEdit*>(control_)) {
            menu = field->createStandardContextMenu();
        } else if (auto* text = qobject_cast<QPlainTextEdit*>(control_)) {
            menu = text->createStandardContextMenu();
        } else {
            menu = new QMenu(control_);
        }
        Fill(*menu);
        return menu;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto* text = qobject_cast<QPlainTextEdit*>(control_);
        if ((watched != control_ && (text == nullptr || watched != text->viewport())) ||
            event->type() != QEvent::ContextMenu) {
            return false;
        }
        auto* request = static_cast<QContextMenuEvent*>(event);
        QMenu* menu = Build();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(request->globalPos());
        request->accept();
        return true;
    }

private:
    QWidget* control_;
    std::vector<MenuEntries> entries_;
};

// What a window adds: Shift+F10, and the menu of its labels for a keyboard
// request that no control took.
class WindowMenu final : public QObject {
    Q_OBJECT

public:
    explicit WindowMenu(QWidget* window) : QObject(window), window_(window)
    {
        // Qt turns only the Menu key into a menu request.
        auto* shiftF10 = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), window);
        connect(shiftF10, &QShortcut::activated, this, [window] {
            QWidget* focus = window->focusWidget();
            RequestMenuFromKeyboard(focus != nullptr ? focus : window);
        });
        window->installEventFilter(this);
    }

    void AddLabel(ControlMenu* label) { labels_.push_back(label); }
    void Add(MenuEntries entries) { entries_.push_back(std::move(entries)); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != window_ || event->type() != QEvent::ContextMenu) {
            return false;
        }
        auto* request = static_cast<QContextMenuEvent*>(event);
        const bool keyboard = request->reason() == QContextMenuEvent::Keyboard;
        auto* menu = new QMenu(window_);
        menu->setToolTipsVisible(true);
        QWidget* first = nullptr;
        for (const ControlMenu* label : labels_) {
            if (!keyboard || !label->control()->isVisibleTo(window_)) {
                continue;
            }
            first = first != nullptr ? first : label->control();
            const QString title = static_cast<QLabel*>(label->control())->text().trimmed();
            label->Fill(*menu->addMenu(title));
        }
        for (const MenuEntries& add : entries_) {
            if (!menu->isEmpty()) {
                menu->addSeparator();
            }
            add(*menu);
        }
        if (menu->isEmpty()) {
            delete menu;
            return false;
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(first != nullptr ? first->mapToGlobal(QPoint(0, first->height()))
                                     : request->globalPos());
        request->accept();
        return true;
    }

private:
    QWidget* window_;
    std::vector<ControlMenu*> labels_;
    std::vector<MenuEntries> entries_;
};

WindowMenu* MenuOfWindow(QWidget* window)
{
    auto* menu = window->findChild<WindowMenu*>(QString(), Qt::FindDirectChildrenOnly);
    return menu != nullptr ? menu : new WindowMenu(window);
}

}  // namespace

void ExtendContextMenu(QWidget* control, MenuEntries addEntries)
{
    ControlMenu* menu = control->findChild<ControlMenu*>(QString(), Qt::FindDirectChildrenOnly);
    if (menu == nullptr) {
        menu = new ControlMenu(control);
        WindowMenu* windowMenu = MenuOfWindow(control->window());
        if (qobject_cast<QLabel*>(control) != nullptr) {
            windowMenu->AddLabel(menu);
        }
    }
    menu->Add(std::move(addEntries));
}

void ExtendWindowContextMenu(QWidget* window, MenuEntries addEntries)
{
    MenuOfWindow(window)->Add(std::move(addEntries));
}

}  // namespace vortan

#include "contextmenu.moc"
