#pragma once

// A list of lines with one selection at a time, filled once and never sorted.
//
// Qt's item views make the first row current, unselected, when they take the
// focus from the keyboard; the next Down would then skip to the second row.
// Here taking the focus leaves nothing current and nothing selected, so the
// first key that moves selects: End the last line, any other the first.

#include <QListWidget>

namespace vork {

class ListBox : public QListWidget {
    Q_OBJECT

  public:
    explicit ListBox(QWidget *parent = nullptr);

    // The selected line, or -1 when none is.
    int selectedIndex() const;

  protected:
    void focusInEvent(QFocusEvent *event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
};

} // namespace vork
