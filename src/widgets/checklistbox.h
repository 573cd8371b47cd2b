#pragma once
// A list box whose items carry a check box. A kind of its own for the style pass:
// a check list box is not a list box.
// In Qt Designer: promote a QListWidget to tavrino::CheckListBox,
// header "widgets/checklistbox.h".
#include <QListWidget>

namespace tavrino {

class CheckListBox : public QListWidget {
    Q_OBJECT
public:
    explicit CheckListBox(QWidget* parent = nullptr) : QListWidget(parent) {}

    // Adds an unchecked item.
    void addCheckItem(const QString& text)
    {
        auto* it = new QListWidgetItem(text, this);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(Qt::Unchecked);
    }
    bool isChecked(int row) const
    {
        const QListWidgetItem* it = item(row);
        return it && it->checkState() == Qt::Checked;
    }
    void setChecked(int row, bool on)
    {
        if (QListWidgetItem* it = item(row))
            it->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
};

}  // namespace tavrino
