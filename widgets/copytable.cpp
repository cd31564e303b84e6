#include "widgets/copytable.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QStringList>
#include <QTableWidget>

#include <utility>

namespace vortan {

namespace {

const char kCopierName[] = "vortanCopyTable";

// The keys and the menus of one table.
class TableCopier final : public QObject {
public:
    TableCopier(QTableWidget* table, RowEntries extra) : QObject(table), table_(table), extra_(std::move(extra))
    {
        setObjectName(QLatin1String(kCopierName));
        table->setContextMenuPolicy(Qt::DefaultContextMenu);
        table->installEventFilter(this);
        // the mouse's requests come to the viewport
        table->viewport()->installEventFilter(this);
    }

    std::function<void()> paste;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
            return watched == table_ && Key(static_cast<QKeyEvent*>(event), event->type() == QEvent::KeyPress);
        case QEvent::ContextMenu: {
            auto* request = static_cast<QContextMenuEvent*>(event);
            if (request->reason() == QContextMenuEvent::Keyboard) {
                OpenAtCurrent();
            } else {
                // on the viewport, in its coordinates
                const QPoint at = watched == table_ ? table_->viewport()->mapFrom(table_, request->pos()) : request->pos();
                if (QTableWidgetItem* item = table_->itemAt(at)) {
                    table_->setCurrentItem(item);
                    Open(*item, request->globalPos());
                }
            }
            request->accept();
            return true;
        }
        default:
            return false;
        }
    }

private:
    // Whether the key is the table's: copy, paste, Shift+F10. A shortcut
    // of the window (a menu of its own on Shift+F10) does not take it.
    bool Key(QKeyEvent* key, bool press)
    {
        const std::function<void()>* action = nullptr;
        const std::function<void()> copy = [this] { Copy(); };
        const std::function<void()> menu = [this] { OpenAtCurrent(); };
        if (key->matches(QKeySequence::Copy)) {
            action = &copy;
        } else if (paste && key->matches(QKeySequence::Paste)) {
            action = &paste;
        } else if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier) {
            action = &menu;
        }
        if (action == nullptr) {
            return false;
        }
        if (press) {
            (*action)();
        }
        key->accept();
        return press;
    }

    void Copy() const
    {
        if (const QTableWidgetItem* item = table_->currentItem()) {
            QApplication::clipboard()->setText(CopiedText(*item));
        }
    }

    // From the keyboard: the current cell's menu, at the cell (the first
    // cell's when none is current).
    void OpenAtCurrent()
    {
        QTableWidgetItem* item = table_->currentItem();
        if (item == nullptr && table_->rowCount() > 0 && table_->columnCount() > 0) {
            item = table_->item(0, 0);
        }
        if (item == nullptr) {
            return;
        }
        table_->setCurrentItem(item);
        table_->scrollToItem(item);
        const QRect cell = table_->visualItemRect(item);
        Open(*item, table_->viewport()->mapToGlobal(cell.center()));
    }

    void Open(const QTableWidgetItem& item, const QPoint& at)
    {
        auto* menu = new QMenu(table_);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->setToolTipsVisible(true);
        const QString text = CopiedText(item);
        QAction* copy = menu->addAction(QCoreApplication::translate("vortan::ContextMenu", "&Kopiuj"));
        copy->setToolTip(text);
        connect(copy, &QAction::triggered, menu, [text] { QApplication::clipboard()->setText(text); });
        if (extra_) {
            extra_(*menu, item.row());
        }
        menu->popup(at);
    }

    QTableWidget* table_;
    RowEntries extra_;
};

TableCopier* CopierOf(QTableWidget* table)
{
    for (QObject* child : table->children()) {
        if (child->objectName() == QLatin1String(kCopierName)) {
            return static_cast<TableCopier*>(child);
        }
    }
    return nullptr;
}

}  // namespace

QString CopiedText(const QTableWidgetItem& item)
{
    const QVariant copied = item.data(kCopyRole);
    return copied.isValid() ? copied.toString() : item.text();
}

void MakeCopyable(QTableWidget* table, RowEntries extra)
{
    if (CopierOf(table) == nullptr) {
        new TableCopier(table, std::move(extra));
    }
}

void PasteInto(QTableWidget* table, std::function<void()> paste)
{
    if (TableCopier* copier = CopierOf(table)) {
        copier->paste = std::move(paste);
    }
}

QString TableText(const QTableWidget& table)
{
    QStringList lines;
    QStringList header;
    for (int c = 0; c < table.columnCount(); ++c) {
        header << table.horizontalHeaderItem(c)->text();
    }
    lines << header.join(QLatin1Char('\t'));
    for (int r = 0; r < table.rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < table.columnCount(); ++c) {
            const QTableWidgetItem* item = table.item(r, c);
            row << (item != nullptr ? item->text() : QString());
        }
        lines << row.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n'));
}

QTableWidget* MakeFigureTable(QWidget* parent, const QStringList& headers, const QString& name, RowEntries extra)
{
    auto* table = new QTableWidget(0, static_cast<int>(headers.size()), parent);
    table->setHorizontalHeaderLabels(headers);
    table->setAccessibleName(name);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setTabKeyNavigation(false);
    table->setWordWrap(false);
    // a value copies as the fields read it, the way the standard-value menu
    // copies
    MakeCopyable(table, std::move(extra));
    return table;
}

}  // namespace vortan
