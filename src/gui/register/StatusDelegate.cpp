/*
 * Edits a status cell with a drop-down list. Each item carries its status as an integer, which
 * setEditorData looks up to select the cell's present status and setModelData writes back.
 */
#include "StatusDelegate.h"

#include "register/RegisterEntry.h"

#include <QComboBox>

namespace vesk {

QWidget* StatusDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                      const QModelIndex&) const {
    auto* list = new QComboBox(parent);
    for (const OfferStatus status : allStatuses()) {
        list->addItem(statusName(status), static_cast<int>(status));
    }
    // A choice is written at once, not only when the editor closes.
    connect(list, &QComboBox::activated, this, [this, list] {
        auto* self = const_cast<StatusDelegate*>(this);
        emit self->commitData(list);
        emit self->closeEditor(list);
    });
    return list;
}

void StatusDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* list = static_cast<QComboBox*>(editor);
    list->setCurrentIndex(list->findData(index.data(Qt::EditRole)));
}

void StatusDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                  const QModelIndex& index) const {
    model->setData(index, static_cast<QComboBox*>(editor)->currentData(), Qt::EditRole);
}

} // namespace vesk
